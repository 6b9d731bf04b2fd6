#pragma once
// The shape of the boundary the goal arrow slides along: 椭圆 an ellipse, 矩形 a rectangle.
namespace game {

enum class ImgShowType { 椭圆 = 0, 矩形 = 1 };

}  // namespace game

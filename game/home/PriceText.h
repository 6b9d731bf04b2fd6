#pragma once
// The price labels of the shop's unlock button and of the two upgrades: cream when the purse
// reaches the price, brick red when it does not. Cream keeps the dark rim every light label has;
// the red, too dark for that rim and too close in brightness to the dark price plates and the
// dimmed button it sits on, gets a cream rim instead, so it stays red and still reads.
#include <glm/glm.hpp>

namespace engine {
class Text;
}

namespace game {

class PriceText {
 public:
  static constexpr glm::vec4 kAffordableColor{1.0f, 0.9764706f, 0.8117647f, 1.0f};
  static constexpr glm::vec4 kUnaffordableColor{0.73333335f, 0.2784314f, 0.2784314f, 1.0f};

  static void Show(engine::Text& price, bool affordable);
};

}  // namespace game

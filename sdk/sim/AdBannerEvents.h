#pragma once
// What a banner reports to the kit that placed it, on the main thread. Any may be empty.
#include <functional>
#include <string>

namespace sdk::sim {

struct AdBannerEvents {
  // Placed and drawn, with its size in dp.
  std::function<void(float widthDp, float heightDp)> shown;
  // A tap on the banner that was not on its dislike button.
  std::function<void()> tapped;
  std::function<void(int index, const std::string& reason)> dislikeSelected;
  std::function<void()> dislikeCancelled;
  std::function<void()> dislikeRefused;
};

}  // namespace sdk::sim

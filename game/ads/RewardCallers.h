#pragma once
// The screens the reward payout calls, as the game builds them. Each subsystem lands on its own;
// until a screen's header exists its kind pays nothing (AbsentCaller), and the payout compiles
// against it as soon as it does (the build re-reads these headers when one appears). A screen
// class that is there but not finished compiles as well; RewardPayout says what it still lacks.
#include "game/ads/RewardPayout.h"

#if __has_include("game/home/ShopController.h")
#include "game/home/ShopController.h"
#define PRICKLY_REWARD_SHOP ShopController
#else
#define PRICKLY_REWARD_SHOP AbsentCaller
#endif

#if __has_include("game/level/ButtonControl.h")
#include "game/level/ButtonControl.h"
#define PRICKLY_REWARD_LEVEL_BUTTONS ButtonControl
#else
#define PRICKLY_REWARD_LEVEL_BUTTONS AbsentCaller
#endif

#if __has_include("game/home/CanvasControl.h")
#include "game/home/CanvasControl.h"
#define PRICKLY_REWARD_HOME CanvasControl
#else
#define PRICKLY_REWARD_HOME AbsentCaller
#endif

#if __has_include("game/story/Plots.h") && __has_include("game/story/Plot.h")
#include "game/story/Plot.h"
#include "game/story/Plots.h"
#define PRICKLY_REWARD_STORY Plots
#define PRICKLY_REWARD_DIALOGUE Plot
#else
#define PRICKLY_REWARD_STORY AbsentCaller
#define PRICKLY_REWARD_DIALOGUE AbsentCaller
#endif

namespace game {

struct RewardCallers {
  using Shop = PRICKLY_REWARD_SHOP;
  using LevelButtons = PRICKLY_REWARD_LEVEL_BUTTONS;
  using Home = PRICKLY_REWARD_HOME;
  using Story = PRICKLY_REWARD_STORY;
  using Dialogue = PRICKLY_REWARD_DIALOGUE;
};

}  // namespace game

#undef PRICKLY_REWARD_SHOP
#undef PRICKLY_REWARD_LEVEL_BUTTONS
#undef PRICKLY_REWARD_HOME
#undef PRICKLY_REWARD_STORY
#undef PRICKLY_REWARD_DIALOGUE

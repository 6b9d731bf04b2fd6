// The gallery's pager shows one page at a time, in turn, on game time.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/gallery/GalleryPager.h"

namespace game {
namespace {

using engine::GameObject;

TEST(GalleryPager, EachPageHasItsTurnAndTheFirstComesBackAfterTheLast) {
  engine::Engine engine;
  GameObject* pages[] = {GameObject::Create("a"), GameObject::Create("b"), GameObject::Create("c")};
  auto* pager = GameObject::Create("Pager")->AddComponent<GalleryPager>();
  pager->secondsPerPage = 1.0f;
  for (GameObject* page : pages) pager->pages.emplace_back(page);
  // The times must ascend, because one engine clock runs on through all the cases. Each falls in
  // the middle of a turn, so overshooting by a 0.05 s frame cannot reach the next page. With 1 s
  // turns and three pages, 3.5 s lies in the fourth turn, which is page 0 again.
  const struct {
    double time;
    int shown;
  } cases[] = {{0.5, 0}, {1.5, 1}, {2.5, 2}, {3.5, 0}, {4.5, 1}};
  for (const auto& c : cases) {
    while (engine::Time::time() < c.time) engine.RunFrames(1, 0.05);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == c.shown) << "t = " << c.time << ", page " << i;
  }
}

}  // namespace
}  // namespace game

/*
 * Derives the page from game time anew in each update and keeps no counter of its own.
 */
#include "game/gallery/GalleryPager.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace game {

void GalleryPager::Reflect(engine::Reflector& r) {
  r.Field("pages", pages);
  r.Field("secondsPerPage", secondsPerPage);
}

void GalleryPager::Awake() { Show(0); }

void GalleryPager::Update() {
  if (pages.empty() || secondsPerPage <= 0) return;
  // With three pages of 3 seconds, time 10 gives 3 turns, hence page 0 again.
  const double turns = std::floor(engine::Time::time() / secondsPerPage);
  Show(size_t(std::fmod(turns, double(pages.size()))));
}

void GalleryPager::Show(size_t page) {
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i] && pages[i]->activeSelf() != (i == page)) pages[i]->SetActive(i == page);
}

}  // namespace game

#include "game/RegisterGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gallery/GalleryPager.h"
#include "game/gallery/GalleryShelf.h"
#include "game/gallery/PictureSheet.h"
#include "game/gallery/WorldLabel.h"

namespace game {

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // The asset gallery (development).
  registry.Register<GalleryShelf>("GalleryShelf");
  registry.Register<WorldLabel>("WorldLabel");
  registry.Register<PictureSheet>("PictureSheet");
  registry.Register<GalleryPager>("GalleryPager");
}

}  // namespace game

#pragma once
// A scene file read and expanded on the loading thread, waiting to be built on the main thread.
#include "engine/data/SceneDescription.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class PreparedJsonScene final : public PreparedScene {
 public:
  explicit PreparedJsonScene(SceneDescription description) : description_(std::move(description)) {}

  // Builds every root detached and wired, attaches them all to scene, then wakes them in order,
  // so no Awake runs before the whole scene is in place.
  void Build(Scene& scene) override;

  const SceneDescription& description() const { return description_; }

 private:
  SceneDescription description_;
};

}  // namespace engine

#pragma once
// Scenes with nothing in them, ready at once: for tests of what happens when a scene changes.
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"

namespace engine::testing {

class EmptySceneSource : public SceneSource {
 public:
  std::unique_ptr<PreparedScene> Prepare(const std::string&, std::string&) override {
    struct Empty : PreparedScene {
      void Build(Scene&) override {}
    };
    return std::make_unique<Empty>();
  }
};

}  // namespace engine::testing

#pragma once
// A fresh engine whose resources read only a temporary asset folder that the test fills with its
// own small files, and that collects what the engine logs into `logged`.
#include <string>
#include <string_view>

#include "tests/engine/save/TempFolder.h"
#include "tests/engine/scene/EngineFixture.h"
#include "engine/platform/Log.h"
#include "engine/res/Resources.h"

namespace engine::testing {

class AssetFolderTest : public EngineTest {
 protected:
  TempFolder assets;
  std::string logged;

  void SetUp() override {
    engine.Get<Resources>().SetLocator(AssetLocator::FromFolders({assets.Path()}));
    log::CaptureInto(&logged);
  }
  void TearDown() override { log::CaptureInto(nullptr); }

  // A file of the folder, as the resource readers receive it.
  AssetFile Asset(const std::string& file) const {
    auto read = AssetLocator::FromFolders({assets.Path()})->Read(file);
    EXPECT_TRUE(read) << file;
    return read.value_or(AssetFile{});
  }
  size_t Occurrences(std::string_view text) const {
    size_t count = 0;
    for (size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1)) ++count;
    return count;
  }
};

}  // namespace engine::testing

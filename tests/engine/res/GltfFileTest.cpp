#include "engine/res/GltfFile.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "tests/engine/support/MemoryAssetSource.h"

namespace {

using engine::GltfFile;

std::string WithBuffer(const std::string& uri) {
  return R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": ")" + uri + R"("}]})";
}

// A .gltf's buffers beside it come through the same roots as the file (a phone's package), and
// a URI cannot climb out of them.
TEST(GltfFile, PartsBesideATextModelAreReadThroughTheAssetRoots) {
  auto files = test_support::MemoryFiles({{"Models/Rock.gltf", WithBuffer("parts/rock.bin")},
                                          {"Models/Loose.gltf", WithBuffer("../secret.bin")},
                                          {"Models/parts/rock.bin", "\x01\x02\x03\x04"},
                                          {"secret.bin", "\x05\x06\x07\x08"}});
  tinygltf::Model model;
  std::string error;
  ASSERT_TRUE(GltfFile::Parse(*files->Read("Models/Rock.gltf"), *files, GltfFile::Images::Skip, model, error)) << error;
  ASSERT_EQ(model.buffers.size(), 1u);
  EXPECT_EQ(model.buffers[0].data, (std::vector<unsigned char>{1, 2, 3, 4}));

  tinygltf::Model loose;
  EXPECT_FALSE(GltfFile::Parse(*files->Read("Models/Loose.gltf"), *files, GltfFile::Images::Skip, loose, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

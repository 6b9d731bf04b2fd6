/*
 * Writes gzip and plain scene files into a temporary folder and reads them back through the asset
 * locator and a folder source. A compressed file must answer to its name without the .gz ending
 * and give way to a plain file of the same name. One that is cut short must read as nothing, not
 * as partial text.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/res/AssetLocator.h"
#include "engine/res/FolderAssetSource.h"

namespace {

namespace fs = std::filesystem;

class CompressedAssetTest : public ::testing::Test {
 protected:
  // The process id keeps test programs that run side by side out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("prickly-gz-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(root / "scenes"); }
  void TearDown() override { fs::remove_all(root); }
  void WriteGz(const fs::path& file, const std::string& text) {
    gzFile out = gzopen((root / file).c_str(), "wb9");
    ASSERT_TRUE(out);
    ASSERT_EQ(gzwrite(out, text.data(), unsigned(text.size())), int(text.size()));
    // gzwrite may still hold data back; gzclose writes the rest and the gzip trailer, so the file
    // is complete only after it.
    gzclose(out);
  }
  void WritePlain(const fs::path& file, const std::string& text) { std::ofstream(root / file, std::ios::binary) << text; }
};

// An installed game keeps its scenes as "<name>.json.gz": found and read under the plain name, by
// extension and by stem, and a plain file beside a compressed one wins.
TEST_F(CompressedAssetTest, CompressedFilesAnswerForTheirPlainNames) {
  WriteGz("scenes/7.json.gz", R"({"objects": []})");
  WriteGz("scenes/8.json.gz", "compressed");
  WritePlain("scenes/8.json", "plain");
  auto locator = engine::AssetLocator::FromFolders({root});
  struct Case {
    const char* path;
    std::vector<std::string> extensions;
    const char* bytes;
  };
  for (const Case& c : {Case{"scenes/7", {".json"}, R"({"objects": []})"}, Case{"scenes/7.json", {}, R"({"objects": []})"},
                        Case{"scenes/7", {}, R"({"objects": []})"}, Case{"scenes/8", {".json"}, "plain"}}) {
    auto file = locator->Read(c.path, c.extensions);
    ASSERT_TRUE(file) << c.path;
    EXPECT_EQ(file->bytes, c.bytes) << c.path;
    EXPECT_EQ(file->extension(), ".json") << c.path;
  }
  // Three files lie in the folder, but 8.json and 8.json.gz share one plain name, which is listed
  // once.
  EXPECT_EQ(engine::FolderAssetSource(root).FileNames("scenes"), (std::vector<std::string>{"7.json", "8.json"}));
}

TEST_F(CompressedAssetTest, ADamagedCompressedFileReadsAsNothing) {
  WriteGz("scenes/9.json.gz", std::string(5000, 'x'));
  fs::resize_file(root / "scenes/9.json.gz", 20);  // cut off mid-stream
  EXPECT_FALSE(engine::FolderAssetSource(root).Read("scenes/9.json"));
}

}  // namespace

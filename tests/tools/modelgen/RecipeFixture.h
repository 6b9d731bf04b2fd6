/*
 * Gives each test a folder named after it, emptied on construction and deleted on destruction; the
 * name comes from the running test, so a RecipeFolder can be made only inside one.
 */
#pragma once
// Writes small recipe files into a fresh temporary folder for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class RecipeFolder {
 public:
  RecipeFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would otherwise split the folder into
    // nested ones.
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = std::filesystem::temp_directory_path() / "modelgen-tests" / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~RecipeFolder() { std::filesystem::remove_all(root_); }

  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

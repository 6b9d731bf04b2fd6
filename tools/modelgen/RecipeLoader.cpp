/*
 * Reads a recipe depth first through its includes and folds each file into one merged document.
 * LoadInto recurses into the includes before it merges the file itself, so the including file has
 * the last word. The stack of files being loaded detects cycles, while a second list records each
 * read for the caller. A loader object serves a single Load call, so an exception may leave its
 * stack unfinished.
 */
#include "RecipeLoader.h"

#include "RecipeError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

const char* const kNamedSections[] = {"params", "materials", "templates", "parts", "animations"};

std::string LineAndColumn(const std::string& text, std::size_t byteOffset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

RecipeLoader::Result RecipeLoader::Load(const std::filesystem::path& recipeFile) {
  RecipeLoader loader;
  // Every section exists from the start, so the merge steps can index into it even if no file
  // defines it.
  Json merged = {{"model", ""}, {"params", Json::object()}, {"materials", Json::object()},
                 {"templates", Json::object()}, {"parts", Json::object()},
                 {"animations", Json::object()}, {"requires", Json::object()}};
  loader.LoadInto(recipeFile, merged);
  return {std::move(merged), std::move(loader.files_)};
}

void RecipeLoader::LoadInto(const std::filesystem::path& file, Json& merged) {
  // Normalised by text alone, so "a/../b.json" and "b.json" compare equal in the cycle check,
  // while symbolic links are not resolved.
  std::filesystem::path normal = file.lexically_normal();
  // Only files still being loaded count as a cycle. A file reached through two separate branches
  // is allowed; it is read, merged and listed twice.
  if (std::find(stack_.begin(), stack_.end(), normal) != stack_.end())
    throw RecipeError(stack_.back().string(), "include cycle: '" + normal.string() +
                                                  "' includes itself through its includes");
  stack_.push_back(normal);
  files_.push_back(normal);
  Json document = ReadJson(normal);
  const std::string fileName = normal.string();
  if (!document.is_object()) throw RecipeError(fileName, "a recipe must be a JSON object");
  if (document.contains("include")) {
    const Json& includes = document["include"];
    if (!includes.is_array()) throw RecipeError(fileName, "\"include\" must be a list of paths");
    for (const Json& include : includes) {
      if (!include.is_string())
        throw RecipeError(fileName, "\"include\" entries must be strings, got " + include.dump());
      // Relative includes start from the including file's directory; an absolute path replaces
      // that directory.
      std::filesystem::path included = normal.parent_path() / include.get<std::string>();
      if (!std::filesystem::is_regular_file(included))
        throw RecipeError(fileName, "included file '" + include.get<std::string>() +
                                        "' does not exist (looked for " + included.string() + ")");
      LoadInto(included, merged);
    }
  }
  MergeFile(document, fileName, merged);
  stack_.pop_back();
}

Json RecipeLoader::ReadJson(const std::filesystem::path& file) {
  // Binary mode keeps the bytes unconverted, so the parser's error offset matches positions in
  // text.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RecipeError(file.string(), "cannot open the recipe file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& error) {
    std::string what = error.what();
    std::size_t cut = what.find("error: ");
    std::string reason = cut == std::string::npos ? what : what.substr(cut + 7);
    // The parser counts bytes from 1, LineAndColumn from 0.
    throw RecipeError(file.string(), "invalid JSON at " + LineAndColumn(text, error.byte - 1) +
                                         ": " + reason);
  }
}

void RecipeLoader::MergeFile(const Json& fileDocument, const std::string& fileName, Json& merged) {
  for (const auto& [key, value] : fileDocument.items()) {
    if (key == "include" || key == "comment") continue;
    if (key == "requires") {
      MergeRequirements(value, fileName, merged);
      continue;
    }
    if (key == "model") {
      if (!value.is_string()) throw RecipeError(fileName, "\"model\" must be a name string");
      merged["model"] = value;
      continue;
    }
    if (std::find(std::begin(kNamedSections), std::end(kNamedSections), key) ==
        std::end(kNamedSections))
      throw RecipeError(fileName, "unknown top-level key \"" + key +
                                      "\" (expected model, include, requires, params, "
                                      "materials, templates, parts or animations)");
    MergeNamedSection(value, key, fileName, merged);
  }
}

void RecipeLoader::MergeRequirements(const Json& requirements, const std::string& fileName,
                                     Json& merged) {
  if (!requirements.is_object())
    throw RecipeError(fileName, "\"requires\" must be an object: {\"nodes\": [...], \"clips\": [...]}");
  for (const auto& [list, names] : requirements.items()) {
    if ((list != "nodes" && list != "clips") || !names.is_array())
      throw RecipeError(fileName, "requires." + list + ": expected \"nodes\" or \"clips\" with a list of names");
    // Indexing creates a null on first use, which becomes an array. Joining ["head"] with ["head",
    // "tail"] gives ["head", "tail"], and a later file cannot take a name away.
    Json& target = merged["requires"][list];
    if (target.is_null()) target = Json::array();
    for (const Json& name : names) {
      if (!name.is_string()) throw RecipeError(fileName, "requires." + list + ": names must be strings");
      if (std::find(target.begin(), target.end(), name) == target.end()) target.push_back(name);
    }
  }
}

void RecipeLoader::MergeNamedSection(const Json& section, const std::string& key,
                                     const std::string& fileName, Json& merged) {
  if (!section.is_object())
    throw RecipeError(fileName, "\"" + key + "\" must be an object keyed by name");
  Json& target = merged[key];
  for (const auto& [name, entry] : section.items()) {
    if (entry.is_null()) {
      target.erase(name);
      continue;
    }
    if (key == "params") {
      // Parameters are replaced whole and carry no "_from", since they may be plain values.
      target[name] = entry;
      continue;
    }
    if (!entry.is_object())
      throw RecipeError(fileName, key + "." + name + " must be an object, got " + entry.dump());
    // Patching an empty object, instead of copying the entry, also drops null fields from a first
    // definition. Patching {"a":1,"b":2} with {"b":null,"c":3} leaves {"a":1,"c":3}; arrays are
    // replaced whole.
    if (!target.contains(name)) target[name] = Json::object();
    target[name].merge_patch(entry);
    // Set after the patch, so it names the last file that touched the entry.
    target[name]["_from"] = fileName;
  }
}

}  // namespace modelgen

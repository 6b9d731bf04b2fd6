#pragma once
// Finds the file behind a resource path ("Sprites/btn_home", "Models/Cactus/3.glb") in the
// generated assets first, then in the source assets. A stand-in for the resource service: when
// engine/res lands, this is the one place that changes.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The file for resourcePath, trying each extension in turn when the path has none ("" first).
// Empty when nothing is found.
std::filesystem::path ResolveAssetPath(std::string_view resourcePath,
                                       std::initializer_list<std::string_view> extensions = {""});

}  // namespace engine

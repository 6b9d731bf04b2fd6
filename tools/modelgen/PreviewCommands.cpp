/*
 * Turns command-line arguments into PNG previews: one model, an icon over a tile, or a contact
 * sheet of a folder. Each command checks its positional arguments before it loads a model, and bad
 * arguments or an empty folder end in an exception, while success returns 0. The single preview
 * and the sheets take a model's triangles from PreviewScene, a frame from PreviewRenderer, and
 * draw into a PreviewImage. The sheets paste such tiles into a larger image, whose grid must be
 * sized before the first paste.
 */
#include "PreviewCommands.h"

#include "PreviewIcon.h"
#include "PreviewRenderer.h"
#include "PreviewScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace modelgen {
namespace {

const glm::u8vec3 kSheetBackground(60, 64, 72);
const glm::u8vec3 kLabel(30, 30, 36);
// Together with the clips per row this makes a clips sheet eight tiles wide; the row counts in
// ClipsSheet rest on both numbers.
constexpr int kFramesPerClip = 4;
constexpr int kClipsPerRow = 2;

// Directory iteration order is unspecified, so the sort is what keeps a model in the same place
// from run to run. The extension must match exactly: a file ending in ".GLB" is passed over.
std::vector<std::filesystem::path> ModelsUnder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".glb") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

PreviewImage LabelledTile(const std::vector<PreviewTriangle>& triangles, const PreviewRenderer::Bounds& frame,
                          int size, const std::string& label) {
  PreviewImage tile = PreviewRenderer::Render(triangles, frame, size);
  // Text is doubled from 200 pixels up, so the default models sheet (256) gets large labels and
  // the default clips sheet (128) small ones.
  tile.Print(label, 4, 4, size >= 200 ? 2 : 1, kLabel);
  return tile;
}

PreviewImage ModelsSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder, int size) {
  // Aims at a 16:9 grid of square tiles: 9 files give sqrt(16) = 4 columns and (9 + 3) / 4 = 3
  // rows. The minimum of 1 keeps the row division valid for an empty list.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(files.size() * 16.0 / 9.0))));
  const int rows = static_cast<int>((files.size() + columns - 1) / columns);
  PreviewImage sheet(columns * (size + 2), rows * (size + 2), kSheetBackground);
  for (std::size_t i = 0; i < files.size(); ++i) {
    PreviewScene scene(files[i]);
    const auto triangles = scene.Triangles("", 0.0f);
    const std::string label = std::filesystem::relative(files[i], folder).replace_extension().string();
    // Each model is framed by its own bounds, so sizes can't be compared between tiles. The step
    // of size + 2 leaves a two-pixel gap of background after a tile.
    sheet.Paste(LabelledTile(triangles, PreviewRenderer::ScreenBounds(triangles), size, label),
                static_cast<int>(i % columns) * (size + 2), static_cast<int>(i / columns) * (size + 2));
  }
  return sheet;
}

PreviewImage ClipsSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder, int size) {
  std::vector<std::pair<std::filesystem::path, PreviewScene>> animated;
  int rows = 0;
  for (const auto& file : files) {
    PreviewScene scene(file);
    if (scene.clips().empty()) continue;
    // Rounds up, since a model starts on a fresh row: 3 clips take 2 rows. This must happen before
    // the scene is moved into the list, and must agree with how far the drawing loop advances.
    rows += static_cast<int>((scene.clips().size() + kClipsPerRow - 1) / kClipsPerRow);
    animated.emplace_back(file, std::move(scene));
  }
  // With no animated model, the minimum of one row still gives a valid, blank sheet.
  const int columns = kClipsPerRow * kFramesPerClip;
  PreviewImage sheet(columns * (size + 2), std::max(1, rows) * (size + 2), kSheetBackground);
  int row = 0;
  for (const auto& [file, scene] : animated) {
    // One frame for all of a model's tiles, so motion shows against the still parts.
    PreviewRenderer::Bounds frame;
    for (const PreviewClip& clip : scene.clips())
      for (int f = 0; f < kFramesPerClip; ++f) frame.Include(scene.Triangles(clip.name, clip.duration * f / kFramesPerClip));
    int tile = 0;
    for (const PreviewClip& clip : scene.clips()) {
      for (int f = 0; f < kFramesPerClip; ++f, ++tile) {
        // Samples at 0, 1/4, 1/2 and 3/4 of the clip. The end is left out because in a looping
        // clip it repeats the start. The framing pass above uses the same times, so no drawn pose
        // falls outside the frame.
        const float time = clip.duration * static_cast<float>(f) / kFramesPerClip;
        std::string label = clip.name + " " + std::to_string(time).substr(0, 4);
        if (tile == 0) label = std::filesystem::relative(file, folder).replace_extension().string() + " " + label;
        sheet.Paste(LabelledTile(scene.Triangles(clip.name, time), frame, size, label), (tile % columns) * (size + 2),
                    (row + tile / columns) * (size + 2));
      }
    }
    // Three clips make 12 tiles, (12 + 7) / 8 = 2 rows, the same number that was reserved when the
    // sheet was sized.
    row += (tile + columns - 1) / columns;
  }
  return sheet;
}

}  // namespace

int PreviewCommands::SizeOption(const engine::ArgumentList& args, int fallback) {
  if (!args.has("--size")) return fallback;
  const int size = std::stoi(args.value("--size"));
  // Both limits are allowed. The caller's fallback is returned earlier and isn't checked.
  if (size < 16 || size > 2048) throw std::invalid_argument("--size must be between 16 and 2048");
  return size;
}

int PreviewCommands::Preview(const engine::ArgumentList& args) {
  const std::vector<std::string>& positional = args.positional();
  if (positional.size() != 2) throw std::invalid_argument("preview needs IN.glb and OUT.png");
  PreviewScene scene(positional[0]);
  const std::string clip = args.value("--clip");
  const float time = args.has("--time") ? std::stof(args.value("--time")) : 0.0f;
  const auto triangles = scene.Triangles(clip, time);
  // The bounds come from the posed triangles, so the picture is fitted to this moment of the clip;
  // frames taken at different times may differ in scale.
  PreviewRenderer::Render(triangles, PreviewRenderer::ScreenBounds(triangles), SizeOption(args, 512)).SavePng(positional[1]);
  return 0;
}

int PreviewCommands::Icon(const engine::ArgumentList& args) {
  const std::vector<std::string>& positional = args.positional();
  if (positional.size() != 3) throw std::invalid_argument("icon needs IN.glb, TILE.png and OUT.png");
  PreviewIcon::Area area;
  if (args.has("--area")) {
    // A given size below 1 is refused here because Compose reads 0 as a request for the default
    // centred square, which is what a missing --area leaves in place.
    if (std::sscanf(args.value("--area").c_str(), "%d,%d,%d", &area.left, &area.top, &area.size) != 3 || area.size < 1)
      throw std::invalid_argument("--area must be LEFT,TOP,SIZE in whole pixels");
  }
  PreviewIcon::Compose(positional[0], positional[1], area, positional[2]);
  return 0;
}

int PreviewCommands::Sheet(const engine::ArgumentList& args) {
  const std::vector<std::string>& positional = args.positional();
  if (positional.size() != 2) throw std::invalid_argument("sheet needs OUT.png and FOLDER");
  const std::filesystem::path folder = positional[1];
  const auto files = ModelsUnder(folder);
  if (files.empty()) throw std::runtime_error("no .glb files under " + folder.string());
  const bool isClips = args.flag("--clips");
  PreviewImage sheet = isClips ? ClipsSheet(files, folder, SizeOption(args, 128)) : ModelsSheet(files, folder, SizeOption(args, 256));
  sheet.SavePng(positional[0]);
  std::cout << "modelgen: wrote " << positional[0] << " (" << files.size() << " models)\n";
  return 0;
}

}  // namespace modelgen

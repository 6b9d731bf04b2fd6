#pragma once
// The animations inside a glTF model (.glb or .gltf) as clips: each glTF animation becomes a clip
// of its name, each channel moves the node of its target by that node's name. Translation,
// rotation and scale channels are read (morph weights are not); cubic-spline keys are played
// linearly through their values. Images in the file are not decoded.
#include <memory>
#include <string>

#include "engine/anim/AnimationClipSet.h"
#include "engine/res/AssetFile.h"
#include "engine/res/AssetLocator.h"

namespace engine {

class GltfClipReader {
 public:
  // nullptr with error set when the file cannot be read or its animation data is malformed.
  // Buffers a .gltf names beside it are read from files.
  static std::shared_ptr<AnimationClipSet> Read(const AssetFile& file, const AssetLocator& files, std::string& error);
};

}  // namespace engine

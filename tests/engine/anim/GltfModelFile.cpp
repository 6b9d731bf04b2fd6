/*
 * Builds a glTF model in memory and writes it to disk for tests to load. The constructor lays down
 * buffer 0 and root node 0, which the other methods rely on by index. Nodes go in first, because a
 * channel refers to its node by the index AddNode returned. Each channel appends its times and
 * values to the shared buffer, and Write saves the whole.
 */
#include "GltfModelFile.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

namespace engine::testing {

GltfModelFile::GltfModelFile() : model_(new tinygltf::Model()) {
  model_->asset.version = "2.0";
  model_->buffers.emplace_back();
  tinygltf::Node root;
  root.name = "Root";
  model_->nodes.push_back(root);
  tinygltf::Scene scene;
  scene.nodes.push_back(0);
  model_->scenes.push_back(scene);
  model_->defaultScene = 0;
}

// Defined here because the header merely declares tinygltf::Model, and delete needs the full type.
GltfModelFile::~GltfModelFile() { delete model_; }

int GltfModelFile::AddNode(const std::string& name) {
  tinygltf::Node node;
  node.name = name;
  model_->nodes.push_back(node);
  int index = int(model_->nodes.size()) - 1;
  model_->nodes[0].children.push_back(index);
  return index;
}

int GltfModelFile::AddAccessor(const std::vector<float>& values, int type) {
  std::vector<unsigned char>& data = model_->buffers[0].data;
  tinygltf::BufferView view;
  view.buffer = 0;
  // Taken before the buffer grows, so it marks where the new floats begin. Three times followed by
  // three VEC3 values give views at 0 (12 bytes) and 12 (36 bytes). With nothing but floats in the
  // buffer, offsets stay multiples of 4, as glTF requires.
  view.byteOffset = data.size();
  view.byteLength = values.size() * sizeof(float);
  data.resize(data.size() + view.byteLength);
  std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
  model_->bufferViews.push_back(view);

  tinygltf::Accessor accessor;
  accessor.bufferView = int(model_->bufferViews.size()) - 1;
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.type = type;
  // Counts elements, not floats: 12 floats of VEC4 are 3.
  accessor.count = values.size() / tinygltf::GetNumComponentsInType(type);
  // glTF wants the range of key times stated. First and last are the range only if the times
  // ascend, and the list must not be empty.
  if (type == TINYGLTF_TYPE_SCALAR) {
    accessor.minValues = {values.front()};
    accessor.maxValues = {values.back()};
  }
  model_->accessors.push_back(accessor);
  return int(model_->accessors.size()) - 1;
}

void GltfModelFile::AddChannel(const std::string& animation, int node, const std::string& path,
                               const std::vector<float>& times, const std::vector<float>& values,
                               const std::string& interpolation) {
  // Points into the animations vector, so a new entry is added before its address is taken;
  // growing the vector later would invalidate it.
  tinygltf::Animation* target = nullptr;
  for (auto& a : model_->animations)
    if (a.name == animation) target = &a;
  if (!target) {
    model_->animations.emplace_back();
    target = &model_->animations.back();
    target->name = animation;
  }
  tinygltf::AnimationSampler sampler;
  sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
  sampler.output = AddAccessor(values, path == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
  sampler.interpolation = interpolation;
  target->samplers.push_back(sampler);
  tinygltf::AnimationChannel channel;
  // Sampler indices count within this animation, not over the model.
  channel.sampler = int(target->samplers.size()) - 1;
  channel.target_node = node;
  channel.target_path = path;
  target->channels.push_back(channel);
}

void GltfModelFile::Write(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  // With no uri, the data can go into the binary chunk of a .glb; for .gltf the embed flag below
  // puts it in the text.
  model_->buffers[0].uri.clear();
  tinygltf::TinyGLTF writer;
  bool binary = file.extension() == ".glb";
  if (!writer.WriteGltfSceneToFile(model_, file.string(), false, true, false, binary))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine::testing

#include "engine/render/DeviceResource.h"

namespace engine {
namespace {

std::uint32_t lastHandle = 0;

// Never destroyed: textures that live for the whole run (the white texture) go after every
// other static.
std::vector<std::uint32_t>& Released() {
  static auto* released = new std::vector<std::uint32_t>();
  return *released;
}

}  // namespace

DeviceResource::~DeviceResource() {
  if (handle_) Released().push_back(handle_);
}

std::uint32_t DeviceResource::deviceHandle() const {
  if (!handle_) handle_ = ++lastHandle;
  return handle_;
}

std::vector<std::uint32_t> DeviceResource::TakeReleasedHandles() {
  std::vector<std::uint32_t> taken;
  taken.swap(Released());
  return taken;
}

}  // namespace engine

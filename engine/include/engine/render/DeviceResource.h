#pragma once
// What a render device keeps for a texture or mesh it has drawn is found by a handle that is
// unique for the whole run, so a device never mistakes another device's handle for one of its
// own. When the texture or mesh goes (a scene's resources are released), its handle is queued
// and the device frees what it kept for it at its next frame; without that, every scene change
// would leave the last scene's pictures and meshes on the graphics card.
//
// The device writes the bookkeeping on shared, const resources: it is a cache, not their data.
#include <cstdint>
#include <vector>

namespace engine {

class DeviceResource {
 public:
  DeviceResource() = default;
  // A copy is a new resource: the device uploads it on its own.
  DeviceResource(const DeviceResource&) {}
  DeviceResource& operator=(const DeviceResource&) { return *this; }
  ~DeviceResource();

  // Device bookkeeping: the handle (0 until a device first draws it) and the version it holds.
  std::uint32_t deviceHandle() const;
  mutable std::uint64_t deviceVersion = 0;

  // The handles of resources gone since the last call, for the device to free. Main thread.
  static std::vector<std::uint32_t> TakeReleasedHandles();

 private:
  mutable std::uint32_t handle_ = 0;
};

}  // namespace engine

/*
 * Follows device handles from the first request to their release, when the owning texture or mesh
 * is destroyed. Released handles gather in one list shared by the whole process, which
 * TakeReleasedHandles returns and empties.
 */
#include "engine/render/DeviceResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

bool Contains(const std::vector<std::uint32_t>& handles, std::uint32_t handle) {
  return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

TEST(DeviceResource, AGoneTextureOrMeshHandsItsHandleBackForTheDeviceToFree) {
  // Clears out what earlier tests released, or the exact count below could be wrong.
  DeviceResource::TakeReleasedHandles();
  auto texture = std::make_shared<Texture>(2, 2, Texture::Format::Rgba8);
  auto mesh = std::make_shared<Mesh>();
  // This mesh is never asked for its handle, so it never gets one and adds nothing to the list.
  auto undrawn = std::make_shared<Mesh>();
  std::uint32_t textureHandle = texture->deviceHandle(), meshHandle = mesh->deviceHandle();
  EXPECT_NE(textureHandle, meshHandle) << "one numbering for every device and kind";
  EXPECT_EQ(texture->deviceHandle(), textureHandle) << "stable once given";

  Mesh copy = *mesh;
  EXPECT_NE(copy.deviceHandle(), meshHandle) << "a copy is uploaded on its own";
  std::uint32_t copyHandle = copy.deviceHandle();

  texture.reset();
  mesh.reset();
  undrawn.reset();
  auto released = DeviceResource::TakeReleasedHandles();
  EXPECT_TRUE(Contains(released, textureHandle));
  EXPECT_TRUE(Contains(released, meshHandle));
  EXPECT_FALSE(Contains(released, copyHandle)) << "the copy still lives";
  EXPECT_EQ(released.size(), 2u) << "a mesh no device drew has nothing to free";
  EXPECT_TRUE(DeviceResource::TakeReleasedHandles().empty());
}

}  // namespace
}  // namespace engine::testing

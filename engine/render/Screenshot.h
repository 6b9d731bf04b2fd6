#pragma once
// Writes what the render device last drew to a PNG file.
#include <string>

namespace engine {

class RenderDevice;

// False with the reason when the device has no pixels (the null device) or the file cannot be
// written.
bool SaveScreenshot(RenderDevice& device, const std::string& file, std::string& error);

}  // namespace engine

#pragma once
// The integer keys that save_crash_writer sets to the frame number k on every frame; besides them
// it sets "text" to k as text and keeps "odd" = k on odd frames only.
namespace engine::testing {

inline constexpr const char* kCrashFrameKeys[] = {"frame", "Heart", "Fertilizer", "nowLevel",
                                                  "TotalLevel"};

}  // namespace engine::testing

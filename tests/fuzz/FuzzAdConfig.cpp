// The ad configuration server's answer: whatever body comes back is read into its record or
// refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"
#include "game/ads/RequestData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  engine::ReadJsonRecord<game::RequestData>(body);
  return 0;
}

#include "engine/platform/SystemFont.h"

#include <system_error>

namespace engine {

FontFile FindSystemCjkFont() {
  // Debian's fonts-noto-cjk: face 2 of the collection is the Simplified Chinese design, whose
  // Latin glyphs suit the English texts as well; WenQuanYi is the lighter fallback.
  const FontFile candidates[] = {
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
      {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
  };
  for (const FontFile& f : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(f.path, ec)) return f;
  }
  return {};
}

}  // namespace engine

/*
 * Maps a tap to the first dislike reason row whose layout rectangle contains it, or to -1.
 */
#include "sdk/sim/DislikeDialog.h"

namespace sdk::sim {

int DislikeDialog::RowAt(const OverlayLayout& layout, ScreenSize screen, float x, float y) const {
  int rows = static_cast<int>(layout.dislikeReasons().size());
  for (int i = 0; i < rows; ++i)
    if (layout.DislikeRow(screen, i).Contains(x, y)) return i;
  return -1;
}

}  // namespace sdk::sim

/*
 * Paces flushes with one running triangle count: CopiesToDraw sizes a draw from it, Count adds
 * what was drawn.
 */
#include "engine/render/FlushPacer.h"

#include <algorithm>

namespace engine {

std::size_t FlushPacer::CopiesToDraw(std::size_t trianglesPerCopy, std::size_t copiesLeft) const {
  if (every_ == 0 || trianglesPerCopy == 0 || copiesLeft == 0) return copiesLeft;
  const std::size_t room = every_ > since_ ? every_ - since_ : 0;
  const std::size_t toReachFlush = (room + trianglesPerCopy - 1) / trianglesPerCopy;
  // With 15000 between flushes, 14000 counted and 400 per copy, room is 1000, giving 3 copies.
  return std::clamp<std::size_t>(toReachFlush, 1, copiesLeft);
}

bool FlushPacer::Count(std::size_t triangles) {
  if (every_ == 0) return false;
  since_ += triangles;
  if (since_ < every_) return false;
  since_ = 0;
  return true;
}

}  // namespace engine

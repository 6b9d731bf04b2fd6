#pragma once
// When to hand the frame's drawing over to a software renderer's threads, in triangles. Mesa's
// llvmpipe sorts everything up to a flush into one batch of screen tiles and keeps a batch's
// storage (about 100 bytes a triangle) until the batch is reused, so a flush only ever comes
// after a whole draw call: one draw of many copies (a row of 240 hedges, 97 k triangles) would
// make one batch of ~10 MB and keep the rendering threads waiting for it. The pacer splits such a
// draw into runs of copies that reach the next flush.
#include <cstddef>

namespace engine {

class FlushPacer {
 public:
  // everyTriangles: the triangles between flushes; 0 never flushes and never splits.
  explicit FlushPacer(std::size_t everyTriangles = 0) : every_(everyTriangles) {}

  // How many of copiesLeft copies of trianglesPerCopy triangles to draw in the next call: as
  // many as reach the next flush (the last may pass it by less than one copy), at least one.
  std::size_t CopiesToDraw(std::size_t trianglesPerCopy, std::size_t copiesLeft) const;
  // Counts drawn triangles; true when a flush is due (the count then starts again).
  bool Count(std::size_t triangles);
  // A new frame: the buffer swap flushed whatever was counted.
  void Restart() { since_ = 0; }
  bool enabled() const { return every_ != 0; }

 private:
  std::size_t every_;
  std::size_t since_ = 0;
};

}  // namespace engine

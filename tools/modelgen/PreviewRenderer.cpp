/*
 * A software rasteriser that draws triangles from one fixed three-quarter direction, without
 * perspective. Callers first collect screen bounds, which may span several poses, then pass them
 * as the frame to Render for a picture on a gradient, or to RenderLayer for colour plus coverage.
 * Both draw at twice the asked size through Rasterize, which sorts, culls, shades and depth-tests
 * the faces, and then reduce the result to smooth the edges.
 */
#include "PreviewRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modelgen {
namespace {

// Samples per pixel along each axis, so coverage in a layer moves in steps of a quarter.
constexpr int kSupersample = 2;
const glm::vec3 kToCamera = glm::normalize(glm::vec3(0.45f, 0.62f, 0.9f));
const glm::vec3 kSun = glm::normalize(glm::vec3(-0.35f, 0.9f, 0.45f));
const glm::u8vec3 kBackgroundTop(214, 232, 240);
const glm::u8vec3 kBackgroundBottom(244, 240, 226);

float LinearToSrgb(float c) {
  // The clamp matters because Shade can exceed 1, and the callers convert the result to a byte.
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Undoes LinearToSrgb, so a translucent face can be mixed with stored pixels in linear light.
glm::vec3 SrgbToLinear(glm::u8vec3 c) {
  auto f = [](float v) { v /= 255.0f; return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return {f(c.r), f(c.g), f(c.b)};
}

// Fixed ambient, sky and sun terms. A face pointing straight down gets 0.30 of its colour; one
// pointing straight up gets about 0.30 + 0.25 + 0.63 = 1.18.
glm::vec3 Shade(const PreviewTriangle& t) {
  const float sun = std::max(0.0f, glm::dot(t.normal, kSun));
  const float sky = 0.5f + 0.5f * t.normal.y;
  return glm::vec3(t.color) * (0.30f + 0.25f * sky + 0.75f * sun);
}

}  // namespace

// Grows the existing bounds, so repeated calls gather several poses into one frame. An empty list
// changes nothing.
void PreviewRenderer::Bounds::Include(const std::vector<PreviewTriangle>& triangles) {
  for (const PreviewTriangle& t : triangles)
    for (const glm::vec3& c : t.corners) {
      const glm::vec3 s = ToScreen(c);
      min = glm::min(min, glm::vec2(s));
      max = glm::max(max, glm::vec2(s));
    }
}

PreviewRenderer::Bounds PreviewRenderer::ScreenBounds(const std::vector<PreviewTriangle>& triangles) {
  Bounds bounds;
  bounds.Include(triangles);
  return bounds;
}

// Projects onto three perpendicular unit axes. The z result grows toward the viewer, and both the
// depth test and the sorting rely on that. The camera direction must not be vertical, or the cross
// product would have no length to normalise.
glm::vec3 PreviewRenderer::ToScreen(glm::vec3 world) {
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), kToCamera));
  const glm::vec3 up = glm::cross(kToCamera, right);
  return {glm::dot(world, right), glm::dot(world, up), glm::dot(world, kToCamera)};
}

PreviewImage PreviewRenderer::Render(const std::vector<PreviewTriangle>& triangles, const Bounds& frame, int size) {
  const int n = size * kSupersample;
  PreviewImage image(n, n, kBackgroundTop);
  for (int y = 0; y < n; ++y) {
    const glm::vec3 mix = glm::mix(glm::vec3(kBackgroundTop), glm::vec3(kBackgroundBottom), static_cast<float>(y) / n);
    for (int x = 0; x < n; ++x) image.At(x, y) = glm::u8vec3(mix);
  }
  std::vector<char> covered(static_cast<std::size_t>(n) * n, 0);
  Rasterize(triangles, frame, image, covered);
  return image.Downsampled(kSupersample);
}

PreviewRenderer::Layer PreviewRenderer::RenderLayer(const std::vector<PreviewTriangle>& triangles, const Bounds& frame,
                                                    int size) {
  const int n = size * kSupersample;
  // The black fill is only a placeholder; samples that no face touched are skipped in the average
  // below, so it doesn't darken the outline.
  PreviewImage image(n, n, glm::u8vec3(0));
  std::vector<char> covered(static_cast<std::size_t>(n) * n, 0);
  Rasterize(triangles, frame, image, covered);
  Layer layer{PreviewImage(size, size, glm::u8vec3(0)), std::vector<float>(static_cast<std::size_t>(size) * size, 0.0f)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::uvec3 sum(0);
      unsigned count = 0;
      for (int dy = 0; dy < kSupersample; ++dy) {
        for (int dx = 0; dx < kSupersample; ++dx) {
          const int sx = x * kSupersample + dx, sy = y * kSupersample + dy;
          if (!covered[static_cast<std::size_t>(sy) * n + sx]) continue;
          sum += glm::uvec3(image.At(sx, sy));
          ++count;
        }
      }
      if (count == 0) continue;
      // Averages the covered samples alone: with 3 of 4 covered, the colour is the mean of those 3
      // and coverage is 0.75. Fading the edge is left to whoever blends the layer.
      layer.color.At(x, y) = glm::u8vec3(sum / count);
      layer.coverage[static_cast<std::size_t>(y) * size + x] = static_cast<float>(count) / (kSupersample * kSupersample);
    }
  }
  return layer;
}

// The image must be square, as its width serves for both axes, and covered must hold one entry per
// pixel of it.
void PreviewRenderer::Rasterize(const std::vector<PreviewTriangle>& triangles, const Bounds& frame, PreviewImage& image,
                                std::vector<char>& covered) {
  const int n = image.width();
  std::vector<float> depth(static_cast<std::size_t>(n) * n, -std::numeric_limits<float>::infinity());
  const glm::vec2 centre = (frame.min + frame.max) * 0.5f;
  // One scale for both axes keeps proportions. The factor leaves a margin and the small constant
  // prevents division by zero for a single point. A frame 2 wide and 1 high at n = 1024 gives
  // about 465 pixels per unit, so the model spans some 930 pixels.
  const float extent = std::max(frame.max.x - frame.min.x, frame.max.y - frame.min.y) * 1.1f + 1e-3f;
  const float pixelsPerUnit = static_cast<float>(n) / extent;
  auto toPixel = [&](glm::vec3 world) {
    glm::vec3 s = ToScreen(world);
    return glm::vec3((s.x - centre.x) * pixelsPerUnit + n * 0.5f, (centre.y - s.y) * pixelsPerUnit + n * 0.5f, s.z);
  };

  // Opaque first, then blended faces far to near without writing depth.
  std::vector<const PreviewTriangle*> order;
  for (const PreviewTriangle& t : triangles) order.push_back(&t);
  auto depthOf = [&](const PreviewTriangle* t) { return ToScreen((t->corners[0] + t->corners[1] + t->corners[2]) / 3.0f).z; };
  std::stable_sort(order.begin(), order.end(), [&](const PreviewTriangle* a, const PreviewTriangle* b) {
    const bool aBlend = a->color.a < 1.0f, bBlend = b->color.a < 1.0f;
    // Opaque faces compare as equal and keep their input order, since the depth buffer settles
    // them. Blended ones go by the depth of their centre, smaller being farther.
    if (aBlend != bBlend) return !aBlend;
    return aBlend && depthOf(a) < depthOf(b);
  });

  for (const PreviewTriangle* t : order) {
    const glm::vec3 p[3] = {toPixel(t->corners[0]), toPixel(t->corners[1]), toPixel(t->corners[2])};
    // Screen y grows downward, so a front face (counter-clockwise in the world) has negative area.
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    // Drops faces turned away and also those seen edge-on, whose zero area would break the
    // divisions below.
    if (area >= 0.0f) continue;
    const glm::vec3 color = Shade(*t);
    const bool isBlended = t->color.a < 1.0f;
    // Clamping the box to the image keeps the indexing in range when a face reaches past the
    // frame; a face wholly outside gives an empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const glm::vec2 q(x + 0.5f, y + 0.5f);
        auto edge = [&](const glm::vec3& a, const glm::vec3& b) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
        // Barycentric weights, each from the edge opposite its corner. Area is negative here, so
        // dividing by it makes the weights of inside points positive.
        const float w0 = edge(p[1], p[2]) / area, w1 = edge(p[2], p[0]) / area, w2 = edge(p[0], p[1]) / area;
        // A centre exactly on an edge counts as inside, so neighbouring faces leave no gap between
        // them.
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
        const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
        float& stored = depth[static_cast<std::size_t>(y) * n + x];
        // Equal depth passes, so of two coplanar faces the one drawn later shows.
        if (z < stored) continue;
        glm::vec3 out = color;
        // Needs the pixel as earlier faces left it, which is why the drawing order matters. Depth
        // stays unwritten, so a blended face never hides another one.
        if (isBlended) out = glm::mix(SrgbToLinear(image.At(x, y)), color, t->color.a);
        else stored = z;
        covered[static_cast<std::size_t>(y) * n + x] = 1;
        image.At(x, y) = glm::u8vec3(LinearToSrgb(out.r) * 255.0f + 0.5f, LinearToSrgb(out.g) * 255.0f + 0.5f,
                                     LinearToSrgb(out.b) * 255.0f + 0.5f);
      }
    }
  }
}

}  // namespace modelgen

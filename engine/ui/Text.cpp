/*
 * Lays out a label's text in its own units and turns the result into textured glyph quads in
 * screen pixels. EnsureLayout caches the layout under a key of all its inputs, so repeated queries
 * cost little while nothing changes. GlyphQuads then applies the current transform and rasterises
 * glyphs at the size they show on screen. Populate and InkBounds both build on those quads, so
 * measured ink and drawn text agree.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Text::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r.Field("text", text);
  r.Field("font", font);
  r.Field("fontSize", fontSize);
  r.Field("alignment", alignment);
  r.Field("wrap", wrap);
  r.Field("truncate", truncate);
  r.Field("lineSpacing", lineSpacing);
  r.Field("bestFit", bestFit);
  r.Field("minSize", minSize);
  r.Field("maxSize", maxSize);
  r.Field("localizationKey", localizationKey);
  r.Field("outlineWidth", outlineWidth);
  r.Field("outlineColor", outlineColor);
}

Font* Text::face() {
  face_.Refresh(font, &Font::Load);
  return face_.get();
}

// The lookup is repeated only when the key or the table's version changes. The returned reference
// points into this label, so a caller that keeps the text has to copy it.
const std::string& Text::displayedText() {
  if (localizationKey.empty()) return text;
  auto& table = Engine::current().Get<StringTable>();
  if (localizedKey_ != localizationKey || localizedVersion_ != table.version()) {
    const std::string* found = table.Lookup(localizationKey);
    // A key missing from the table is shown as it is.
    localized_ = found ? *found : localizationKey;
    localizedKey_ = localizationKey;
    localizedVersion_ = table.version();
  }
  return localized_;
}

TextLayoutResult Text::LayoutAt(const std::u32string& codepoints, Font& f, const Rect& rect, int size) const {
  TextSettings s{float(size), lineSpacing, wrap, truncate, alignment};
  return LayoutText(codepoints, f, s, rect);
}

// Best fit walks down from maxSize and returns the first size that fits, hence the largest. With
// sizes 10 to 14 it tests 14, 13, 12 and 11, then returns 10 whether or not it fits. A maxSize
// below minSize gives an empty layout.
TextLayoutResult Text::Fit(const std::u32string& codepoints, Font& f, const Rect& rect) {
  if (!bestFit) return LayoutAt(codepoints, f, rect, fontSize);
  if (maxSize < minSize) return {};
  for (int size = maxSize; size > minSize; --size) {
    TextLayoutResult layout = LayoutAt(codepoints, f, rect, size);
    if (layout.fits) return layout;
  }
  return LayoutAt(codepoints, f, rect, minSize);
}

bool Text::EnsureLayout() {
  Font* f = face();
  RectTransform* rt = rectTransform();
  if (!f || !rt) return false;
  // Any new setting that affects the layout must join this key, or changing it would leave the old
  // layout in place.
  Key now{displayedText(), rt->rect(), fontSize, minSize, maxSize, alignment, wrap, truncate, bestFit, lineSpacing, font};
  if (laidOut_ && now == key_) return true;
  key_ = std::move(now);
  // Reads from key_ because the local key has just been moved from.
  codepoints_ = DecodeUtf8(key_.text);
  layout_ = Fit(codepoints_, *f, key_.rect);
  laidOut_ = true;
  return true;
}

int Text::lineCount() { return EnsureLayout() ? int(layout_.lines.size()) : 0; }
size_t Text::visibleCharacterCount() { return EnsureLayout() ? layout_.visibleCharacters : 0; }
int Text::resolvedFontSize() { return EnsureLayout() ? int(layout_.fontSize) : fontSize; }

glm::vec2 Text::preferredSize() {
  Font* f = face();
  if (!f) return glm::vec2(0.0f);
  std::u32string cps = DecodeUtf8(displayedText());
  // Wrapping and truncation are off and the rect is practically endless, so this is the natural
  // size at fontSize; bestFit has no influence.
  TextSettings s{float(fontSize), lineSpacing, false, false, alignment};
  TextLayoutResult layout = LayoutText(cps, *f, s, Rect{{0, 0}, {1e9f, 1e9f}});
  float lines = float(std::max<size_t>(layout.lines.size(), 1));
  // Line steps lie between baselines, and the first ascent and last descent close the ends. At
  // size 20 with ascent 0.8, descent -0.2, line height 1.2 and spacing 1, three lines take 2 * 24
  // + 16 + 4 = 68. Empty text counts as one line.
  float height = (lines - 1) * f->LineHeight(float(fontSize)) * lineSpacing + f->Ascent(float(fontSize)) - f->Descent(float(fontSize));
  return {layout.widestLine, height};
}

std::vector<Text::Quad> Text::GlyphQuads(int& pixelSize, float& pixelsPerUnit) {
  std::vector<Quad> quads;
  if (!EnsureLayout() || layout_.glyphs.empty()) return quads;
  Font& f = *face();
  glm::mat4 m = transform().localToWorld();
  // Pixels per label unit on screen; glyphs are rasterised at the size they show.
  pixelsPerUnit = glm::length(glm::vec2(m[1]));
  pixelSize = int(std::lround(layout_.fontSize * pixelsPerUnit));
  // Text that would show at less than half a pixel rounds to zero and yields no quads.
  if (pixelSize < 1) return quads;
  // Bitmap pixels per label unit after rounding: size 15 at scale 1.25 is 18.75, rasterised at 19,
  // so k is 19 / 15. Dividing by k brings the bitmap back to the laid-out size.
  float k = pixelSize / layout_.fontSize;
  // Mirrored text fails the sign tests and takes the general path, as rotated text does.
  bool axisAligned = std::abs(m[0].y) < 1e-5f && std::abs(m[1].x) < 1e-5f && m[0].x > 0 && m[1].y > 0;
  quads.reserve(layout_.glyphs.size());
  for (const PlacedGlyph& pg : layout_.glyphs) {
    const Glyph& g = f.RasterGlyph(pg.character, pixelSize);
    if (!g.page) continue;
    // Texture corners run bottom-left, top-left, top-right, bottom-right; the positions filled in
    // below must keep that order.
    Quad q{g.page, {}, {{g.uv0.x, g.uv1.y}, g.uv0, {g.uv1.x, g.uv0.y}, g.uv1}};
    if (axisAligned) {
      // Whole-pixel pens keep upright glyphs as sharp as the rasteriser made them.
      glm::vec2 pen = glm::round(glm::vec2(m * glm::vec4(pg.pen, 0, 1)));
      // The bearing leads to the bitmap's top, so its height is subtracted to reach the bottom:
      // bearing 14 and height 18 put it 4 pixels below the baseline.
      glm::vec2 lo = pen + glm::vec2(g.bearing.x, g.bearing.y - g.size.y), hi = lo + glm::vec2(g.size);
      q.pos[0] = lo, q.pos[1] = {lo.x, hi.y}, q.pos[2] = hi, q.pos[3] = {hi.x, lo.y};
    } else {
      glm::vec2 lo = pg.pen + glm::vec2(g.bearing.x, g.bearing.y - g.size.y) / k;
      glm::vec2 hi = lo + glm::vec2(g.size) / k;
      const glm::vec2 local[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      for (int i = 0; i < 4; ++i) q.pos[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
    }
    quads.push_back(q);
  }
  return quads;
}

// The bounds cover the glyphs without their outline, whose width is returned separately. When
// there is nothing to show, outlinePixels is left untouched.
std::optional<Rect> Text::InkBounds(float& outlinePixels) {
  int pixelSize = 0;
  float pixelsPerUnit = 0;
  const std::vector<Quad> quads = GlyphQuads(pixelSize, pixelsPerUnit);
  if (quads.empty()) return std::nullopt;
  glm::vec2 lo = quads.front().pos[0], hi = lo;
  for (const Quad& q : quads)
    for (const glm::vec2& p : q.pos) lo = glm::min(lo, p), hi = glm::max(hi, p);
  outlinePixels = OutlinePixels(pixelSize, pixelsPerUnit);
  return Rect{lo, hi - lo};
}

void Text::Populate(UiMesh& mesh, float alpha) {
  int pixelSize = 0;
  float pixelsPerUnit = 0;
  const std::vector<Quad> quads = GlyphQuads(pixelSize, pixelsPerUnit);
  if (quads.empty()) return;
  glm::u8vec4 c = ToBytes(EffectiveColor(alpha));
  // The outline: every glyph again in the outline colour, moved round a circle, under the text.
  if (const float width = OutlinePixels(pixelSize, pixelsPerUnit); width > 0) {
    glm::vec4 outline = outlineColor;
    // The outline takes on the text's own opacity, so both fade together.
    outline.a *= EffectiveColor(alpha).a;
    const glm::u8vec4 oc = ToBytes(outline);
    // Eight copies stand 45 degrees apart, so an outlined glyph costs nine quads instead of one.
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
      const float angle = float(step) * 6.2831853f / kSteps;
      const glm::vec2 offset = glm::vec2(std::cos(angle), std::sin(angle)) * width;
      for (const Quad& q : quads) {
        glm::vec2 moved[4];
        for (int i = 0; i < 4; ++i) moved[i] = q.pos[i] + offset;
        mesh.Use(q.page);
        mesh.AddQuad(moved, q.uv, oc);
      }
    }
  }
  for (const Quad& q : quads) {
    mesh.Use(q.page);
    mesh.AddQuad(q.pos, q.uv, c);
  }
}

// A width of zero or more is explicit, in label units, and is scaled to pixels; zero turns the
// outline off. A negative width means automatic: only text at or above the luminance limit gets an
// outline, sized from the glyph pixels but at least 1.5.
float Text::OutlinePixels(int pixelSize, float pixelsPerUnit) const {
  if (outlineWidth >= 0) return outlineColor.a > 0 ? outlineWidth * pixelsPerUnit : 0.0f;
  const glm::vec3 rgb(color * tint);
  // Channels are converted from sRGB to linear light before weighting, so a grey of 0.5 has a
  // luminance of about 0.21.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float luminance = 0.2126f * linear(rgb.r) + 0.7152f * linear(rgb.g) + 0.0722f * linear(rgb.b);
  if (luminance < kLightTextLuminance) return 0.0f;
  return std::max(1.5f, float(pixelSize) * kAutomaticOutlineShare);
}

}  // namespace engine

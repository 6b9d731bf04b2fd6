/*
 * Lays a label's text out only when something it depends on has changed, then builds glyph quads
 * from the cached layout. EnsureLayout is the gate: the queries and Populate call it first, and it
 * resolves the text, compares a key of inputs and runs Fit if they differ. Layout works in label
 * units; Populate alone deals with pixels on the screen.
 */
#include "engine/ui/Text.h"

#include <cmath>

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
}

Font* Text::face() {
  face_.Refresh(font, &Font::Load);
  return face_.get();
}

const std::string& Text::displayedText() {
  if (localizationKey.empty()) return text;
  auto& table = Engine::current().Get<StringTable>();
  if (localizedKey_ != localizationKey || localizedVersion_ != table.version()) {
    const std::string* found = table.Lookup(localizationKey);
    // A key without a text in this language shows itself.
    localized_ = found ? *found : localizationKey;
    localizedKey_ = localizationKey;
    // Read after Lookup, because the first lookup may load the default file and raise the version.
    // From version 1 the load makes it 2; storing the earlier 1 would cause a needless second
    // lookup.
    localizedVersion_ = table.version();
  }
  return localized_;
}

TextLayoutResult Text::LayoutAt(const std::u32string& codepoints, Font& f, const Rect& rect, int size) const {
  TextSettings s{float(size), lineSpacing, wrap, truncate, alignment};
  return LayoutText(codepoints, f, s, rect);
}

TextLayoutResult Text::Fit(const std::u32string& codepoints, Font& f, const Rect& rect) {
  if (!bestFit) return LayoutAt(codepoints, f, rect, fontSize);
  // A reversed size range yields an empty layout, which draws nothing.
  if (maxSize < minSize) return {};
  // Each step is a full layout, tried from the largest size down. The loop stops above minSize,
  // which is then used whether the text fits or not.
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
  // Each input of the layout must be in this key; a setting left out would keep showing the old
  // layout after it changes. The resolved text is included, so a change of language is noticed
  // too.
  Key now{displayedText(), rt->rect(), fontSize, minSize, maxSize, alignment, wrap, truncate, bestFit, lineSpacing, font};
  if (laidOut_ && now == key_) return true;
  key_ = std::move(now);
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
  // Wrapping and truncation are off, so only newlines break lines and no line is dropped.
  TextSettings s{float(fontSize), lineSpacing, false, false, alignment};
  TextLayoutResult layout = LayoutText(cps, *f, s, Rect{{0, 0}, {1e9f, 1e9f}});
  float lines = float(std::max<size_t>(layout.lines.size(), 1));
  // Spacing applies between lines only, and descent is subtracted as a negative number. Three
  // lines with line height 40, spacing 1, ascent 30 and descent -10 need 2 * 40 + 30 + 10 = 120.
  float height = (lines - 1) * f->LineHeight(float(fontSize)) * lineSpacing + f->Ascent(float(fontSize)) - f->Descent(float(fontSize));
  return {layout.widestLine, height};
}

void Text::Populate(UiMesh& mesh, float alpha) {
  if (!EnsureLayout() || layout_.glyphs.empty()) return;
  Font& f = *face();
  glm::mat4 m = transform().localToWorld();
  // Pixels per label unit on screen; glyphs are rasterised at the size they show.
  float pixelsPerUnit = glm::length(glm::vec2(m[1]));
  int pixelSize = int(std::lround(layout_.fontSize * pixelsPerUnit));
  if (pixelSize < 1) return;
  // Taken from the rounded size, so that dividing bitmap measures by k gives back label units.
  // Size 15 at scale 1.5 is 22.5 pixels, rounded to 23, and k is about 1.53.
  float k = pixelSize / layout_.fontSize;
  // True only for an upright label that is not mirrored; others take the full matrix for each
  // corner.
  bool axisAligned = std::abs(m[0].y) < 1e-5f && std::abs(m[1].x) < 1e-5f && m[0].x > 0 && m[1].y > 0;
  glm::u8vec4 c = ToBytes(EffectiveColor(alpha));
  for (const PlacedGlyph& pg : layout_.glyphs) {
    const Glyph& g = f.RasterGlyph(pg.character, pixelSize);
    // Pens were fixed during layout, so skipping a glyph does not shift those after it.
    if (!g.page) continue;
    mesh.Use(g.page);
    glm::vec2 pos[4];
    // Corners run lower-left, upper-left, upper-right, lower-right, as in pos; uv0 belongs to the
    // glyph's upper-left, so v runs downward.
    const glm::vec2 uv[4] = {{g.uv0.x, g.uv1.y}, g.uv0, {g.uv1.x, g.uv0.y}, g.uv1};
    if (axisAligned) {
      // Whole-pixel pens keep upright glyphs as sharp as the rasteriser made them.
      glm::vec2 pen = glm::round(glm::vec2(m * glm::vec4(pg.pen, 0, 1)));
      // The bearing gives the bitmap's left and top from the pen: with bearing.y 20 and height 26,
      // the bottom lies 6 below the baseline.
      glm::vec2 lo = pen + glm::vec2(g.bearing.x, g.bearing.y - g.size.y), hi = lo + glm::vec2(g.size);
      pos[0] = lo, pos[1] = {lo.x, hi.y}, pos[2] = hi, pos[3] = {hi.x, lo.y};
    } else {
      glm::vec2 lo = pg.pen + glm::vec2(g.bearing.x, g.bearing.y - g.size.y) / k;
      glm::vec2 hi = lo + glm::vec2(g.size) / k;
      const glm::vec2 local[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      for (int i = 0; i < 4; ++i) pos[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
    }
    mesh.AddQuad(pos, uv, c);
  }
}

}  // namespace engine

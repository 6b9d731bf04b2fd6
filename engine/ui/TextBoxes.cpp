/*
 * Describes the labels visible on screen as JSON, with text, pixel box, colours and any graphic
 * covering them, and writes it to a file named after a screenshot. TextBoxes goes through the
 * canvas elements in draw order, takes each label's ink bounds and cuts them to the screen and the
 * element's clip. It relies on the elements of the last canvas layout and does not start one
 * itself.
 */
#include "engine/ui/TextBoxes.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string Hex(const glm::vec4& colour) {
  // Room for the hash, six digits and the terminator. The clamp keeps each channel to two digits,
  // so 1.2 becomes ff just as 1.0 does.
  char out[8];
  const glm::ivec3 c = glm::clamp(glm::ivec3(glm::round(glm::vec3(colour) * 255.0f)), 0, 255);
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

// Expects a graphic with a RectTransform; DrawnOver checks that before calling.
Rect ScreenBoundsOf(const Graphic& g) {
  glm::vec2 corners[4];
  g.rectTransform()->ScreenCorners(corners);
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  return {lo, hi - lo};
}

// The first graphic drawn after element `index` that lies over the whole of `box` at least half
// opaque: a panel or the dimming behind one, which the label is not meant to be read through.
const UiElement* DrawnOver(const std::vector<UiElement>& elements, size_t index, const Rect& box) {
  // Later elements are drawn on top, so the search starts right after the label.
  for (size_t k = index + 1; k < elements.size(); ++k) {
    const UiElement& e = elements[k];
    Graphic* g = e.graphic.get();
    if (!g || !e.drawn || ComponentAs<Text>(g) || !g->rectTransform() || !g->isActiveAndEnabled()) continue;
    // The element's inherited alpha is passed in, so a panel fading out with its group can stop
    // counting as a cover.
    if (g->EffectiveColor(e.alpha).a < 0.5f) continue;
    Rect over = ScreenBoundsOf(*g);
    if (e.clip) over = over.Intersect(*e.clip);
    // Both boxes are axis-aligned, so holding two opposite corners means holding the whole box;
    // partial cover is not reported.
    if (over.Contains(box.min) && over.Contains(box.max())) return &e;
  }
  return nullptr;
}

}  // namespace

nlohmann::json TextBoxes(const CanvasSystem& canvases, int screenWidth, int screenHeight) {
  nlohmann::json texts = nlohmann::json::array();
  const Rect screen{{0, 0}, {float(screenWidth), float(screenHeight)}};
  const std::vector<UiElement>& elements = canvases.elements();
  for (size_t index = 0; index < elements.size(); ++index) {
    const UiElement& e = elements[index];
    Text* text = ComponentAs<Text>(e.graphic.get());
    if (!text || !e.drawn || e.alpha <= 0 || !text->isActiveAndEnabled()) continue;
    const glm::vec4 colour = text->EffectiveColor(e.alpha);
    if (colour.a <= 0) continue;
    float outline = 0;
    std::optional<Rect> ink = text->InkBounds(outline);
    if (!ink) continue;
    Rect shown = ink->Intersect(screen);
    if (e.clip) shown = shown.Intersect(*e.clip);
    // Whole pixels that hold any part of a glyph.
    const int x0 = int(std::floor(shown.min.x)), x1 = int(std::ceil(shown.max().x));
    // Screen y grows upwards while the output counts from the top: with a height of 600, ink from
    // y 100 to 120 gives top 480 and bottom 500.
    const int top = int(std::floor(float(screenHeight) - shown.max().y));
    const int bottom = int(std::ceil(float(screenHeight) - shown.min.y));
    // Drops labels that lie wholly off the screen or outside their mask.
    if (shown.size.x <= 0 || shown.size.y <= 0 || x1 <= x0 || bottom <= top) continue;
    nlohmann::json box = {{"text", text->displayedText()},
                          {"x", x0},
                          {"y", top},
                          {"width", x1 - x0},
                          {"height", bottom - top},
                          {"color", Hex(colour)},
                          {"alpha", colour.a},
                          {"outline", {{"width", outline}, {"color", Hex(text->outlineColor)}}}};
    box["object"] = text->gameObject().name;
    // The "under" entry exists only for a covered label, so its absence means no single graphic
    // hides all of it.
    if (const UiElement* over = DrawnOver(elements, index, shown)) box["under"] = over->graphic->gameObject().name;
    texts.push_back(std::move(box));
  }
  return {{"width", screenWidth}, {"height", screenHeight}, {"texts", std::move(texts)}};
}

bool WriteTextBoxes(const std::string& screenshotFile, std::string& error) {
  const Screen& screen = Engine::current().Get<Screen>();
  const nlohmann::json boxes = TextBoxes(Engine::current().Get<CanvasSystem>(), screen.width(), screen.height());
  const std::string file = screenshotFile + ".text.json";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << boxes.dump(1) << '\n';
  // Closing flushes the buffer, so a write that fails only at that point still shows in the test
  // below. On success, error keeps its earlier content.
  out.close();
  if (!out) error = "cannot write " + file;
  return bool(out);
}

}  // namespace engine

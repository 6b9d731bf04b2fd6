#include "engine/ui/TextBoxes.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string Hex(const glm::vec4& colour) {
  char out[8];
  const glm::ivec3 c = glm::clamp(glm::ivec3(glm::round(glm::vec3(colour) * 255.0f)), 0, 255);
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

}  // namespace

nlohmann::json TextBoxes(const CanvasSystem& canvases, int screenWidth, int screenHeight) {
  nlohmann::json texts = nlohmann::json::array();
  const Rect screen{{0, 0}, {float(screenWidth), float(screenHeight)}};
  for (const UiElement& e : canvases.elements()) {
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
    const int top = int(std::floor(float(screenHeight) - shown.max().y));
    const int bottom = int(std::ceil(float(screenHeight) - shown.min.y));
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
  out.close();
  if (!out) error = "cannot write " + file;
  return bool(out);
}

}  // namespace engine

#pragma once
// The dialogue a story panel shows: the name of the active child of its dialogue panel, or ""
// when the panel is hidden (or missing) or shows none.
#include <string>

#include "engine/scene/GameObject.h"

namespace story_test {

inline std::string DialogueOnScreen(engine::GameObject* plotPanel) {
  if (!plotPanel || !plotPanel->activeInHierarchy()) return "";
  for (size_t i = 0; i < plotPanel->childCount(); ++i)
    if (plotPanel->child(i)->activeSelf()) return plotPanel->child(i)->name;
  return "";
}

}  // namespace story_test

#pragma once
// The one error a recipe can raise: where in the file (a field path such as
// "layers[2].envelope.attack", or "line 4, column 9" for JSON syntax) and what is wrong there.
// It is the strict JSON reader's own error, so a field read wrongly and a rule broken read alike.
#include "engine/base/JsonCursor.h"

namespace soundgen {

using RecipeError = engine::JsonError;

}  // namespace soundgen

#include "GlbWriter.h"
#include "RecipeCompiler.h"

#include <gtest/gtest.h>

TEST(GlbRoundTrip, Placeholder) { SUCCEED(); }

// Free value tweens through getters and setters: exact ends, start values, relative changes.
#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::tween::testing {
namespace {

using TweenValue = TweenTest;

// A counter that rolls up to a new total, as the currency texts do: a float tween alone in a
// sequence, shown rounded down at every step.
TEST_F(TweenValue, ARollingCounterShowsWholeNumbersAndEndsOnTheExactTotal) {
  const struct {
    float from, to;
    double frame;
  } cases[] = {{800, 1000, 1.0 / 60}, {800, 1000, 0.07}, {1, 9999, 1.0 / 30}, {4200, 4250, 1.0 / 60}};
  auto* text = box->AddComponent<Probe>();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << " in frames of " << c.frame);
    std::vector<std::string> shown;
    // The setter refers to a list that lives for one case. The tween lasts 0.2 s and the run 0.5
    // s, so it has finished before the list goes.
    NewSequence().Append(Value(*text, c.from, c.to, 0.2f, [&](const float& v) {
      shown.push_back(std::to_string(static_cast<long>(std::floor(v))));
    }));
    engine.RunFor(0.5, c.frame);
    ASSERT_FALSE(shown.empty());
    // Rounding down makes an inexact end visible: 999.99 would show as 999.
    EXPECT_EQ(shown.back(), std::to_string(static_cast<long>(c.to)));
    // Even frames of 0.07 s need three steps to cover 0.2 s, so a counter that really rolls shows
    // more than two values.
    EXPECT_GT(shown.size(), 2u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(std::stol(shown[i - 1]), std::stol(shown[i]));
  }
}

TEST_F(TweenValue, TheEndValueIsExactWhateverTheRounding) {
  float value = 0;
  auto* owner = box->AddComponent<Probe>();
  for (float end : {0.7f, 1e-7f, 123456.789f, -0.3f}) {
    Value(*owner, 0.1f, end, 0.3f, [&](const float& v) { value = v; }).SetEase(Ease::InOutSine);
    engine.RunFor(0.5, 1.0 / 60);
    // Adding the full difference to the start can miss the end in float arithmetic, above all for
    // 1e-7 from 0.1, so the last step must deliver the end value as given.
    EXPECT_EQ(value, end);
  }
}

TEST_F(TweenValue, ToReadsItsStartFromTheGetterWhenItFirstMoves) {
  auto* image = box->AddComponent<Probe>();
  image->colour = {1, 1, 1, 0};
  auto getter = [image] { return image->colour; };
  auto setter = [image](const glm::vec4& c) { image->colour = c; };
  To<glm::vec4>(*image, getter, setter, {1, 0.5f, 0, 0.8f}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25);
  // Changes the alpha during the delay. At 1 s the tween is halfway, so a start of 0.4 gives 0.6,
  // while the 0 at creation would give 0.4.
  image->colour.a = 0.4f;
  Run(0.75);
  EXPECT_FLOAT_EQ(image->colour.a, 0.6f);
  EXPECT_FLOAT_EQ(image->colour.g, 0.75f);
  Run(0.5);
  EXPECT_EQ(image->colour, glm::vec4(1, 0.5f, 0, 0.8f));
}

TEST_F(TweenValue, ARelativeTweenAddsItsChangeToTheStart) {
  auto* probe = box->AddComponent<Probe>();
  probe->value = 3;
  To<float>(*probe, [probe] { return probe->value; }, [probe](const float& v) { probe->value = v; }, 20, 0.5f)
      .SetRelative()
      .SetLoops(2, LoopType::Incremental);
  Run(1);
  // The 20 is a change and not a target: 3 + 20 after the first loop, and the incremental second
  // loop adds 20 more.
  EXPECT_EQ(probe->value, 43);
  LocalMoveY(t, 20, 0.5f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
  Run(0.5);
  // Both samples fall on loop ends, so the default ease does not affect them: 20 at the far end,
  // then back to 0.
  EXPECT_EQ(t.localPosition.y, 20);
  Run(0.5);
  EXPECT_EQ(t.localPosition.y, 0);
}

}  // namespace
}  // namespace engine::tween::testing

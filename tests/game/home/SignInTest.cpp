// The daily sign-in calendar in the game's own home scene: when it opens by itself, which day can
// be claimed after gaps of every length, what a claim pays and saves, and how older or damaged
// claim times are read.
#include <climits>

#include "HubTest.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/home/SignIn.h"
#include "game/home/SignInBtn.h"

namespace game::testing {
namespace {

constexpr const char* kPanel = "Canvas/SignPanel";
// The day buttons as the calendar shows them; each is named after the currency it pays.
constexpr const char* kDays[SignIn::kDays] = {
    "Canvas/SignPanel/Card/Days/Day1/fertilizer", "Canvas/SignPanel/Card/Days/Day2/heart",
    "Canvas/SignPanel/Card/Days/Day3/fertilizer", "Canvas/SignPanel/Card/Days/Day4/fertilizer",
    "Canvas/SignPanel/Card/Days/Day5/heart",      "Canvas/SignPanel/Card/Days/Day6/fertilizer",
    "Canvas/SignPanel/Card/Days/Day7/heart"};
constexpr int kRewards[SignIn::kDays] = {250, 300, 350, 400, 450, 500, 1000};

enum Day { kOut = SignInBtn::kUnreachable, kNow = SignInBtn::kClaimable, kDone = SignInBtn::kClaimed };

class SignInTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    KeepDataManager();
  }
  // A save whose latest claim was day `claimed` at `when` (saved text, as any version wrote it).
  void Claimed(int claimed, const char* when) {
    save().SetInt(keys::kSignNum, claimed);
    save().SetString(keys::kSignData, when);
  }
  // Opens the home scene at local time `now` and lets its first second run.
  void OpenHomeAt(const char* now) {
    SetNow(now);
    Open("HomeOne");
    RunFor(1);
  }

  bool PanelOpen() { return At(kPanel)->activeSelf(); }

  // What day i shows: its decorations, whether it takes taps and pulses, its amount.
  Day Shown(int i) {
    engine::GameObject* day = At(kDays[i]);
    const bool claimable = day->child(SignInBtn::kClaimableChild)->activeSelf();
    const bool claimed = day->child(SignInBtn::kClaimedChild)->activeSelf();
    const bool taps = day->GetComponent<engine::Button>()->IsInteractable();
    EXPECT_FALSE(claimable && claimed) << "day " << i + 1;
    EXPECT_EQ(taps, claimable) << "day " << i + 1 << ": only the claimable day takes taps";
    EXPECT_EQ(day->GetComponent<SignInBtn>()->tween.isPlaying(), claimable) << "day " << i + 1 << " pulses";
    EXPECT_EQ(day->FindChild("Amount")->GetComponent<engine::Text>()->text, "x " + std::to_string(kRewards[i]));
    return claimed ? kDone : claimable ? kNow : kOut;
  }
  std::vector<Day> Calendar() {
    std::vector<Day> days;
    for (int i = 0; i < SignIn::kDays; ++i) days.push_back(Shown(i));
    return days;
  }
  static std::vector<Day> Expect(int claimed, bool todayClaimable) {
    std::vector<Day> days(SignIn::kDays, kOut);
    for (int i = 0; i < claimed; ++i) days[i] = kDone;
    if (todayClaimable && claimed < SignIn::kDays) days[claimed] = kNow;
    return days;
  }

  void ClaimDay(int day) {
    Tap(kDays[day - 1]);
    RunFor(2);
  }
  std::string Counter(const char* group) {
    return ComponentAt<engine::Text>(std::string("Canvas/") + group + "/Text")->displayedText();
  }
};

TEST_F(SignInTest, AFreshGameOpensTheCalendarAfterAMomentWithDayOneClaimable) {
  SetNow(kTestNow);
  Open("HomeOne");
  RunFor(0.25);
  EXPECT_FALSE(PanelOpen()) << "not before 0.3 s";
  RunFor(0.1);
  EXPECT_TRUE(PanelOpen());
  RunFor(1);
  EXPECT_NEAR(At(kPanel)->child(0)->transform().localScale.x, 1.0f, 1e-4f) << "the card has spun in";
  EXPECT_EQ(Calendar(), Expect(0, true));
  EXPECT_FALSE(save().HasKey(keys::kSignNum));
  EXPECT_FALSE(save().HasKey(keys::kSignData));
}

TEST_F(SignInTest, AClaimPaysTheDaysCurrencySavesTheDayAndClosesTheCalendar) {
  save().SetInt(keys::kFertilizer, 1000);
  OpenHomeAt("2027-01-04T12:00:00");
  Tap(kDays[0]);
  EXPECT_EQ(save().GetInt(keys::kSignNum), 1);
  EXPECT_EQ(save().GetString(keys::kSignData), "2027-01-04T12:00:00");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 1250);
  EXPECT_EQ(save().GetInt(keys::kHeart), 0);
  EXPECT_EQ(Calendar(), Expect(1, false)) << "today's claim made: later days are out of reach";
  EXPECT_NE(Counter("fertilizer"), "1250") << "the counter rolls up";
  RunFor(0.2);
  EXPECT_EQ(Counter("fertilizer"), "1250");
  RunFor(0.3);
  EXPECT_TRUE(PanelOpen()) << "closing starts half a second after the claim";
  RunFor(1.1);
  EXPECT_FALSE(PanelOpen());
  EXPECT_NEAR(At(kPanel)->child(0)->transform().localScale.x, 0.0f, 1e-4f);
  EXPECT_NEAR(At(kDays[0])->transform().localScale.x, 1.0f, 1e-4f) << "the pulse settles back";

  // Back the same day: claimed, and the calendar stays shut.
  OpenHomeAt("2027-01-04T20:00:00");
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Calendar(), Expect(1, false));
}

TEST_F(SignInTest, AHeartDayPaysHeartsAndALargeTotalShowsInThousandsAtOnce) {
  Claimed(1, "2027-01-03T12:00:00");
  save().SetInt(keys::kHeart, 9800);
  OpenHomeAt("2027-01-04T12:00:00");
  ASSERT_EQ(Calendar(), Expect(1, true));
  Tap(kDays[1]);
  EXPECT_EQ(save().GetInt(keys::kHeart), 10100);
  EXPECT_EQ(Counter("heart"), "10k") << "no roll above 9999";
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 0);
}

TEST_F(SignInTest, AFullPurseStopsAtTheLargestCount) {
  Claimed(3, "2027-01-03T12:00:00");
  save().SetInt(keys::kFertilizer, INT_MAX - 100);
  OpenHomeAt("2027-01-04T12:00:00");
  ClaimDay(4);
  EXPECT_EQ(save().GetInt(keys::kFertilizer), INT_MAX);
  EXPECT_EQ(save().GetInt(keys::kSignNum), 4);
}

// Which day is claimable on a return, after the latest claim (day 3 unless said) at `claimed`.
TEST_F(SignInTest, TheStreakHoldsAcrossMidnightAndBreaksAfterTwoWholeDaysEitherWay) {
  const struct {
    const char* what;
    int claimedDays;
    const char* claimed;
    const char* back;
    std::vector<Day> calendar;
    bool opens;
  } cases[] = {
      {"23:59 then 00:01", 3, "2027-01-04T23:59:00", "2027-01-05T00:01:00", Expect(3, true), true},
      {"23:00 then 08:00 two dates on (33 h)", 3, "2027-01-04T23:00:00", "2027-01-06T08:00:00", Expect(3, true), true},
      {"47 h 59 min", 3, "2027-01-04T09:00:00", "2027-01-06T08:59:00", Expect(3, true), true},
      {"exactly 48 h", 3, "2027-01-04T09:00:00", "2027-01-06T09:00:00", Expect(0, true), true},
      {"Monday 09:00 then Wednesday 10:00 (49 h)", 3, "2027-01-04T09:00:00", "2027-01-06T10:00:00", Expect(0, true),
       true},
      {"the same day, later", 3, "2027-01-04T00:00:00", "2027-01-04T23:59:59", Expect(3, false), false},
      {"clock set back a day", 3, "2027-01-05T10:00:00", "2027-01-04T12:00:00", Expect(3, true), true},
      {"clock set back three days", 3, "2027-01-07T10:00:00", "2027-01-04T12:00:00", Expect(0, true), true},
      {"day 7 claimed, the same day", 7, "2027-01-04T08:00:00", "2027-01-04T21:00:00", Expect(7, false), false},
      {"day 7 claimed, the next day", 7, "2027-01-04T08:00:00", "2027-01-05T08:00:00", Expect(0, true), true},
      {"a damaged, negative count", -2, "2027-01-04T08:00:00", "2027-01-05T08:00:00", Expect(0, true), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Claimed(c.claimedDays, c.claimed);
    OpenHomeAt(c.back);
    EXPECT_EQ(Calendar(), c.calendar);
    EXPECT_EQ(PanelOpen(), c.opens);
    const bool restarted = c.calendar == Expect(0, true);
    EXPECT_EQ(save().HasKey(keys::kSignNum), !restarted) << "a new calendar deletes the old one's keys";
  }
}

TEST_F(SignInTest, AWeekOfDailyVisitsClaimsEveryDayThenStartsAgain) {
  int fertilizer = 0, hearts = 0;
  for (int day = 1; day <= SignIn::kDays; ++day) {
    SCOPED_TRACE(day);
    const std::string date = "2027-01-" + std::string(day + 3 < 10 ? "0" : "") + std::to_string(day + 3) + "T19:30:00";
    OpenHomeAt(date.c_str());
    ASSERT_EQ(Calendar(), Expect(day - 1, true));
    ClaimDay(day);
    (std::string(At(kDays[day - 1])->name) == "heart" ? hearts : fertilizer) += kRewards[day - 1];
  }
  EXPECT_EQ(save().GetInt(keys::kFertilizer), fertilizer);
  EXPECT_EQ(save().GetInt(keys::kHeart), hearts);
  EXPECT_EQ(fertilizer + hearts, 3250);
  EXPECT_EQ(Calendar(), Expect(7, false)) << "the same day: seven claimed days";
  OpenHomeAt("2027-01-11T07:00:00");
  EXPECT_EQ(Calendar(), Expect(0, true)) << "the next day: day 1 again, six out of reach";
}

// "Today" is the home scene's start: a hub left open past midnight offers nothing new until the
// home scene starts again, and a claim made after midnight counts for the day the hub opened.
TEST_F(SignInTest, AHubLeftOpenPastMidnightKeepsTheDayItOpenedOn) {
  Claimed(2, "2027-01-04T10:00:00");
  OpenHomeAt("2027-01-04T23:59:30");
  EXPECT_FALSE(PanelOpen());
  RunFor(60);
  ASSERT_EQ(engine::WallClock::FormatIso(engine.Get<engine::WallClock>().Now()).substr(0, 10), "2027-01-05");
  EXPECT_FALSE(PanelOpen()) << "the new day's reward waits for a fresh start of the hub";
  EXPECT_EQ(Calendar(), Expect(2, false));
  Open("HomeOne");
  RunFor(1);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Calendar(), Expect(2, true));

  // Opened before midnight with the day unclaimed, claimed after it: saved as the opening day.
  Claimed(2, "2027-01-05T10:00:00");
  OpenHomeAt("2027-01-06T23:59:50");
  RunFor(30);
  ClaimDay(3);
  EXPECT_EQ(save().GetString(keys::kSignData), "2027-01-06T23:59:50");
  Open("HomeOne");
  RunFor(1);
  EXPECT_EQ(Calendar(), Expect(3, true)) << "the 7th is another day, so day 4 can be claimed";
}

TEST_F(SignInTest, ADayNamedNeitherCurrencyCountsButPaysNothing) {
  Claimed(1, "2027-01-03T12:00:00");
  OpenHomeAt("2027-01-04T12:00:00");
  // A designer's slip: the second day's button carries another name.
  At(kDays[1])->name = "gift";
  Tap("Canvas/SignPanel/Card/Days/Day2/gift");
  EXPECT_EQ(save().GetInt(keys::kSignNum), 2);
  EXPECT_EQ(save().GetInt(keys::kHeart), 0);
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 0);
  EXPECT_EQ(Counter("heart"), "0");
  EXPECT_FALSE(At("Canvas/SignPanel/Card/Days/Day2/gift")->GetComponent<engine::Button>()->IsInteractable());
}

// Saves from before the fixed form hold the phone's own date text; one that cannot be read at all
// starts a new calendar instead of leaving one that can never be claimed.
TEST_F(SignInTest, OlderAndUnreadableClaimTimes) {
  const struct {
    const char* saved;
    const char* back;
    std::vector<Day> calendar;
  } cases[] = {
      {"1/4/2027 11:59:00 PM", "2027-01-05T00:01:00", Expect(3, true)},
      {"2027/1/4 23:59:00", "2027-01-05T00:01:00", Expect(3, true)},
      {"1/5/2027 9:00:00 AM", "2027-01-05T18:00:00", Expect(3, false)},
      {"1/2/2027 9:00:00 AM", "2027-01-05T18:00:00", Expect(0, true)},
      {"04.01.2027 23:59:00", "2027-01-05T00:01:00", Expect(0, true)},
      {"", "2027-01-05T00:01:00", Expect(0, true)},
      {"星期一 2027年1月4日", "2027-01-05T00:01:00", Expect(0, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    Claimed(3, c.saved);
    OpenHomeAt(c.back);
    EXPECT_EQ(Calendar(), c.calendar);
  }
  // A claim after an unreadable time writes the fixed form, which reads back.
  Claimed(3, "garbage");
  OpenHomeAt("2027-01-05T00:01:00");
  ClaimDay(1);
  EXPECT_EQ(save().GetString(keys::kSignData), "2027-01-05T00:01:00");
  OpenHomeAt("2027-01-06T00:01:00");
  EXPECT_EQ(Calendar(), Expect(1, true));
}

TEST_F(SignInTest, TheChineseHubShowsTheSameCalendar) {
  Claimed(2, "2027-01-03T12:00:00");
  SetNow("2027-01-04T12:00:00");
  Open("HomeOne 1");
  RunFor(1);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Calendar(), Expect(2, true));
  EXPECT_EQ(ComponentAt<engine::Text>("Canvas/SignPanel/Card/Days/Day3/fertilizer/Day")->displayedText(), "第3天");
}

}  // namespace
}  // namespace game::testing

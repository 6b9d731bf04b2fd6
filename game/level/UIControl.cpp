/*
 * Drives a level from its first frame to its result screen. The clock runs until the hero has won
 * or died, while the pickup counters grow in plain fields. A win pays those counters into the
 * save, stores the stars that CurrentQuest reports, and marks the quest rows. After that it works
 * through timed steps: the card grows, its completion starts the star coroutine, and a separate
 * timer checks for a skin offer. A loss pays nothing out and only brings up its panel after a
 * delay.
 */
#include "game/level/UIControl.h"

#include <array>

#include "engine/save/SaveSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMiddleware.h"
#include "game/core/AudioManager.h"
#include "game/core/ChapterTotals.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"
#include "game/core/SkinTable.h"
#include "game/core/SceneSearch.h"
#include "game/core/UiTweens.h"
#include "game/level/CurrentQuest.h"
#include "game/level/LevelClock.h"
#include "game/level/PlayerControl.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kBackdropAlpha = 0.8f;
constexpr float kBackdropFadeSeconds = 1.5f;
// Also the delay before OfferLevelSkin, so changing it moves the skin offer along with the growth
// of the card.
constexpr float kGrowSeconds = 1;
constexpr float kStarDelay = 0.2f;
constexpr float kStarSeconds = 0.5f;
constexpr float kApertureTurnSeconds = 5;
constexpr float kDeclineDelay = 3;
// Color components run from 0 to 1: 0.8117647 is 207 / 255, a pale yellow. The open-line color
// below is 253, 228, 255, a pale pink.
constexpr glm::vec4 kCompletedLineColor{1, 1, 0.8117647f, 1};
constexpr glm::vec4 kOpenLineColor{0.99215686f, 0.89411765f, 1, 1};
// Used with RotateMode::FullTurns, because as a plain orientation 360 degrees equals 0 and nothing
// would turn.
constexpr glm::vec3 kFullTurn{0, 0, 360};

bool IsStoryStageOne() { return engine::Save().GetInt(keys::kStoryStage) == 1; }

// Accepts null, so callers can pass a FindChild result straight in; an object without a Button is
// left alone.
void SetInteractable(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(on);
}

void ShowFirstChild(engine::GameObject* object) {
  if (object && object->childCount() > 0) object->child(0)->SetActive(true);
}

}  // namespace

// The strings are separate from the C++ names, so renaming a member does not change the name it is
// registered under.
void UIControl::Reflect(engine::Reflector& r) {
  r.Field("timerText", timerText);
  r.Field("time", time);
  r.Field("minute", minute);
  r.Field("second", second);
  r.Field("totalTime", totalTime);
  r.Field("shield", shield);
  r.Field("enemyNum", enemyNum);
  r.Field("heart", heart);
  r.Field("fertilizer", fertilizer);
  r.Field("hearts", hearts);
  r.Field("enemyBoss", enemyBoss);
  r.Field("winPanel", winPanel);
  r.Field("losePanel", losePanel);
  r.Field("getPanel", getPanel);
  r.Field("skinImg", skinImg);
  r.Field("get", get);
  r.Field("no", no);
  r.Field("aperture", aperture);
  r.Field("winPanelImage", winPanelImage);
  r.Field("skin", skin);
  r.Field("starNum", starNum);
  r.Field("skinImage", skinImage);
  r.Field("obj", obj);
  r.Field("_img", _img);
  r.Field("self", self);
  r.Operation("Win", [this] { Win(); });
  r.Operation("Lose", [this] { Lose(); });
  r.Operation("Shield", [this] { Shield(); });
  r.Operation("Heart", [this] { Heart(); });
  r.Operation("Fertilizer", [this] { Fertilizer(); });
  r.Operation("SaveStar", [this] { SaveStar(); });
  r.Operation("GetSkin", [this] { GetSkin(); });
  r.Operation("UpdateTimeUI", [this] { UpdateTimeUI(); });
}

void UIControl::Awake() {
  _uiControl = this;
  obj = engine::GameObject::FindWithTag("Water");
  engine::GameObject* arrow = gameObject().FindChild("Image");
  _img = arrow ? arrow->GetComponent<engine::RectTransform>() : nullptr;
  self = engine::GameObject::FindWithTag("MainCamera");
}

void UIControl::Start() {
  // The upper bound is exclusive, so with 17 tracks the names run from "0" to "16".
  AudioManager::Music(std::to_string(engine::Random::Range(0, kMusicTracks)));
  skin = skinImg ? skinImg->GetComponent<engine::Image>() : nullptr;
  winPanelImage = winPanel ? winPanel->GetComponent<engine::Image>() : nullptr;
  // Looks below this object first and falls back to a search of the scene. If both fail, timerText
  // stays null and the time is still counted, just not displayed.
  engine::GameObject* clock = gameObject().FindChild("Time/time");
  if (!clock) clock = SceneSearch::FindPath("Time/time");
  timerText = clock ? clock->GetComponent<engine::Text>() : nullptr;
  if (IsStoryStageOne()) SetInteractable(gameObject().FindChild("Set Up"), false);
  RecordTotalLevel();
}

void UIControl::RecordTotalLevel() {
  auto& store = engine::Save();
  const int level = levels::ActiveLevelNumber();
  if (store.HasKey(keys::kTotalLevel) && level > store.GetInt(keys::kTotalLevel)) return;
  store.SetInt(keys::kTotalLevel, level);
}

void UIControl::Update() {
  if (!HeroHasFinished()) UpdateTimeUI();
}

// Without a hero this is false, so the clock keeps running.
bool UIControl::HeroHasFinished() const {
  const PlayerControl* hero = PlayerControl::playerControl.get();
  return hero && (hero->isWin || hero->isDie);
}

// Adds the frame's time to the exact float and derives the whole seconds and the text from that
// sum, so rounding never builds up. If the text had no colon, npos + 1 would wrap to 0 and both
// minute and second would hold the whole text.
void UIControl::UpdateTimeUI() {
  time += engine::Time::deltaTime();
  totalTime = LevelClock::WholeSeconds(time);
  const std::string text = LevelClock::Text(totalTime);
  const size_t colon = text.find(':');
  minute = text.substr(0, colon);
  second = text.substr(colon + 1);
  if (timerText) timerText->text = text;
}

// Expects one call per level: the counters are not reset after being paid out, so a second call
// would add them to the save again.
void UIControl::Win() {
  // Draws 6 to 9 ask for an ad, four in ten.
  if (engine::Random::Range(0, 10) > kWinAdAbove) AskResultAd();
  if (CurrentQuest* quest = CurrentQuest::_currentQuest.get()) quest->Times();
  // Must come before SaveStar, which can create the very key that SaveWinCounters tests for.
  SaveWinCounters();
  if (winPanel) winPanel->SetActive(true);
  SaveStar();
  MarkQuestResults();

  if (winPanelImage) UiTweens::Fade(*winPanelImage, kBackdropAlpha, kBackdropFadeSeconds);
  // The stars and the pulsing restart button hang on this tween's completion, so without a
  // "Victory" child neither appears. The skin offer below has its own timer and does not depend on
  // the card.
  if (engine::GameObject* card = winPanel ? winPanel->FindChild("Victory") : nullptr)
    tween::Scale(card->transform(), 1, kGrowSeconds).LinkTo(*this).OnComplete([this] { ShowResultCard(); });
  CallAfter(kGrowSeconds, [this] { OfferLevelSkin(); });
}

void UIControl::SaveWinCounters() {
  auto& store = engine::Save();
  saved_count::AddToCurrency(keys::kHeart, hearts);
  saved_count::AddToCurrency(keys::kFertilizer, fertilizer);
  saved_count::Add(keys::kEnemyNum, saved_count::SaturatingAdd(enemyNum, enemyBoss));
  const int level = store.GetInt(keys::kNowLevel);
  // A level with no star entry yet adds 1 here; once the entry exists, replaying the level adds
  // nothing.
  if (!store.HasKey(keys::LevelStars(level))) saved_count::Add(keys::kWaterNum, 1);
}

// Keeps the best result: with 2 stars stored, a win with 1 changes nothing and a win with 3
// replaces it. Without a current quest the win counts as 0 stars, but the level is still flagged
// as won.
void UIControl::SaveStar() {
  auto& store = engine::Save();
  const int level = store.GetInt(keys::kNowLevel);
  const CurrentQuest* quest = CurrentQuest::_currentQuest.get();
  const int stars = quest ? quest->starNum : 0;
  store.SetString(keys::LevelWon(level), keys::kWonFlag);
  if (store.GetInt(keys::LevelStars(level)) < stars) {
    store.SetInt(keys::LevelStars(level), stars);
    store.Flush();
  }
  // Runs after the writes above, so the store passed in already holds this win.
  WriteChapterTotals(store);
}

// Pairs quest rows with text lines by index and stops at the shorter list. A row counts as
// completed when the image on its first child shows kCompletedSprite, so the result is read from
// the display and the rows must be up to date by now.
void UIControl::MarkQuestResults() {
  CurrentQuest* quest = CurrentQuest::_currentQuest.get();
  engine::GameObject* rows = quest ? quest->RowParent() : nullptr;
  if (!rows) return;
  for (size_t i = 0; i < rows->childCount() && i < quest->text.size(); ++i) {
    engine::GameObject* row = rows->child(i);
    auto* status = row->childCount() > 0 ? row->child(0)->GetComponent<engine::Image>() : nullptr;
    const bool completed = status && CurrentQuest::ShowsSpriteNamed(status->sprite, kCompletedSprite);
    engine::GameObject* line = quest->text[i].get();
    if (!line) continue;
    if (auto* label = line->GetComponent<engine::Text>()) label->color = completed ? kCompletedLineColor : kOpenLineColor;
    if (completed) ShowFirstChild(line);
  }
}

void UIControl::ShowResultCard() {
  if (engine::GameObject* restart = winPanel ? winPanel->FindChild("Victory/Restart") : nullptr)
    UiTweens::Pulse(restart->transform());
  const CurrentQuest* quest = CurrentQuest::_currentQuest.get();
  StartCoroutine(show(quest ? quest->starNum : 0));
  // During story stage 1, Restart and Next stop responding and the first child of Home is shown.
  // This relies on the card being the panel's first child.
  if (!IsStoryStageOne() || !winPanel || winPanel->childCount() == 0) return;
  engine::GameObject* card = winPanel->child(0);
  SetInteractable(card->FindChild("Restart"), false);
  SetInteractable(card->FindChild("Next"), false);
  ShowFirstChild(card->FindChild("Home"));
}

// Compares the active level with each bonus level and skips skins that already have a save key.
// The offer's index also selects the picture, so both lists must keep the same order; a missing
// picture leaves the old sprite but still opens the offer.
void UIControl::OfferLevelSkin() {
  // skinImage holds one picture per bonus level, in level order.
  const int level = levels::ActiveLevelNumber();
  const auto& offers = SkinTable::BonusSkins();
  for (size_t picture = 0; picture < offers.size(); ++picture) {
    const SkinTable::BonusSkin& offer = offers[picture];
    if (level != offer.level || engine::Save().HasKey(keys::Skin(offer.skin))) continue;
    if (skin && picture < skinImage.size()) {
      skin->sprite = skinImage[picture];
      skin->SetNativeSize();
    }
    GetSkin();
  }
}

engine::Coroutine UIControl::show(int startCount) {
  AudioManager::Sound("star");
  while (starNum < startCount) {
    co_await engine::WaitForSeconds{kStarDelay};
    // Fetched again after each wait, since the quest may have gone while the coroutine slept.
    const CurrentQuest* quest = CurrentQuest::_currentQuest.get();
    if (!quest || starNum >= static_cast<int>(quest->star.size())) co_return;
    if (engine::GameObject* revealed = quest->star[static_cast<size_t>(starNum)].get()) {
      revealed->SetActive(true);
      // The star overshoots and settles, landing with a bounce.
      tween::Scale(revealed->transform(), 1, kStarSeconds).SetEase(tween::Ease::OutBack);
      tween::Rotate(revealed->transform(), kFullTurn, kStarSeconds, tween::RotateMode::FullTurns);
    }
    starNum += 1;
  }
}

// Only presents the offer; nothing is written to the save here.
void UIControl::GetSkin() {
  if (getPanel) {
    getPanel->SetActive(true);
    if (auto* backdrop = getPanel->GetComponent<engine::Image>()) UiTweens::Fade(*backdrop, 1, kGrowSeconds);
    tween::Scale(getPanel->transform(), 1, kGrowSeconds);
  }
  if (get) UiTweens::Pulse(get->transform());
  // Linear easing keeps the speed constant across the seam between loops; -1 repeats without end.
  if (aperture)
    tween::Rotate(aperture->transform(), kFullTurn, kApertureTurnSeconds, tween::RotateMode::FullTurns)
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1, tween::LoopType::Restart);
  // The decline button starts growing after 3 seconds and reaches full size after about 4. It is
  // tested inside the callback because it may be gone by then.
  CallAfter(kDeclineDelay, [this] {
    if (no) tween::Scale(no->transform(), 1, kGrowSeconds);
  });
}

// Sets the flag whether or not an ad actually appears.
void UIControl::AskResultAd() {
  resultAd = true;
  AdMiddleware::InterstitialAd();
}

void UIControl::Lose() {
  // Draws 0 to 4 ask for an ad, five in ten.
  if (engine::Random::Range(0, 10) <= kLoseAdAtMost) AskResultAd();
  CallAfter(kLosePanelDelay, [this] { ShowLosePanel(); });
}

void UIControl::ShowLosePanel() {
  if (!losePanel) return;
  losePanel->SetActive(true);
  if (auto* backdrop = losePanel->GetComponent<engine::Image>())
    UiTweens::Fade(*backdrop, kBackdropAlpha, kBackdropFadeSeconds);
  if (engine::GameObject* restart = losePanel->FindChild("Victory/Restart")) UiTweens::Pulse(restart->transform());
}

void UIControl::Shield() {
  if (shield) tween::Scale(shield->transform(), 1, kGrowSeconds);
}

// Counts into hearts, the field SaveWinCounters pays out, and not into heart.
void UIControl::Heart() { hearts += 1; }

void UIControl::Fertilizer() { fertilizer += 1; }

}  // namespace game

/*
 * Turns each overlay frame into engine UI objects copied from the prefab's templates. Present
 * builds the canvas on first need, fits it to the frame's screen, then runs the banner, dislike
 * dialog and card passes, which share the canvas scale and the stored screen height. Each pass
 * takes its objects by index from a pool that only grows, places and fills them, and hides the
 * ones this frame does not use. Missing scene data costs the drawing of the affected piece, not
 * the run.
 */
#include "game/ads/SimulatedAdView.h"

#include "engine/data/Prefab.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using sdk::sim::ScreenRect;

// Fills placeholders from left to right: "{}/{}" with 2 and 5 becomes "2/5". Surplus values are
// dropped, and surplus placeholders stay in the text as they are.
std::string Fill(std::string pattern, const std::vector<std::string>& values) {
  size_t at = 0;
  for (const std::string& value : values) {
    at = pattern.find("{}", at);
    if (at == std::string::npos) break;
    pattern.replace(at, 2, value);
    // Stepping past the inserted text keeps a value that itself contains "{}" from being filled by
    // the next one.
    at += value.size();
  }
  return pattern;
}

// Accepts null, so callers can pass a child the prefab may lack. The comparison spares a SetActive
// call on frames that change nothing.
void SetActive(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  return parent ? parent->FindChild(name) : nullptr;
}

// Screen pixels (origin top left) into the canvas: the rectangle's lower-left corner relative to
// the lower-left corner of its parent's rectangle, in canvas units.
class Placement {
 public:
  Placement(float scale, float screenHeight) : scale_(scale), screenHeight_(screenHeight) {}
  void Place(engine::GameObject* object, const ScreenRect& rect, const ScreenRect& parent) const {
    auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // The vertical axis flips here, so bottom edges are compared. With scale 2 and a parent whose
    // bottom is at 1000, a 200 by 100 rectangle at x 100 with its bottom at 800 lands at (50,
    // 100), sized 100 by 50.
    rt->anchoredPosition = {(rect.x - parent.x) / scale_, (parent.bottom() - rect.bottom()) / scale_};
    rt->sizeDelta = {rect.width / scale_, rect.height / scale_};
  }
  // The width can stay 0 because Place reads only the parent's x and bottom.
  ScreenRect Screen() const { return {0, 0, 0, screenHeight_}; }

 private:
  float scale_;
  float screenHeight_;
};

}  // namespace

// The root is exempt from scene unloading, so it has to be destroyed here; the pooled pieces are
// its descendants and go with it.
SimulatedAdView::~SimulatedAdView() {
  if (engine::GameObject* root = root_.get()) engine::GameObject::Destroy(root);
}

bool SimulatedAdView::EnsureBuilt() {
  if (root_) return true;
  // A failed build is remembered, so the error is logged once and the prefab is not loaded again
  // on every frame.
  if (buildFailed_) return false;
  std::shared_ptr<const engine::Prefab> prefab = engine::LoadPrefab(kPrefab);
  if (!prefab) {
    buildFailed_ = true;
    engine::log::Error("simulated ads: {} is missing; advertisements play unseen", kPrefab);
    return false;
  }
  // Checked on the prefab before copying, so a refusal leaves no stray object in the scene.
  if (!prefab->root().GetComponent<engine::Canvas>()) {
    buildFailed_ = true;
    engine::log::Error("simulated ads: {} has no Canvas at its root; advertisements play unseen", kPrefab);
    return false;
  }
  engine::GameObject* root = engine::GameObject::Instantiate(prefab->root());
  engine::GameObject::DontDestroyOnLoad(root);
  root->name = prefab->root().name;
  root_ = root;
  canvas_ = root->GetComponent<engine::Canvas>();
  return true;
}

// Creates pieces until the index exists and reuses them afterwards. The returned reference holds
// only until the same pool grows again, so use it before asking for the next piece.
SimulatedAdView::Piece& SimulatedAdView::PieceAt(std::vector<Piece>& pool, const char* templateName,
                                                 const char* container, size_t index) {
  while (pool.size() <= index) {
    engine::GameObject* original = root_->FindChild(std::string("Templates/") + templateName);
    engine::GameObject* parent = root_->FindChild(container);
    Piece piece;
    if (original && parent) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*original, parent);
      copy->name = templateName;
      piece.object = copy;
      // The patterns must be saved at copy time, because the first fill overwrites the label's
      // text and its placeholders with it.
      for (engine::Text* text : copy->GetComponentsInChildren<engine::Text>(true))
        if (text->text.find("{}") != std::string::npos) piece.patterns.emplace_back(text, text->text);
    } else {
      engine::log::Warn("simulated ads: {} lacks {} or {}", kPrefab, templateName, container);
    }
    // A piece without an object is stored as well. It holds the slot, so the warning comes once
    // per slot instead of every frame, and callers skip it by its null object.
    pool.push_back(std::move(piece));
  }
  return pool[index];
}

void SimulatedAdView::HideFrom(std::vector<Piece>& pool, size_t count) {
  for (size_t i = count; i < pool.size(); ++i) SetActive(pool[i].object.get(), false);
}

void SimulatedAdView::Present(const sdk::sim::OverlayFrame& frame) {
  // An empty frame is ignored only while nothing is built. Later it must go through, since that is
  // how the last advertisement's pieces get hidden.
  if (frame.empty() && !root_) return;
  if (!EnsureBuilt()) return;
  engine::Canvas* canvas = canvas_.get();
  // Fitting comes before the three passes because they read the canvas's scale factor. A screen
  // without area is not fitted.
  if (canvas && frame.screen.width > 0 && frame.screen.height > 0) canvas->FitScreen(frame.screen.width, frame.screen.height);
  screenHeight_ = frame.screen.height;
  PresentBanners(frame);
  PresentDislikeDialog(frame);
  PresentCards(frame);
}

void SimulatedAdView::PresentBanners(const sdk::sim::OverlayFrame& frame) {
  const float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
  Placement at(scale, static_cast<float>(screenHeight_));
  for (size_t i = 0; i < frame.banners.size(); ++i) {
    const sdk::sim::BannerFace& face = frame.banners[i];
    Piece& piece = PieceAt(banners_, "Banner", "Banners", i);
    engine::GameObject* banner = piece.object.get();
    if (!banner) continue;
    SetActive(banner, true);
    at.Place(banner, face.area, at.Screen());
    engine::GameObject* dislike = Child(banner, "Dislike");
    SetActive(dislike, face.hasDislikeButton);
    // The button is a child of the banner, so its place is relative to the banner's area and not
    // to the screen.
    if (face.hasDislikeButton) at.Place(dislike, face.dislikeButton, face.area);
    for (auto& [text, pattern] : piece.patterns)
      if (text) text->text = Fill(pattern, {std::to_string(face.creativeIndex + 1), std::to_string(face.creativeCount)});
  }
  HideFrom(banners_, frame.banners.size());
}

void SimulatedAdView::PresentDislikeDialog(const sdk::sim::OverlayFrame& frame) {
  const bool open = frame.dislikeDialog.has_value();
  engine::GameObject* dialog = root_->FindChild("Dislike/Dialog");
  SetActive(root_->FindChild("Dislike/Shade"), open);
  SetActive(dialog, open);
  if (!open) {
    HideFrom(rows_, 0);
    return;
  }
  const sdk::sim::DislikeDialogFace& face = *frame.dislikeDialog;
  Placement at(canvas_ ? canvas_->scaleFactor() : 1.0f, static_cast<float>(screenHeight_));
  at.Place(dialog, face.area, at.Screen());
  // Stops at the shorter list, so neither a row without a reason nor a reason without a row is
  // read out of bounds.
  for (size_t i = 0; i < face.rows.size() && i < face.reasons.size(); ++i) {
    Piece& piece = PieceAt(rows_, "DislikeRow", "Dislike", i);
    engine::GameObject* row = piece.object.get();
    if (!row) continue;
    SetActive(row, true);
    // Rows keep a hairline gap so the dialog reads as a list.
    ScreenRect area = face.rows[i];
    area.height -= 2;
    // Rows are copied into the "Dislike" container beside the dialog, not inside it, hence the
    // screen as parent.
    at.Place(row, area, at.Screen());
    for (auto& [text, pattern] : piece.patterns)
      if (text) text->text = Fill(pattern, {face.reasons[i]});
  }
  HideFrom(rows_, face.rows.size());
}

void SimulatedAdView::PresentCards(const sdk::sim::OverlayFrame& frame) {
  Placement at(canvas_ ? canvas_->scaleFactor() : 1.0f, static_cast<float>(screenHeight_));
  for (size_t i = 0; i < frame.cards.size(); ++i) {
    const sdk::sim::CardFace& face = frame.cards[i];
    Piece& piece = PieceAt(cards_, "Card", "Cards", i);
    engine::GameObject* card = piece.object.get();
    if (!card) continue;
    SetActive(card, true);
    at.Place(card, face.area, at.Screen());
    const bool rewarded = face.format == sdk::sim::AdFormat::RewardedVideo;
    // An empty countdown text means no countdown is running, and then both countdown labels are
    // hidden whatever the format.
    const bool counting = !face.countdownText.empty();
    SetActive(Child(card, "RewardedTitle"), rewarded);
    SetActive(Child(card, "InterstitialTitle"), !rewarded);
    SetActive(Child(card, "RewardCountdown"), rewarded && counting);
    SetActive(Child(card, "Countdown"), !rewarded && counting);
    SetActive(Child(card, "RewardEarned"), face.rewardEarned);
    SetActive(Child(card, "PlaybackFailed"), face.playbackFailed);
    engine::GameObject* close = Child(card, "Close");
    SetActive(close, face.closeButtonVisible);
    if (face.closeButtonVisible) at.Place(close, face.closeButton, face.area);
    for (auto& [text, pattern] : piece.patterns)
      if (text) text->text = Fill(pattern, {face.countdownText});
  }
  HideFrom(cards_, frame.cards.size());
}

}  // namespace game

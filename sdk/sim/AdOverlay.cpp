/*
 * Holds the simulated cards and banners, sends taps to them and builds the frame that the view
 * draws. Both kinds of ad get handles from one counter, and the Remove calls find them again by
 * handle. A tap goes to the top card, else to the open dislike dialog, else to the banners from
 * newest to oldest. OnPhase advances the ads before it presents CurrentFrame, so the view gets
 * this frame's state.
 */
#include "sdk/sim/AdOverlay.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace sdk::sim {
namespace {

OverlayLayout LoadDefaultLayout() {
  std::string error;
  if (auto layout = OverlayLayout::Load(OverlayLayout::DefaultFile(), error)) return *layout;
  engine::log::Error("simulated ads: {}; tapping anywhere closes an advertisement", error);
  return OverlayLayout::Fallback();
}

}  // namespace

AdOverlay::AdOverlay() : AdOverlay(LoadDefaultLayout()) {}

// screen_ reads layout_, not the parameter, which has been moved from by then. This relies on
// layout_ being declared before screen_.
AdOverlay::AdOverlay(OverlayLayout layout)
    : layout_(std::move(layout)), screen_(layout_.defaultScreen()), view_(std::make_unique<AdOverlayView>()) {}

AdOverlay& AdOverlay::Current() { return engine::Engine::current().Get<AdOverlay>(); }

AdOverlay::Handle AdOverlay::ShowCard(const AdCardOptions& options, AdCardEvents events) {
  Handle handle = nextHandle_++;
  cards_.push_back(std::make_unique<CardEntry>(CardEntry{handle, AdCard(options, std::move(events))}));
  CardEntry* entry = cards_.back().get();
  entry->card.Begin();
  DropClosedCards();
  return handle;
}

void AdOverlay::RemoveCard(Handle card) {
  for (auto& entry : cards_)
    if (entry->handle == card) entry->card.Dismiss();
  DropClosedCards();
}

AdOverlay::Handle AdOverlay::ShowBanner(const AdBannerOptions& options, AdBannerEvents events) {
  Handle handle = nextHandle_++;
  banners_.push_back(std::make_unique<BannerEntry>(BannerEntry{handle, AdBanner(options, std::move(events))}));
  banners_.back()->banner.Begin(layout_, screen_);
  return handle;
}

void AdOverlay::RemoveBanner(Handle banner) {
  // The dialog knows its banner only by handle, so it has to go with it; left open, it would
  // swallow the next tap with no banner to report to.
  if (dislike_ && dislike_->banner() == banner) dislike_.reset();
  std::erase_if(banners_, [banner](const auto& entry) { return entry->handle == banner; });
}

void AdOverlay::SetBannerSlideInterval(Handle banner, int milliseconds) {
  if (BannerEntry* entry = FindBanner(banner)) entry->banner.SetSlideInterval(milliseconds);
}

AdOverlay::BannerEntry* AdOverlay::FindBanner(Handle banner) {
  for (auto& entry : banners_)
    if (entry->handle == banner) return entry.get();
  return nullptr;
}

bool AdOverlay::Tap(float x, float y) {
  if (!cards_.empty()) return TapCard(x, y);
  if (dislike_) return TapDislikeDialog(x, y);
  return TapBanner(x, y);
}

bool AdOverlay::TapCard(float x, float y) {
  CardEntry* top = cards_.back().get();
  // TapClose is tried only when the point is on the button; if it returns false, the tap counts as
  // one on the card's body.
  if (!layout_.CloseButton(screen_).Contains(x, y) || !top->card.TapClose()) top->card.TapBody();
  DropClosedCards();
  return true;  // the card covers the whole screen: nothing below sees the tap
}

bool AdOverlay::TapDislikeDialog(float x, float y) {
  Handle bannerHandle = dislike_->banner();
  int row = dislike_->RowAt(layout_, screen_, x, y);
  // Closed before a handler runs, so the handler sees no open dialog; the handle and the row had
  // to be read first. A tap on a row and a tap outside both close it.
  dislike_.reset();
  BannerEntry* entry = FindBanner(bannerHandle);
  if (!entry) return true;
  // Copies: the handler may remove the banner, and with it these callbacks.
  AdBannerEvents events = entry->banner.events();
  if (row >= 0) {
    if (events.dislikeSelected) events.dislikeSelected(row, layout_.dislikeReasons()[row]);
  } else if (events.dislikeCancelled) {
    events.dislikeCancelled();
  }
  return true;
}

bool AdOverlay::TapBanner(float x, float y) {
  // The newest banner is drawn last, so it is the one on top.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    AdBanner& banner = (*it)->banner;
    if (!banner.Area(layout_, screen_).Contains(x, y)) continue;
    // The function returns right after the handler, so a handler may change banners_ without the
    // loop going on with a stale iterator.
    AdBannerEvents events = banner.events();
    if (banner.DislikeButton(layout_, screen_).Contains(x, y)) {
      if (banner.options().dislikeRefused) {
        if (events.dislikeRefused) events.dislikeRefused();
      } else {
        dislike_.emplace((*it)->handle);
      }
    } else if (events.tapped) {
      events.tapped();
    }
    return true;
  }
  return false;
}

const AdCard* AdOverlay::TopCard() const { return cards_.empty() ? nullptr : &cards_.back()->card; }

OverlayFrame AdOverlay::CurrentFrame() const {
  OverlayFrame frame;
  frame.screen = screen_;
  for (const auto& entry : banners_) {
    const AdBanner& banner = entry->banner;
    frame.banners.push_back({banner.Area(layout_, screen_), banner.CreativeIndex(layout_.expressCreatives()),
                             layout_.expressCreatives(), banner.options().hasDislikeButton,
                             banner.DislikeButton(layout_, screen_)});
  }
  if (dislike_) {
    DislikeDialogFace face{layout_.DislikeDialog(screen_), layout_.dislikeReasons(), {}};
    // These are the rectangles that DislikeDialog::RowAt tests, so a drawn row and its tap area
    // agree.
    for (size_t i = 0; i < face.reasons.size(); ++i) face.rows.push_back(layout_.DislikeRow(screen_, int(i)));
    frame.dislikeDialog = std::move(face);
  }
  ScreenRect whole{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
  for (const auto& entry : cards_) {
    const AdCard& card = entry->card;
    // Filled by position, so the values must keep the field order of CardFace. The reward flag
    // needs both a rewarded video and a finished countdown: an interstitial that ran to its end
    // leaves it false.
    frame.cards.push_back({card.options().format, card.state(), whole, card.countdownText(),
                           card.closeButtonVisible(), layout_.CloseButton(screen_),
                           card.options().format == AdFormat::RewardedVideo && card.countdownFinished(),
                           card.options().playbackFails});
  }
  return frame;
}

void AdOverlay::SetView(std::unique_ptr<AdOverlayView> view) {
  // A null view becomes the base class, whose Present does nothing, so view_ is never null and
  // OnPhase needs no check.
  view_ = view ? std::move(view) : std::make_unique<AdOverlayView>();
}

void AdOverlay::Advance(double seconds) {
  // Only the top card plays: one covered by a newer advertisement waits, as a video does when
  // another screen opens over it.
  if (!cards_.empty()) cards_.back()->card.Advance(seconds);
  for (auto& entry : banners_) entry->banner.Advance(seconds);
  DropClosedCards();
}

void AdOverlay::DropClosedCards() {
  // Cards leave the list only here, so the paths that can close one call this afterwards; a closed
  // card left in cards_ would keep taking every tap.
  std::erase_if(cards_, [](const auto& entry) { return entry->card.state() == CardState::Closed; });
}

void AdOverlay::OnPhase(engine::Phase phase) {
  if (phase != engine::Phase::Animation) return;
  Advance(engine::Time::unscaledDeltaTime());
  view_->Present(CurrentFrame());
}

}  // namespace sdk::sim

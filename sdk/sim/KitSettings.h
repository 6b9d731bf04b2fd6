#pragma once
// How a stand-in ad kit behaves: whether loads fill, how long they take, how they fail, which
// thread reports the results, and how long its advertisements play. Each kit holds its own copy
// (Kit::Configure); tests write them directly, players through KitSettingsText.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk::sim {

enum class Fill {
  Always,  // every load returns an advertisement
  Never,   // every load ends with the kit's no-fill error
  Ratio,   // a load fills with probability fillRatio, drawn from a generator seeded by fillSeed
};

// Where listeners and event handlers run.
enum class DeliveryThread {
  Kit,   // on the kit's own worker thread, as a phone's ad kit does
  Main,  // posted to the engine's main loop, run at the start of the next frame
};

// How the kit's worker thread runs its tasks.
enum class WorkerMode {
  Threaded,  // on its own as soon as they are due
  Manual,    // only inside Kit::Pump, so tests decide exactly when background work happens
};

struct LoadError {
  int code = 0;
  std::string message;
  bool operator==(const LoadError&) const = default;
};

// An app that an advertisement offers for download (second kit's download listener).
struct AppOffer {
  std::string appName = "Cactus Garden";
  std::string fileName = "cactus-garden.apk";
  std::int64_t totalBytes = 24'000'000;
  double downloadSeconds = 4;  // unscaled seconds of an unpaused download
  double installSeconds = 1;   // from a finished download to the installed app
  // The download breaks once this share (0..1) of it has arrived; no value: it never breaks.
  std::optional<double> failsAtFraction;
};

struct KitSettings {
  Fill fill = Fill::Always;
  double fillRatio = 1.0;  // 0..1, read when fill is Ratio
  std::uint32_t fillSeed = 1;
  // Unscaled seconds from a load call to its result (also the kit's initialisation).
  double loadLatencySeconds = 0.5;
  // When set, every load fails with this error, whatever the fill says.
  std::optional<LoadError> loadFailure;
  // What a load that is not filled reports; each kit sets its own in its default settings.
  LoadError noFillError;
  DeliveryThread deliveryThread = DeliveryThread::Kit;
  WorkerMode workerMode = WorkerMode::Threaded;

  // The simulated advertisement: its countdown, and when its close button appears.
  double adSeconds = 15;
  double closeButtonAfterSeconds = 5;
  // Closes a card by itself when its countdown ends, as a viewer tapping close at once would
  // (headless runs have nobody to tap).
  bool autoClose = false;
  // Playback breaks as soon as a video is shown: an error event, no countdown, no reward.
  bool playbackFails = false;

  // A misbehaving network that reports the reward (or the close) more than once per video.
  int rewardDeliveries = 1;
  int closeDeliveries = 1;
  std::string rewardName = "coin";
  int rewardAmount = 1;

  // Second kit: videos load through the express-load events instead of the plain ones.
  bool expressVideoLoads = false;
  // Second kit: an express load returns this many ads instead of the slot's count (0: an
  // empty list).
  std::optional<int> expressAdCount;
  // Second kit: the banner's dislike dialog refuses to open.
  bool dislikeRefused = false;
  // Second kit: tapping an advertisement starts a simulated download of this app.
  std::optional<AppOffer> advertisedApp;
};

}  // namespace sdk::sim

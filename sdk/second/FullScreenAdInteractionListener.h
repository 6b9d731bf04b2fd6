#pragma once
// Hears what happens to a shown full-screen video, on the kit's delivery thread: OnAdShow when it
// opens, OnAdVideoBarClick for a tap on it, OnVideoComplete at its end, OnSkippedVideo when the
// viewer closes it before the end, OnVideoError when playback breaks, OnAdClose last.
namespace sdk::second {

class FullScreenAdInteractionListener {
 public:
  virtual ~FullScreenAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnSkippedVideo() = 0;
};

}  // namespace sdk::second

#pragma once
// Hears the download of an app that an advertisement offers, on the kit's delivery thread.
// OnIdle when the listener is set and nothing is downloading; OnDownloadActive as the download
// starts, resumes and progresses; OnDownloadPaused and OnDownloadFailed with the bytes so far;
// OnDownloadFinished; OnInstalled once the app is installed. Tapping the advertisement starts,
// pauses, resumes or retries the download.
#include <cstdint>
#include <string>

namespace sdk::second {

class AppDownloadListener {
 public:
  virtual ~AppDownloadListener() = default;
  virtual void OnIdle() = 0;
  virtual void OnDownloadActive(std::int64_t totalBytes, std::int64_t currentBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currentBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currentBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

}  // namespace sdk::second

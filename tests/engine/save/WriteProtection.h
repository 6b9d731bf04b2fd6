#pragma once
// Makes a folder and the files in it impossible to write for as long as it lives, as a
// write-protected phone folder or a read-only medium is: permissions for an ordinary user, and
// the file system's immutable flag as well where the tests run as root (whom permissions do not
// stop). active() is false where neither can be had; a test then skips.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::testing {

class WriteProtection {
 public:
  explicit WriteProtection(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) Protect(entry.path());
    Protect(folder);
    active_ = !std::ofstream(folder / "probe");
  }
  ~WriteProtection() { Lift(); }
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;

  bool active() const { return active_; }
  void Lift() {
    for (auto it = protected_.rbegin(); it != protected_.rend(); ++it) {
      SetImmutable(*it, false);
      std::filesystem::permissions(*it, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    protected_.clear();
  }

 private:
  void Protect(const std::filesystem::path& path) {
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (geteuid() == 0) SetImmutable(path, true);
    protected_.push_back(path);
  }
  static void SetImmutable(const std::filesystem::path& path, bool on) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
  }

  std::vector<std::filesystem::path> protected_;
  bool active_ = false;
};

}  // namespace engine::testing

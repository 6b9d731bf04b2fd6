/*
 * Runs DefaultSaveFolder under a table of environments. A ScopedEnvironment per variable sets or
 * clears it for one case and restores it when the loop body ends, so cases don't affect one
 * another or later tests.
 */
#include "engine/save/SaveFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name(name) {
    // Copied into a string, since the setenv below may invalidate getenv's pointer.
    if (const char* old = std::getenv(name)) previous = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (previous) setenv(name, previous->c_str(), 1);
    else unsetenv(name);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Not copied, so the name must outlive this object; the literals used here do.
  const char* name;
  // Empty when the variable was unset, which is kept apart from set but empty.
  std::optional<std::string> previous;
};

// An unset, empty or relative XDG_DATA_HOME gives way to HOME. With neither set, the folder name
// alone remains.
TEST(DefaultSaveFolder, FollowsTheUsersDataFolder) {
  const struct {
    const char* dataHome;  // nullptr: unset
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/alice", "/home/alice", "/data/alice/prickly-roam"},
      {nullptr, "/home/alice", "/home/alice/.local/share/prickly-roam"},
      {"", "/home/alice", "/home/alice/.local/share/prickly-roam"},
      {"relative/data", "/home/alice", "/home/alice/.local/share/prickly-roam"},
      {nullptr, nullptr, "prickly-roam"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.dataHome ? c.dataHome : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(DefaultSaveFolder(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine

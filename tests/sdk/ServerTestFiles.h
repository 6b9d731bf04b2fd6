/*
 * Ties a temporary folder and a child process to the lifetime of C++ objects, so a test that ends
 * early still cleans up. The server's standard output goes into a pipe that FirstLine reads, and
 * its error output is dropped. Wait collects the exit code and then forgets the process id, which
 * tells the destructor that nothing is left to kill.
 */
#pragma once
// A fresh folder for a test's record files, removed at the end; and the server program run as
// a child process whose first line of output is read with a deadline.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// POSIX leaves this declaration to the program; it hands the test's own environment to the child.
extern char** environ;

namespace sdk::testing {

class RecordFolder {
 public:
  RecordFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prickly-adconfig-XXXXXX").string();
    // mkdtemp writes the real name over the X characters, so folder_ can be set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
  }
  ~RecordFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for file system errors, which matters in a
    // destructor.
    std::filesystem::remove_all(folder_, ignored);
  }
  RecordFolder(const RecordFolder&) = delete;
  RecordFolder& operator=(const RecordFolder&) = delete;

  std::string Write(const std::string& name, const std::string& text) const {
    std::filesystem::path path = folder_ / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& arguments) {
    int fds[2];
    // The flag closes both pipe ends in the child at exec; the copy made on standard output does
    // not inherit it and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = {PRICKLY_ADCONFIG_SERVER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must not change again before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int error = posix_spawn(&pid_, PRICKLY_ADCONFIG_SERVER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, FirstLine would see no end of file after the server
    // exits.
    close(fds[1]);
    output_ = fds[0];
    if (error != 0) throw std::runtime_error("cannot start the server");
  }
  ~ServerProcess() {
    // After a successful Wait the id is -1, which kill would take as every process it may signal.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(output_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // The first line the server prints, or "" when it printed none within 10 s.
  std::string FirstLine() {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd fd{output_, POLLIN, 0};
      // Waits in slices of 100 ms so that the deadline is checked even when nothing arrives.
      if (poll(&fd, 1, 100) <= 0) continue;
      char c = 0;
      // End of output stops the loop, and a line without its newline is returned as far as it got.
      if (read(output_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return line;
  }
  // Sends SIGTERM and returns the exit code, or -1 when it did not exit normally within 10 s.
  int Terminate() {
    kill(pid_, SIGTERM);
    return Wait();
  }
  int Wait() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      poll(nullptr, 0, 10);
    }
    // The id is kept on a timeout, so the destructor still kills and collects the child.
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

}  // namespace sdk::testing

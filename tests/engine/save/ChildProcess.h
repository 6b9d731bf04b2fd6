#pragma once
// A helper program started by a test, its standard output read line by line through a pipe.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace engine::testing {

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output = fds[0];
    if (error != 0) {
      close(output);
      throw std::runtime_error("cannot start " + program);
    }
  }

  ~ChildProcess() {
    if (pid > 0) Kill();
    close(output);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads whole lines until `count` of them have come or the output has ended. It polls the pipe
  // without ever blocking: a reader that blocks is woken by each write and tends to be run on the
  // writer's CPU at that very point, which stops the writer always at the same place. Throws when
  // the program stays silent for 10 s, so a hung helper fails the test instead of stalling it.
  std::vector<std::string> ReadLines(size_t count) {
    std::vector<std::string> lines;
    while (lines.size() < count) {
      const size_t end = pending.find('\n');
      if (end != std::string::npos) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
        continue;
      }
      if (!ReadMore()) break;
    }
    return lines;
  }

  // Kills it with SIGKILL and returns its wait status.
  int Kill() {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

 private:
  bool ReadMore() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(output, buffer, sizeof buffer);
      if (got > 0) {
        pending.append(buffer, static_cast<size_t>(got));
        return true;
      }
      if (got == 0 || errno != EAGAIN) return false;
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("the helper program hangs");
    }
  }

  pid_t pid = -1;
  int output = -1;
  std::string pending;
};

}  // namespace engine::testing

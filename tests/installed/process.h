// A shell command running beside the test, with all it prints kept in a file. It is killed when this goes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

// Asks again and again until the answer is yes, or patience runs out.
inline bool eventually(const std::function<bool()>& holds, std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class Process {
 public:
  Process(const std::string& command, std::filesystem::path outputFile) : outputFile_(std::move(outputFile)) {
    std::filesystem::remove(outputFile_);
    const std::string line = "exec " + command + " >'" + outputFile_.string() + "' 2>&1";
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command);
    if (id_ == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
  }
  ~Process() {
    for (const int number : {SIGTERM, SIGKILL}) {
      signal(number);
      eventually([this] { return hasEnded(); }, std::chrono::seconds(5));
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void signal(int number) {
    if (!hasEnded()) kill(id_, number);
  }

  bool hasEnded() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  }

  // Waits for the end. -1 if that does not come, or comes by a signal.
  int exitCode() {
    return eventually([this] { return hasEnded(); }) && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
  }

  pid_t id() const { return id_; }

  std::string output() const {
    std::ifstream stream(outputFile_);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
  bool printed(const std::string& text) const { return output().find(text) != std::string::npos; }

 private:
  std::filesystem::path outputFile_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

/*
 * Reads whole files and replaces them so that the old text or the new is found under the name, and
 * no mixture. `replace` makes the folder, has `writeDurably` fill a draft in it, and renames the
 * draft over the file once its bytes are synced. Errors travel as errno values, 0 for success, and
 * `reasonOf` puts them into words.
 */
#include "platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform::durable {

namespace fs = std::filesystem;

std::string reasonOf(int error) {
  return error == EISDIR ? "it is a folder" : std::strerror(error);
}

Contents contentsOf(const fs::path& path) {
  Contents contents;
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {.error = errno};
  char buffer[1 << 16];
  // A read interrupted by a signal (EINTR) is tried again. Any other error ends the loop, and the
  // text read so far stays beside it.
  for (ssize_t got; (got = read(file, buffer, sizeof buffer)) != 0;) {
    if (got > 0) {
      contents.text.append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      contents.error = errno;
      break;
    }
  }
  close(file);
  return contents;
}

int writeDurably(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return errno;
  int error = 0;
  // `fflush` hands the C library's buffer to the kernel; without it first, `fsync` would miss that
  // text.
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    error = errno;
  }
  if (std::fclose(file) != 0 && error == 0) error = errno;
  return error;
}

std::string draftPrefix(const fs::path& path) {
  return path.filename().string() + ".new-";
}

int replace(const fs::path& path, const std::string& text) {
  std::error_code error;
  // A folder or a device of that name is not ours to replace.
  if (fs::exists(path, error) && !fs::is_regular_file(path, error))
    return fs::is_directory(path, error) ? EISDIR : EEXIST;
  fs::create_directories(path.parent_path(), error);
  if (error) return error.value();
  // The draft lies in the file's own folder because a rename cannot cross file systems.
  const fs::path draft = path.parent_path() / (draftPrefix(path) + std::to_string(getpid()));
  int failure = writeDurably(draft, text);
  if (failure == 0 && std::rename(draft.c_str(), path.c_str()) != 0) failure = errno;
  // The removal reports into `error`, so `failure` keeps the first reason.
  if (failure != 0) fs::remove(draft, error);
  return failure;
}

fs::path freeNameBeside(const fs::path& path, const std::string& kind) {
  std::error_code error;
  std::string name = path.string() + "." + kind;
  for (int copy = 2; fs::exists(name, error); ++copy) name = path.string() + "." + kind + "-" + std::to_string(copy);
  return name;
}

}  // namespace platform::durable

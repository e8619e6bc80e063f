// How long a program takes from its start to its first frame on the screen:
//   first-frame COMMAND [ARGUMENTS...]      (RUNS=N in the environment times N launches, 1 by default)
// Each launch gets a private 1280 x 720 Xvfb whose root is black and a home folder of its own, with no sound device.
// The clock starts just before the program is started and stops at the first look at the screen that finds a pixel
// that is not black, looked at about every half millisecond. Prints each launch and then "first_frame_ms N", the
// median. Used by bench/all_budgets.sh to compare the game's launch with another program's on the same machine.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int width = 1280;
constexpr int height = 720;
constexpr auto giveUpAfter = std::chrono::seconds(30);

// Starts Xvfb on a display it picks itself, and returns its process and the display's name ("" on failure).
std::pair<pid_t, std::string> startServer() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {-1, ""};
  pid_t server = fork();
  if (server == 0) {
    close(pipeEnds[0]);
    std::string fd = std::to_string(pipeEnds[1]);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nocursor", "-noreset", "-br", "-screen", "0", screen.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string number;
  char c;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  return {server, number.empty() ? "" : ":" + number};
}

void stop(pid_t process) {
  if (process <= 0) return;
  kill(process, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(process, nullptr, WNOHANG) == process) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

// True once anything but black is on the screen; every fourth pixel of every fourth row is enough for a frame.
bool somethingDrawn(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool drawn = false;
  for (int y = 0; y < height && !drawn; y += 4)
    for (int x = 0; x < width; x += 4)
      if ((XGetPixel(image, x, y) & 0xffffff) != 0) {
        drawn = true;
        break;
      }
  XDestroyImage(image);
  return drawn;
}

// One launch: milliseconds to the first frame, or a negative number if none came.
double oneLaunch(char** command) {
  auto [server, name] = startServer();
  if (name.empty()) {
    stop(server);
    return -1;
  }
  Display* display = XOpenDisplay(name.c_str());
  if (display == nullptr) {
    stop(server);
    return -1;
  }
  char home[] = "/tmp/first-frame-XXXXXX";
  if (mkdtemp(home) == nullptr) {
    XCloseDisplay(display);
    stop(server);
    return -1;
  }
  Clock::time_point start = Clock::now();
  pid_t program = fork();
  if (program == 0) {
    setenv("DISPLAY", name.c_str(), 1);
    setenv("HOME", home, 1);
    setenv("XDG_RUNTIME_DIR", home, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execvp(command[0], command);
    _exit(127);
  }
  double milliseconds = -1;
  while (Clock::now() - start < giveUpAfter) {
    if (somethingDrawn(display)) {
      milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    if (waitpid(program, nullptr, WNOHANG) == program) {
      program = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  stop(program);
  XCloseDisplay(display);
  stop(server);
  std::string removeHome = std::string("rm -rf '") + home + "'";
  if (std::system(removeHome.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", home);
  return milliseconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first-frame COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const char* runsSetting = std::getenv("RUNS");
  int runs = std::max(1, runsSetting ? std::atoi(runsSetting) : 1);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    double milliseconds = oneLaunch(argv + 1);
    if (milliseconds < 0) {
      std::fprintf(stderr, "launch %d drew nothing\n", run + 1);
      return 1;
    }
    std::printf("launch %d: %.1f ms\n", run + 1, milliseconds);
    times.push_back(milliseconds);
  }
  std::sort(times.begin(), times.end());
  std::printf("first_frame_ms %.1f\n", times[times.size() / 2]);
  return 0;
}

// Start-up of the real program against the bare window (bare_window.cpp),
// and against the bare window in the program's two extra fonts, watched from
// outside: each runs unchanged on a virtual X server of the bench's own, and
// the X server tells when its window is mapped (MapNotify) and when its
// first picture lands in it (DAMAGE). The clock starts just before the fork;
// the child is killed at its first picture, and wait4 gives its peak memory
// and the processor time it used.
//
//   startup_bench [--runs N] [--program PATH] [--bare PATH] [--verbose]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
  int runs = 30;
  int warmUp = 3;
  std::string program = LOAN_CALCULATOR;
  std::string bare = BARE_WINDOW;
  bool verbose = false;
};

struct Run {
  double mappedMs = 0;
  double paintedMs = 0;
  double cpuMs = 0;
  long peakKiB = 0;
};

double Milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// A virtual X server on a display it picks itself, and the bench's own
// connection to it, watching the root window's children.
class XServer {
 public:
  ~XServer() {
    if (xcb_ != nullptr) xcb_disconnect(xcb_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(pipeFds[0]);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      const std::string fd = std::to_string(pipeFds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;

    xcb_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(xcb_) != 0) return false;
    // The programs under test get no share of the bench's own connection.
    fcntl(xcb_get_file_descriptor(xcb_), F_SETFD, FD_CLOEXEC);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(xcb_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return false;
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(
        xcb_, xcb_damage_query_version(xcb_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(xcb_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(xcb_);
    return true;
  }

  const std::string& Display() const { return display_; }

  // Starts the program and waits for its first picture; nullopt if it did
  // not come within the time limit or the program ended first.
  std::optional<Run> Time(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                          bool verbose) {
    Drain();
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> envp;
      for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
      envp.push_back(nullptr);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      std::vector<char*> argv;
      for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }

    Run run;
    xcb_window_t shown = XCB_NONE;
    // The server hands out the same window ids again: only this run's
    // damage objects count, not a late report from the run before.
    std::vector<xcb_damage_damage_t> watched;
    bool painted = false;
    const int fd = xcb_get_file_descriptor(xcb_);
    while (!painted && MillisecondsSince(start) < 30000) {
      xcb_generic_event_t* event = xcb_poll_for_event(xcb_);
      if (event == nullptr) {
        if (xcb_connection_has_error(xcb_) != 0) break;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 100);
        if (waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
        continue;
      }
      const double at = MillisecondsSince(start);
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        // Watched from its creation on, so that no early picture is missed.
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        watched.push_back(xcb_generate_id(xcb_));
        xcb_damage_create(xcb_, watched.back(), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(xcb_);
      } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
        shown = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        run.mappedMs = at;
        if (verbose) std::printf("    %8.2f ms  mapped 0x%x\n", at, shown);
      } else if (type == damageEvent_) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        const bool ours = std::find(watched.begin(), watched.end(), damage->damage) != watched.end();
        if (verbose && ours) {
          std::printf("    %8.2f ms  drawn into 0x%x: %dx%d at %d,%d\n", at, damage->drawable, damage->area.width,
                      damage->area.height, damage->area.x, damage->area.y);
        }
        if (ours && damage->drawable == shown) {
          run.paintedMs = at;
          painted = true;
        }
      }
      std::free(event);
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted) return std::nullopt;
    run.peakKiB = usage.ru_maxrss;
    run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return run;
  }

 private:
  void Drain() {
    xcb_flush(xcb_);
    while (xcb_generic_event_t* event = xcb_poll_for_event(xcb_)) std::free(event);
  }

  pid_t pid_ = 0;
  std::string display_;
  xcb_connection_t* xcb_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  std::uint8_t damageEvent_ = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

struct Series {
  std::string name;
  std::vector<std::string> command;
  std::vector<double> mapped, painted, cpu, peakMiB;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--program" && hasValue) {
      options.program = argv[++i];
    } else if (arg == "--bare" && hasValue) {
      options.bare = argv[++i];
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--program PATH] [--bare PATH] [--verbose]\n", argv[0]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;

  XServer x;
  if (!x.Start()) {
    std::fprintf(stderr, "startup_bench: no virtual X server with the DAMAGE extension could be started\n");
    return 1;
  }
  char runtimeTemplate[] = "/tmp/startup-bench-XXXXXX";
  const char* runtime = mkdtemp(runtimeTemplate);
  if (runtime == nullptr) return 1;
  // The same pinned environment for both, and nothing else of the caller's.
  const char* path = std::getenv("PATH");
  const char* home = std::getenv("HOME");
  const std::vector<std::string> environment{
      "DISPLAY=" + x.Display(),
      "QT_QPA_PLATFORM=xcb",
      "QT_SCALE_FACTOR=1",
      "LANG=C.UTF-8",
      std::string("XDG_RUNTIME_DIR=") + runtime,
      std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"),
      std::string("HOME=") + (home != nullptr ? home : "/tmp"),
  };

  std::vector<Series> series{
      {"program", {options.program}, {}, {}, {}, {}},
      {"bare window", {options.bare}, {}, {}, {}, {}},
      {"bare + fonts", {options.bare, "--fonts"}, {}, {}, {}, {}},
  };
  const int count = static_cast<int>(series.size());
  std::printf("start-up to the first picture on Xvfb %s: %d runs each, in turn, after %d warm-up runs\n",
              x.Display().c_str(), options.runs, options.warmUp);
  for (int round = -options.warmUp; round < options.runs; ++round) {
    // Each round starts with another one, so that a drift of the machine's
    // speed falls on all alike.
    for (int k = 0; k < count; ++k) {
      Series& s = series[(round + options.warmUp + k) % count];
      if (options.verbose) std::printf("  %s, round %d\n", s.name.c_str(), round);
      const std::optional<Run> run = x.Time(s.command, environment, options.verbose);
      if (!run) {
        std::fprintf(stderr, "startup_bench: %s (%s) showed no window\n", s.name.c_str(), s.command[0].c_str());
        return 1;
      }
      if (round < 0) continue;
      s.mapped.push_back(run->mappedMs);
      s.painted.push_back(run->paintedMs);
      s.cpu.push_back(run->cpuMs);
      s.peakMiB.push_back(static_cast<double>(run->peakKiB) / 1024.0);
    }
  }
  rmdir(runtime);

  std::printf("\nmedians          mapped (ms)   drawn (ms)   drawn p25..p75   cpu (ms)   peak RSS (MiB)\n");
  for (const Series& s : series) {
    std::printf("%-14s %12.1f %12.1f   %6.1f..%-6.1f   %8.1f %16.1f\n", s.name.c_str(), Median(s.mapped),
                Median(s.painted), Quantile(s.painted, 0.25), Quantile(s.painted, 0.75), Median(s.cpu),
                Median(s.peakMiB));
  }
  const Series& program = series[0];
  for (int i = 1; i < count; ++i) {
    const Series& other = series[static_cast<std::size_t>(i)];
    std::printf("%-14s %11.3fx %11.3fx   %15s %8.3fx %15.3fx\n", ("vs " + other.name).c_str(),
                Median(program.mapped) / Median(other.mapped), Median(program.painted) / Median(other.painted), "",
                Median(program.cpu) / Median(other.cpu), Median(program.peakMiB) / Median(other.peakMiB));
  }
  return 0;
}

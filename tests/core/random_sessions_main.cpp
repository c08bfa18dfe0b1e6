// The long run of the random sessions:
//   random_sessions --sequences N --seed S [--threads T]
// plays sessions S, S+1, ... S+N-1 and prints how many ran, how long they
// took and the shortest failing action list of the first few failures.
// "--seed S --sequences 1" replays one session of a report.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/random_sessions.h"

namespace {

// Plays a range of seeds on several threads and prints totals and the first failures. Workers draw
// chunks from a shared counter until the range is used up, and add their own coverage to the total
// under the lock when they finish. Once they are joined, the failed seeds are replayed for the
// report. The exit code is 0 when no session failed, 1 when one did and 2 for bad arguments.
constexpr int kReportedFailures = 3;
constexpr std::uint64_t kChunk = 256;  // sessions a thread takes at a time

// Fails on text without a number and on trailing characters such as "12x"; out is overwritten even
// then.
bool ParseNumber(const char* text, std::uint64_t& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t sequences = 1000;
  std::uint64_t seed = 20150420;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    std::uint64_t* target = nullptr;
    if (std::strcmp(argv[i], "--sequences") == 0) target = &sequences;
    if (std::strcmp(argv[i], "--seed") == 0) target = &seed;
    if (std::strcmp(argv[i], "--threads") == 0) target = &threads;
    if (target == nullptr || i + 1 >= argc || !ParseNumber(argv[i + 1], *target)) {
      std::fprintf(stderr, "usage: %s [--sequences N] [--seed S] [--threads T]\n", argv[0]);
      return 2;
    }
    ++i;
  }
  // With 0 threads the pool would be empty and no session would run.
  threads = std::clamp<std::uint64_t>(threads, 1, 256);

  std::atomic<std::uint64_t> next{0};
  std::atomic<long> failures{0};
  std::mutex lock;
  random_sessions::Coverage total;
  std::vector<std::uint64_t> failedSeeds;

  const auto started = std::chrono::steady_clock::now();
  const auto work = [&] {
    random_sessions::Coverage mine;
    for (;;) {
      // Each call returns a different start: for 1000 sessions 0, 256, 512 and 768, the last chunk
      // being cut to 232, and a thread that gets 1024 stops.
      const std::uint64_t from = next.fetch_add(kChunk);
      if (from >= sequences) break;
      const std::uint64_t to = std::min(sequences, from + kChunk);
      for (std::uint64_t i = from; i < to; ++i) {
        const random_sessions::Outcome outcome = random_sessions::RunRandomSession(seed + i, &mine);
        if (!outcome.failure) continue;
        ++failures;
        const std::lock_guard<std::mutex> hold(lock);
        failedSeeds.push_back(seed + i);
      }
    }
    const std::lock_guard<std::mutex> hold(lock);
    total.Add(mine);
  };
  std::vector<std::thread> pool;
  for (std::uint64_t t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("%llu sequences (%ld actions) from seed %llu on %llu threads in %.1f s: %ld failed\n",
              static_cast<unsigned long long>(sequences), total.actions, static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(threads), seconds, failures.load());
  std::printf(
      "reached: desired amount opened %ld, accepted %ld; amount refused %ld, year refused %ld, "
      "two boxes at once %ld; \"不能贷款\" %ld, negative amount %ld; actions refused %ld\n",
      total.opened, total.accepted, total.amountRefused, total.yearRefused, total.doubleMessage, total.noLoan,
      total.negativeAmount, total.refusedActions);

  // Threads finish in varying order; sorting makes repeated runs report the same lowest seeds.
  std::sort(failedSeeds.begin(), failedSeeds.end());
  for (std::size_t i = 0; i < failedSeeds.size() && i < kReportedFailures; ++i) {
    // Only the seed was kept, so the session is played again, without coverage.
    const random_sessions::Outcome outcome = random_sessions::RunRandomSession(failedSeeds[i]);
    std::printf("\n%s", random_sessions::Report(failedSeeds[i], outcome).c_str());
  }
  return failures.load() == 0 ? 0 : 1;
}

// Makes up user sessions from a seed, each action chosen from the state the
// model is in: most sessions fill the form towards a loan, the rest wander,
// and the entries sit at and around every boundary of the rules.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "tests/core/session.h"
#include "tests/support/oracle.h"

namespace random_sessions {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& from) {
    return from[Below(static_cast<int>(N))];
  }
  std::string Digits(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('0' + Below(10)));
    return out;
  }

 private:
  std::uint64_t state_;
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed);

  platform::DateTime Now();
  int Length() const { return length_; }
  Action Next(const testing_support::Oracle& o);

 private:
  using Oracle = testing_support::Oracle;

  void Push(Action a);
  void Fill(const Oracle& o, Ctl box, std::string value);
  std::string Plausible(const Oracle& o, Ctl box);
  std::string DesiredAmount(const Oracle& o);
  std::string Good(Ctl box);
  std::string Entry(const Oracle& o, Ctl box);
  int Count(Ctl combo);
  void Directed(const Oracle& o);
  Ctl AnyControl();
  void Anything(const Oracle& o);

  Random random_;
  bool directed_ = false;
  int length_ = 30;
  std::deque<Action> pending_;
};

}  // namespace random_sessions

// The cost of one keystroke's whole ripple on the toolkit-free form, for the
// longest chains the window has.
#include <benchmark/benchmark.h>

#include "loan/controls.h"
#include "tests/support/driver.h"

namespace {

using namespace loan;
using testing_support::Driver;

// A new house chosen: each birth-year key runs the personal years, copies
// them into the house years and recomputes the loanable years twice.
void BirthYearKeyNewHouse(benchmark::State& state) {
  Driver d;
  d.Fill(编辑框1, "5000");
  d.Choose(组合框3, 0);
  d.Click(单选框4);
  d.Type(编辑框3, "198");
  for (auto _ : state) {
    d.Type(编辑框3, "0");
    d.Backspace(编辑框3);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BirthYearKeyNewHouse);

void LoanCountChoice(benchmark::State& state) {
  Driver d;
  d.Click(单选框4);
  d.Choose(组合框1, 0);
  d.Fill(编辑框6, "600000");
  for (auto _ : state) d.Choose(组合框2, static_cast<int>(state.iterations() % 4));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoanCountChoice);

void DesiredAmountKey(benchmark::State& state) {
  Driver d;
  d.FillNewHouse("5000", "1980", 0, "600000");
  d.Click(按钮1);
  d.Type(编辑框8, "30000");
  for (auto _ : state) {
    d.Type(编辑框8, "0");
    d.Backspace(编辑框8);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(DesiredAmountKey);

}  // namespace

BENCHMARK_MAIN();

// The cost of one user action's whole ripple through the Qt view, against the
// cost of the widget writes that ripple makes, done alone on the same
// widgets. The chains are the core bench's longest ones, driven here with
// real key and mouse events on a real window (offscreen unless told
// otherwise).
//
// Ripple/*: key events into the view, the queued events it posts delivered.
// Keys/*: the same key events with the box's signals blocked: what the
//   toolkit itself spends on a key, ripple or none.
// Writes/*: the writes the form reported through ControlChanged during one
//   cycle of the same chain, replayed as plain setText / setEnabled /
//   setPalette / setCurrentIndex / setChecked calls with the values the view
//   wrote (a text the box shows already is skipped, as the view skips it).
// *Painted: the same, each ripple followed by the event loop's turn, so the
//   repainting of what changed is counted as well.
// After them, the ratios from interleaved rounds (--ratio_rounds=N, 0: none).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "loan/controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "tests/gui/support/test_window.h"
#include "tests/gui/support/user_events.h"
#include "window/layout.h"

namespace {

using namespace loan;
using platform::Property;

// One write as the view made it, with the value it left in the widget.
struct Write {
  QWidget* widget = nullptr;
  Property what = Property::Text;
  QString text;
  bool enabled = true;
  QPalette palette;
  int index = -1;
  bool checked = false;
  int ripple = 0;
  bool changed = false;  // did the widget show anything different after it
};

// What a widget shows, as far as the form's writes can change it.
struct Shown {
  QString text;
  bool enabled = true;
  QPalette palette;
  int index = -1;
  bool checked = false;
  bool operator==(const Shown& other) const {
    return text == other.text && enabled == other.enabled && palette == other.palette && index == other.index &&
           checked == other.checked;
  }
};

Shown ShownBy(const QWidget* widget) {
  Shown shown;
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) shown.text = edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    shown.text = button->text();
    shown.checked = button->isChecked();
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) shown.text = label->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) shown.index = combo->currentIndex();
  shown.enabled = widget->isEnabled();
  shown.palette = widget->palette();
  return shown;
}

class BenchView : public platform::qt::FormView {
 public:
  BenchView() : FormView(window::BuiltInLayout()) {}

  platform::DateTime CurrentDateTime() override { return {2015, 6, 1, 12, 0, 0}; }
  // None of the chains opens a box; one would stop the run in a modal loop.
  void ShowMessageBox(std::string_view) override { ++boxes; }

  void ControlChanged(int control, Property what) override {
    const Shown before = recording ? ShownBy(Widget(control)) : Shown{};
    FormView::ControlChanged(control, what);
    if (!recording) return;
    QWidget* widget = Widget(control);
    const platform::ControlState& state = form().State(control);
    Write write{widget, what, {}, !state.disabled, {}, state.selection, state.checked, ripple};
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) write.text = edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) write.text = button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) write.text = label->text();
    if (what == Property::Background) write.palette = widget->palette();
    write.changed = !(ShownBy(widget) == before);
    writes.push_back(write);
  }

  QWidget* Named(std::string_view name) const { return Widget(form().IndexOf(name)); }

  bool recording = false;
  int ripple = 0;
  std::vector<Write> writes;
  int boxes = 0;
  bool choiceFailed = false;
};

// ---- what a user does, as real events ----

using gui_testing::ProcessQueuedEvents;

// The focus given as a click would give it, without the click: a click on a
// list would open it.
void Focus(QWidget* widget) {
  widget->setFocus(Qt::MouseFocusReason);
  ProcessQueuedEvents();
}

void Type(BenchView& view, std::string_view box, const char* keys) {
  gui_testing::Type(view.Named(box), QString::fromUtf8(keys));
}

void Fill(BenchView& view, std::string_view box, const char* keys) {
  gui_testing::Fill(view.Named(box), QString::fromUtf8(keys));
}

void Click(BenchView& view, std::string_view control) { gui_testing::Click(view.Named(control)); }

void Choose(BenchView& view, std::string_view list, int index) {
  if (!gui_testing::Choose(static_cast<QComboBox*>(view.Named(list)), index)) view.choiceFailed = true;
}

// ---- the chains ----

struct Chain {
  std::function<void(BenchView&)> setUp;
  std::string_view box;  // the control that has the focus throughout
  // One cycle of user actions that leaves the window as it found it.
  std::vector<std::function<void(QWidget*)>> cycle;
};

void Key(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

const std::map<std::string, Chain>& Chains() {
  static const std::map<std::string, Chain> chains{
      // A new house chosen: each birth-year key runs the personal years,
      // copies them into the house years and recomputes the loanable years.
      {"BirthYearKeyNewHouse",
       {[](BenchView& v) {
          Fill(v, 编辑框1, "5000");
          Choose(v, 组合框3, 0);
          Click(v, 单选框4);
          Type(v, 编辑框3, "198");
        },
        编辑框3,
        {[](QWidget* w) { Key(w, Qt::Key_0); }, [](QWidget* w) { Key(w, Qt::Key_Backspace); }}}},
      // Arrow keys on the closed list choose the next or the previous item.
      {"LoanCountChoice",
       {[](BenchView& v) {
          Click(v, 单选框4);
          Choose(v, 组合框1, 0);
          Fill(v, 编辑框6, "600000");
          Choose(v, 组合框2, 0);
        },
        组合框2,
        {[](QWidget* w) { Key(w, Qt::Key_Down); }, [](QWidget* w) { Key(w, Qt::Key_Down); },
         [](QWidget* w) { Key(w, Qt::Key_Down); }, [](QWidget* w) { Key(w, Qt::Key_Up); },
         [](QWidget* w) { Key(w, Qt::Key_Up); }, [](QWidget* w) { Key(w, Qt::Key_Up); }}}},
      {"DesiredAmountKey",
       {[](BenchView& v) {
          Fill(v, 编辑框1, "5000");
          Fill(v, 编辑框3, "1980");
          Choose(v, 组合框3, 0);
          Click(v, 单选框4);
          Choose(v, 组合框1, 0);
          Choose(v, 组合框2, 0);
          Fill(v, 编辑框6, "600000");
          Click(v, 按钮1);
          Type(v, 编辑框8, "30000");
        },
        编辑框8,
        {[](QWidget* w) { Key(w, Qt::Key_0); }, [](QWidget* w) { Key(w, Qt::Key_Backspace); }}}},
  };
  return chains;
}

struct Bench {
  std::string chain;
  std::unique_ptr<BenchView> view;
  QWidget* box = nullptr;
  std::string error;
};

void DeliverQueued(BenchView& view) { QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall); }

// Out of line, so that a profiler can be told to count just these:
// valgrind --tool=callgrind --toggle-collect='*RunCycle*' (or '*ReplayCycle*').
[[gnu::noinline]] void RunCycle(Bench& bench, const Chain& chain, bool painted) {
  for (const auto& step : chain.cycle) {
    step(bench.box);
    DeliverQueued(*bench.view);
    if (painted) QCoreApplication::processEvents();
    ++bench.view->ripple;
  }
}

// The same keys with the box's signals blocked: the toolkit edits the box
// or moves the list as always, but the view never hears of it.
[[gnu::noinline]] void KeysCycle(Bench& bench, const Chain& chain, bool painted) {
  for (const auto& step : chain.cycle) {
    {
      const QSignalBlocker quiet(bench.box);
      step(bench.box);
    }
    if (painted) QCoreApplication::processEvents();
  }
}

// One window at a time: a second one would take the activation, and with it
// the focus the form expects. It goes before the application object does.
std::unique_ptr<Bench> current;

Bench& Prepare(const std::string& name) {
  if (current && current->chain == name) return *current;
  current.reset();
  current = std::make_unique<Bench>();
  Bench& bench = *current;
  bench.chain = name;
  const Chain& chain = Chains().at(name);
  bench.view = std::make_unique<BenchView>();
  BenchView& view = *bench.view;
  view.Open();
  if (!QTest::qWaitForWindowActive(&view)) {
    bench.error = "the window did not become active";
    return bench;
  }
  ProcessQueuedEvents();
  chain.setUp(view);
  bench.box = view.Named(chain.box);
  Focus(bench.box);
  if (view.boxes != 0) bench.error = "a message box opened while setting up";
  if (view.choiceFailed) bench.error = "a list item could not be chosen";
  if (QApplication::focusWidget() != bench.box) bench.error = "the chain's control does not have the focus";
  if (!bench.box->isEnabled()) bench.error = "the chain's control is disabled";
  if (!bench.error.empty()) return bench;

  // A cycle to settle, then one recorded.
  RunCycle(bench, chain, false);
  view.recording = true;
  view.ripple = 0;
  RunCycle(bench, chain, false);
  view.recording = false;
  ProcessQueuedEvents();
  if (view.boxes != 0) bench.error = "a message box opened during the chain";
  return bench;
}

void Replay(const std::vector<Write>& writes, int ripple, std::size_t& next) {
  for (; next < writes.size() && writes[next].ripple == ripple; ++next) {
    const Write& w = writes[next];
    switch (w.what) {
      case Property::Text:
        if (auto* edit = qobject_cast<QLineEdit*>(w.widget)) {
          if (edit->text() != w.text) edit->setText(w.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w.widget)) {
          button->setText(w.text);
        } else if (auto* label = qobject_cast<QLabel*>(w.widget)) {
          label->setText(w.text);
        }
        break;
      case Property::Disabled:
        w.widget->setEnabled(w.enabled);
        break;
      case Property::Background:
        w.widget->setPalette(w.palette);
        break;
      case Property::Selection:
        if (auto* combo = qobject_cast<QComboBox*>(w.widget)) {
          const QSignalBlocker quiet(combo);
          combo->setCurrentIndex(w.index);
        }
        break;
      case Property::Checked:
        if (auto* radio = qobject_cast<QRadioButton*>(w.widget)) {
          const QSignalBlocker quiet(radio);
          radio->setChecked(w.checked);
        }
        break;
    }
  }
}

[[gnu::noinline]] void ReplayCycle(const std::vector<Write>& writes, int ripples, bool painted) {
  std::size_t next = 0;
  for (int ripple = 0; ripple < ripples; ++ripple) {
    Replay(writes, ripple, next);
    if (painted) QCoreApplication::processEvents();
  }
}

void Report(benchmark::State& state, const Bench& bench, int ripples) {
  state.SetItemsProcessed(state.iterations() * ripples);
  const std::vector<Write>& writes = bench.view->writes;
  const auto changes = std::count_if(writes.begin(), writes.end(), [](const Write& w) { return w.changed; });
  std::set<std::tuple<int, QWidget*, Property>> distinct;
  for (const Write& w : writes) distinct.emplace(w.ripple, w.widget, w.what);
  state.counters["writes/ripple"] = static_cast<double>(writes.size()) / ripples;
  state.counters["changes/ripple"] = static_cast<double>(changes) / ripples;
  state.counters["distinct/ripple"] = static_cast<double>(distinct.size()) / ripples;
}

void Ripple(benchmark::State& state, const std::string& name, bool painted) {
  Bench& bench = Prepare(name);
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  const Chain& chain = Chains().at(name);
  for (auto _ : state) RunCycle(bench, chain, painted);
  if (bench.view->boxes != 0) state.SkipWithError("a message box opened during the chain");
  Report(state, bench, static_cast<int>(chain.cycle.size()));
}

void Keys(benchmark::State& state, const std::string& name, bool painted) {
  Bench& bench = Prepare(name);
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  const Chain& chain = Chains().at(name);
  for (auto _ : state) KeysCycle(bench, chain, painted);
  Report(state, bench, static_cast<int>(chain.cycle.size()));
}

void Writes(benchmark::State& state, const std::string& name, bool painted) {
  Bench& bench = Prepare(name);
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  const int ripples = static_cast<int>(Chains().at(name).cycle.size());
  for (auto _ : state) ReplayCycle(bench.view->writes, ripples, painted);
  Report(state, bench, ripples);
}

// The ratios come from a run of their own: short batches of the three kinds
// taken in turn, round after round, and the median batch of each kind, so
// that the machine's drift falls on all three alike.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class F>
double MicrosecondsPerCycle(F&& cycle, int cycles) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < cycles; ++i) cycle();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / cycles;
}

void PrintRatios(int rounds) {
  std::printf("\nInterleaved, %d rounds, median microseconds per ripple:\n", rounds);
  std::printf("%-30s %9s %9s %9s %16s %26s %25s\n", "", "ripple", "keys", "writes", "ripple / writes",
              "(ripple - keys) / writes", "ripple / (keys + writes)");
  for (const bool painted : {false, true}) {
    for (const auto& [name, chain] : Chains()) {
      Bench& bench = Prepare(name);
      if (!bench.error.empty()) continue;
      const int ripples = static_cast<int>(chain.cycle.size());
      const std::function<void()> kinds[3] = {
          [&, painted] { RunCycle(bench, chain, painted); },
          [&, painted] { KeysCycle(bench, chain, painted); },
          [&, painted] { ReplayCycle(bench.view->writes, ripples, painted); },
      };
      // Batches of about two milliseconds of the ripple.
      const double pilot = MicrosecondsPerCycle(kinds[0], 3);
      const int cycles = std::clamp(static_cast<int>(2000 / std::max(pilot, 1.0)), 1, 1000);
      for (const auto& kind : kinds) MicrosecondsPerCycle(kind, cycles);  // warm-up, not counted
      std::vector<double> samples[3];
      for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 3; ++k) {
          const int kind = (round + k) % 3;
          samples[kind].push_back(MicrosecondsPerCycle(kinds[kind], cycles) / ripples);
        }
      }
      const double ripple = Median(samples[0]);
      const double keys = Median(samples[1]);
      const double writes = Median(samples[2]);
      // Painting what a ripple and its keys changed is one pass over the
      // window, not two: the difference means nothing there.
      char proper[32] = "-";
      if (!painted) std::snprintf(proper, sizeof proper, "%.2fx", (ripple - keys) / writes);
      std::printf("%-30s %9.1f %9.1f %9.1f %15.2fx %26s %23.2fx\n", (name + (painted ? ", painted" : "")).c_str(),
                  ripple, keys, writes, ripple / writes, proper, ripple / (keys + writes));
    }
  }
}

// The offscreen platform says this for every window it shows; it says
// nothing about the figures.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// --ratio_rounds=N (0: none), taken out before the benchmark library sees
// the arguments.
int TakeRatioRounds(int& argc, char** argv) {
  int rounds = 40;
  const std::string flag = "--ratio_rounds=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(flag, 0) == 0) {
      rounds = std::max(0, std::atoi(arg.c_str() + flag.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietAboutSizeHints);
  const int ratioRounds = TakeRatioRounds(argc, argv);
  benchmark::Initialize(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setFont(platform::qt::DefaultGuiFont());

  using Body = void (*)(benchmark::State&, const std::string&, bool);
  const std::pair<const char*, Body> kinds[] = {{"Ripple", Ripple}, {"Keys", Keys}, {"Writes", Writes}};
  for (const auto& [name, chain] : Chains()) {
    for (const bool painted : {false, true}) {
      for (const auto& [kind, body] : kinds) {
        const std::string title = std::string(kind) + (painted ? "Painted/" : "/") + name;
        benchmark::RegisterBenchmark(title.c_str(), [body = body, name = name, painted](benchmark::State& s) {
          body(s, name, painted);
        })->Unit(benchmark::kMicrosecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  if (ratioRounds > 0) PrintRatios(ratioRounds);
  current.reset();
  benchmark::Shutdown();
  return 0;
}

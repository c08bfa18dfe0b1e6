// A long paste into each kind of box the user can type into, and the key
// typed right after it, through the real view (offscreen unless told
// otherwise): the time from the key event to the window having drawn the
// result. Neither may keep the window from answering: a figure well below
// a fifth of a second is the aim, for any length of clipboard.
//
// Paste/<box>/<text>: Ctrl+V of a 1 MiB-character clipboard replacing what
//   the box holds (selected beforehand, outside the timing).
// KeyAfterPaste/<box>/<text>: a character typed at the end of what that
//   paste left, in the place of its last one (taken away beforehand: a full
//   box would drop the key).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "window/layout.h"

namespace {

constexpr qsizetype kClipboardLength = qsizetype{1} << 20;

struct Box {
  const char* name;
  const char* kind;
};
// No single-line box takes free text: the others are read-only results.
constexpr Box kBoxes[] = {{"编辑框1", "WholeNumber"}, {"编辑框17", "Help"}};

QString Repeated(const QString& unit) {
  QString text;
  text.reserve(kClipboardLength);
  while (text.size() < kClipboardLength) text += unit;
  text.truncate(kClipboardLength);
  return text;
}

struct Clip {
  const char* kind;
  QString text;
};

const Clip& ClipNamed(int i) {
  // Digits with no break opportunity, and Chinese words with spaces.
  static const Clip clips[] = {
      {"Digits", Repeated(QStringLiteral("1234567890"))},
      {"ChineseWords", Repeated(QStringLiteral("住房公积金 贷款额度 按月缴存 "))},
  };
  return clips[i];
}

class Window {
 public:
  Window() : view_(window::BuiltInLayout()) {
    view_.Open();
    if (!QTest::qWaitForWindowExposed(&view_)) std::fprintf(stderr, "the window was never shown\n");
    QApplication::processEvents();
  }
  QWidget* Focused(const char* name) {
    QWidget* box = view_.findChild<QWidget*>(QString::fromUtf8(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    return box;
  }
  // A key, its ripple and the event loop's turn, with what changed drawn.
  void Press(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(box, key, modifiers);
    QApplication::processEvents();
    view_.repaint();
  }

 private:
  platform::qt::FormView view_;
};

void Paste(benchmark::State& state, const Box& box, const Clip& clip) {
  Window window;
  QWidget* widget = window.Focused(box.name);
  QApplication::clipboard()->setText(clip.text);
  for (auto _ : state) {
    state.PauseTiming();
    window.Press(widget, Qt::Key_A, Qt::ControlModifier);
    state.ResumeTiming();
    window.Press(widget, Qt::Key_V, Qt::ControlModifier);
  }
}

void KeyAfterPaste(benchmark::State& state, const Box& box, const Clip& clip) {
  Window window;
  QWidget* widget = window.Focused(box.name);
  QApplication::clipboard()->setText(clip.text);
  window.Press(widget, Qt::Key_A, Qt::ControlModifier);
  window.Press(widget, Qt::Key_V, Qt::ControlModifier);
  window.Press(widget, Qt::Key_End, Qt::ControlModifier);
  for (auto _ : state) {
    state.PauseTiming();
    window.Press(widget, Qt::Key_Backspace);
    state.ResumeTiming();
    window.Press(widget, Qt::Key_5);
  }
}

void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietAboutSizeHints);
  benchmark::Initialize(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setFont(platform::qt::DefaultGuiFont());

  using Body = void (*)(benchmark::State&, const Box&, const Clip&);
  const std::pair<const char*, Body> kinds[] = {{"Paste", Paste}, {"KeyAfterPaste", KeyAfterPaste}};
  for (const auto& [kind, body] : kinds) {
    for (const Box& box : kBoxes) {
      for (int clip = 0; clip < 2; ++clip) {
        const std::string title = std::string(kind) + "/" + box.kind + "/" + ClipNamed(clip).kind;
        benchmark::RegisterBenchmark(title.c_str(),
                                     [body = body, &box, clip](benchmark::State& s) { body(s, box, ClipNamed(clip)); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

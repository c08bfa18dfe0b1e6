#include "app/fatal_errors.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// Until the window is open a fatal error means it could not be loaded;
// afterwards the toolkit's own text says what went wrong.
bool windowOpen = false;

[[noreturn]] void Fail(const char* reason) {
  if (windowOpen) {
    std::fprintf(stderr, "loan-calculator: 运行时出错!\n\n错误信息：%s\n", reason);
  } else {
    std::fprintf(stderr, "loan-calculator: 运行时出错!\n\n错误信息：载入启动窗口失败\nloan-calculator: %s\n", reason);
  }
  std::fflush(stderr);
  // _Exit, not exit or abort: nothing of the half-built toolkit may run.
  std::_Exit(kFatalExitCode);
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) Fail(qPrintable(message));
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool IsSet(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

bool PlatformNamedOnCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  }
  return false;
}

}  // namespace

void MarkWindowOpen() { windowOpen = true; }

void InstallFatalErrorHandler() { qInstallMessageHandler(OnToolkitMessage); }

void EndUnlessDisplaySet(int argc, char** argv) {
  if (PlatformNamedOnCommandLine(argc, argv)) return;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // A list of platforms to fall back on is the toolkit's to try.
  if (platform.contains(';')) return;
  const bool x11 = platform.isEmpty() || platform.startsWith("xcb");
  const bool wayland = platform.startsWith("wayland");
  if (x11 && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    Fail("no display to open the window on: DISPLAY is not set");
  }
  if (wayland && !IsSet("WAYLAND_DISPLAY")) Fail("no display to open the window on: WAYLAND_DISPLAY is not set");
}

}  // namespace app

// The program's entry: the start-up steps in their order, the message loop,
// and the end.
#include <QApplication>
#include <cfenv>

#include "app/fatal_errors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/toolkit_setup.h"
#include "window/layout.h"

namespace {

// The routines keep no global variables: all state lives in the controls.
void InitGlobals() {}

// Nothing of the program's own is left to release at the end.
void ExitRoutine() {}

int ProgramEntry(int& argc, char** argv) {
  // 1. The platform: the toolkit, its default GUI font, the built-in layout.
  app::InstallFatalErrorHandler(argc, argv);
  QApplication application(argc, argv);
  QApplication::setFont(platform::qt::DefaultGuiFont());
  platform::qt::SetUpToolkit();
  const platform::Layout& layout = window::BuiltInLayout();
  platform::qt::WarnWithoutCoveringFace(layout);

  // 2. Round to nearest, extended precision, every exception masked.
  std::fesetenv(FE_DFL_ENV);

  // 3. The global initialiser; 4. the exit routine, run at shutdown.
  InitGlobals();
  qAddPostRoutine(ExitRoutine);

  // 5. The window: built with delivery off, Created fired, then shown.
  platform::qt::FormView window(layout);
  window.Open();
  app::MarkWindowOpen();

  // 6. Until the window is closed.
  QApplication::exec();

  // 7. The application object goes at the end of this scope, running the
  // exit routine.
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ProgramEntry(argc, argv); }

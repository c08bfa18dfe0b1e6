// The program's entry: start-up, the message loop, and the end.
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
  // Whatever stops the toolkit from starting, a missing display above all,
  // ends the process with a message instead of a core dump.
  app::InstallFatalErrorHandler();
  app::EndUnlessDisplaySet(argc, argv);
  QApplication application(argc, argv);
  QApplication::setFont(platform::qt::DefaultGuiFont());
  platform::qt::SetUpToolkit();
  const platform::Layout& layout = window::BuiltInLayout();
  platform::qt::WarnWithoutCoveringFace(layout);

  // The routines' figures are worked out in x87 extended precision, rounded
  // to nearest, with every exception masked.
  std::fesetenv(FE_DFL_ENV);

  InitGlobals();
  qAddPostRoutine(ExitRoutine);  // run when the application object goes

  // No routine runs before every control exists: the window is built first,
  // and opening it fires Created, then shows it.
  platform::qt::FormView window(layout);
  window.Open();
  app::MarkWindowOpen();

  QApplication::exec();
  return 0;  // leaving the scope ends the application object, and ExitRoutine runs
}

}  // namespace

int main(int argc, char** argv) { return ProgramEntry(argc, argv); }

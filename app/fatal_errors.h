// The toolkit's fatal errors, above all the lack of a display to open the
// window on, end the process with a clear message and the platform's exit
// code for a fatal error, instead of an abort and a core dump.
#pragma once

namespace app {

inline constexpr int kFatalExitCode = -1;

// Call before the application object exists: it is the object's creation
// that fails without a display.
void InstallFatalErrorHandler();

// Ends the process as a fatal error when no display is set for the platform
// that will be used. A platform named on the command line, or a list of them,
// is left to the toolkit to try.
void EndUnlessDisplaySet(int argc, char** argv);

// From here on a fatal error is reported with the toolkit's own text.
void MarkWindowOpen();

}  // namespace app

// What the toolkit needs before the window is built, in the program and in
// the GUI tests alike: its own texts (menus, dialog buttons) in Simplified
// Chinese whatever the user's locale, as every text of the window is, and
// radio boxes that screen readers announce as radio buttons.
#pragma once

namespace platform::qt {

// Once, after the application object exists and before any widget does.
// Without the toolkit's catalogue it says so in one line on standard error
// and goes on in English.
void SetUpToolkit();

}  // namespace platform::qt

// What screen readers are told where the toolkit's own account is wrong for
// this window. The view turns the toolkit's exclusivity of radio buttons off
// so that the form decides what is checked; the toolkit then reports such a
// button as a check box, and its toggle action would flip the button behind
// the form's back. And a window that is a plain widget is reported as a
// filler, not as a window.
#pragma once

namespace platform::qt {

// From here on every QRadioButton is reported with the radio-button role,
// its caption as its name, checkable and checked as it is shown; its press
// action clicks it, as the mouse does, so the form decides. A form's window
// is reported as a window. Call before the first widget is asked for its
// interface.
void InstallAccessibleInterfaces();

}  // namespace platform::qt

// Radio boxes as screen readers must hear them. The view turns the toolkit's
// exclusivity off so that the form decides what is checked; the toolkit then
// reports the button as a check box, and its toggle action would flip the
// button behind the form's back.
#pragma once

namespace platform::qt {

// From here on every QRadioButton is reported with the radio-button role,
// its caption as its name, checkable and checked as it is shown; its press
// action clicks it, as the mouse does, so the form decides. Call before the
// first radio button is asked for its interface.
void InstallAccessibleRadioBoxes();

}  // namespace platform::qt

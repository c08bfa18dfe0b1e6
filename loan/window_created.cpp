#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"

namespace loan {

// The year is read once: the box stays disabled, so it never changes while
// the program runs, not even across midnight on New Year's Eve.
void OnWindowCreated(Form& form) {
  const std::int32_t year = platform::YearOf(form.CurrentDateTime());
  form.AppendEditText(编辑框4, platform::ToText(year));
}

}  // namespace loan

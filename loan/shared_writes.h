// Writes that several routines make alike. Each keeps its writes in the
// order the routines made them by hand: every content write ripples at once.
#pragma once

#include <optional>
#include <string_view>

#include "loan/controls.h"
#include "platform/form.h"

namespace loan {

// The loanable amount is what the calculate button worked out from the
// inputs as they were. Whatever it depends on changes, it is emptied until
// the button is pressed again, and emptying it locks the desired amount.
inline void ClearLoanableAmount(platform::Form& form) { form.SetText(编辑框7, ""); }

// A box the user may not fill is disabled and grey, one they may fill
// enabled and white: the state and the colour always change together. A
// routine that also writes the box's content does so between the two.
inline void SetBoxLocked(platform::Form& form, std::string_view box, bool locked,
                         std::optional<std::string_view> content = std::nullopt) {
  form.SetDisabled(box, locked);
  if (content) form.SetText(box, *content);
  form.SetBackground(box, locked ? platform::kGrey : platform::kWhite);
}

inline void LockBox(platform::Form& form, std::string_view box,
                    std::optional<std::string_view> content = std::nullopt) {
  SetBoxLocked(form, box, true, content);
}

inline void UnlockBox(platform::Form& form, std::string_view box,
                      std::optional<std::string_view> content = std::nullopt) {
  SetBoxLocked(form, box, false, content);
}

}  // namespace loan

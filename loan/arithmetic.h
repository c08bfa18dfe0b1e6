// Shared arithmetic of the routines: numbers read from boxes, and the rule
// that a formula keeps extended precision until its result is stored.
#pragma once

#include <string_view>

#include "platform/conversions.h"
#include "platform/form.h"

namespace loan {

// Intermediates of a formula; on x86-64 this is the x87 64-bit significand.
using Extended = long double;

// Rounds a formula's result to the double a routine stores.
inline double Stored(Extended value) { return static_cast<double>(value); }

// The number at the start of a box's text; 0 when there is none.
inline double Number(const platform::Form& form, std::string_view box) { return platform::ToNumber(form.Text(box)); }

}  // namespace loan

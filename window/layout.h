// The window built into the program: its properties, its 55 controls and the
// table binding their events to the routines.
#pragma once

#include <string_view>

#include "platform/form_schema.h"

namespace window {

const platform::Layout& BuiltInLayout();

// Help on obtaining the contribution base, shown in 编辑框17.
extern const std::string_view kHelpText;

}  // namespace window

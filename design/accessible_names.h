// What a screen reader calls each control of the design, in one rule for the window and the web
// page: the shown text of its caption. A caption strip, or a control that shows its own caption,
// is named by it; a control beside a caption strip by the strip's, and where the same caption
// stands in two frames, by its frame's heading after it; a frame by its heading.
#pragma once

#include "form_design.h"

#include <string>
#include <string_view>

namespace FormDesign {

// UTF-8; empty for a control that no caption names.
std::string accessibleName(const ControlSpec &control);

// A caption as it is shown and heard: without the blanks around it, and each run of blanks
// within it one space.
std::string shownText(std::string_view caption);

} // namespace FormDesign

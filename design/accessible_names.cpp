// The captions are UTF-8 with Persian words and runs of spaces that place them in their strips;
// a screen reader is given the words alone, one space between them, as the toolkit's
// QString::simplified() would leave them.
#include "accessible_names.h"

#include "unicode_text.h"

namespace FormDesign {

namespace {

std::string captionOf(const char *name)
{
    return shownText(kControls[controlIndex(name)].caption);
}

} // namespace

std::string shownText(std::string_view caption)
{
    return toUtf8(simplified(toUtf16(caption)));
}

std::string accessibleName(const ControlSpec &control)
{
    if (control.labelledBy) {
        std::string name = captionOf(control.labelledBy);
        if (control.heading)
            name += "، " + captionOf(control.heading);
        return name;
    }
    if (control.caption)
        return shownText(control.caption);
    if (control.heading)
        return captionOf(control.heading);
    return {};
}

} // namespace FormDesign

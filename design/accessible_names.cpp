// The captions are UTF-8 with Persian words and runs of spaces that place them in their strips;
// a screen reader is given the words alone, one space between them.
#include "accessible_names.h"

#include "number_characters.h"

#include <cstddef>
#include <utility>

namespace FormDesign {

namespace {

// The character that starts at `at` in well-formed UTF-8, and its length in bytes.
std::pair<char32_t, std::size_t> characterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t offset) { return char32_t(static_cast<unsigned char>(text[at + offset])); };
    const char32_t first = byte(0);
    if (first < 0x80)
        return {first, 1};
    if (first < 0xE0)
        return {(first & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    if (first < 0xF0)
        return {(first & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    return {(first & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F), 4};
}

std::string captionOf(const char *name)
{
    return shownText(kControls[controlIndex(name)].caption);
}

} // namespace

std::string shownText(std::string_view caption)
{
    std::string shown;
    bool blankBefore = false;
    for (std::size_t at = 0; at < caption.size();) {
        const auto [character, length] = characterAt(caption, at);
        if (NumberCharacters::isBlank(character)) {
            blankBefore = true;
        } else {
            if (blankBefore && !shown.empty())
                shown += ' ';
            blankBefore = false;
            shown.append(caption.substr(at, length));
        }
        at += length;
    }
    return shown;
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

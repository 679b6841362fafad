// The calculation as the web page calls it, at the level of the design command, through a few
// plain exported functions and the module's memory, so that the page needs no loader but its own
// few lines: the page writes the texts of Text1 to Text5 and the browser's number symbols into
// slots as UTF-16, calls design with the row of List1, and reads back the texts written into
// Text6 to Text10, or the error and the box at fault.
#include "design_command.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The slots the page writes: the five boxes, then the symbols decimal, group, minus, plus and
// zero (the first of the locale's digits, one code point in one or two UTF-16 units).
enum Slot { kDecimalSlot = kInputFieldCount, kGroupSlot, kMinusSlot, kPlusSlot, kZeroSlot, kSlotCount };

std::array<std::u16string, kSlotCount> slots;
ResultTexts written;
CalculationError failure{};

char32_t firstCodePoint(const std::u16string &text)
{
    if (text.size() >= 2 && text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000)
        return 0x10000 + ((char32_t(text[0]) - 0xD800) << 10) + (char32_t(text[1]) - 0xDC00);
    return text.empty() ? U'0' : char32_t(text[0]);
}

// The text written into an output box (0: Text6 ... 4: Text10); empty where none was.
const std::u16string &outputOf(int box)
{
    static const std::u16string none;
    const std::optional<std::u16string> &text = written.texts[std::size_t(box) % written.texts.size()];
    return text ? *text : none;
}

} // namespace

extern "C" {

// Room for a text of `length` UTF-16 units in the slot; the page writes it there.
__attribute__((export_name("textSlot"))) char16_t *textSlot(int slot, int length)
{
    if (slot < 0 || slot >= kSlotCount || length < 0)
        return nullptr;
    slots[std::size_t(slot)].assign(std::size_t(length), u'\0');
    return slots[std::size_t(slot)].data();
}

// Runs the design command on the slots' texts: the boxes written, one bit each from Text6 to
// Text10, or -1 for an error.
__attribute__((export_name("design"))) int design(int listIndex)
{
    DesignTexts texts;
    for (std::size_t box = 0; box < texts.inputs.size(); ++box)
        texts.inputs[box] = slots[box];
    texts.listIndex = std::int16_t(listIndex);
    LocaleSymbols locale;
    locale.decimal = slots[kDecimalSlot];
    locale.group = slots[kGroupSlot];
    locale.minus = slots[kMinusSlot];
    locale.plus = slots[kPlusSlot];
    locale.zero = firstCodePoint(slots[kZeroSlot]);

    Checked<ResultTexts> outcome = runDesign(texts, locale);
    if (!outcome) {
        failure = outcome.error();
        return -1;
    }
    written = *outcome;
    int boxes = 0;
    for (std::size_t box = 0; box < written.texts.size(); ++box)
        if (written.texts[box])
            boxes |= 1 << box;
    return boxes;
}

// The text written into an output box (0: Text6 ... 4: Text10) and its length in UTF-16 units.
__attribute__((export_name("outputText"))) const char16_t *outputText(int box)
{
    return outputOf(box).data();
}

__attribute__((export_name("outputLength"))) int outputLength(int box)
{
    return int(outputOf(box).size());
}

// The last error: its kind, its reason, and the box at fault (0: none).
__attribute__((export_name("errorKind"))) int errorKind()
{
    return int(failure.kind);
}

__attribute__((export_name("errorReason"))) int errorReason()
{
    return int(failure.reason);
}

__attribute__((export_name("errorField"))) int errorField()
{
    return failure.field ? int(*failure.field) : 0;
}
}

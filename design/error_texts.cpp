// One table for the kinds and one for the reasons, each row in Persian and English. The boxes'
// names come from the window's own tables, so that a caption and the report that names its box
// cannot drift apart.
#include "error_texts.h"

#include "form_design.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace {

struct Bilingual
{
    const char *persian; // UTF-8
    const char *english;
};

// By ErrorKind.
constexpr Bilingual kKinds[] = {
    {"عدم تطابق نوع", "Type mismatch"},
    {"سرریز", "Overflow"},
    {"تقسیم بر صفر", "Division by zero"},
    {"عملیات نامعتبر", "Invalid operation"},
};
static_assert(std::size(kKinds) == kErrorKindCount);

// By ErrorReason; %1 is the box's name, %2 the decimal mark of the user's settings.
// clang-format off
constexpr Bilingual kSentences[] = {
    {"مقدار «%1» عدد نیست.", "The %1 is not a number."},
    {"کادر «%1» خالی است.", "The box for the %1 is empty."},
    {"مقدار «%1» عدد نیست: ممیز اعشار در تنظیمات شما «%2» است.",
     "The %1 is not a number: the decimal mark of your settings is \"%2\"."},
    {"مقدار «%1» بیش از حد بزرگ است.", "The %1 is too large a number."},
    {"خیز را نمی‌توان محاسبه کرد: «%1» نباید صفر باشد.", "The deflection cannot be computed: the %1 must not be 0."},
    {"خیز را نمی‌توان محاسبه کرد: مقدار «%1» بیش از حد کوچک است و صفر خوانده می‌شود.",
     "The deflection cannot be computed: the %1 is too small a number and reads as 0."},
    {"خیز را نمی‌توان محاسبه کرد.", "The deflection cannot be computed."},
};
// clang-format on
static_assert(std::size(kSentences) == kErrorReasonCount);

const FormDesign::ControlSpec *inputBox(InputField box)
{
    for (const FormDesign::ControlSpec &spec : FormDesign::kControls) {
        if (FormDesign::inputField(spec) == box)
            return &spec;
    }
    return nullptr;
}

// The Persian part of a caption that mixes Persian words with English and blanks: from its
// first to its last character beyond ASCII.
std::string_view persianWords(std::string_view caption)
{
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    std::size_t first = 0;
    while (first < caption.size() && isAscii(caption[first]))
        ++first;
    std::size_t end = caption.size();
    while (end > first && isAscii(caption[end - 1]))
        --end;
    return caption.substr(first, end - first);
}

// A box's name in the sentences: the Persian words of its caption, as the window shows them,
// and its English meaning as a screen reader gives it ("Dead load DL (kg/m)"), within a sentence.
std::string_view persianBoxName(InputField box)
{
    const FormDesign::ControlSpec *spec = inputBox(box);
    if (!spec || !spec->labelledBy)
        return {};
    return persianWords(FormDesign::kControls[FormDesign::controlIndex(spec->labelledBy)].caption);
}

std::string englishBoxName(InputField box)
{
    std::string name = inputBox(box)->meaning;
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = char(name[0] - 'A' + 'a');
    return name;
}

// The sentence with its slots filled: %1 by the box's name, %2 by the decimal mark.
std::string filled(std::string_view sentence, std::string_view name, std::string_view decimalMark)
{
    std::string text(sentence);
    for (const auto &[slot, value] : {std::pair("%1", name), std::pair("%2", decimalMark)}) {
        const std::size_t at = text.find(slot);
        if (at != std::string::npos)
            text.replace(at, 2, value);
    }
    return text;
}

} // namespace

std::string errorHeading(ErrorKind kind)
{
    const Bilingual &names = kKinds[std::size_t(kind)];
    return std::string(names.persian) + "  —  " + names.english;
}

std::string errorSentence(const CalculationError &error, std::string_view decimalMark)
{
    // A reason that names a box, with no box to name, is said without one.
    const ErrorReason reason = error.field ? error.reason : ErrorReason::CannotCompute;
    const Bilingual &words = kSentences[std::size_t(reason)];
    if (!error.field)
        return std::string(words.persian) + '\n' + words.english;
    return filled(words.persian, persianBoxName(*error.field), decimalMark) + '\n'
           + filled(words.english, englishBoxName(*error.field), decimalMark);
}

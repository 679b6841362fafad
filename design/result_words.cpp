// The words are sentences with a slot for each result; the numbers go in as the boxes show them,
// but for the English voice in ASCII digits and signs (number_characters.h).
#include "result_words.h"

#include "form_design.h"
#include "number_characters.h"
#include "unicode_text.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace {

// Words from the captions beside the results (deflection, live load, permitted, practical).
constexpr std::u16string_view kPersianResults = u"خيز %1، بار زنده %2؛ مجاز %3 و %4؛ اجرايي %5";
constexpr std::u16string_view kEnglishResults = u"Deflection %1, live load %2; permitted %3 and %4; practical %5";
// With no support condition picked: why the limit came alone, then the limit.
constexpr std::u16string_view kPersianPractical = u"%1؛ خيز مجاز اجرايي %2";
constexpr std::u16string_view kEnglishPractical = u"%1; practical limit %2";

// The sentence with each slot %n filled by the nth text, in one pass, so that a text holding a
// "%" fills nothing.
std::u16string filled(std::u16string_view sentence, std::initializer_list<std::u16string_view> texts)
{
    std::u16string words;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const std::size_t slot = at + 1 < sentence.size() ? std::size_t(sentence[at + 1] - u'1') : texts.size();
        if (sentence[at] == u'%' && slot < texts.size()) {
            words += *(texts.begin() + slot);
            ++at;
        } else {
            words += sentence[at];
        }
    }
    return words;
}

// A number as an English voice reads it: Persian and Arabic-Indic digits and signs become ASCII
// ones, and the marks that keep a sign beside its digits go.
std::u16string inEnglishDigits(std::u16string_view number)
{
    using NumberCharacters::kAsciiForms;
    std::u16string english;
    english.reserve(number.size());
    for (const char16_t c : number) {
        const auto form = std::find_if(std::begin(kAsciiForms), std::end(kAsciiForms),
                                       [c](const NumberCharacters::AsciiForm &form) { return form.character == c; });
        if (form == std::end(kAsciiForms))
            english += c;
        else
            english += form->ascii;
    }
    return english;
}

} // namespace

Announcement resultAnnouncement(const ResultTexts &results)
{
    const auto written = [&results](OutputField field) { return results[field].value_or(std::u16string()); };
    // " 2.5  cm" is written with its spaces; heard, it is one number and its unit.
    const std::u16string practical = simplified(written(OutputField::Text10));
    if (!results[OutputField::Text6])
        return {filled(kPersianPractical, {toUtf16(FormDesign::kChooseSupportPersian), practical}),
                filled(kEnglishPractical, {toUtf16(FormDesign::kChooseSupportEnglish), practical})};

    const std::u16string total = written(OutputField::Text6);
    const std::u16string live = written(OutputField::Text9);
    const std::u16string permittedTotal = written(OutputField::Text7);
    const std::u16string permittedLive = written(OutputField::Text8);
    return {filled(kPersianResults, {total, live, permittedTotal, permittedLive, practical}),
            filled(kEnglishResults, {inEnglishDigits(total), inEnglishDigits(live), inEnglishDigits(permittedTotal),
                                     inEnglishDigits(permittedLive), practical})};
}

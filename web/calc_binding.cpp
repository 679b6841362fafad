// The calculation as the web page calls it, at the level of the design command: the texts of
// Text1 to Text5, the row of List1 and the browser's number symbols in; the texts written into
// Text6 to Text10 (none for a box left as it was), or the error and the box at fault, out.
#include "design_command.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

LocaleSymbols symbolsFrom(const val &symbols)
{
    LocaleSymbols locale;
    locale.decimal = symbols["decimal"].as<std::u16string>();
    locale.group = symbols["group"].as<std::u16string>();
    locale.minus = symbols["minus"].as<std::u16string>();
    locale.plus = symbols["plus"].as<std::u16string>();
    const std::u32string zero = symbols["zero"].as<std::u32string>();
    if (!zero.empty())
        locale.zero = zero.front();
    return locale;
}

// design(["650", "200", "20", "3000", "5"], 0, {decimal, group, minus, plus, zero})
//   -> {texts: {Text6: "1.12 cm", ...}} or {error: {kind, reason, field}}
val design(const val &inputs, int listIndex, const val &symbols)
{
    DesignTexts texts;
    for (std::size_t box = 0; box < texts.inputs.size(); ++box)
        texts.inputs[box] = inputs[box].as<std::u16string>();
    texts.listIndex = std::int16_t(listIndex);

    const Checked<DesignOutputs> outcome = runDesign(texts, symbolsFrom(symbols));
    val answer = val::object();
    if (!outcome) {
        const CalculationError &error = outcome.error();
        val reported = val::object();
        reported.set("kind", int(error.kind));
        reported.set("reason", int(error.reason));
        reported.set("field", error.field ? val(int(*error.field)) : val::null());
        answer.set("error", reported);
        return answer;
    }
    val written = val::object();
    for (int box = int(OutputField::Text6); box <= int(OutputField::Text10); ++box)
        if (const auto &text = (*outcome)[OutputField(box)])
            written.set("Text" + std::to_string(box), *text);
    answer.set("texts", written);
    return answer;
}

} // namespace

EMSCRIPTEN_BINDINGS(beam_calc)
{
    emscripten::function("design", &design);
}

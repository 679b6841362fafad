// The design command, in the order the boxes are read and written.
#include "design_command.h"

#include "beam_formulas.h"
#include "numbers.h"
#include "support_conditions.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

// The boxes of a window that is not there: texts given, texts taken.
class TextForm : public FormFields
{
public:
    explicit TextForm(const DesignTexts &texts)
        : m_texts(texts)
    {
    }

    // The enum starts at 1 and the array at 0, so Text1 is subtracted: Text3 gives index 2.
    std::u16string inputText(InputField field) const override
    {
        return m_texts.inputs[std::size_t(int(field) - int(InputField::Text1))];
    }
    void setOutputText(OutputField field, const std::u16string &text) override { outputs[field] = text; }
    std::int16_t listIndex() const override { return m_texts.listIndex; }

    ResultTexts outputs;

private:
    // Held by reference: the DesignTexts must outlive the form, as runDesign's parameter does.
    const DesignTexts &m_texts;
};

} // namespace

std::optional<CalculationError> runDesignCommand(FormFields &form, const LocaleSymbols &symbols)
{
    // By InputField, Text1 to Text5.
    DesignInput input;
    // Must follow the order of InputField, since the loop pairs pointer and box by index; the
    // assert checks the count, not the order.
    float *const fields[] = {&input.deadLoad, &input.liveLoad, &input.beamWeight, &input.inertia, &input.span};
    static_assert(std::size(fields) == kInputFieldCount);
    // The texts are kept after reading because a zero divisor is judged by what was typed: 1e-60
    // reads as 0 in single precision, so its MustNotBeZero becomes TooSmall below.
    std::array<std::u16string, kInputFieldCount> texts;
    for (int box = 0; box < kInputFieldCount; ++box) {
        const InputField field = InputField(int(InputField::Text1) + box);
        texts[std::size_t(box)] = form.inputText(field);
        const Checked<float> value = readDesignValue(texts[std::size_t(box)], symbols);
        if (!value) {
            // readDesignValue is not told which box the text came from, so the field is filled in
            // here, on a copy.
            CalculationError error = value.error();
            error.field = field;
            return error;
        }
        *fields[box] = *value;
    }

    ResultTexts results;
    const SupportCondition support = supportFromListIndex(form.listIndex());
    // With no support selected the boxes must still read without error, but Text6 to Text9 get no
    // text and keep what they show; only Text10 is written.
    if (support != SupportCondition::None) {
        const Checked<DeflectionResult> result = computeDeflection(input, support);
        if (!result) {
            // A MustNotBeZero error has to name its box, because the field is dereferenced to find
            // the typed text.
            CalculationError error = result.error();
            // The user typed no 0: the number read as one.
            if (error.reason == ErrorReason::MustNotBeZero
                && isNonZeroNumber(texts[std::size_t(int(*error.field) - int(InputField::Text1))], symbols))
                error.reason = ErrorReason::TooSmall;
            return error;
        }
        const double total = roundToHundredths(result->totalDeflection);
        const double live = roundToHundredths(result->liveDeflection);
        const float permittedTotal = roundToHundredths(result->permittedTotal);
        const float permittedLive = roundToHundredths(result->permittedLive);

        results[OutputField::Text6] = resultText(total, symbols);
        results[OutputField::Text7] = resultText(permittedTotal, symbols);
        results[OutputField::Text9] = resultText(live, symbols);
        results[OutputField::Text8] = resultText(permittedLive, symbols);
    }
    results[OutputField::Text10] = practicalLimitText();

    // No error can be returned from here on, which keeps a failed design from leaving some boxes
    // written. A result without text is skipped, not written as blank.
    for (OutputField field : kOutputWriteOrder) {
        if (const std::optional<std::u16string> &text = results[field])
            form.setOutputText(field, *text);
    }
    return std::nullopt;
}

Checked<ResultTexts> runDesign(const DesignTexts &texts, const LocaleSymbols &symbols)
{
    TextForm form(texts);
    if (const std::optional<CalculationError> error = runDesignCommand(form, symbols))
        return *error;
    return form.outputs;
}

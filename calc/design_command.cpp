// The design command, in the order the boxes are read and written.
#include "design_command.h"

#include "beam_formulas.h"

namespace {

float readField(const FormFields &form, InputField field)
{
    try {
        return readDesignValue(form.inputText(field));
    } catch (const CalculationError &error) {
        throw InputError(error.kind(), field);
    }
}

SupportCondition supportFromListIndex(qint16 listIndex)
{
    switch (listIndex) {
    case 0:
        return SupportCondition::Simple;
    case 1:
        return SupportCondition::Fixed;
    case 2:
        return SupportCondition::Cantilever;
    default:
        return SupportCondition::None;
    }
}

} // namespace

InputError::InputError(ErrorKind kind, InputField field)
    : CalculationError(kind)
    , m_field(field)
{
}

void runDesignCommand(FormFields &form)
{
    DesignInput input;
    input.deadLoad = readField(form, InputField::Text1);
    input.liveLoad = readField(form, InputField::Text2);
    input.beamWeight = readField(form, InputField::Text3);
    input.inertia = readField(form, InputField::Text4);
    input.span = readField(form, InputField::Text5);

    const SupportCondition support = supportFromListIndex(form.listIndex());
    if (support != SupportCondition::None) {
        const DeflectionResult result = computeDeflection(input, support);
        const double total = roundToHundredths(result.totalDeflection);
        const double live = roundToHundredths(result.liveDeflection);
        const float permittedTotal = roundToHundredths(result.permittedTotal);
        const float permittedLive = roundToHundredths(result.permittedLive);

        form.setOutputText(OutputField::Text6, resultText(total));
        form.setOutputText(OutputField::Text7, resultText(permittedTotal));
        form.setOutputText(OutputField::Text9, resultText(live));
        form.setOutputText(OutputField::Text8, resultText(permittedLive));
    }
    form.setOutputText(OutputField::Text10, practicalLimitText());
}

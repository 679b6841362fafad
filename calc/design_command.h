// The design command: what one press of "Design" does. It reads the five design texts and
// the support selection through FormFields, computes, and writes the result texts back.
#pragma once

#include "calculation_error.h"
#include "locale_symbols.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

enum class OutputField { Text6 = 6, Text7, Text8, Text9, Text10 };
inline constexpr int kOutputFieldCount = 5;
static_assert(int(OutputField::Text10) - int(OutputField::Text6) + 1 == kOutputFieldCount);

// The result boxes in the order the command writes them: the deflection under the whole load,
// span/240, the deflection under the live load, span/360, then the practical limit.
inline constexpr OutputField kOutputWriteOrder[] = {OutputField::Text6, OutputField::Text7, OutputField::Text9,
                                                    OutputField::Text8, OutputField::Text10};
static_assert(std::size(kOutputWriteOrder) == kOutputFieldCount);

// The texts one Design writes into Text6 to Text10; none for a box it leaves as it was.
struct ResultTexts
{
    std::array<std::optional<std::u16string>, kOutputFieldCount> texts;

    const std::optional<std::u16string> &operator[](OutputField field) const { return texts[index(field)]; }
    std::optional<std::u16string> &operator[](OutputField field) { return texts[index(field)]; }

private:
    static constexpr std::size_t index(OutputField field) { return std::size_t(int(field) - int(OutputField::Text6)); }
};

// The window as the design command sees it.
class FormFields
{
public:
    virtual ~FormFields() = default;
    virtual std::u16string inputText(InputField field) const = 0;
    virtual void setOutputText(OutputField field, const std::u16string &text) = 0;
    // The selected row of List1, -1 while no row is selected.
    virtual std::int16_t listIndex() const = 0;
};

// Reads and computes everything before it writes anything: on an error no output box has been
// written. The first box in the order Text1 to Text5 that cannot be read is the one reported.
[[nodiscard]] std::optional<CalculationError> runDesignCommand(FormFields &form, const LocaleSymbols &symbols);

// The same command for a caller without a window of its own (the web page): the texts of Text1
// to Text5 and the row of List1 in; the texts written into Text6 to Text10 out, or the error.
struct DesignTexts
{
    std::array<std::u16string, kInputFieldCount> inputs; // Text1 to Text5
    std::int16_t listIndex = -1;
};

Checked<ResultTexts> runDesign(const DesignTexts &texts, const LocaleSymbols &symbols);

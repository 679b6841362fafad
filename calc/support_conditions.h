// The support conditions a beam may have: one row each, in the order of the list's rows, with
// what the formulas need and what the list shows. A new support condition is a new row here, a
// value of SupportCondition before None, and its figure in the sketch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

enum class SupportCondition {
    Simple,
    Fixed,
    Cantilever,
    None, // no usable row selected
};

struct SupportConditionRow
{
    SupportCondition condition;
    double eiFactor;       // the divisor constant K = n × E of wL⁴ / (n E I), E = 2.1 × 10⁶ kg/cm² (steel)
    float loadCoefficient; // multiplies the load term; 1 leaves it unscaled
    const char *text;      // the list's row, UTF-8, exactly as shown
    const char *meaning;   // in English: the description a screen reader gives
};

// Stored precisions are part of the results: K in double, the coefficient in single.
inline constexpr SupportConditionRow kSupportConditions[] = {
    {SupportCondition::Simple, 806400000, 5, "تکيه گاه ساده", "Simple supports"},     // 5wL⁴ / 384EI
    {SupportCondition::Fixed, 806400000, 1, "تکيه گاه گيردار", "Fixed supports"},     // wL⁴ / 384EI
    {SupportCondition::Cantilever, 16800000, 1, "تير کنسول", "Cantilever beam"},      // wL⁴ / 8EI
};

namespace support_conditions_detail {
constexpr bool rowsInOrder()
{
    for (std::size_t row = 0; row < std::size(kSupportConditions); ++row) {
        if (kSupportConditions[row].condition != SupportCondition(row))
            return false;
    }
    return true;
}
} // namespace support_conditions_detail

static_assert(std::size(kSupportConditions) == std::size_t(SupportCondition::None),
              "one row for each support condition");
static_assert(support_conditions_detail::rowsInOrder(), "row n is the condition of list row n");

// The row of a condition other than None.
inline const SupportConditionRow &supportConditionRow(SupportCondition condition)
{
    return kSupportConditions[std::size_t(condition)];
}

// ListIndex of the list (-1 while no row is selected) to the condition of that row, or None.
inline SupportCondition supportFromListIndex(std::int16_t listIndex)
{
    if (listIndex < 0 || std::size_t(listIndex) >= std::size(kSupportConditions))
        return SupportCondition::None;
    return kSupportConditions[std::size_t(listIndex)].condition;
}

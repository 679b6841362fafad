// What stops a design: the kind of error the user is told, why it happened and, where one box
// is to blame, which. The calculation returns these rather than throwing, so that it runs the
// same with or without exceptions (the web build has none).
#pragma once

#include <optional>
#include <utility>
#include <variant>

enum class ErrorKind {
    TypeMismatch,
    Overflow,
    DivisionByZero,
    InvalidOperation,
};
inline constexpr int kErrorKindCount = 4;
static_assert(int(ErrorKind::InvalidOperation) + 1 == kErrorKindCount);

enum class ErrorReason {
    NotANumber,       // the box's text is not a number
    Empty,            // the box holds nothing, or only blanks
    OtherDecimalMark, // the box's text is a number with a decimal mark of other settings than the user's
    TooLarge,         // the box's number is beyond single precision
    MustNotBeZero,    // the arithmetic divided by the box's value, which is 0
    TooSmall,         // the same, but the box's number is not 0: too small for single precision, it reads as 0
    CannotCompute,    // the arithmetic failed with no one box to blame
};
inline constexpr int kErrorReasonCount = 7;
static_assert(int(ErrorReason::CannotCompute) + 1 == kErrorReasonCount);

// The design values by the box they are typed in, in the order they are read.
enum class InputField { Text1 = 1, Text2, Text3, Text4, Text5 };
inline constexpr int kInputFieldCount = 5;
static_assert(int(InputField::Text5) - int(InputField::Text1) + 1 == kInputFieldCount);
inline constexpr InputField kInputFields[] = {InputField::Text1, InputField::Text2, InputField::Text3,
                                              InputField::Text4, InputField::Text5};

struct CalculationError
{
    ErrorKind kind;
    ErrorReason reason;
    std::optional<InputField> field; // the box at fault, where there is one

    friend bool operator==(const CalculationError &, const CalculationError &) = default;
};

// A value, or the error that stopped its computation.
template<typename Value>
class [[nodiscard]] Checked
{
public:
    Checked(Value value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    Checked(CalculationError error)
        : m_outcome(std::in_place_index<1>, error)
    {
    }

    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const Value &value() const { return *std::get_if<0>(&m_outcome); }
    const Value &operator*() const { return value(); }
    const Value *operator->() const { return &value(); }
    // Only when !ok().
    const CalculationError &error() const { return *std::get_if<1>(&m_outcome); }

private:
    std::variant<Value, CalculationError> m_outcome;
};

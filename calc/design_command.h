// The design command: what one press of "Design" does. It reads the five design texts and
// the support selection through FormFields, computes, and writes the result texts back.
#pragma once

#include "numbers.h"

#include <QString>
#include <QtGlobal>

enum class InputField { Text1 = 1, Text2, Text3, Text4, Text5 };
enum class OutputField { Text6 = 6, Text7, Text8, Text9, Text10 };

// The window as the design command sees it.
class FormFields
{
public:
    virtual ~FormFields() = default;
    virtual QString inputText(InputField field) const = 0;
    virtual void setOutputText(OutputField field, const QString &text) = 0;
    // The selected row of List1, -1 while no row is selected.
    virtual qint16 listIndex() const = 0;
};

// A design text that could not be read as a number; field() is the box it came from.
class InputError : public CalculationError
{
public:
    InputError(ErrorKind kind, InputField field);
    InputField field() const { return m_field; }

private:
    InputField m_field;
};

// Throws InputError for an unreadable design text and CalculationError for an arithmetic
// error; in both cases before any output box is written.
void runDesignCommand(FormFields &form);

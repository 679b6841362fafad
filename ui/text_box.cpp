// The baseline: the toolkit centres a box's line on the height of every face its text falls
// back to, but places the baseline by the box's own face alone, so Persian digits, drawn from
// Noto Sans Arabic with its tall line, made a result such as "۱٫۱۲ cm" rise by a third of a line
// and lose its top. A negative bottom margin of the difference grows the text area by as much,
// which brings the line back to where the box's own face centres it. The top margin is left
// alone, as the text is clipped to it.
#include "text_box.h"

#include "accessible_text_box.h"

#include <QFontMetrics>

#include <algorithm>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // A box whose caret was never placed reports, on its first focus, a caret move ahead of the
    // focus; Orca takes the move for the focus and then announces nothing.
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, &TextBox::keepTextOnItsBaseline);
    keepTextOnItsBaseline();
}

QAccessibleInterface *TextBox::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TextBox"))
        if (auto *box = qobject_cast<TextBox *>(object))
            return new AccessibleTextBox(box);
    return nullptr;
}

void TextBox::keepTextOnItsBaseline()
{
    const QFontMetrics metrics(font());
    const int excess = metrics.boundingRect(text()).height() - metrics.height();
    setTextMargins(0, 0, 0, -std::max(0, excess));
}

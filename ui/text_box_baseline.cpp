// The box's line is centred on the taller of the two heights; a negative bottom margin of
// the difference grows the box's text area by as much, which brings the line back to where
// the box's own face centres it. The top margin is left alone, as the text is clipped to it.
#include "text_box_baseline.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

void cancelFallbackHeight(QLineEdit *box)
{
    const QFontMetrics metrics(box->font());
    const int excess = metrics.boundingRect(box->text()).height() - metrics.height();
    box->setTextMargins(0, 0, 0, -std::max(0, excess));
}

} // namespace

void keepTextOnItsBaseline(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { cancelFallbackHeight(box); });
    cancelFallbackHeight(box);
}

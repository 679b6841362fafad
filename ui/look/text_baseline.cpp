#include "text_baseline.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

void placeOnBaseline(QLineEdit *box)
{
    const QFontMetrics metrics(box->font());
    const int excess = metrics.boundingRect(box->text()).height() - metrics.height();
    box->setTextMargins(0, 0, 0, -std::max(0, excess));
}

} // namespace

void keepTextOnItsBaseline(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { placeOnBaseline(box); });
    placeOnBaseline(box);
}

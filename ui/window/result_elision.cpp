// The line is placed exactly where QLineEdit places its text: the contents rectangle less the
// text margins, a margin of two pixels on the left, the line centred on the taller of the face's
// and the text's heights with the baseline at the face's ascent. A text fits if it ends inside
// the contents rectangle, which clips it.
#include "result_elision.h"

#include "result_cut.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QtMath>

#include <vector>

namespace {

constexpr int kHorizontalMargin = 2; // QLineEdit's, before the line
const QChar kEllipsis(0x2026);

// The rectangle from the line's start to the clipping edge.
QRect lineRect(const QLineEdit &box, const QStyleOptionFrame &panel)
{
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).marginsRemoved(box.textMargins());
    const QFontMetrics metrics = box.fontMetrics();
    const int height = qMax(metrics.boundingRect(box.text()).height(), metrics.height());
    return QRect(contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - kHorizontalMargin, height);
}

// One line of text in a face and the box's direction, laid out as the line edit lays out its own.
struct Line
{
    Line(const QString &text, const QFont &font, Qt::LayoutDirection direction)
        : layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(direction);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }

    bool fits(int width) const { return qCeil(line.naturalTextWidth()) <= width; }

    QTextLayout layout;
    QTextLine line;
};

// The largest count from 0 to `most` whose text fits, or -1 where even 0 does not: the texts'
// widths grow with their counts, so the count is searched by halves.
template<typename Fits>
qsizetype longestFitting(qsizetype most, const Fits &fits)
{
    if (most < 0 || !fits(0))
        return -1;
    qsizetype fitting = 0, tooLong = most + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

// The longest start of `text` that fits with "…" after it, never less than the "…" alone.
template<typename Fits>
QString cutAtEnd(const QString &text, qsizetype most, const Fits &fits)
{
    const auto shown = [&text](qsizetype length) { return text.left(length) + kEllipsis; };
    qsizetype fitting =
        qMax(longestFitting(qMin(text.size(), most) - 1, [&](qsizetype length) { return fits(shown(length)); }), 0);
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate())
        --fitting;
    return shown(fitting);
}

// The longest text of the forms that fits, from the first form on; a null text where none does.
template<typename Fits>
QString longestFittingForm(const std::vector<ResultCut::CutForm> &forms, const Fits &fits)
{
    for (const ResultCut::CutForm &form : forms) {
        const auto shown = [&form](qsizetype kept) { return QString::fromStdU16String(form.text(std::size_t(kept))); };
        // With all its digits a form leaves out none and needs no "…", so it is no narrower
        // than with one fewer: it is tried apart.
        const qsizetype all = qsizetype(form.digits.size());
        if (fits(shown(all)))
            return shown(all);
        const qsizetype kept = longestFitting(all - 1, [&](qsizetype count) { return fits(shown(count)); });
        if (kept >= 0)
            return shown(kept);
    }
    return QString();
}

// The narrowest of the forms' shortest texts.
QString narrowestForm(const std::vector<ResultCut::CutForm> &forms, const QFont &font, Qt::LayoutDirection direction)
{
    QString narrowest;
    qreal narrowestWidth = 0;
    for (const ResultCut::CutForm &form : forms) {
        const QString shortest = QString::fromStdU16String(form.text(0));
        const qreal shortestWidth = Line(shortest, font, direction).line.naturalTextWidth();
        if (narrowest.isNull() || shortestWidth < narrowestWidth) {
            narrowest = shortest;
            narrowestWidth = shortestWidth;
        }
    }
    return narrowest;
}

// The face one step smaller, false where it is as small as it goes.
bool shrink(QFont &font)
{
    if (font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    else if (font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    else
        return false;
    return true;
}

} // namespace

ResultElision::ShownText ResultElision::fittingText(const QLineEdit &box, const QStyleOptionFrame &panel,
                                                    const LocaleSymbols &symbols)
{
    const QString text = box.text();
    const int width = lineRect(box, panel).width();
    const auto fitsIn = [&box, width](const QString &shown, const QFont &font) {
        return Line(shown, font, box.layoutDirection()).fits(width);
    };
    const auto fits = [&box, &fitsIn](const QString &shown) { return fitsIn(shown, box.font()); };
    // No more characters than half-pixels fit, so that a pasted megabyte costs no more than a
    // result: a text longer than that is taken not to fit, and is no result.
    const qsizetype most = 2 * qsizetype(qMax(width, 0)) + 8;
    if (text.size() > most)
        return {cutAtEnd(text, most, fits), box.font()};
    if (fits(text))
        return {text, box.font()};

    const std::vector<ResultCut::CutForm> forms = ResultCut::cutForms(text.toStdU16String(), symbols);
    if (forms.empty())
        return {cutAtEnd(text, most, fits), box.font()};
    const QString longest = longestFittingForm(forms, fits);
    if (!longest.isNull())
        return {longest, box.font()};
    // The magnitude and the unit are never cut: where no form fits the box's face, the
    // narrowest is drawn in the largest face it fits in.
    const QString narrowest = narrowestForm(forms, box.font(), box.layoutDirection());
    QFont smaller = box.font();
    while (!fitsIn(narrowest, smaller) && shrink(smaller)) {}
    return {narrowest, smaller};
}

void ResultElision::draw(QPainter &painter, const QLineEdit &box, const QStyleOptionFrame &panel,
                         const ShownText &shown)
{
    box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &box);
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).marginsRemoved(box.textMargins());
    painter.setClipRect(contents);

    const QRect rect = lineRect(box, panel);
    Line line(shown.text, shown.font, box.layoutDirection());
    // The baseline lies at the face's ascent below the line's top, whatever faces the text uses.
    const QPointF topLeft(rect.x(), rect.y() + box.fontMetrics().ascent() - qRound(line.line.ascent()));

    QList<QTextLayout::FormatRange> selections;
    if (box.hasSelectedText() && box.selectedText() == box.text()) {
        QTextLayout::FormatRange whole;
        whole.start = 0;
        whole.length = int(shown.text.size());
        whole.format.setBackground(box.palette().brush(QPalette::Highlight));
        whole.format.setForeground(box.palette().brush(QPalette::HighlightedText));
        selections.append(whole);
    }
    painter.setPen(box.palette().text().color());
    line.layout.draw(&painter, topLeft, selections, contents);
}

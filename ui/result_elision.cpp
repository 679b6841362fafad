// The line is placed exactly where QLineEdit places its text: the contents rectangle less the
// text margins, a margin of two pixels on the left, the line centred on the taller of the face's
// and the text's heights with the baseline at the face's ascent. A text fits if it ends inside
// the contents rectangle, which clips it.
#include "result_elision.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QtMath>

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

// One line of text in the box's font and direction, laid out as the line edit lays out its own.
struct Line
{
    Line(const QString &text, const QLineEdit &box)
        : layout(text, box.font())
    {
        QTextOption option;
        option.setTextDirection(box.layoutDirection());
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

} // namespace

QString ResultElision::fittingText(const QLineEdit &box, const QStyleOptionFrame &panel)
{
    const QString text = box.text();
    const int width = lineRect(box, panel).width();
    // No more characters than half-pixels fit, so that a pasted megabyte costs no more than a
    // result: a text longer than that is taken not to fit.
    const qsizetype most = 2 * qsizetype(qMax(width, 0)) + 8;
    if (text.size() <= most && Line(text, box).fits(width))
        return text;
    // The longest start that fits with "…" after it, never less than the "…" alone: the widths
    // of the starts grow with their length, so it is searched by halves.
    const auto shown = [&text](qsizetype length) { return text.left(length) + kEllipsis; };
    qsizetype fitting = 0, tooLong = qMin(text.size(), most);
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (Line(shown(middle), box).fits(width) ? fitting : tooLong) = middle;
    }
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate())
        --fitting;
    return shown(fitting);
}

void ResultElision::draw(QPainter &painter, const QLineEdit &box, const QStyleOptionFrame &panel, const QString &shown)
{
    box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &box);
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).marginsRemoved(box.textMargins());
    painter.setClipRect(contents);

    const QRect rect = lineRect(box, panel);
    Line line(shown, box);
    // The baseline lies at the face's ascent below the line's top, whatever faces the text uses.
    const QPointF topLeft(rect.x(), rect.y() + box.fontMetrics().ascent() - qRound(line.line.ascent()));

    QList<QTextLayout::FormatRange> selections;
    if (box.hasSelectedText() && box.selectedText() == box.text()) {
        QTextLayout::FormatRange whole;
        whole.start = 0;
        whole.length = int(shown.size());
        whole.format.setBackground(box.palette().brush(QPalette::Highlight));
        whole.format.setForeground(box.palette().brush(QPalette::HighlightedText));
        selections.append(whole);
    }
    painter.setPen(box.palette().text().color());
    line.layout.draw(&painter, topLeft, selections, contents);
}

// What a result box shows of a result too wide for it, for the tests that look at it.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QString>

// Whether `shown` is `kept`, the decimal separator and the first of `digits`, "…" and `tail`
// (none of the digits: no separator either); or all of the digits without "…".
inline bool isCutOf(const QString &shown, const QString &kept, const QString &separator, const QString &digits,
                    const QString &tail)
{
    const auto withDigits = [&](qsizetype count) { return count > 0 ? kept + separator + digits.left(count) : kept; };
    if (shown == withDigits(digits.size()) + tail)
        return true;
    for (qsizetype count = 0; count < digits.size(); ++count) {
        if (shown == withDigits(count) + QChar(0x2026) + tail)
            return true;
    }
    return false;
}

// Whether the last column inside the box's two-pixel frame shows the box's face alone: what the
// box draws ends inside it.
inline bool endsInsideItsFrame(QLineEdit &box)
{
    const QImage image = box.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor face = box.palette().color(QPalette::Base);
    const int lastColumn = int((box.width() - 3) * ratio);
    for (int y = int(4 * ratio); y < int((box.height() - 4) * ratio); ++y) {
        if (QColor(image.pixel(lastColumn, y)) != face)
            return false;
    }
    return true;
}

// Start-up probe: the floor for any window with text, a QWidget of Form_def's size that paints
// one line in the toolkit's default font (the font database and one font engine come with it).
// Built a second time with a Persian line (probe_persian_text), the floor of a window that shows
// Persian, which also needs the font fallback to an Arabic-script face.
#include "first_paint.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#ifndef PROBE_LINE
#define PROBE_LINE "Design"
#endif

namespace {

class OneLine : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(PROBE_LINE));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    OneLine window;
    window.setFixedSize(893, 648);
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}

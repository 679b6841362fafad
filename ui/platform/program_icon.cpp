#include "program_icon.h"

#include "platform_window.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Qt hands the window manager every size (on X11 in _NET_WM_ICON), and it takes the one it shows.
void PlatformWindow::showProgramIcon(QWidget *window)
{
    QIcon icon;
    for (const IconImage &image : programIconImages()) {
        const QImage pixels(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    window->setWindowIcon(icon);
}

#include "program_icon.h"

#include <QImage>
#include <QPixmap>

QIcon programIcon()
{
    QIcon icon;
    for (const IconImage &image : programIconImages()) {
        const QImage pixels(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

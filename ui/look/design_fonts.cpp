// The design's faces as QFonts, from the families and sizes of design_units.h.
#include "design_fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <span>

QFont designFont(Face face, qreal points)
{
    QStringList families;
    for (const char *family : faceFamilies(face))
        families << QString::fromLatin1(family);
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(QFont::Bold);
    return font;
}

// Windows has neither Noto face, nor a face with Persian glyphs under Wine, so a build for it
// carries both; a build for Linux carries none.
void addBundledFaces()
{
    const QDir faces(QStringLiteral(":/fonts"));
    for (const QString &file : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(file));
}

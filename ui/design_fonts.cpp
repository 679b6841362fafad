// Arial Unicode MS carries Latin and Arabic script in one face; Noto Sans and Noto Sans Arabic
// share its proportions between them. MS Sans Serif, a plain UI sans that only shows the typed
// digits, takes Noto Sans too: every further face costs start-up time. (DejaVu Sans would serve
// both scripts alone, but its width wraps the captions.)
#include "design_fonts.h"

#include <QDir>
#include <QFontDatabase>

QFont designFont(Face face, qreal points)
{
    QFont font;
    if (face == Face::ArialUnicode)
        font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    else
        font.setFamilies({QStringLiteral("Noto Sans")});
    font.setPixelSize(qRound(points * 96 / 72));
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

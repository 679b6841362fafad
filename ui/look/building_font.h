// The face a window's controls are built in. A text box lays out its empty text as it is
// created, first in the application's font, then in its parent's, and only then in its own: in
// the desktop's font that costs a font match and a fallback sort for a face the window never
// shows, some 7 % of the start-up. Qt gives no way to build a box in another font first, so
// while the controls are built the application's font and the window's are the face the
// boxes take anyway; the application's font is the desktop's again as soon as they are built.
#pragma once

#include <QFont>

class QWidget;

class BuildingFont
{
public:
    // For a window with no font of its own, which it has none of again afterwards.
    BuildingFont(QWidget *window, const QFont &face);
    ~BuildingFont();

    BuildingFont(const BuildingFont &) = delete;
    BuildingFont &operator=(const BuildingFont &) = delete;

private:
    QWidget *m_window;
    const QFont m_desktopFont;
};

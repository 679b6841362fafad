// Setting the application's font tells every widget there is, which at start-up is the window
// alone, so that nothing else is laid out again.
#include "building_font.h"

#include <QApplication>
#include <QWidget>

BuildingFont::BuildingFont(QWidget *window, const QFont &face)
    : m_window(window)
    , m_desktopFont(QApplication::font())
{
    QApplication::setFont(face);
    m_window->setFont(face);
}

BuildingFont::~BuildingFont()
{
    m_window->setFont(QFont());
    QApplication::setFont(m_desktopFont);
}

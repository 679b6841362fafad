// The window as a user meets it, for the tests that drive it whole. Such a test calls
// setUpApplication() in initTestCase, as the program does at start, and showWindow() in init;
// it finds the controls by their names and picks support rows as the user does.
#pragma once

#include "application.h"
#include "main_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include <memory>

// A new window, shown and active, with numbers read and written in `numbers` (the C locale,
// unless the test is about a user's own); nullptr, after a warning, when it never became active.
inline std::unique_ptr<Form_def> showWindow(const QLocale &numbers = QLocale::c())
{
    QLocale::setDefault(numbers);
    auto window = std::make_unique<Form_def>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the window was shown but never became active");
        return nullptr;
    }
    return window;
}

template<typename T = QLineEdit>
T *formControl(const Form_def &window, const char *name)
{
    auto *widget = window.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Where a control lies in its window, in the window's pixels, whichever frame holds it.
inline QRect placeInWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint()), control->size());
}

// Scrolls List1 to the row and clicks it.
inline void pickSupportRow(Form_def &window, int row)
{
    auto *list = formControl<QListWidget>(window, "List1");
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(window.listIndex(), qint16(row));
}

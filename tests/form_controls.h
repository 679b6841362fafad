// The window's controls by name, and picking a support row as the user does, for the tests
// that drive the whole window.
#pragma once

#include "main_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

template<typename T = QLineEdit>
T *formControl(const Form_def &window, const char *name)
{
    auto *widget = window.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Scrolls List1 to the row and clicks it.
inline void pickSupportRow(Form_def &window, int row)
{
    auto *list = formControl<QListWidget>(window, "List1");
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(window.listIndex(), qint16(row));
}

// Every signal of the editing object is held while the change is made, its request for a repaint
// among them, so the box is repainted after it here.
#include "untold_selection.h"

#include <QLineEdit>
#include <QSignalBlocker>

bool changeSelectionUntold(QLineEdit &box, const std::function<void()> &change)
{
    QObject *editing = nullptr;
    for (QObject *child : box.children())
        if (child->inherits("QWidgetLineControl"))
            editing = child;
    {
        const QSignalBlocker untold(editing);
        change();
    }
    box.update();
    return editing != nullptr;
}

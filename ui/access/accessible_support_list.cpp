// Qt's own interface for a list view reports each row as focused whenever it is the view's
// current row, with the focus elsewhere too, and takes no label but a QLabel buddy; on taking the
// focus the list was heard without its row. Here a row is focused only while the list has the
// focus and the row is selected, and the list's focus is followed by its row's.
#include "accessible_support_list.h"

#include "accessible_caption.h"

#include <QListWidget>

#include <type_traits>
#include <utility>

namespace {

// One list row as an interface with no QObject behind it. It keeps the list and a row number, not
// the item, so after an insertion or removal it describes whichever item now has that number.
class AccessibleSupportRow : public QAccessibleInterface
{
public:
    AccessibleSupportRow(QListWidget *list, int row)
        : m_list(list)
        , m_row(row)
    {
    }

    bool isOf(const QListWidget *list) const { return m_list == list; }
    int row() const { return m_row; }

    // The QPointer turns null once the list is destroyed, and a list that shrank can leave the row
    // number past its end. text, rect and state test this before they touch item().
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent()->window(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return item()->text();
        if (t == QAccessible::Description)
            return item()->data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The item's rectangle is in viewport coordinates, so the viewport rather than the list
        // maps it to the screen.
        const QRect shown = m_list->visualItemRect(item());
        return QRect(m_list->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = item()->isSelected();
        state.focused = state.selected && m_list->hasFocus();
        // One row is shown at a time.
        state.offscreen = !m_list->viewport()->rect().intersects(m_list->visualItemRect(item()));
        state.invisible = !m_list->isVisible();
        return state;
    }

private:
    QListWidgetItem *item() const { return m_list->item(m_row); }

    QPointer<QListWidget> m_list;
    int m_row;
};

// The row of the first selected item, or -1 with nothing selected; the current row plays no part.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

AccessibleSupportList::AccessibleSupportList(QListWidget *list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

AccessibleSupportList::~AccessibleSupportList()
{
    // Row interfaces are registered with QAccessible and have to be deleted through their ids. A
    // zero marks a row that was never asked for.
    for (const QAccessible::Id row : std::as_const(m_rows))
        if (row)
            QAccessible::deleteAccessibleInterface(row);
}

// Sends a focus event that names the list and, as its child, the selected row. Qt resolves that
// number through child(), so both must count rows alike. Nothing is sent without a selection or
// while the focus is elsewhere.
void AccessibleSupportList::tellFocusedRow(QListWidget *list)
{
    const int row = selectedRow(list);
    if (row < 0 || !list->hasFocus())
        return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

QListWidget *AccessibleSupportList::list() const
{
    return static_cast<QListWidget *>(widget());
}

QString AccessibleSupportList::text(QAccessible::Text t) const
{
    // The selection is read at each query, so the description needs no update when it changes.
    QString told = QAccessibleWidget::text(t);
    if (t == QAccessible::Description && selectedRow(list()) < 0)
        told += QStringLiteral(", none selected");
    return told;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleSupportList::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // captionRelations takes no mask, so the test for Label has to be made here.
    if (match & QAccessible::Label)
        related += captionRelations(list());
    return related;
}

QAccessibleInterface *AccessibleSupportList::focusChild() const
{
    const int row = selectedRow(list());
    return row >= 0 && list()->hasFocus() ? child(row) : nullptr;
}

QAccessibleInterface *AccessibleSupportList::childAt(int x, int y) const
{
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(local);
    // A point outside the viewport, over a scroll bar for instance, yields no row even if a row's
    // rectangle would reach it.
    return index.isValid() && list()->viewport()->rect().contains(local) ? child(index.row()) : nullptr;
}

// Creates row interfaces on first request and reuses them by id. With m_rows empty, child(2) grows
// it to three entries and fills only the last; a second child(2) finds that id and returns the
// same interface. An index below 0 or at the row count gives null.
QAccessibleInterface *AccessibleSupportList::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (m_rows.size() <= index)
        m_rows.resize(index + 1);
    if (!m_rows[index])
        m_rows[index] = QAccessible::registerAccessibleInterface(new AccessibleSupportRow(list(), index));
    return QAccessible::accessibleInterface(m_rows[index]);
}

int AccessibleSupportList::childCount() const
{
    return list()->count();
}

int AccessibleSupportList::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast gives null for a null pointer or another kind of interface; those, and rows of a
    // different list, answer -1.
    const auto *row = dynamic_cast<const AccessibleSupportRow *>(child);
    return row && row->isOf(list()) ? row->row() : -1;
}

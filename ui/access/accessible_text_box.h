// What a screen reader is told about a text box: its whole text, the characters, words,
// sentences and lines of it at any offset, the caret and the selection, its look as one run of
// attributes, the caption that labels it, and edits made through the reader.
#pragma once

#include <QAccessibleWidget>
#include <QFont>

class QLineEdit;

class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleTextBox(QLineEdit *box);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    enum class Step { Before, At, After };

    QLineEdit *box() const;
    QString unitText(int offset, QAccessible::TextBoundaryType boundaryType, Step step, int *startOffset,
                     int *endOffset) const;
    struct Cell // where a character lies along the line, from the start of the text
    {
        int start;
        qreal left, right;
    };
    const QList<int> &unitStarts(const QString &text, QAccessible::TextBoundaryType boundaryType) const;
    void measure() const;

    // The units last asked for, kept while the text stays: a reader walks a text unit by unit.
    mutable QString m_unitsText;
    mutable QAccessible::TextBoundaryType m_unitsType = QAccessible::NoBoundary;
    mutable QList<int> m_units;

    // The characters of the box's text, measured once for each text and font, and where the
    // text starts in the box, found again when the caret or the box moves.
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable QList<Cell> m_cells; // in text order
    mutable QList<int> m_cellAt; // the cell of each offset
    mutable qreal m_textWidth = 0;
    mutable int m_caretMeasured = -1;
    mutable QRect m_boxMeasured;
    mutable QRectF m_caret;
    mutable qreal m_textOrigin = 0;
};

// A result too wide for its box: while the box is not being edited (it has no focus, or its
// whole text is selected, as when tabbed into) it is shown shortened by "…" (ResultElision),
// never in its magnitude, rather than scrolled, and the box's tooltip is then the whole text.
// Typed boxes scroll, as line edits do.
#pragma once

#include "result_elision.h"

#include <QMetaObject>

class TextBox;

class TooWideResult
{
public:
    explicit TooWideResult(TextBox *box);

    void setCuts(bool cuts);

    // The text as the box shows it: its text, or its shortened form.
    QString shownText() const;

    // Paints the box where it shows a shortened text; false where it shows its own, which the
    // line edit paints.
    bool paint() const;

    // The tooltip follows what now fits, after the box's size, face or style changed.
    void boxChanged();

private:
    bool showsFittingText() const;
    ResultElision::ShownText fittingText() const;
    void showWholeTextInToolTip();

    TextBox *m_box;
    bool m_cuts = false;
    QMetaObject::Connection m_followsText;
};

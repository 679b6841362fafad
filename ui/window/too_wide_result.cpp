#include "too_wide_result.h"

#include "text_box.h"
#include "user_locale.h"

#include <QPainter>
#include <QStyleOptionFrame>

TooWideResult::TooWideResult(TextBox *box)
    : m_box(box)
{
}

void TooWideResult::setCuts(bool cuts)
{
    if (cuts == m_cuts)
        return;
    m_cuts = cuts;
    if (cuts)
        m_followsText = QObject::connect(m_box, &QLineEdit::textChanged, m_box, [this] { showWholeTextInToolTip(); });
    else
        QObject::disconnect(m_followsText);
    showWholeTextInToolTip();
    m_box->update();
}

ResultElision::ShownText TooWideResult::fittingText() const
{
    return ResultElision::fittingText(*m_box, m_box->panel(), localeSymbols());
}

bool TooWideResult::showsFittingText() const
{
    // While the user edits the box, the caret and a partial selection need the whole line.
    const bool edited = m_box->hasFocus() && m_box->selectedText() != m_box->text();
    return m_cuts && !edited;
}

QString TooWideResult::shownText() const
{
    return showsFittingText() ? fittingText().text : m_box->text();
}

bool TooWideResult::paint() const
{
    const ResultElision::ShownText shown =
        showsFittingText() ? fittingText() : ResultElision::ShownText{m_box->text(), m_box->font()};
    if (shown.text == m_box->text())
        return false;
    QPainter painter(m_box);
    ResultElision::draw(painter, *m_box, m_box->panel(), shown);
    return true;
}

void TooWideResult::boxChanged()
{
    if (m_cuts)
        showWholeTextInToolTip();
}

void TooWideResult::showWholeTextInToolTip()
{
    m_box->setToolTip(m_cuts && fittingText().text != m_box->text() ? m_box->text() : QString());
}

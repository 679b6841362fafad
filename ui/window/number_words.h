// Words of a text box's text, where a number is one word. The toolkit ends a word at a point or
// a comma, so "1.12 cm" was three words and a half: double-click, Ctrl+Left/Right, Ctrl+Backspace
// and Ctrl+Delete and a screen reader's word reading took "1", "." and "12". Here a number (a
// sign, digits with the locale's group and decimal separators or the other decimal keys that
// the calculation reads, an exponent) is one word; every other text keeps the toolkit's words.
#pragma once

#include "locale_symbols.h"
#include "number_grammar.h"

#include <QList>
#include <QString>
#include <QTextLayout>

#include <utility>

class NumberWords
{
public:
    NumberWords(const QString &text, const LocaleSymbols &symbols);

    // Where Ctrl+Right and Ctrl+Left put the caret from `position`: at the start of the next
    // word (after the blanks that follow a word), or at the start of this or the previous one.
    int nextWordStart(int position) const;
    int previousWordStart(int position) const;

    // The selection that double-click makes of the toolkit's word [start, end): widened over
    // the numbers it touches.
    std::pair<int, int> wholeNumbers(int start, int end) const;

    // The start of every word, 0 included: the stops of Ctrl+Right from the start of the text.
    QList<int> wordStarts() const;

private:
    // The end of the number that starts at `start` and stands alone, or -1.
    qsizetype numberEnd(const NumberGrammar &grammar, qsizetype start) const;

    // The number that holds the character at `position` (or, strictly inside, the caret there),
    // or the end of the list.
    QList<std::pair<int, int>>::const_iterator numberAt(int position, bool strictlyInside) const;

    QString m_text;
    QTextLayout m_layout; // the toolkit's words
    QList<std::pair<int, int>> m_numbers;
};

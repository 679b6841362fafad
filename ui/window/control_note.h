// A short note in Persian and English, shown beside a control for a few seconds as a balloon
// is: it takes neither the focus nor the window's activation, asks for nothing, and goes by
// itself. A screen reader knows it as a tooltip, its Persian line as its name and its English
// one as its description, but is not told of it showing (Qt tells no tooltip's showing): the
// words the user must hear are told by whoever shows the note.
#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>

class ControlNote : public QLabel
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kShownFor{6000};

    // A note of the window, in the font given. It goes as soon as the window moves, hides or
    // is no longer active, since it would then stand beside nothing.
    ControlNote(QWidget *window, const QFont &font);

    // Shows the two lines right of the control, for kShownFor from now.
    void showBeside(const QWidget *control, const QString &persian, const QString &english);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QTimer m_shown;
};

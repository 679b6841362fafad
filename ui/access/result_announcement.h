// What a screen reader says after a Design: the results written, once, while the focus stays
// on the button, in the words of result_words.h. A name or description change of the focused
// button is not presented (Orca 43 through Qt 6.4 gets no text with it), so the results are
// told by an object of the notification role, which a screen reader speaks as it becomes
// showing.
#pragma once

#include "result_words.h"

#include <QWidget>

class ResultAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void announce(const Announcement &announcement);
};

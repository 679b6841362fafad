// What a screen reader says after a Design: the results written, once, while the focus stays
// on the button. The words come in Persian, as the captions beside the results, and then in
// English. A name or description change of the focused button is not presented (Orca 43 through
// Qt 6.4 gets no text with it), so the results are told by an object of the notification role,
// which a screen reader speaks as it becomes showing.
#pragma once

#include <QString>
#include <QWidget>

// The texts of the result boxes that a Design wrote; an empty one was not written.
struct DesignResults
{
    QString total;          // Text6: deflection under dead and live load
    QString live;           // Text9: deflection under live load
    QString permittedTotal; // Text7: span/240
    QString permittedLive;  // Text8: span/360
    QString practical;      // Text10: the practical limit
};

struct Announcement
{
    QString persian; // told as the name
    QString english; // told as the description
};

// The words of the announcement: all results, or where the Design wrote nothing else (no row
// selected), the request for a support condition and the practical limit. The English words have
// the numbers in ASCII digits.
Announcement resultAnnouncement(const DesignResults &results);

class ResultAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void announce(const Announcement &announcement);
};

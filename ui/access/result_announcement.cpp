// The announcer takes no room and draws nothing: it is shown, with the words of the latest
// Design, only to be heard, and hidden again before the next one.
#include "result_announcement.h"

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultAnnouncer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ResultAnnouncer::announce(const Announcement &announcement)
{
    hide();
    setAccessibleName(QString::fromStdU16String(announcement.persian));
    setAccessibleDescription(QString::fromStdU16String(announcement.english));
    show();
}

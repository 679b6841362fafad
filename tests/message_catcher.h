// Answers the next modal message box the window shows, and keeps what it said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

class MessageCatcher : public QObject
{
public:
    MessageCatcher() { QTimer::singleShot(0, this, &MessageCatcher::answer); }

    QString text;
    QStringList buttons;
    bool seen = false;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, &MessageCatcher::answer);
            return;
        }
        seen = true;
        text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->accept();
    }
};

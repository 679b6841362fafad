// Answers the next modal message box the window shows, and keeps what it said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <functional>

class MessageCatcher : public QObject
{
public:
    MessageCatcher() { QTimer::singleShot(0, this, &MessageCatcher::answer); }

    QString text;
    QStringList buttons;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    // Each line of the text as laid out in its label, with the span it takes across the
    // label's width (empty where the label does not lay its text out in a document).
    struct Line
    {
        QString text;
        qreal left, right;
    };
    QList<Line> lines;
    qreal textWidth = 0;
    bool seen = false;
    // Done with the box once it has been seen, before it is answered.
    std::function<void(QMessageBox &)> whenShown;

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
        direction = box->layoutDirection();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            if (const auto *document = label->findChild<QTextDocument *>()) {
                textWidth = label->contentsRect().width();
                for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                    if (block.text().isEmpty())
                        continue;
                    const QRectF span = block.layout()->lineAt(0).naturalTextRect();
                    lines.append({block.text(), span.left(), span.right()});
                }
            }
        }
        if (whenShown)
            whenShown(*box);
        box->accept();
    }
};

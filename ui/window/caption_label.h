// A caption of the window: an opaque strip that draws its text from the top, wrapped at
// spaces, as one left-to-right paragraph with the Persian runs shaped right to left inside.
// To a screen reader it is static text, and the label of the control beside it (its buddy).
#pragma once

#include <QPointer>
#include <QWidget>

class CaptionLabel : public QWidget
{
    Q_OBJECT

public:
    CaptionLabel(const QString &text, Qt::Alignment alignment, QWidget *parent = nullptr);

    QString text() const { return m_text; }

    QWidget *buddy() const { return m_buddy; }
    void setBuddy(QWidget *buddy) { m_buddy = buddy; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment;
    QPointer<QWidget> m_buddy;
};

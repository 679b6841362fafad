// A caption of the window: an opaque strip that draws its text from the top, wrapped at
// spaces, as one left-to-right paragraph with the Persian runs shaped right to left inside.
#pragma once

#include <QWidget>

class CaptionLabel : public QWidget
{
    Q_OBJECT

public:
    CaptionLabel(const QString &text, Qt::Alignment alignment, QWidget *parent = nullptr);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment;
};

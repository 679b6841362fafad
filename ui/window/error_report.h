// The error report: a warning with the kind of error as its heading and the sentence that says
// why, in Persian and in English. Its text can be selected with the mouse; Ctrl+C copies what is
// selected, or with nothing selected the whole report, as a Windows message box copies itself:
// the title, the text and the buttons, each between lines of dashes.
#pragma once

#include <QMessageBox>

class ErrorReport : public QMessageBox
{
public:
    ErrorReport(const QString &title, const QString &text, QWidget *parent);

    // The whole report as Ctrl+C copies it.
    QString copiedText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Form_def, the program's one window: the design inputs, the support list, the "Design"
// button, the result boxes, their captions and frames, and the beam sketch. It is the
// FormFields that the design command reads and writes.
#pragma once

#include "design_command.h"
#include "design_zoom.h"
#include "result_announcement.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FormDesign {
struct ControlSpec;
}
class ControlNote;
class TextBox;
class QListWidget;
class QPushButton;

class Form_def : public QWidget, public FormFields
{
    Q_OBJECT

public:
    explicit Form_def(QWidget *parent = nullptr);

    std::u16string inputText(InputField field) const override;
    void setOutputText(OutputField field, const std::u16string &text) override;
    std::int16_t listIndex() const override;

protected:
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    QWidget *makeControl(const FormDesign::ControlSpec &spec, QWidget *parent);
    void placeAndColour(const FormDesign::ControlSpec &spec, QWidget *control);
    void tieForScreenReaders();
    void stackControls();
    void setFocusOrder();
    void load();
    void Command1_Click();
    void reportError(const CalculationError &error);

    std::vector<QWidget *> m_controls;                                         // by their rows in the design's table
    std::array<TextBox *, std::size_t(OutputField::Text10) + 1> m_textBoxes{}; // Text1 to Text10 by number
    QListWidget *m_list = nullptr;
    QPushButton *m_designButton = nullptr;
    ResultAnnouncer *m_announcer = nullptr;
    ControlNote *m_listNote = nullptr;
    ResultTexts m_written; // by the Design running
    bool m_shownBefore = false;
    DesignZoom m_zoom;
};

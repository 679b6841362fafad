// The main window: its controls are built from the design's tables (form_design.h), and
// "Design" runs the design command with the window as its FormFields.
#include "main_window.h"

#include "accessible_names.h"
#include "beam_sketch.h"
#include "building_font.h"
#include "caption_label.h"
#include "classic_palette.h"
#include "control_note.h"
#include "design_button.h"
#include "design_fonts.h"
#include "design_qt.h"
#include "design_zoom.h"
#include "error_report.h"
#include "error_texts.h"
#include "form_design.h"
#include "group_frame.h"
#include "platform_window.h"
#include "support_conditions.h"
#include "support_list.h"
#include "text_box.h"
#include "user_locale.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

using namespace FormDesign;

Form_def::Form_def(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form_def"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    // The design is laid out left to right, whatever direction the toolkit's translation
    // gives the application (and with it the error report).
    setLayoutDirection(Qt::LeftToRight);
    // The frame is known before the window is mapped, so that the window appears at once at
    // the zoom and in the place that fit it to the screen. The window manager gives a fixed-size
    // window a frame of its own, so the size is fixed before it is asked. Where the design fits
    // with room for any frame, the controls are built while the window manager answers.
    const QSize designed = pixelRect({0, 0, kWidth, kHeight}).size();
    setFixedSize(designed);
    PlatformWindow::FrameRequest frame(this);
    const QRect available = screen()->availableGeometry();
    if (!DesignZoom::fitsWithAnyFrame(designed, available.size()))
        m_zoom = DesignZoom::toFit(designed, frame.margins(), available.size());
    setFixedSize(m_zoom.map(QRect(QPoint(), designed)).size());
    QPalette background = classicPalette();
    background.setColor(QPalette::Window, designColor(kBackground));
    setPalette(background);
    setAutoFillBackground(true);

    createControls();
    setFocusOrder();
    load();

    setGeometry(centredClientArea(size(), frame.margins(), available));
}

void Form_def::createControls()
{
    const BuildingFont buildingFont(this, designFont(Face::MsSansSerif, 12 * m_zoom.factor()));

    new BeamSketch(m_zoom, this);
    m_controls.resize(std::size(kControls));
    for (const ControlSpec &spec : kControls) {
        // Each control is a child of its frame, which comes before it in the table.
        const std::size_t frame = enclosingFrame(spec);
        QWidget *control = makeControl(spec, frame == kNoControl ? this : m_controls[frame]);
        control->setObjectName(QString::fromLatin1(spec.name));
        placeAndColour(spec, control);
        m_controls[controlIndex(spec)] = control;
    }
    tieForScreenReaders();

    m_announcer = new ResultAnnouncer(this);
    m_listNote = new ControlNote(this, designFont(Face::ArialUnicode, 8.25 * m_zoom.factor()));
    // Once a row is picked, the note asking for one has said its piece.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, m_listNote, &QWidget::hide);

    stackControls();
}

QWidget *Form_def::makeControl(const ControlSpec &spec, QWidget *parent)
{
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::Frame:
        return new GroupFrame(parent);
    case ControlKind::Label:
        return new CaptionLabel(caption, toQtAlignment(spec.alignment), parent);
    case ControlKind::TextBox: {
        auto *box = new TextBox(parent);
        // Results are never shown cut to other digits; typed values scroll as typed.
        box->setCutsTooWideText(outputField(spec).has_value());
        m_textBoxes[std::size_t(spec.textBoxNumber)] = box;
        return box;
    }
    case ControlKind::List:
        m_list = new SupportList(parent);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setUniformItemSizes(true);
        for (const SupportConditionRow &row : kSupportConditions) {
            auto *item = new QListWidgetItem(QString::fromUtf8(row.text), m_list);
            item->setData(Qt::AccessibleDescriptionRole, QString::fromUtf8(row.meaning));
        }
        m_list->setToolTip(QString::fromUtf8(kListTooltip));
        return m_list;
    case ControlKind::Button:
        m_designButton = new DesignButton(caption, parent);
        m_designButton->setToolTip(QString::fromUtf8(kDesignTooltip));
        connect(m_designButton, &QPushButton::clicked, this, &Form_def::Command1_Click);
        return m_designButton;
    }
    return nullptr;
}

// The place is the design's, zoomed, within the control's parent; a frame keeps the toolkit's
// colours and font, having no text of its own.
void Form_def::placeAndColour(const ControlSpec &spec, QWidget *control)
{
    control->setGeometry(m_zoom.map(pixelRect(spec.place)).translated(-control->parentWidget()->mapTo(this, QPoint())));
    if (spec.kind == ControlKind::Frame)
        return;
    const QColor background = designColor(backgroundOf(spec));
    const QColor text = designColor(textColourOf(spec));
    QPalette colours = control->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, text);
    control->setPalette(colours);
    control->setFont(designFont(spec.face, spec.points * m_zoom.factor()));
}

// Each control is named as a screen reader hears it, by its caption (accessible_names.h), its
// meaning coming as the description, and tied to its caption both ways, as labelled and label;
// a frame to its heading. The table's captions are caption strips (form_design.h checks it).
void Form_def::tieForScreenReaders()
{
    const auto caption = [this](const char *name) {
        return static_cast<CaptionLabel *>(m_controls[controlIndex(name)]);
    };
    for (const ControlSpec &spec : kControls) {
        QWidget *control = m_controls[controlIndex(spec)];
        if (spec.meaning)
            control->setAccessibleDescription(QString::fromUtf8(spec.meaning));
        if (const std::string name = FormDesign::accessibleName(spec); !name.empty())
            control->setAccessibleName(QString::fromStdString(name));
        if (spec.kind == ControlKind::Frame && spec.heading)
            static_cast<GroupFrame *>(control)->setHeading(caption(spec.heading));
        if (spec.labelledBy)
            caption(spec.labelledBy)->setBuddy(control);
    }
}

// Later layers lie over earlier ones; within a layer the table's order holds.
void Form_def::stackControls()
{
    for (const Layer layer : {Layer::Base, Layer::SeamLabel, Layer::Control}) {
        for (const ControlSpec &spec : kControls)
            if (spec.layer == layer)
                m_controls[controlIndex(spec)]->raise();
    }
}

void Form_def::setFocusOrder()
{
    QWidget *previous = nullptr;
    for (const char *name : kFocusOrder) {
        QWidget *next = m_controls[controlIndex(name)];
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Form_def::load()
{
    for (const InputField field : kInputFields)
        m_textBoxes[std::size_t(field)]->setText(QString::fromLatin1(defaultText(field)));
    // As if tabbed into: what the user types first replaces the default.
    TextBox *first = m_textBoxes[std::size_t(InputField::Text1)];
    first->setFocus();
    first->selectAll();
}

void Form_def::showEvent(QShowEvent *event)
{
    if (!m_shownBefore && !event->spontaneous()) {
        m_shownBefore = true;
        PlatformWindow::keepOffTaskBar(this);
        PlatformWindow::showProgramIcon(this);
    }
    QWidget::showEvent(event);
}

// Tab and Shift+Tab move the focus here; the toolkit has told a screen reader of it when this
// returns, and only then does a box tabbed into select its text.
bool Form_def::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (auto *box = qobject_cast<TextBox *>(QApplication::focusWidget()))
        box->focusTold();
    return moved;
}

std::u16string Form_def::inputText(InputField field) const
{
    return m_textBoxes[std::size_t(field)]->text().toStdU16String();
}

void Form_def::setOutputText(OutputField field, const std::u16string &text)
{
    TextBox *box = m_textBoxes[std::size_t(field)];
    box->setText(QString::fromStdU16String(text));
    box->setCursorPosition(0);
    m_written[field] = text;
}

std::int16_t Form_def::listIndex() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::int16_t(-1) : std::int16_t(selected.first().row());
}

void Form_def::Command1_Click()
{
    m_written = {};
    if (const std::optional<CalculationError> error = runDesignCommand(*this, localeSymbols())) {
        reportError(*error);
        return;
    }
    // Only the practical limit was written: the note says why, at the list, and so does the
    // announcement.
    if (listIndex() < 0)
        m_listNote->showBeside(m_list, QString::fromUtf8(kChooseSupportPersian),
                               QString::fromUtf8(kChooseSupportEnglish));
    m_announcer->announce(resultAnnouncement(m_written));
}

void Form_def::reportError(const CalculationError &error)
{
    // One text rather than text and informative text: the box then takes the width of its
    // longest line instead of wrapping the sentences to the width of the heading.
    const QString decimalMark = QString::fromStdU16String(localeSymbols().decimal);
    const QString text = QString::fromStdString(errorHeading(error.kind)) + QStringLiteral("\n\n")
                         + QString::fromStdString(errorSentence(error, decimalMark.toStdString()));
    ErrorReport report(windowTitle(), text, this);
    report.exec();
    if (!error.field)
        return;

    // Selected as Tab leaves a box, once a screen reader has been told of the focus: selected
    // first, the box was read twice, its selection before its focus.
    TextBox *failing = m_textBoxes[std::size_t(*error.field)];
    activateWindow();
    failing->takeFocusSelected();
}

// The main window: its controls are built from one table of the design (places in twips,
// colours, faces, captions), and "Design" runs the design command with the window as its
// FormFields.
#include "main_window.h"

#include "accessible_text_box.h"
#include "beam_sketch.h"
#include "caption_label.h"
#include "design_zoom.h"
#include "error_texts.h"
#include "platform_window.h"
#include "support_list.h"
#include "text_box_baseline.h"
#include "window_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <vector>


namespace {

enum class Kind { Frame, Label, TextBox, List, Button };

// Stacking: later layers lie over earlier ones; within a layer the table order holds.
enum class Layer { Base, SeamLabel, Control };

constexpr DesignColor kStandard = 0xFFFFFFFF; // the toolkit's standard for the kind of control

constexpr DesignColor kNavy = 0x00800000;
constexpr DesignColor kBlack = 0x00000000;
constexpr DesignColor kWhite = 0x00FFFFFF;
constexpr DesignColor kLightGrey = 0x00E0E0E0;
constexpr DesignColor kNearBlackRed = 0x00000017;
constexpr DesignColor kLightGreen = 0x0080FF80;
constexpr DesignColor kDarkGreen = 0x00004000;
constexpr DesignColor kRed = 0x000000FF;
constexpr DesignColor kYellow = 0x0000FFFF;
constexpr DesignColor kGreen = 0x00008000;
constexpr DesignColor kDarkNavy = 0x00400000;
constexpr DesignColor kOrange = 0x000080FF;

constexpr auto kLeft = Qt::AlignLeft;
constexpr auto kCentre = Qt::AlignHCenter;
constexpr auto kRight = Qt::AlignRight;
constexpr auto kArial = Face::ArialUnicode;
constexpr auto kSans = Face::MsSansSerif;

struct ControlSpec
{
    const char *name;
    Kind kind;
    Layer layer;
    int left, top, width, height; // twips
    DesignColor background, text;
    Face face;
    qreal points;
    Qt::Alignment alignment;
    int box;             // n of a text box Textn
    const char *caption; // UTF-8, exactly as shown
    const char *meaning; // in English, with the unit: the description a screen reader gives
    // The caption strip beside the control, whose shown text is in the control's name.
    const char *labelledBy = nullptr;
    // The heading of the control's frame, added to its name where captions repeat across frames.
    const char *heading = nullptr;
};

constexpr Layer B = Layer::Base;
constexpr Layer S = Layer::SeamLabel;
constexpr Layer C = Layer::Control;

// clang-format off
const ControlSpec kControls[] = {
    {"Image2", Kind::Frame, B, 600, 480, 7335, 3735, kStandard, kStandard, kArial, 0, kLeft, 0, nullptr, nullptr},
    {"Label1(1)", Kind::Label, B, 720, 600, 7095, 375, kRed, kWhite, kArial, 9.75, kLeft, 0, "   Please  Enter Design  Data     لطفا اطلاعات طراحي را وارد کنيد", "Please enter the design data"},
    {"Label1(0)", Kind::Label, B, 720, 1080, 6135, 495, kBlack, kWhite, kArial, 12, kLeft, 0, "                    بارمرده وارده بر تير         DL (kg/m ) =                         ", "Dead load applied to the beam, DL (kg/m)"},
    {"Text1", Kind::TextBox, C, 6840, 1080, 975, 495, kLightGrey, kNearBlackRed, kSans, 12, kLeft, 1, nullptr, "Dead load DL (kg/m)", "Label1(0)"},
    {"Label2", Kind::Label, B, 720, 1680, 6135, 495, kBlack, kWhite, kArial, 12, kLeft, 0, "                      بارزنده وارده بر تير        LL (kg/m ) =                          ", "Live load applied to the beam, LL (kg/m)"},
    {"Text2", Kind::TextBox, C, 6840, 1680, 975, 495, kLightGrey, kStandard, kSans, 12, kLeft, 2, nullptr, "Live load LL (kg/m)", "Label2"},
    {"Label3(0)", Kind::Label, B, 720, 2280, 6135, 495, kBlack, kWhite, kArial, 12, kLeft, 0, "                                   وزن تير           DL (kg/m ) =                         ", "Weight of the beam (kg/m)"},
    {"Text3", Kind::TextBox, C, 6840, 2280, 975, 495, kLightGrey, kStandard, kSans, 12, kLeft, 3, nullptr, "Beam weight (kg/m)", "Label3(0)"},
    {"Label3(1)", Kind::Label, B, 720, 2880, 6135, 495, kBlack, kWhite, kArial, 12, kLeft, 0, "             ممان اينرسي مقطع تير               I (cm4 ) =                         ", "Moment of inertia of the beam's cross-section, I (cm⁴)"},
    {"Text4", Kind::TextBox, C, 6840, 2880, 975, 495, kLightGrey, kStandard, kSans, 12, kLeft, 4, nullptr, "Moment of inertia I (cm⁴)", "Label3(1)"},
    {"Label3(2)", Kind::Label, B, 720, 3480, 6135, 495, kBlack, kWhite, kArial, 12, kLeft, 0, "                             طول دهانه تير              L (m ) =                         ", "Span length of the beam, L (m)"},
    {"Text5", Kind::TextBox, C, 6840, 3480, 975, 495, kLightGrey, kStandard, kSans, 12, kLeft, 5, nullptr, "Span L (m)", "Label3(2)"},
    {"Image1", Kind::Frame, B, 8640, 600, 3975, 1575, kStandard, kStandard, kArial, 0, kLeft, 0, nullptr, nullptr},
    {"Label17(0)", Kind::Label, B, 8760, 720, 3735, 855, kOrange, kBlack, kArial, 12, kCentre, 0, "    Compute beam Deflection  محاسبه خيز تير", "Compute beam deflection"},
    {"Label18(1)", Kind::Label, B, 8760, 1680, 3735, 255, kLightGreen, kStandard, kArial, 8.25, kRight, 0, nullptr, "Credit and version"},
    {"Image3", Kind::Frame, B, 2640, 7560, 2775, 1695, kStandard, kStandard, kArial, 0, kLeft, 0, nullptr, nullptr},
    {"Label7", Kind::Label, B, 2760, 7680, 2535, 375, kBlack, kLightGrey, kArial, 9, kLeft, 0, "  انتخاب شرايط تکيه گاهي تير", "Choice of the beam's support conditions"},
    {"List1", Kind::List, C, 2760, 8040, 2535, 375, kDarkGreen, kWhite, kArial, 12, kLeft, 0, nullptr, "Support condition", "Label7"},
    {"Command1", Kind::Button, C, 2760, 8520, 2535, 660, kLightGreen, kStandard, kArial, 20.25, kCentre, 0, "Design", "Run the program"},
    {"Image4", Kind::Frame, B, 7920, 5160, 4455, 1455, kStandard, kStandard, kArial, 0, kLeft, 0, nullptr, nullptr},
    {"Label10(0)", Kind::Label, B, 8040, 5280, 4215, 375, kGreen, kYellow, kArial, 9.75, kCentre, 0, "  خيز ايجاد شده در تير در اثر بارهاي وارده   ", "Deflection produced in the beam by the applied loads"},
    {"Label6(1)", Kind::Label, B, 8040, 5640, 2895, 375, kDarkNavy, kWhite, kArial, 11.25, kCentre, 0, "   بار مرده و زنده  ", "Dead and live load"},
    {"Text6", Kind::TextBox, C, 10920, 5640, 1335, 375, kLightGreen, kBlack, kArial, 12, kLeft, 6, nullptr, "Deflection under dead and live load (cm)", "Label6(1)", "Label10(0)"},
    {"Label6(2)", Kind::Label, B, 8040, 6120, 2895, 375, kDarkNavy, kWhite, kArial, 11.25, kCentre, 0, "بار زنده", "Live load"},
    {"Text9", Kind::TextBox, C, 10920, 6120, 1335, 420, kLightGreen, kStandard, kArial, 11.25, kLeft, 9, nullptr, "Deflection under live load (cm)", "Label6(2)", "Label10(0)"},
    {"Image5", Kind::Frame, B, 7920, 7080, 4455, 1935, kStandard, kStandard, kArial, 0, kLeft, 0, nullptr, nullptr},
    {"Label10(1)", Kind::Label, S, 8040, 7200, 4215, 375, kRed, kYellow, kArial, 11.25, kCentre, 0, "  خيز مجاز طبق آيين نامه   ", "Permitted deflection according to the building code"},
    {"Label6(0)", Kind::Label, B, 8040, 7560, 3015, 375, kBlack, kWhite, kArial, 11.25, kCentre, 0, "   بار مرده و زنده", "Dead and live load"},
    {"Text7", Kind::TextBox, C, 11040, 7560, 1215, 375, kWhite, kBlack, kArial, 12, kLeft, 7, nullptr, "Permitted deflection under dead and live load, span/240 (cm)", "Label6(0)", "Label10(1)"},
    {"Label6(3)", Kind::Label, B, 8040, 8040, 3015, 375, kBlack, kWhite, kArial, 11.25, kCentre, 0, "  بار  زنده  ", "Live load"},
    {"Text8", Kind::TextBox, C, 11040, 8040, 1215, 405, kStandard, kStandard, kArial, 11.25, kLeft, 8, nullptr, "Permitted deflection under live load, span/360 (cm)", "Label6(3)", "Label10(1)"},
    {"Label6(4)", Kind::Label, B, 8040, 8520, 3015, 375, kBlack, kWhite, kArial, 9, kRight, 0, " خيز مجاز باتوجه به مسايل اجرايي ", "Permitted deflection in view of practical construction matters"},
    {"Text10", Kind::TextBox, C, 11040, 8520, 1215, 375, kStandard, SystemColor::Desktop, kArial, 12, kLeft, 10, nullptr, "Practical deflection limit (cm)", "Label6(4)"},
};
// clang-format on

// Rows of List1; the row number is what ListIndex reports.
struct SupportRow
{
    const char *text;    // UTF-8, exactly as shown
    const char *meaning; // in English: the description a screen reader gives
};
const SupportRow kSupportRows[] = {
    {"تکيه گاه ساده", "Simple supports"},
    {"تکيه گاه گيردار", "Fixed supports"},
    {"تير کنسول", "Cantilever beam"},
};

// The focus order, by control name.
const char *const kFocusOrder[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "List1",
                                   "Command1", "Text6", "Text7", "Text9", "Text8", "Text10"};

// The defaults that Load writes into Text1 to Text5.
const char *const kDefaults[] = {"650", "200", "20", "3000", "5"};

const char kWindowTitle[] = " محاسبه خيز تير";
const char kDesignTooltip[] = "اجراء  برنامه   ";

DesignColor standardBackground(Kind kind)
{
    return kind == Kind::Button ? SystemColor::ButtonFace : SystemColor::WindowBackground;
}

DesignColor standardText(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::List ? SystemColor::WindowText : SystemColor::ButtonText;
}

} // namespace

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
    // window a frame of its own, so the size is fixed before it is asked.
    const QSize designed = twipsRect(0, 0, 13395, 9720).size();
    setFixedSize(designed);
    const QMargins frame = PlatformWindow::frameMargins(this);
    const QRect available = screen()->availableGeometry();
    m_zoom = DesignZoom::toFit(designed, frame, available.size());
    setFixedSize(m_zoom.map(QRect(QPoint(), designed)).size());
    QPalette background = classicPalette();
    background.setColor(QPalette::Window, designColor(kNavy));
    setPalette(background);
    setAutoFillBackground(true);

    createControls();
    setFocusOrder();
    load();

    setGeometry(centredClientArea(size(), frame, available));
}

void Form_def::createControls()
{
    AccessibleTextBox::install();

    // A text box lays out its empty text as it is created, first in the application's font,
    // then in its parent's, and only then in its own. In the desktop's font that costs a font
    // match and a fallback sort for a face the window never shows, so while the controls are
    // built both are the input boxes' face, which the window shows anyway.
    const QFont desktopFont = QApplication::font();
    const QFont buildingFont = designFont(Face::MsSansSerif, 12 * m_zoom.factor());
    QApplication::setFont(buildingFont);
    setFont(buildingFont);

    new BeamSketch(m_zoom, this);

    std::vector<std::pair<Layer, QWidget *>> stacking;
    for (const ControlSpec &spec : kControls) {
        QWidget *widget = nullptr;
        const QString caption = QString::fromUtf8(spec.caption);
        switch (spec.kind) {
        case Kind::Frame: {
            auto *frame = new QFrame(this);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget = frame;
            break;
        }
        case Kind::Label: {
            auto *label = new CaptionLabel(spec.caption ? caption : QStringLiteral("Beam Deflection " BEAM_DEFLECTION_VERSION),
                                           spec.alignment, this);
            // A screen reader says what the strip shows; the meaning comes as the description.
            label->setAccessibleName(label->text().simplified());
            widget = label;
            break;
        }
        case Kind::TextBox: {
            auto *box = new QLineEdit(this);
            // A box whose caret was never placed reports, on its first focus, a caret move ahead
            // of the focus; Orca takes the move for the focus and then announces nothing.
            box->setCursorPosition(0);
            keepTextOnItsBaseline(box);
            m_textBoxes[std::size_t(spec.box)] = box;
            widget = box;
            break;
        }
        case Kind::List: {
            m_list = new SupportList(this);
            m_list->setSelectionMode(QAbstractItemView::SingleSelection);
            m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_list->setUniformItemSizes(true);
            for (const SupportRow &row : kSupportRows) {
                auto *item = new QListWidgetItem(QString::fromUtf8(row.text), m_list);
                item->setData(Qt::AccessibleDescriptionRole, QString::fromUtf8(row.meaning));
            }
            m_list->setToolTip(QStringLiteral("Choose how the beam is supported: simple supports, both ends fixed, or a cantilever"));
            widget = m_list;
            break;
        }
        case Kind::Button:
            m_designButton = new QPushButton(caption, this);
            m_designButton->setAutoDefault(false);
            m_designButton->setToolTip(QString::fromUtf8(kDesignTooltip));
            connect(m_designButton, &QPushButton::clicked, this, &Form_def::Command1_Click);
            // Not a default button, so Enter in a text box runs nothing; Enter on the button
            // itself presses it, as keyboard and screen-reader users expect of any button.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                auto *press = new QShortcut(key, m_designButton, nullptr, nullptr, Qt::WidgetShortcut);
                connect(press, &QShortcut::activated, m_designButton, &QPushButton::click);
            }
            widget = m_designButton;
            break;
        }

        widget->setObjectName(QString::fromLatin1(spec.name));
        widget->setGeometry(m_zoom.map(twipsRect(spec.left, spec.top, spec.width, spec.height)));
        if (spec.meaning)
            widget->setAccessibleDescription(QString::fromUtf8(spec.meaning));
        if (spec.kind != Kind::Frame) {
            const QColor background =
                designColor(spec.background == kStandard ? standardBackground(spec.kind) : spec.background);
            const QColor text = designColor(spec.text == kStandard ? standardText(spec.kind) : spec.text);
            QPalette colours = widget->palette();
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
                colours.setColor(role, background);
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                colours.setColor(role, text);
            widget->setPalette(colours);
            widget->setFont(designFont(spec.face, spec.points * m_zoom.factor()));
        }
        stacking.emplace_back(spec.layer, widget);
    }

    // Each control is named by the shown text of its caption, and where the same caption stands
    // in two frames, by its frame's heading after it; a text box and its caption are tied both
    // ways, as label and labelled.
    const auto caption = [this](const char *name) {
        return findChild<CaptionLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    for (const ControlSpec &spec : kControls) {
        if (!spec.labelledBy)
            continue;
        auto *label = caption(spec.labelledBy);
        auto *control = findChild<QWidget *>(QString::fromLatin1(spec.name), Qt::FindDirectChildrenOnly);
        QString name = label->accessibleName();
        if (spec.heading)
            name += QStringLiteral("، ") + caption(spec.heading)->accessibleName();
        control->setAccessibleName(name);
        if (spec.kind == Kind::TextBox)
            label->setBuddy(control);
    }

    std::stable_sort(stacking.begin(), stacking.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[layer, widget] : stacking)
        widget->raise();

    setFont(QFont());
    QApplication::setFont(desktopFont);
}

void Form_def::setFocusOrder()
{
    QWidget *previous = nullptr;
    for (const char *name : kFocusOrder) {
        QWidget *next = findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Form_def::load()
{
    for (int box = 1; box <= 5; ++box)
        m_textBoxes[std::size_t(box)]->setText(QString::fromLatin1(kDefaults[box - 1]));
    // As if tabbed into: what the user types first replaces the default.
    m_textBoxes[1]->setFocus();
    m_textBoxes[1]->selectAll();
}

void Form_def::showEvent(QShowEvent *event)
{
    if (!m_shownBefore && !event->spontaneous()) {
        m_shownBefore = true;
        PlatformWindow::keepOffTaskBar(this);
    }
    QWidget::showEvent(event);
}

QString Form_def::inputText(InputField field) const
{
    return m_textBoxes[std::size_t(field)]->text();
}

void Form_def::setOutputText(OutputField field, const QString &text)
{
    QLineEdit *box = m_textBoxes[std::size_t(field)];
    box->setText(text);
    box->setCursorPosition(0);
}

qint16 Form_def::listIndex() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? qint16(-1) : qint16(selected.first().row());
}

void Form_def::Command1_Click()
{
    try {
        runDesignCommand(*this);
    } catch (const InputError &error) {
        const ErrorSentence sentence =
            error.kind() == ErrorKind::Overflow ? ErrorSentence::TooLarge : ErrorSentence::NotANumber;
        reportError(error.kind(), error.field(), errorSentence(sentence, error.field()));
    } catch (const CalculationError &error) {
        // With single-precision inputs only a moment of inertia of 0 makes the arithmetic fail.
        reportError(error.kind(), InputField::Text4, errorSentence(ErrorSentence::MustNotBeZero, InputField::Text4));
    }
}

void Form_def::reportError(ErrorKind kind, InputField box, const QString &explanation)
{
    // One text rather than text and informative text: the box then takes the width of its
    // longest line instead of wrapping the sentences to the width of the heading.
    QMessageBox message(QMessageBox::Warning, windowTitle(), errorHeading(kind) + QStringLiteral("\n\n") + explanation,
                        QMessageBox::Ok, this);
    // The classic report's button carries no icon; in a right-to-left report Fusion would also
    // set the caption against the button's edge beside it.
    message.button(QMessageBox::Ok)->setIcon(QIcon());
    message.exec();

    // Selected first, so that a screen reader, told of the focus, finds the box as Tab leaves it.
    QLineEdit *failing = m_textBoxes[std::size_t(box)];
    failing->selectAll();
    activateWindow();
    failing->setFocus(Qt::OtherFocusReason);
}

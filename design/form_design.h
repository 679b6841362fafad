// Form_def's design as data: every control with its place in twips, its colours, face, size,
// alignment, caption and meaning, the caption that labels it and the heading of its frame, the
// frame that encloses it being its group; the focus order, the defaults, the title and the
// tooltips; the client area's size and colour.
// The window is built from these tables, and so is anything else that shows the same design.
// (The support list's rows are those of the support conditions, calc/support_conditions.h.)
// Plain data, on the standard library alone.
#pragma once

#include "calculation_error.h"
#include "design_command.h"
#include "design_units.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#ifndef BEAM_DEFLECTION_VERSION
#error "BEAM_DEFLECTION_VERSION comes with the design_tables target"
#endif

namespace FormDesign {

enum class ControlKind { Frame, Label, TextBox, List, Button };

// Stacking: later layers lie over earlier ones; within a layer the table order holds.
enum class Layer { Base, SeamLabel, Control };

// The toolkit's standard colour for the kind of control: see backgroundOf and textColourOf.
constexpr DesignColor kStandardColor = 0xFFFFFFFF;

constexpr DesignColor standardBackground(ControlKind kind)
{
    return kind == ControlKind::Button ? SystemColor::ButtonFace : SystemColor::WindowBackground;
}

constexpr DesignColor standardText(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::List ? SystemColor::WindowText
                                                                     : SystemColor::ButtonText;
}

struct ControlSpec
{
    const char *name;
    ControlKind kind;
    Layer layer;
    TwipsRect place;
    DesignColor background, text;
    Face face;
    double points;
    Alignment alignment;
    int textBoxNumber;   // n of the text box Textn, its field's number in the calculation; else 0
    const char *caption; // UTF-8, exactly as shown; nullptr where the control shows none
    const char *meaning; // in English, with the unit: the description a screen reader gives
    // The caption strip beside the control, whose shown text is in the control's name.
    const char *labelledBy = nullptr;
    // The heading of the control's frame, added to its name where captions repeat across frames;
    // for a frame, its own heading, which names it.
    const char *heading = nullptr;
};

// A control's colours, the toolkit's standard ones for its kind where the design names none.
constexpr DesignColor backgroundOf(const ControlSpec &spec)
{
    return spec.background == kStandardColor ? standardBackground(spec.kind) : spec.background;
}

constexpr DesignColor textColourOf(const ControlSpec &spec)
{
    return spec.text == kStandardColor ? standardText(spec.kind) : spec.text;
}

// The credit strip's caption: the program's name and version.
inline constexpr char kVersionCaption[] = "Beam Deflection " BEAM_DEFLECTION_VERSION;

// The design's client area, in twips, and its colour.
constexpr int kWidth = 13395;
constexpr int kHeight = 9720;
constexpr DesignColor kBackground = kNavy;

constexpr auto kLeft = Alignment::Left;
constexpr auto kCentre = Alignment::Centre;
constexpr auto kRight = Alignment::Right;

// clang-format off
inline constexpr ControlSpec kControls[] = {
    {"Image2", ControlKind::Frame, Layer::Base, {600, 480, 7335, 3735}, kStandardColor, kStandardColor, Face::ArialUnicode, 0, kLeft, 0, nullptr, nullptr},
    {"Label1(1)", ControlKind::Label, Layer::Base, {720, 600, 7095, 375}, kRed, kWhite, Face::ArialUnicode, 9.75, kLeft, 0, "   Please  Enter Design  Data     لطفا اطلاعات طراحي را وارد کنيد", "Please enter the design data"},
    {"Label1(0)", ControlKind::Label, Layer::Base, {720, 1080, 6135, 495}, kBlack, kWhite, Face::ArialUnicode, 12, kLeft, 0, "                    بارمرده وارده بر تير         DL (kg/m ) =                         ", "Dead load applied to the beam, DL (kg/m)"},
    {"Text1", ControlKind::TextBox, Layer::Control, {6840, 1080, 975, 495}, kPaleGrey, kNearBlackRed, Face::MsSansSerif, 12, kLeft, 1, nullptr, "Dead load DL (kg/m)", "Label1(0)"},
    {"Label2", ControlKind::Label, Layer::Base, {720, 1680, 6135, 495}, kBlack, kWhite, Face::ArialUnicode, 12, kLeft, 0, "                      بارزنده وارده بر تير        LL (kg/m ) =                          ", "Live load applied to the beam, LL (kg/m)"},
    {"Text2", ControlKind::TextBox, Layer::Control, {6840, 1680, 975, 495}, kPaleGrey, kStandardColor, Face::MsSansSerif, 12, kLeft, 2, nullptr, "Live load LL (kg/m)", "Label2"},
    {"Label3(0)", ControlKind::Label, Layer::Base, {720, 2280, 6135, 495}, kBlack, kWhite, Face::ArialUnicode, 12, kLeft, 0, "                                   وزن تير           DL (kg/m ) =                         ", "Weight of the beam (kg/m)"},
    {"Text3", ControlKind::TextBox, Layer::Control, {6840, 2280, 975, 495}, kPaleGrey, kStandardColor, Face::MsSansSerif, 12, kLeft, 3, nullptr, "Beam weight (kg/m)", "Label3(0)"},
    {"Label3(1)", ControlKind::Label, Layer::Base, {720, 2880, 6135, 495}, kBlack, kWhite, Face::ArialUnicode, 12, kLeft, 0, "             ممان اينرسي مقطع تير               I (cm4 ) =                         ", "Moment of inertia of the beam's cross-section, I (cm⁴)"},
    {"Text4", ControlKind::TextBox, Layer::Control, {6840, 2880, 975, 495}, kPaleGrey, kStandardColor, Face::MsSansSerif, 12, kLeft, 4, nullptr, "Moment of inertia I (cm⁴)", "Label3(1)"},
    {"Label3(2)", ControlKind::Label, Layer::Base, {720, 3480, 6135, 495}, kBlack, kWhite, Face::ArialUnicode, 12, kLeft, 0, "                             طول دهانه تير              L (m ) =                         ", "Span length of the beam, L (m)"},
    {"Text5", ControlKind::TextBox, Layer::Control, {6840, 3480, 975, 495}, kPaleGrey, kStandardColor, Face::MsSansSerif, 12, kLeft, 5, nullptr, "Span L (m)", "Label3(2)"},
    {"Image1", ControlKind::Frame, Layer::Base, {8640, 600, 3975, 1575}, kStandardColor, kStandardColor, Face::ArialUnicode, 0, kLeft, 0, nullptr, nullptr},
    {"Label17(0)", ControlKind::Label, Layer::Base, {8760, 720, 3735, 855}, kOrange, kBlack, Face::ArialUnicode, 12, kCentre, 0, "    Compute beam Deflection  محاسبه خيز تير", "Compute beam deflection"},
    {"Label18(1)", ControlKind::Label, Layer::Base, {8760, 1680, 3735, 255}, kLightGreen, kStandardColor, Face::ArialUnicode, 8.25, kRight, 0, kVersionCaption, "Credit and version"},
    {"Image3", ControlKind::Frame, Layer::Base, {2640, 7560, 2775, 1695}, kStandardColor, kStandardColor, Face::ArialUnicode, 0, kLeft, 0, nullptr, nullptr},
    {"Label7", ControlKind::Label, Layer::Base, {2760, 7680, 2535, 375}, kBlack, kPaleGrey, Face::ArialUnicode, 9, kLeft, 0, "  انتخاب شرايط تکيه گاهي تير", "Choice of the beam's support conditions"},
    {"List1", ControlKind::List, Layer::Control, {2760, 8040, 2535, 375}, kDarkGreen, kWhite, Face::ArialUnicode, 12, kLeft, 0, nullptr, "Support condition", "Label7"},
    {"Command1", ControlKind::Button, Layer::Control, {2760, 8520, 2535, 660}, kLightGreen, kStandardColor, Face::ArialUnicode, 20.25, kCentre, 0, "Design", "Run the program"},
    {"Image4", ControlKind::Frame, Layer::Base, {7920, 5160, 4455, 1455}, kStandardColor, kStandardColor, Face::ArialUnicode, 0, kLeft, 0, nullptr, nullptr, nullptr, "Label10(0)"},
    {"Label10(0)", ControlKind::Label, Layer::Base, {8040, 5280, 4215, 375}, kGreen, kYellow, Face::ArialUnicode, 9.75, kCentre, 0, "  خيز ايجاد شده در تير در اثر بارهاي وارده   ", "Deflection produced in the beam by the applied loads"},
    {"Label6(1)", ControlKind::Label, Layer::Base, {8040, 5640, 2895, 375}, kDarkNavy, kWhite, Face::ArialUnicode, 11.25, kCentre, 0, "   بار مرده و زنده  ", "Dead and live load"},
    {"Text6", ControlKind::TextBox, Layer::Control, {10920, 5640, 1335, 375}, kLightGreen, kBlack, Face::ArialUnicode, 12, kLeft, 6, nullptr, "Deflection under dead and live load (cm)", "Label6(1)", "Label10(0)"},
    {"Label6(2)", ControlKind::Label, Layer::Base, {8040, 6120, 2895, 375}, kDarkNavy, kWhite, Face::ArialUnicode, 11.25, kCentre, 0, "بار زنده", "Live load"},
    {"Text9", ControlKind::TextBox, Layer::Control, {10920, 6120, 1335, 420}, kLightGreen, kStandardColor, Face::ArialUnicode, 11.25, kLeft, 9, nullptr, "Deflection under live load (cm)", "Label6(2)", "Label10(0)"},
    {"Image5", ControlKind::Frame, Layer::Base, {7920, 7080, 4455, 1935}, kStandardColor, kStandardColor, Face::ArialUnicode, 0, kLeft, 0, nullptr, nullptr, nullptr, "Label10(1)"},
    {"Label10(1)", ControlKind::Label, Layer::SeamLabel, {8040, 7200, 4215, 375}, kRed, kYellow, Face::ArialUnicode, 11.25, kCentre, 0, "  خيز مجاز طبق آيين نامه   ", "Permitted deflection according to the building code"},
    {"Label6(0)", ControlKind::Label, Layer::Base, {8040, 7560, 3015, 375}, kBlack, kWhite, Face::ArialUnicode, 11.25, kCentre, 0, "   بار مرده و زنده", "Dead and live load"},
    {"Text7", ControlKind::TextBox, Layer::Control, {11040, 7560, 1215, 375}, kWhite, kBlack, Face::ArialUnicode, 12, kLeft, 7, nullptr, "Permitted deflection under dead and live load, span/240 (cm)", "Label6(0)", "Label10(1)"},
    {"Label6(3)", ControlKind::Label, Layer::Base, {8040, 8040, 3015, 375}, kBlack, kWhite, Face::ArialUnicode, 11.25, kCentre, 0, "  بار  زنده  ", "Live load"},
    {"Text8", ControlKind::TextBox, Layer::Control, {11040, 8040, 1215, 405}, kStandardColor, kStandardColor, Face::ArialUnicode, 11.25, kLeft, 8, nullptr, "Permitted deflection under live load, span/360 (cm)", "Label6(3)", "Label10(1)"},
    {"Label6(4)", ControlKind::Label, Layer::Base, {8040, 8520, 3015, 375}, kBlack, kWhite, Face::ArialUnicode, 9, kRight, 0, " خيز مجاز باتوجه به مسايل اجرايي ", "Permitted deflection in view of practical construction matters"},
    {"Text10", ControlKind::TextBox, Layer::Control, {11040, 8520, 1215, 375}, kStandardColor, SystemColor::Desktop, Face::ArialUnicode, 12, kLeft, 10, nullptr, "Practical deflection limit (cm)", "Label6(4)"},
};
// clang-format on

// The field of the calculation that a text box holds: a design value or a result.
constexpr std::optional<InputField> inputField(const ControlSpec &spec)
{
    const int first = int(InputField::Text1);
    if (spec.kind != ControlKind::TextBox || spec.textBoxNumber < first
        || spec.textBoxNumber >= first + kInputFieldCount)
        return std::nullopt;
    return InputField(spec.textBoxNumber);
}

constexpr std::optional<OutputField> outputField(const ControlSpec &spec)
{
    const int first = int(OutputField::Text6);
    if (spec.kind != ControlKind::TextBox || spec.textBoxNumber < first
        || spec.textBoxNumber >= first + kOutputFieldCount)
        return std::nullopt;
    return OutputField(spec.textBoxNumber);
}

// A control's place in kControls, by which whatever is built from the table finds it again.
inline constexpr std::size_t kNoControl = std::size(kControls);

constexpr std::size_t controlIndex(std::string_view name)
{
    for (std::size_t index = 0; index < std::size(kControls); ++index)
        if (name == kControls[index].name)
            return index;
    return kNoControl;
}

constexpr std::size_t controlIndex(const ControlSpec &control)
{
    return std::size_t(&control - kControls);
}

// The frame that encloses a control, the group the control belongs to; kNoControl for a frame.
constexpr std::size_t enclosingFrame(const ControlSpec &control)
{
    if (control.kind == ControlKind::Frame)
        return kNoControl;
    for (const ControlSpec &frame : kControls)
        if (frame.kind == ControlKind::Frame && frame.place.contains(control.place))
            return controlIndex(frame);
    return kNoControl;
}

// The rows of List1 are those of the support conditions, kSupportConditions (calc/).

// The focus order, by control name.
// clang-format off
inline constexpr const char *kFocusOrder[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "List1",
                                              "Command1", "Text6", "Text7", "Text9", "Text8", "Text10"};
// clang-format on

namespace form_design_detail {
constexpr bool isCaptionStrip(const char *name)
{
    const std::size_t index = controlIndex(name);
    return index != kNoControl && kControls[index].kind == ControlKind::Label && kControls[index].caption;
}

constexpr bool captionsAreCaptionStrips()
{
    for (const ControlSpec &control : kControls) {
        if ((control.labelledBy && !isCaptionStrip(control.labelledBy))
            || (control.heading && !isCaptionStrip(control.heading)))
            return false;
    }
    return true;
}

constexpr bool isFocusable(const ControlSpec &control)
{
    return control.kind == ControlKind::TextBox || control.kind == ControlKind::List
           || control.kind == ControlKind::Button;
}

constexpr bool focusOrderHoldsEachControlOnce()
{
    if (std::count_if(std::begin(kControls), std::end(kControls), isFocusable) != std::ssize(kFocusOrder))
        return false;
    for (std::size_t at = 0; at < std::size(kFocusOrder); ++at) {
        const std::size_t index = controlIndex(kFocusOrder[at]);
        if (index == kNoControl || !isFocusable(kControls[index]))
            return false;
        for (std::size_t earlier = 0; earlier < at; ++earlier)
            if (controlIndex(kFocusOrder[earlier]) == controlIndex(kFocusOrder[at]))
                return false;
    }
    return true;
}

constexpr bool framesComeBeforeTheirControls()
{
    for (const ControlSpec &control : kControls) {
        const std::size_t frame = enclosingFrame(control);
        if (frame != kNoControl && frame > controlIndex(control))
            return false;
    }
    return true;
}

// Each text box holds one field of the calculation, and each field has its box.
constexpr bool textBoxesHoldTheFields()
{
    int inputs = 0, outputs = 0;
    for (const ControlSpec &control : kControls) {
        if (control.kind != ControlKind::TextBox)
            continue;
        if (!inputField(control) && !outputField(control))
            return false;
        for (const ControlSpec &other : kControls)
            if (&other != &control && other.kind == ControlKind::TextBox
                && other.textBoxNumber == control.textBoxNumber)
                return false;
        inputs += inputField(control).has_value();
        outputs += outputField(control).has_value();
    }
    return inputs == kInputFieldCount && outputs == kOutputFieldCount;
}

constexpr bool namesAreUnique()
{
    for (const ControlSpec &control : kControls)
        if (controlIndex(control.name) != controlIndex(control))
            return false;
    return true;
}
} // namespace form_design_detail

// What the window and the page look controls up by is checked here, as the tables are compiled.
static_assert(form_design_detail::namesAreUnique(), "each control has a name of its own");
static_assert(form_design_detail::textBoxesHoldTheFields(),
              "each text box holds one of the calculation's fields, each field in one box");
static_assert(form_design_detail::captionsAreCaptionStrips(),
              "every labelledBy and heading is the name of a caption strip of the table");
static_assert(form_design_detail::framesComeBeforeTheirControls(),
              "a frame comes before the controls it encloses, so that it is there to hold them");
static_assert(form_design_detail::focusOrderHoldsEachControlOnce(),
              "the focus order names each text box, list and button of the table once");

// The defaults that Load writes into Text1 to Text5.
inline constexpr const char *kDefaults[] = {"650", "200", "20", "3000", "5"};
static_assert(std::size(kDefaults) == kInputFieldCount);

constexpr const char *defaultText(InputField field)
{
    return kDefaults[std::size_t(int(field) - int(InputField::Text1))];
}

inline constexpr char kWindowTitle[] = " محاسبه خيز تير";
inline constexpr char kDesignTooltip[] = "اجراء  برنامه   ";
inline constexpr char kListTooltip[] =
    "Choose how the beam is supported: simple supports, both ends fixed, or a cantilever";

// Told at the list, on screen and to a screen reader, when "Design" is pressed before a support
// condition is picked: then only the practical limit is written.
inline constexpr char kChooseSupportPersian[] = "شرایط تکیه‌گاهی را انتخاب کنید";
inline constexpr char kChooseSupportEnglish[] = "Choose a support condition";

} // namespace FormDesign

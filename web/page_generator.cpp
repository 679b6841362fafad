// Writes the web page of the window from the window's own tables: index.html (the controls in
// reading order, the sketch as inline SVG, the error report, and inline the styles, the design's
// places, colours and faces at 893 CSS px and wider, one column below, a calculation sheet in
// print, and the page's script), its web-app manifest, and the characters the page shows, from
// which the fonts are subset. Text is measured with the toolkit, as the window lays it out, so
// the sketch's labels sit on the window's baselines.
#include "accessible_names.h"
#include "classic_palette.h"
#include "design_fonts.h"
#include "design_qt.h"
#include "error_texts.h"
#include "form_design.h"
#include "number_characters.h"
#include "result_words.h"
#include "sketch_design.h"
#include "support_conditions.h"
#include "unicode_text.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace FormDesign;
using namespace SketchDesign;

namespace {

// The page's own structure, which the window has no need of: the frames in the order the
// one-column layout reads them, the captions that are headings, and where the sketch goes.
const char *const kReadingOrder[] = {"Image1", "Image2", "Image3", "Image4", "Image5", "BeamSketch"};
struct HeadingRole
{
    const char *name;
    const char *element;
};
const HeadingRole kHeadings[] = {{"Label17(0)", "h1"}, {"Label10(0)", "h2"}, {"Label10(1)", "h2"}};

// No request leaves the page's own folder, and nothing runs but the page's own inline scripts
// (by their hashes, as are its styles), the module and the service worker.
const char kDefaultPolicy[] = "default-src 'self'";
const char kScriptPolicy[] = "script-src 'wasm-unsafe-eval'";
const char kStylePolicy[] = "style-src";
const char kOtherPolicies[] = "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
                              "worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// What the page needs where it cannot compute, in Persian and in English: JavaScript turned
// off, or the calculation's module not loaded.
struct Requirement
{
    const char *id;
    const char *persian;
    const char *english;
};
// clang-format off
const Requirement kNoScript = {
    "NoScript",
    "این صفحه برای محاسبه به جاوااسکریپت نیاز دارد: جاوااسکریپت را برای این صفحه روشن کنید و صفحه را دوباره باز کنید.",
    "This page needs JavaScript to compute: turn JavaScript on for this page, then reload it."};
const Requirement kNoModule = {
    "ModuleFailure",
    "بخش محاسبه (WebAssembly) بارگیری نشد و دکمه %1 محاسبه نمی‌کند. اتصال را بررسی کنید و صفحه را دوباره باز کنید.",
    "The calculation (WebAssembly) could not be loaded, so %1 cannot compute. Check the connection, then reload the page."};
// clang-format on

// The program's name, for the web-app manifest: the credit strip's caption without its version.
std::string programName()
{
    const std::string_view credit = kVersionCaption;
    return std::string(credit.substr(0, credit.rfind(' ')));
}

// The error report's button, as the toolkit's Persian translation names it.
const char kPersianOk[] = "تأیید";

// The narrow layout's measures, in CSS px: a finger-sized target and a text no smaller.
constexpr int kTouchTarget = 44;
constexpr int kSmallestText = 12;
constexpr int kNarrowestDesignViewport = twipsToPixels(kWidth);

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '<')
            out += "\\u003c";
        else
            out += c;
    }
    return out + "\"";
}

std::string escape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// "Label6(1)" -> "Label6-1", a name CSS takes without escapes.
std::string idOf(std::string_view name)
{
    std::string id;
    for (char c : name) {
        if (c == '(')
            id += '-';
        else if (c != ')')
            id += c;
    }
    return id;
}

std::string px(double value)
{
    std::ostringstream out;
    out << value << "px";
    return out.str();
}

std::string cssColor(DesignColor value)
{
    return utf8(designColor(value).name());
}

std::string cssColor(const QColor &colour)
{
    return utf8(colour.name());
}

bool isArabicScript(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// A caption as HTML: its runs of Persian words (with the spaces between them) marked as
// Persian and right to left inside the left-to-right caption, everything else as it stands.
std::string captionHtml(const QString &text)
{
    const std::u32string chars = text.toStdU32String();
    std::string html;
    std::size_t i = 0;
    while (i < chars.size()) {
        if (!isArabicScript(chars[i])) {
            html += escape(utf8(QString::fromStdU32String(chars.substr(i, 1))));
            ++i;
            continue;
        }
        std::size_t end = i;
        for (std::size_t j = i; j < chars.size(); ++j) {
            if (isArabicScript(chars[j]))
                end = j + 1;
            else if (chars[j] != U' ' && chars[j] != U'\u200C')
                break;
        }
        html += "<span lang=\"fa\" dir=\"rtl\">" + escape(utf8(QString::fromStdU32String(chars.substr(i, end - i))))
                + "</span>";
        i = end;
    }
    return html;
}

struct Rect
{
    int left, top, width, height; // CSS px
    bool contains(const Rect &inner) const
    {
        return inner.left >= left && inner.top >= top && inner.left + inner.width <= left + width
               && inner.top + inner.height <= top + height;
    }
};

Rect rectOf(const ControlSpec &spec)
{
    const PixelRect place = toPixels(spec.place);
    return {place.left, place.top, place.width, place.height};
}

const ControlSpec *control(std::string_view name)
{
    for (const ControlSpec &spec : kControls)
        if (name == spec.name)
            return &spec;
    return nullptr;
}

const ControlSpec &frameOf(const ControlSpec &spec)
{
    for (const ControlSpec &frame : kControls)
        if (frame.kind == ControlKind::Frame && rectOf(frame).contains(rectOf(spec)))
            return frame;
    std::cerr << "No frame holds " << spec.name << '\n';
    std::exit(1);
}

const char *headingElement(std::string_view name)
{
    for (const HeadingRole &heading : kHeadings)
        if (name == heading.name)
            return heading.element;
    return nullptr;
}

int tabIndex(std::string_view name)
{
    int index = 1;
    for (const char *focusable : kFocusOrder) {
        if (name == focusable)
            return index;
        ++index;
    }
    return 0;
}

std::string fontFamilies(Face face)
{
    std::string families;
    for (const char *family : faceFamilies(face))
        families += (families.empty() ? "\"" : ", \"") + std::string(family) + "\"";
    return families + ", sans-serif";
}

class PageWriter
{
public:
    std::string html(const std::string &scriptTexts, const std::string &style, const std::string &script);
    std::string css();
    std::string manifest();
    void see(const QString &text);
    std::set<char32_t> characters;

private:
    void writeControl(std::ostream &out, const ControlSpec &spec, const ControlSpec &frame);
    void writeFrame(std::ostream &out, const ControlSpec &frame);
    void writeSketch(std::ostream &out);
    void writeErrorReport(std::ostream &out);
    void writeRequirement(std::ostream &out, const Requirement &requirement, const char *attributes);
    std::string placeRule(const ControlSpec &spec, const Rect &origin);
    std::ostringstream m_descriptions;
};

void PageWriter::see(const QString &text)
{
    for (char32_t c : text.toStdU32String())
        characters.insert(c);
}

void PageWriter::writeControl(std::ostream &out, const ControlSpec &spec, const ControlSpec &frame)
{
    (void)frame;
    const std::string id = idOf(spec.name);
    const std::string description = spec.meaning ? " aria-describedby=\"" + id + "-meaning\"" : std::string();
    if (spec.meaning) {
        m_descriptions << "<span id=\"" << id << "-meaning\">" << escape(spec.meaning) << "</span>\n";
    }
    const std::string tab = " tabindex=\"" + std::to_string(tabIndex(spec.name)) + "\"";
    switch (spec.kind) {
    case ControlKind::Frame:
        break;
    case ControlKind::Label: {
        const char *element = headingElement(spec.name);
        if (!element)
            element = "div";
        see(fromUtf8(spec.caption));
        out << "<" << element << " id=\"" << id << "\" class=\"caption\">" << captionHtml(fromUtf8(spec.caption))
            << "</" << element << ">\n";
        break;
    }
    case ControlKind::TextBox: {
        const std::optional<InputField> input = inputField(spec);
        const std::string value = input ? std::string(" value=\"") + defaultText(*input) + "\"" : std::string();
        // As long a text as the toolkit's boxes hold.
        out << "<input id=\"" << id << "\" class=\"box\" type=\"text\" dir=\"ltr\" maxlength=\"32767\"" << tab << value
            << " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" aria-label=\""
            << escape(accessibleName(spec)) << "\"" << description << ">\n";
        break;
    }
    case ControlKind::List: {
        out << "<div id=\"" << id << "\" class=\"list\" role=\"listbox\"" << tab << " aria-label=\""
            << escape(accessibleName(spec)) << "\"" << description << " title=\"" << escape(kListTooltip)
            << "\" aria-activedescendant=\"" << id << "-row0\">\n<div class=\"rows\">\n";
        int row = 0;
        for (const SupportConditionRow &supportRow : kSupportConditions) {
            const std::string rowId = id + "-row" + std::to_string(row);
            see(fromUtf8(supportRow.text));
            out << "<div id=\"" << rowId << "\" class=\"row-text\" role=\"option\" aria-selected=\"false\" lang=\"fa\" dir=\"rtl\""
                << " aria-describedby=\"" << rowId << "-meaning\">" << escape(supportRow.text) << "</div>\n";
            m_descriptions << "<span id=\"" << rowId << "-meaning\">" << escape(supportRow.meaning) << "</span>\n";
            ++row;
        }
        out << "</div>\n<div class=\"arrows\" aria-hidden=\"true\"><div class=\"arrow up\"></div>"
               "<div class=\"arrow down\"></div></div>\n</div>\n";
        break;
    }
    case ControlKind::Button:
        see(fromUtf8(spec.caption));
        see(fromUtf8(kDesignTooltip));
        out << "<button id=\"" << id << "\" type=\"button\"" << tab << " title=\"" << escape(kDesignTooltip) << "\""
            << description << ">" << escape(spec.caption) << "</button>\n";
        break;
    }
}

void PageWriter::writeFrame(std::ostream &out, const ControlSpec &frame)
{
    out << "<section id=\"" << idOf(frame.name) << "\" class=\"frame\">\n";
    std::set<std::string_view> captionsInRows;
    for (const ControlSpec &spec : kControls)
        if (spec.labelledBy)
            captionsInRows.insert(spec.labelledBy);
    for (const ControlSpec &spec : kControls) {
        if (spec.kind == ControlKind::Frame || &frameOf(spec) != &frame || captionsInRows.count(spec.name))
            continue;
        if (spec.labelledBy) {
            out << "<div class=\"pair\">\n";
            writeControl(out, *control(spec.labelledBy), frame);
            writeControl(out, spec, frame);
            out << "</div>\n";
        } else {
            writeControl(out, spec, frame);
        }
    }
    out << "</section>\n";
}

void PageWriter::writeSketch(std::ostream &out)
{
    const PixelRect bounds = sketchBounds();
    out << "<svg id=\"BeamSketch\" role=\"img\" aria-label=\"" << escape(kAccessibleName) << "\" width=\""
        << bounds.width << "\" height=\"" << bounds.height << "\" viewBox=\"" << bounds.left << ' ' << bounds.top
        << ' ' << bounds.width << ' ' << bounds.height << "\">\n";
    const QFont font = designFont(kFace, kPoints);
    // Drawn from the bottom of the stack up, so that an earlier element lies over a later one.
    for (auto element = std::rbegin(kElements); element != std::rend(kElements); ++element) {
        const std::string colour = cssColor(element->colour);
        // A box's place and size in pixels.
        const PixelRect box = toPixels(element->box);
        const double a = box.left, b = box.top, c = box.width, d = box.height;
        switch (element->kind) {
        case SketchElementKind::Line:
        {
            const PixelPoint start = toPixels(element->start), end = toPixels(element->end);
            const double x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
            // A level or upright stroke through the pixels' centres covers the pixels right of
            // and below the design's points, as the window's aliased strokes do. The toolkit
            // steps a slanted stroke from the pixels' corners, except a steep one falling to
            // the left, which keeps to the pixels right of the corners, as through the centres.
            const bool steepToTheLeft = (x2 - x1) * (y2 - y1) < 0 && std::abs(x2 - x1) <= std::abs(y2 - y1);
            const double shift = x1 == x2 || y1 == y2 || steepToTheLeft ? 0.5 : 0;
            out << "<line x1=\"" << x1 + shift << "\" y1=\"" << y1 + shift << "\" x2=\"" << x2 + shift << "\" y2=\""
                << y2 + shift << "\" stroke=\"" << colour << "\"/>\n";
            break;
        }
        case SketchElementKind::Circle: {
            const double diameter = std::min(c, d);
            const double cx = a + std::floor((c - diameter) / 2) + diameter / 2;
            const double cy = b + std::floor((d - diameter) / 2) + diameter / 2;
            out << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << (diameter - 1) / 2 << "\" stroke=\""
                << colour << "\" fill=\"none\"/>\n";
            break;
        }
        case SketchElementKind::Panel:
            out << "<rect class=\"panel\" x=\"" << a + 0.5 << "\" y=\"" << b + 0.5 << "\" width=\"" << c - 1
                << "\" height=\"" << d - 1 << "\" rx=\"" << kPanelCornerRadius << "\" stroke=\"" << colour
                << "\" fill=\"" << cssColor(element->fill) << "\"/>\n";
            break;
        case SketchElementKind::Label: {
            const QString text = fromUtf8(element->text);
            see(text);
            QTextLayout layout(text, font);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const double baseline = b + line.ascent();
            const bool right = element->alignment == Alignment::Right;
            const bool centre = element->alignment == Alignment::Centre;
            const double x = right ? a + c : centre ? a + c / 2 : a;
            const char *anchor = right ? "end" : centre ? "middle" : "start";
            const bool persian = std::any_of(text.begin(), text.end(), [](QChar ch) { return isArabicScript(ch.unicode()); });
            out << "<text x=\"" << x << "\" y=\"" << baseline << "\" text-anchor=\"" << anchor << "\" fill=\""
                << colour << "\" xml:space=\"preserve\"" << (persian ? " lang=\"fa\"" : "") << ">" << escape(element->text)
                << "</text>\n";
            break;
        }
        }
    }
    out << "</svg>\n";
}

void PageWriter::writeErrorReport(std::ostream &out)
{
    see(fromUtf8(kWindowTitle));
    out << "<dialog id=\"ErrorReport\" role=\"alertdialog\" aria-labelledby=\"ErrorReport-heading\""
           " aria-describedby=\"ErrorReport-sentence\">\n"
           "<div class=\"title\" lang=\"fa\" dir=\"rtl\">" << escape(kWindowTitle) << "</div>\n"
           // Each line takes the direction of its own script, as in the window's report.
           "<p id=\"ErrorReport-heading\" dir=\"auto\"></p>\n"
           "<p id=\"ErrorReport-sentence\"><span lang=\"fa\" dir=\"rtl\"></span><br>"
           "<span lang=\"en\" dir=\"ltr\"></span></p>\n"
           "<button type=\"button\" id=\"ErrorReport-ok\">OK</button>\n"
           "</dialog>\n";
}

// A message of what the page needs, in Persian and then in English; "%1" is the button's caption.
void PageWriter::writeRequirement(std::ostream &out, const Requirement &requirement, const char *attributes)
{
    const QString button = fromUtf8(control("Command1")->caption);
    const QString persian = fromUtf8(requirement.persian).replace(QStringLiteral("%1"), button);
    see(persian);
    out << "<div id=\"" << requirement.id << "\" class=\"requirement\"" << attributes << ">"
        << "<p lang=\"fa\" dir=\"rtl\">" << escape(utf8(persian)) << "</p><p lang=\"en\">"
        << escape(utf8(fromUtf8(requirement.english).replace(QStringLiteral("%1"), button))) << "</p></div>\n";
}

// The source of a hash in a Content-Security-Policy, which lets exactly this inline text run.
std::string policyHash(const std::string &text)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256);
    return "'sha256-" + digest.toBase64().toStdString() + "'";
}

// What JavaScript turned off leaves: the message, in place of the controls that would do nothing.
const char kNoScriptStyle[] = "#Form_def,#Announcement{display:none}";

// Presses of Design made while the page is still arriving, before its script has run, are
// counted, for the script to answer.
const char kEarlyPressScript[] = "window.earlyPresses=0;window.countEarlyPress=(event)=>{"
                                 "if(event.target.id==='Command1')++window.earlyPresses};"
                                 "addEventListener('click',countEarlyPress,true)";

std::string PageWriter::html(const std::string &scriptTexts, const std::string &style, const std::string &script)
{
    std::ostringstream body;
    for (const char *name : kReadingOrder) {
        if (std::string_view(name) == "BeamSketch")
            writeSketch(body);
        else
            writeFrame(body, *control(name));
    }
    std::ostringstream requirements;
    requirements << "<noscript>";
    writeRequirement(requirements, kNoScript, "");
    requirements << "</noscript>\n";
    writeRequirement(requirements, kNoModule, " role=\"alert\" hidden");

    const std::string policy = std::string(kDefaultPolicy) + "; " + kScriptPolicy + " " + policyHash(kEarlyPressScript)
                               + " " + policyHash(script) + "; " + kStylePolicy + " " + policyHash(style) + " "
                               + policyHash(kNoScriptStyle) + "; " + kOtherPolicies;
    std::ostringstream page;
    see(fromUtf8(kWindowTitle));
    // Everything the first paint needs is in the page itself: the styles, then the script at
    // the end. The module is asked for at once; the faces come as the text needs them.
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << policy << "\">\n"
         << "<meta name=\"referrer\" content=\"no-referrer\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<meta name=\"theme-color\" content=\"" << cssColor(kBackground) << "\">\n"
         << "<title>" << escape(kWindowTitle) << "</title>\n"
         << "<link rel=\"preload\" href=\"beam_calc.wasm\" as=\"fetch\" crossorigin>\n"
         << "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n"
         << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         << "<style>" << style << "</style>\n"
         << "<noscript><style>" << kNoScriptStyle << "</style></noscript>\n"
         << "<script>" << kEarlyPressScript << "</script>\n"
         << "<script type=\"application/json\" id=\"ScriptTexts\">" << scriptTexts << "</script>\n"
         << "</head>\n<body>\n"
         << requirements.str() << "<main id=\"Form_def\">\n"
         << body.str() << "</main>\n"
         << "<div id=\"Announcement\" class=\"unseen\" role=\"status\" aria-live=\"polite\" aria-atomic=\"true\">"
            "<span lang=\"fa\" dir=\"rtl\"></span><br><span lang=\"en\"></span></div>\n";
    writeErrorReport(page);
    // Printed, the sheet ends with the address that opens the same design again.
    page << "<p id=\"Address\" lang=\"en\" dir=\"ltr\"></p>\n"
         << "<div hidden>\n"
         << m_descriptions.str() << "</div>\n"
         << "<script>" << script << "</script>\n</body>\n</html>\n";
    return page.str();
}

// The web-app manifest: the program's name, its icons, and the design's ground as its colours.
std::string PageWriter::manifest()
{
    const std::string name = programName();
    const std::string ground = cssColor(kBackground);
    std::ostringstream json;
    json << "{\n  \"name\": " << jsonString(name + " · " + utf8(fromUtf8(kWindowTitle).simplified()))
         << ",\n  \"short_name\": " << jsonString(name) << ",\n  \"lang\": \"en\",\n  \"dir\": \"auto\""
         << ",\n  \"start_url\": \"./\",\n  \"scope\": \"./\",\n  \"id\": \"./\",\n  \"display\": \"standalone\""
         << ",\n  \"background_color\": \"" << ground << "\",\n  \"theme_color\": \"" << ground
         << "\",\n  \"icons\": [";
    const char *separator = "\n";
    for (int size : {192, 512}) {
        json << separator << "    {\"src\": \"icon-" << size << ".png\", \"sizes\": \"" << size << 'x' << size
             << "\", \"type\": \"image/png\", \"purpose\": \"any\"}";
        separator = ",\n";
    }
    json << ",\n    {\"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\", \"purpose\": \"any\"}\n  "
            "]\n}\n";
    return json.str();
}

// The rule placing a control within its frame (inside the frame's one-pixel border).
std::string PageWriter::placeRule(const ControlSpec &spec, const Rect &origin)
{
    const Rect r = rectOf(spec);
    std::ostringstream rule;
    rule << "left:" << px(r.left - origin.left) << ";top:" << px(r.top - origin.top) << ";width:" << px(r.width)
         << ";height:" << px(r.height) << ";";
    return rule.str();
}

std::string PageWriter::css()
{
    const QPalette &palette = classicPalette();
    std::ostringstream style, wide, narrow;
    const std::string ground = cssColor(kBackground);

    style << "/* Generated from the window's tables; do not edit. */\n";
    // Text is shown at once in a fallback face and takes the design's face as it arrives: on a
    // slow network the faces would otherwise hold back the first paint and the module.
    for (const auto &[family, file] : {std::pair{"Noto Sans", "noto-sans-bold.woff2"},
                                       std::pair{"Noto Sans Arabic", "noto-sans-arabic-bold.woff2"}})
        style << "@font-face{font-family:\"" << family << "\";src:url(" << file
              << ") format(\"woff2\");font-weight:700;font-style:normal;font-display:swap}\n";
    style << "html{background:" << ground << ";color:" << cssColor(SystemColor::ButtonText) << "}\n"
          << "body{margin:0}\n"
          << "#Form_def{background:" << ground << "}\n"
          << "#Form_def *{font-weight:700;box-sizing:border-box;margin:0}\n"
          << ".frame{border:1px solid " << cssColor(palette.color(QPalette::WindowText)) << "}\n"
          << ".caption{overflow:hidden;white-space:pre-wrap;line-height:normal}\n"
          << "::selection{background:" << cssColor(palette.color(QPalette::Highlight)) << ";color:"
          << cssColor(palette.color(QPalette::HighlightedText)) << "}\n"
          << ".unseen{position:absolute;top:0;left:0;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap}\n";
    // What the page needs where it cannot compute, black on white in the design's red frame.
    style << ".requirement{max-width:36em;margin:16px auto;padding:4px 16px;background:" << cssColor(kWhite)
          << ";color:" << cssColor(kBlack) << ";border:3px solid " << cssColor(kRed) << ";font:700 16px/1.5 "
          << fontFamilies(Face::ArialUnicode) << "}\n";

    for (const ControlSpec &spec : kControls) {
        if (spec.kind == ControlKind::Frame)
            continue;
        const std::string id = "#" + idOf(spec.name);
        const QColor background = designColor(backgroundOf(spec));
        const QColor text = designColor(textColourOf(spec));
        const double size = pointsToPixels(spec.points);
        style << id << "{background:" << cssColor(background) << ";color:" << cssColor(text)
              << ";font-family:" << fontFamilies(spec.face) << ";font-size:" << px(size) << ";text-align:"
              << (spec.alignment == Alignment::Right    ? "right"
                  : spec.alignment == Alignment::Centre ? "center"
                                                        : "left")
              << "}\n";
        if (spec.kind == ControlKind::TextBox)
            // The toolkit's frame: an outline a shade darker than the face, the ground inside it.
            style << id << "{border:1px solid " << cssColor(background.darker(140)) << "}\n";
        if (outputField(spec))
            // A result too wide for its box is cut at its end by "…" (whole in its tooltip).
            style << id << "{text-overflow:ellipsis}\n";
        if (spec.kind == ControlKind::List)
            style << id << "{--ring:inset 0 0 0 1px " << cssColor(background) << "}\n";
        if (size < kSmallestText)
            narrow << id << "{font-size:" << px(kSmallestText) << "}\n";
    }
    // The raised edge of the button: light and face at the top left, shadow and dark below right.
    style << "#Command1{border:1px solid;border-color:" << cssColor(palette.color(QPalette::Light)) << ' '
          << cssColor(palette.color(QPalette::Shadow)) << ' ' << cssColor(palette.color(QPalette::Shadow)) << ' '
          << cssColor(palette.color(QPalette::Light)) << ";--ring:inset 1px 1px "
          << cssColor(palette.color(QPalette::Button)) << ",inset -1px -1px " << cssColor(palette.color(QPalette::Dark))
          << ";padding:0 0 2px;cursor:pointer}\n"
          // Pressed before the calculation is ready: the press is answered as soon as it is.
          << "#Command1[aria-busy=true]{cursor:progress;color:" << cssColor(palette.color(QPalette::Dark)) << "}\n"
          << "#Command1:disabled{cursor:not-allowed;color:" << cssColor(palette.color(QPalette::Dark)) << "}\n"
          << "#Command1:active{border-color:" << cssColor(palette.color(QPalette::Shadow)) << ' '
          << cssColor(palette.color(QPalette::Light)) << ' ' << cssColor(palette.color(QPalette::Light)) << ' '
          << cssColor(palette.color(QPalette::Shadow)) << ";--ring:inset 1px 1px "
          << cssColor(palette.color(QPalette::Dark)) << ",inset -1px -1px " << cssColor(palette.color(QPalette::Button))
          << "}\n";
    // Each control's own edge is a shadow inside it; the focus ring, black inside and white
    // outside, shows on the ground ground and on every face.
    style << ".box{--ring:inset 0 0 0 1px " << ground << "}\n"
          << "#Form_def .box,#Form_def .list,#Form_def button{box-shadow:var(--ring)}\n"
          << "#Form_def .box:focus,#Form_def .list:focus-visible,#Form_def button:focus-visible{outline:2px solid "
          << cssColor(kBlack) << ";outline-offset:0;box-shadow:var(--ring),0 0 0 4px " << cssColor(kWhite) << "}\n";
    style << ".box{padding:0 3px;border-radius:2px}\n"
          << ".list{position:relative;overflow:hidden;border:1px solid " << cssColor(palette.color(QPalette::Dark))
          << ";cursor:default}\n"
          << ".rows{position:absolute;inset:1px 15px 1px 1px;overflow:hidden}\n"
          << ".row-text{height:100%;padding:0 3px;text-align:left;white-space:nowrap;overflow:hidden}\n"
          << ".row-text[aria-selected=true]{background:" << cssColor(palette.color(QPalette::Highlight)) << ";color:"
          << cssColor(palette.color(QPalette::HighlightedText)) << "}\n"
          // The scroll bar's arrows, in shades of the list's own colours.
          << ".arrows{position:absolute;top:1px;right:1px;bottom:1px;width:14px;display:flex;flex-direction:column;"
             "justify-content:space-between;gap:3px}\n"
          << ".arrow{flex:1;max-height:" << px(kTouchTarget / 2) << ";border:1px solid rgba(255,255,255,.19);"
             "background:rgba(255,255,255,.08);color:rgba(255,255,255,.66);display:flex;align-items:center;"
             "justify-content:center}\n"
          << ".arrow::after{content:\"\";width:0;height:0;border:4px solid transparent}\n"
          << ".up::after{border-bottom-color:currentColor;border-top-width:0}\n"
          << ".down::after{border-top-color:currentColor;border-bottom-width:0}\n"
          << "#BeamSketch{display:block}\n#BeamSketch line,#BeamSketch circle{shape-rendering:crispEdges;"
             "stroke-width:1px;stroke-linecap:square}\n"
          << "#BeamSketch text{font-family:" << fontFamilies(kFace) << ";font-size:" << px(pointsToPixels(kPoints))
          << ";font-weight:700;white-space:pre}\n";
    // The error report, as a message box of the classic desktop.
    style << "#ErrorReport{background:" << cssColor(palette.color(QPalette::Window)) << ";color:"
          << cssColor(palette.color(QPalette::WindowText)) << ";border:2px outset "
          << cssColor(palette.color(QPalette::Window)) << ";padding:0 0 12px;min-width:18em;max-width:min(36em,94vw);"
          << "font:700 " << px(pointsToPixels(9.75)) << "/1.5 " << fontFamilies(Face::ArialUnicode) << "}\n"
          << "#ErrorReport::backdrop{background:rgba(0,0,0,.25)}\n"
          << "#ErrorReport .title{background:" << cssColor(palette.color(QPalette::Highlight)) << ";color:"
          << cssColor(palette.color(QPalette::HighlightedText)) << ";padding:2px 6px;margin-bottom:12px}\n"
          << "#ErrorReport p{margin:0 16px 12px}\n#ErrorReport p span{display:block}\n"
          << "#ErrorReport button{display:block;margin:0 auto;min-width:6em;min-height:" << px(kTouchTarget)
          << ";font:inherit}\n";

    // At the design's width and wider: the window's places, from twips.
    wide << "#Form_def{position:relative;width:" << px(twipsToPixels(kWidth)) << ";height:" << px(twipsToPixels(kHeight))
         << ";margin:0 auto}\n"
         << ".frame,.frame>*,.pair>*,#BeamSketch{position:absolute}\n.pair{display:contents}\n";
    for (const ControlSpec &spec : kControls) {
        if (spec.kind == ControlKind::Frame) {
            wide << "#" << idOf(spec.name) << "{" << placeRule(spec, {0, 0, 0, 0}) << "}\n";
            continue;
        }
        const Rect frame = rectOf(frameOf(spec));
        // Inside the frame's one-pixel border.
        wide << "#" << idOf(spec.name) << "{" << placeRule(spec, {frame.left + 1, frame.top + 1, 0, 0})
             << (spec.layer == Layer::Base ? "" : spec.layer == Layer::SeamLabel ? "z-index:1;" : "z-index:2;") << "}\n";
    }
    const PixelRect sketch = sketchBounds();
    wide << "#BeamSketch{left:" << px(sketch.left) << ";top:" << px(sketch.top) << ";z-index:-1}\n"
         << "#Form_def{z-index:0}\n"
         // The row's text sits as high as the window's, above the middle of its 21 pixels.
         << ".row-text{line-height:" << px(rectOf(*control("List1")).height - 8) << "}\n";

    // Narrower: one column in reading order, with the design's text sizes and finger-sized targets.
    narrow << "#Form_def{max-width:32rem;margin:0 auto;padding:8px;display:flex;flex-direction:column;gap:12px}\n"
           << ".frame{display:flex;flex-direction:column;gap:6px;padding:8px}\n"
           << ".caption{white-space:normal;padding:4px 6px}\n"
           << ".pair{display:flex;gap:0}\n.pair>.caption{flex:1;min-width:0;align-content:center}\n"
           << ".box{flex:none;min-height:" << px(kTouchTarget) << ";font-size:max(16px,1em)}\n"
           << ".list{flex:none;height:" << px(kTouchTarget + 4) << "}\n"
           << ".pair>.list{flex:1.4}\n"
           << ".row-text{line-height:" << px(kTouchTarget + 2) << "}\n"
           << ".rows{right:" << px(kTouchTarget + 1) << "}\n.arrows{width:" << px(kTouchTarget) << "}\n"
           << "#Command1{min-height:" << px(kTouchTarget) << ";width:100%}\n"
           << "#BeamSketch{margin:0 auto;max-width:100%;height:auto}\n";
    for (const ControlSpec &spec : kControls)
        if (spec.kind == ControlKind::TextBox)
            narrow << "#" << idOf(spec.name) << "{width:" << px(rectOf(spec).width) << "}\n";

    // In print: a calculation sheet on one A4 page, black on white, from the one-column layout:
    // the frames of results side by side, so that each result stands beside its limit; the
    // button and the list's arrows left out; the row picked; the page's address at the foot.
    const std::string white = cssColor(kWhite), black = cssColor(kBlack);
    std::ostringstream print;
    print << "html,#Form_def,#Form_def *{background:" << white << "!important;color:" << black
          << "!important;box-shadow:none!important;outline:none!important}\n"
          << "#Form_def{max-width:none;padding:0;display:grid;grid-template-columns:1fr 1fr;gap:8px 12px}\n"
          << "#Form_def>*{grid-column:1/-1}\n"
          << ".frame,.box,.list{border:1px solid " << black << "!important}\n"
          << ".frame{gap:2px;padding:4px 8px}\n.caption{padding:2px 6px}\n"
          << ".box,.list,.row-text{min-height:0;height:auto;line-height:1.5}\n"
          << ".rows{position:static}\n.row-text[aria-selected=false],#Command1,.arrows{display:none}\n"
          << "#BeamSketch line,#BeamSketch circle,#BeamSketch rect{stroke:" << black << "}\n"
          << "#BeamSketch rect{fill:" << white << "}\n#BeamSketch text{fill:" << black << "}\n"
          << "#Address{display:block;margin:12px 0 0;font:700 12px/1.4 " << fontFamilies(Face::ArialUnicode)
          << ";overflow-wrap:anywhere}\n";
    for (const ControlSpec &spec : kControls)
        if (outputField(spec))
            print << "#" << idOf(frameOf(spec).name) << "{grid-column:auto}\n";

    style << "#Address{display:none}\n"
          << "@media screen and (min-width:" << kNarrowestDesignViewport << "px){\n"
          << wide.str() << "}\n"
          << "@media print, (max-width:" << kNarrowestDesignViewport - 0.02 << "px){\n"
          << narrow.str() << "}\n"
          << "@page{size:A4;margin:14mm}\n@media print{\n"
          << print.str() << "}\n";
    return style.str();
}

// Where a sentence of the error report names the decimal mark of the user's settings, which
// the page's script fills in from the browser's language.
constexpr char kDecimalMarkSlot[] = "{decimal}";

// The texts the page's script shows or tells, as the window has them: the error report's, by
// the kind of error and by the reason and box the calculation gives (0: no box), and the words
// of the results' announcement, with each box's name where its text goes.
std::string scriptTexts(PageWriter &page)
{
    const auto texts = [&](const std::string &text) {
        page.see(fromUtf8(text.c_str()));
        return jsonString(text);
    };
    std::ostringstream json;
    json << "{\"headings\":[";
    for (int kind = 0; kind < kErrorKindCount; ++kind)
        json << (kind ? "," : "") << texts(errorHeading(ErrorKind(kind)));
    json << "],\"sentences\":[";
    for (int reason = 0; reason < kErrorReasonCount; ++reason) {
        json << (reason ? ",[" : "[");
        for (int box = 0; box <= kInputFieldCount; ++box) {
            const std::optional<InputField> field = box ? std::optional(InputField(box)) : std::nullopt;
            const std::string sentence =
                errorSentence({ErrorKind::TypeMismatch, ErrorReason(reason), field}, kDecimalMarkSlot);
            const std::size_t lineBreak = sentence.find('\n');
            json << (box ? ",[" : "[") << texts(sentence.substr(0, lineBreak)) << ","
                 << texts(lineBreak == std::string::npos ? std::string() : sentence.substr(lineBreak + 1)) << "]";
        }
        json << "]";
    }
    // Each box's name where its text goes.
    ResultTexts placeholders, practicalOnly;
    for (OutputField field : kOutputWriteOrder)
        placeholders[field] = QStringLiteral("{Text%1}").arg(int(field)).toStdU16String();
    practicalOnly[OutputField::Text10] = placeholders[OutputField::Text10];
    const Announcement results = resultAnnouncement(placeholders);
    const Announcement practicalAlone = resultAnnouncement(practicalOnly);
    // The English words read a number in ASCII digits and signs: what each of the locales'
    // other characters becomes there, as the window's announcement turns it.
    std::string englishCharacters;
    for (const NumberCharacters::AsciiForm &form : NumberCharacters::kAsciiForms) {
        if (!englishCharacters.empty())
            englishCharacters += ',';
        englishCharacters += jsonString(utf8(QString::fromStdU32String(std::u32string(1, form.character)))) + ":"
                             + jsonString(utf8(QString::fromStdU16String(std::u16string(form.ascii))));
    }
    json << "],\"englishCharacters\":{" << englishCharacters << "}";
    json << ",\"results\":[" << texts(toUtf8(results.persian)) << "," << texts(toUtf8(results.english))
         << "],\"practicalAlone\":[" << texts(toUtf8(practicalAlone.persian)) << ","
         << texts(toUtf8(practicalAlone.english)) << "],\"ok\":" << texts(kPersianOk) << "}";
    return json.str();
}

bool writeFile(const std::string &path, const std::string &contents)
{
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return bool(out);
}

} // namespace

int main(int argc, char *argv[])
{
    // Text is measured with the toolkit's fonts, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: web-page OUTPUT_DIRECTORY PAGE_SCRIPT\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::ifstream scriptFile(argv[2], std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(scriptFile), std::istreambuf_iterator<char>()};
    if (!scriptFile || script.find("</") != std::string::npos || script.find("<!--") != std::string::npos) {
        // Inline, such a text would end the script element early.
        std::cerr << argv[2] << ": unreadable, or holds \"</\" or \"<!--\"\n";
        return 1;
    }
    PageWriter page;
    const std::string texts = scriptTexts(page);
    const std::string css = page.css();
    const std::string html = page.html(texts, css, script);
    // What the user may type: every printable ASCII character and the digits and signs of
    // the locales the numbers are read in.
    for (char32_t c = 0x20; c < 0x7F; ++c)
        page.characters.insert(c);
    for (const NumberCharacters::AsciiForm &form : NumberCharacters::kAsciiForms)
        page.characters.insert(form.character);
    page.characters.insert(std::begin(NumberCharacters::kOtherNumberCharacters),
                           std::end(NumberCharacters::kOtherNumberCharacters));
    std::u32string characters(page.characters.begin(), page.characters.end());
    const bool written = writeFile(dir + "/index.html", html)
                         && writeFile(dir + "/manifest.webmanifest", page.manifest())
                         && writeFile(dir + "/characters.txt", utf8(QString::fromStdU32String(characters)));
    return written ? 0 : 1;
}

// One table per kind of text, each row in Persian and English. The boxes' Persian names are
// the words of their captions, spelt as the window shows them, so the user finds the box.
#include "error_texts.h"

namespace {

struct Bilingual
{
    const char *persian; // UTF-8
    const char *english;
};

// By ErrorKind; the English names are those of the calculation.
const char *const kKindsPersian[] = {
    "عدم تطابق نوع", // type mismatch
    "سرریز",          // overflow
    "تقسیم بر صفر",   // division by zero
    "عملیات نامعتبر", // invalid operation
};

// By ErrorSentence; %1 is the box's name.
const Bilingual kSentences[] = {
    {"مقدار «%1» عدد نیست.", "The %1 is not a number."},
    {"مقدار «%1» بیش از حد بزرگ است.", "The %1 is too large a number."},
    {"خیز را نمی‌توان محاسبه کرد: «%1» نباید صفر باشد.", "The deflection cannot be computed: the %1 must not be 0."},
};

// By InputField, Text1 to Text5.
const Bilingual kBoxes[] = {
    {"بارمرده وارده بر تير", "dead load DL (kg/m)"},
    {"بارزنده وارده بر تير", "live load LL (kg/m)"},
    {"وزن تير", "beam weight (kg/m)"},
    {"ممان اينرسي مقطع تير", "moment of inertia I (cm⁴)"},
    {"طول دهانه تير", "span L (m)"},
};

} // namespace

QString errorHeading(ErrorKind kind)
{
    return errorKindName(kind) + QStringLiteral("  —  ") + QString::fromUtf8(kKindsPersian[int(kind)]);
}

QString errorSentence(ErrorSentence sentence, InputField box)
{
    const Bilingual &words = kSentences[int(sentence)];
    const Bilingual &name = kBoxes[int(box) - int(InputField::Text1)];
    return QString::fromUtf8(words.persian).arg(QString::fromUtf8(name.persian)) + QLatin1Char('\n')
           + QString::fromUtf8(words.english).arg(QString::fromUtf8(name.english));
}

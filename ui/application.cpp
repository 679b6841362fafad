// Everything the window needs of the application as a whole is set here, explicitly, rather
// than on first use by whichever control happens to be made first.
#include "application.h"

#include "accessible_window.h"
#include "caption_label.h"
#include "control_note.h"
#include "design_fonts.h"
#include "fixed_style.h"
#include "group_frame.h"
#include "result_announcement.h"
#include "support_list.h"
#include "text_box.h"
#include "toolkit_translation.h"

#include <QAccessible>
#include <QApplication>

void setUpApplication()
{
    // Lets the desktop find the program's entry, and with it the name and icon it shows for
    // the window in switchers and docks.
    QGuiApplication::setDesktopFileName(QStringLiteral(BEAM_DEFLECTION_APP_ID));
    installToolkitTranslation();
    // The window is a fixed design: it looks the same whatever style the desktop picks.
    QApplication::setStyle(new FixedStyle);
    addBundledFaces();
    QAccessible::installFactory(CaptionLabel::accessibleInterface);
    QAccessible::installFactory(TextBox::accessibleInterface);
    QAccessible::installFactory(accessibleWindow);
    QAccessible::installFactory(SupportList::accessibleInterface);
    QAccessible::installFactory(ResultAnnouncer::accessibleInterface);
    QAccessible::installFactory(ControlNote::accessibleInterface);
    QAccessible::installFactory(GroupFrame::accessibleInterface);
}

// The program's one set-up of the application object, the same for the program, its window
// tests, the start-up probes and the screenshot tool.
#pragma once

// In this order: the desktop file name, Qt's own texts in Persian for a Persian user, the fixed
// style, the bundled faces, and the one factory of the screen-reader interfaces of the window's
// own widgets. Call once, after the QApplication is made and before the window is.
void setUpApplication();

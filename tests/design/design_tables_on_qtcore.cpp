// The design's tables are built here against QtCore alone, as anything else that shows the
// design (the web page's generator) may build them: a table header that reaches for QtGui or
// QtWidgets fails this build.
#include "design_units.h"
#include "form_design.h"
#include "sketch_design.h"

#include <iterator>

int designTableRows()
{
    return int(std::size(FormDesign::kControls) + std::size(SketchDesign::kElements));
}

#pragma once
// One panel a sheet: a sign (tiled over several sheets by the printing pane when it is larger
// than the page), or one page a sheet of a multi-page project.

#include "GUI/Printing/SPrintingPane.h"

class SSignPrinter : public SPrintingPane {
public:
    SSignPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                 unsigned char reportIntoSession);
    ~SSignPrinter() override;

    void DrawSelf() override;

protected:
    // Draws the face's panel at the best place; a failure becomes the session's error.
    void DrawFace(UInt32 face);
};

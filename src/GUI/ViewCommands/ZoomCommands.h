#pragma once
// The View menu's zoom commands of a project window. They set the canvas's zoom rectangle (its
// image, three times the document's size) and change nothing of the project: Zoom to Fit,
// Actual Size (both checked while they hold), Zoom In by half (while both sides are below
// 16383), Zoom Out by a third (while the image is wider and taller than the visible area) and
// Zoom on Selection (the selection fitted into the visible area with a margin).

#include "GUI/Attachments/SCommandAttachment.h"

#include "Drawlib/d_types.h"

class SAutoZoomCommandAttachment : public SCommandAttachment {
public:
    SAutoZoomCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SZoom100CommandAttachment : public SCommandAttachment {
public:
    SZoom100CommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SZoomInCommandAttachment : public SCommandAttachment {
public:
    // The longest side zooming in gives.
    static constexpr SInt32 kMostSide = 16383;

    SZoomInCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SZoomOutCommandAttachment : public SCommandAttachment {
public:
    SZoomOutCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SZoomOnSiteCommandAttachment : public SCommandAttachment {
public:
    SZoomOnSiteCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // The view centre (from the document's top left) and the scale that show the selection's
    // bounds, enlarged by 5 %, as large as the visible area holds them. A selection without
    // width and height gives the denominator 0.
    void CalcZoomValues(APoint& center, long& numerator, long& denominator);

private:
    // The values when the command can zoom: a selected site inside the document and a scale.
    bool ZoomValues(APoint& center, SInt16& numerator, SInt16& denominator);
};

#pragma once
// An export drawer that draws model objects through the drawing library: a mapping from layout
// coordinates into the picture, whose destination rectangle is the picture's bounds, and the
// depth asked for. Drawing runs a drawing task at once on the calling thread, into the world
// that was current when the drawing began.

#include "GUI/FileCommands/ExportDrawers/SExportDrawer.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_types.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDOffscreen.h"

class SVexExportDrawer : public SExportDrawer {
public:
    explicit SVexExportDrawer(SInt16 depth) : mDepth(depth) {}

    SInt16 GetDepth() const override { return mDepth; }
    // The drawing library's palette for depths up to 8, else null.
    CTabHandle GetColorTable() const override;
    void GetBounds(Rect& bounds) const override { bounds = mMapping.rotangle.rect; }
    HORef<MCMProfileRef> GetProfile() const override { return nullptr; }
    void Draw() override;

    void SetIsThumbnail(bool is) { mIsThumbnail = is; }
    bool IsThumbnail() const { return mIsThumbnail; }

    // Runs the drawer's drawing in the port and device current when it was made.
    class DrawTask : public SDrawingTask {
    public:
        explicit DrawTask(SVexExportDrawer& drawer);
        void* Run() override;

    private:
        SVexExportDrawer& mDrawer;
        CGrafPtr mPort = nullptr;
        GDHandle mDevice = nullptr;
    };

protected:
    // The drawing itself, with the task's port current.
    virtual void DoDrawTask() = 0;

    // For the length of a drawing: the port clipped to the rectangle, the library told to draw
    // within it and its standard device open on the port; the device is closed, then the clip
    // given back, however the block ends. With saveContext the library's Quartz context is
    // saved before the device opens and restored after it closes. Without a library session it
    // fails with 'nilP'.
    class StDrawingIn {
    public:
        explicit StDrawingIn(const Rect& rect, bool saveContext = false);
        ~StDrawingIn();
        StDrawingIn(const StDrawingIn&) = delete;
        StDrawingIn& operator=(const StDrawingIn&) = delete;

    private:
        StClipRgnState mClip;
        SVexLib& mLibrary;
        bool mSavedContext;
    };

    // For the face and layout drawers: the mapping's source is the panel's layout rectangle,
    // its destination (0, 0) to the width and height, each 0 taking the natural size (the
    // source at 72 pixels per inch), which `natural` is given.
    void MapFace(SPanel& panel, SInt16 width, SInt16 height, Rect& natural);
    // Draws a private copy of the panel (a thumbnail's when asked) into the destination, or with
    // the fit flag into the largest rectangle of the natural proportions centred in it (an odd
    // remainder leaving the smaller margin left and top), choosing its sites' detail from the
    // natural rectangle.
    void DrawFace(const SPanel& panel, bool thumbnail, const Rect& natural, bool fit,
                  const MergeFieldList* mergeValues);

    Mapping mMapping{};

private:
    SInt16 mDepth;
    bool mIsThumbnail = false;
};

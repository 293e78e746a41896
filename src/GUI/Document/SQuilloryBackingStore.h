#pragma once
// The canvas pane's offscreen copy of itself: a view inside an offscreen view of the pane's
// size. Invalidating an area of the canvas invalidates the store; when the offscreen view is
// given time it draws its invalid area, so the store draws the backgrounds and the border and
// hands the sites of that area to an update task, which draws them offscreen and then copies
// the world into the window with the grab handles and the rulers.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRegion.h"

#include "Platform/Framework/Panes/LView.h"

class SQuilloryPane;

class SQuilloryBackingStore : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("Sbsv");

    // The view's records; the canvas pane is the pane making itself the default one.
    explicit SQuilloryBackingStore(LStream* stream);
    ~SQuilloryBackingStore() override;

    SQuilloryPane* GetPane() const { return mPane; }

    // The pane first checks what its interrupted drawing left; then the store's invalid area is
    // drawn through the offscreen view.
    void UpdatePort() override;
    void DrawSelf() override;

    class UpdateTask : public SDrawingTask {
    public:
        UpdateTask(SQuilloryBackingStore* store, SQuilloryPane* pane, const HORef<MRegion>& region,
                   const Rect& docRect);
        void* Run() override;
        void Abort() override;

    private:
        SQuilloryBackingStore* mStore;
        SQuilloryPane* mPane;
        HORef<MRegion> mRegion;
        Rect mDocRect;
    };

private:
    SQuilloryPane* mPane;
};

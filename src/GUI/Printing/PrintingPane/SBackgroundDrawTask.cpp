/*
 * Renders a panel into a fresh offscreen world and hands that world to the caller through a
 * reference to its holder. Run empties the holder, puts the new world in it, and then draws with
 * the library's offscreen device open. Scope objects end the drawing, close the device and dispose
 * of the colour table on success and on failure alike. A framework exception empties the holder
 * again, so the holder alone tells whether a bitmap was made.
 */
#include "GUI/Printing/PrintingPane/SBackgroundDrawTask.h"

#include "Drawlib/d_devices.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SSpinCursorCallback.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDColorTables.h"

namespace {

constexpr VexoutType kOffscreenOutput = 1;
constexpr GWorldFlags kTemporaryMemory = 4;
constexpr UInt32 kBackgroundColour = 107;

// Draws into the world until the block ends, whatever the drawing threw, then closes the
// library's device.
class StWorldDrawing {
public:
    StWorldDrawing(LGWorld& world, SVexLib& library) : mWorld(world), mLibrary(library) {
        mLibrary.InitOffscreenDevice(1);
        mWorld.BeginDrawing();
    }
    // Undoes the constructor's steps when the scope is left by an exception too, so the library's
    // device is not left open on a world that is going away.
    ~StWorldDrawing() {
        mWorld.EndDrawing();
        mLibrary.CloseDrawDevice();
    }
    StWorldDrawing(const StWorldDrawing&) = delete;
    StWorldDrawing& operator=(const StWorldDrawing&) = delete;

private:
    LGWorld& mWorld;
    SVexLib& mLibrary;
};

} // namespace

SBackgroundDrawTask::SBackgroundDrawTask(HORef<SPanel> panel, MRect clip,
                                         HORef<LGWorld>& background, UInt16 drawFlags,
                                         SQuilloryModel* model)
    : mPanel(panel), mClip(clip), mBackground(background), mDrawFlags(drawFlags), mModel(model) {}

SBackgroundDrawTask::~SBackgroundDrawTask() = default;

void* SBackgroundDrawTask::Run() {
    SetState(kRunning);
    try {
        SVexLib* library = SVexLib::Library();
        if (library == nullptr) LException::Throw(paramErr);
        CTabHandle table = SBitmap::GetDrawLibCTable();
        // Declared before the world and the drawing scope, so the table is disposed of after both
        // have ended.
        struct TableScope {
            CTabHandle table;
            ~TableScope() {
                if (table != nullptr) DisposeCTable(table);
            }
        } tableScope{table};
        // The old bitmap is let go before the new one is allocated; should the allocation throw,
        // no stale background remains.
        mBackground = nullptr;
        HORef<LGWorld> world = new LGWorld(mClip, 32, kTemporaryMemory, table);
        mBackground = world;
        library->ClipDrawing(mClip);
        StWorldDrawing drawing(*world, *library);
        DrawWithDrawingColor(kBackgroundColour);
        SSpinCursorCallback progress(1030, 8, 30);
        const MergeFieldList* fields =
            mModel != nullptr ? mModel->MergeInfo()->GetFieldValues() : nullptr;
        mPanel->Draw(nullptr, kOffscreenOutput, mDrawFlags, 0, SPrintRegistry::ColoringBook(), 0,
                     fields, &progress);
    } catch (const LException&) {
        // The drawing scope has already unwound here, so the world is no longer being drawn into
        // when the holder drops it.
        mBackground = nullptr;
    }
    SetState(kCompleted);
    return nullptr;
}

// The QuickDraw thumbnails of panels and sites: a panel previewed in a pane of an offscreen
// world and copied into a picture; a site drawn by a site export drawer into a PICT exporter.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"

#include "GUI/FileCommands/ExportDrawers/SSiteExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

namespace {

constexpr GWorldFlags kTemporaryMemory = 4;
// The mask handed to the panel preview attachment when it draws for a thumbnail: the previews' own
// drawing flags with one more bit set.
constexpr UInt16 kThumbnailMask = SPanelPreviewAttachment::sUseMask | 0x0400;

// Drawing into the world until the block ends.
class StDrawingInto {
public:
    explicit StDrawingInto(LGWorld& world) : mWorld(world) { mWorld.BeginDrawing(); }
    ~StDrawingInto() { mWorld.EndDrawing(); }
    StDrawingInto(const StDrawingInto&) = delete;
    StDrawingInto& operator=(const StDrawingInto&) = delete;

private:
    LGWorld& mWorld;
};

// The current port and device, put back when the block ends.
class StSavedWorld {
public:
    StSavedWorld() { GetGWorld(&mPort, &mDevice); }
    // Port and device go back together, since QuickDraw draws through the pair; the destructor
    // also runs when the block is left by an exception.
    ~StSavedWorld() { SetGWorld(mPort, mDevice); }
    StSavedWorld(const StSavedWorld&) = delete;
    StSavedWorld& operator=(const StSavedWorld&) = delete;

private:
    CGrafPtr mPort = nullptr;
    GDHandle mDevice = nullptr;
};

} // namespace

// Works in two stages: the preview attachment paints the panel into a first world, then those
// pixels are copied into a second world while a picture records. Failures come back as null rather
// than as an exception.
PicHandle SPanelPreviewAttachment::BuildThumbnail(SInt16 size, HORef<SPanel>& panel,
                                                  SMergeInfo* mergeInfo, SInt16 depth) {
    // Declared outside the try, so it is destroyed last and restores the port after both worlds
    // and their drawing guards are gone.
    const StSavedWorld savedWorld;
    PicHandle picture = nullptr;
    SVexLib::bDrawQD = 0;
    try {
        const Rect bounds{0, 0, size, size};
        LGWorld world(bounds, depth, kTemporaryMemory);
        // A first world that could not be made ends quietly with a null picture, whereas a missing
        // second world throws; the caller sees null in both cases.
        if (world.GetMacGWorld() != nullptr) {
            {
                const StDrawingInto drawing(world);
                CGrafPtr port = nullptr;
                GDHandle device = nullptr;
                GetGWorld(&port, &device);
                // Declared before the view, so the variable is still alive while the view is
                // destroyed at the end of this block.
                UInt16 mask = kThumbnailMask;
                LGrafPortView view(port);
                auto* pane =
                    new LPane(SPaneInfo{FourCC("prev"), size, size, true, true, {}, 0, 0, 0, 0});
                pane->PutInside(&view);
                new SPanelPreviewAttachment(pane, panel, mergeInfo, mask, sDefaultMargin);
                pane->Draw(nullptr);
            }
            LGWorld copy(bounds, depth, 0);
            LException::ThrowIfNil(copy.GetMacGWorld());
            // OpenPicture records what is drawn in the current port, so the second world has to be
            // the current one before the picture is opened.
            const StDrawingInto drawing(copy);
            CGrafPtr port = nullptr;
            GDHandle device = nullptr;
            GetGWorld(&port, &device);
            picture = OpenPicture(&bounds);
            LException::ThrowIfNil(picture);
            // Source and destination are the same rectangle, so the pixels are copied without
            // scaling.
            CopyBits(reinterpret_cast<const BitMap*>(*GetGWorldPixMap(world.GetMacGWorld())),
                     GetPortBitMapForCopyBits(port), &bounds, &bounds, srcCopy, nullptr);
            ClosePicture();
        }
    } catch (...) {
        if (picture != nullptr) {
            ClosePicture();
            KillPicture(picture);
        }
        picture = nullptr;
    }
    // Reached after success and failure alike, because the catch does not rethrow.
    SVexLib::bDrawQD = 0;
    return picture;
}

PicHandle SSitePreviewAttachment::BuildThumbnail(SInt16 size, HORef<SSite>& site, SInt16 depth) {
    try {
        // A null site throws here, before it is dereferenced for the drawer below, and so ends as
        // a null picture.
        LException::ThrowIfNil(static_cast<SSite*>(site));
        Mapping mapping{};
        MakeSiteMapping(mapping, site, {0, 0, size, size}, nullptr);
        // The exporter is built on the drawer, so the drawer is declared first and outlives it.
        SSiteExportDrawer drawer(*site, mapping, depth, nullptr, nullptr);
        const SPICTExporter exporter(drawer);
        return exporter.Render();
    } catch (...) {
        return nullptr;
    }
}

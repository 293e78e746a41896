// The drawing library's side of EPS pictures: the drawer of category 200, the PICT preview,
// the guarded text run and the direct-colour guard.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "GUI/FileCommands/EPS/EPSText.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "GUI/Utility/SSpinCursorCallback.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/MResFile.h"

#include <memory>
#include <new>
#include <string>

namespace {

// Draw results other than 0. Draw also returns 0 for a picture that has nothing to draw, so 0 does
// not prove that marks were made.
constexpr UInt16 kFailed = 7;
constexpr UInt16 kNoMemory = 13;

// A specification without a name would resolve to its folder, so it gives an empty path instead,
// which Draw turns into kFailed.
std::string PathOf(const SEps& eps) {
    if (eps.FileSpec().name[0] == 0) return std::string();
    std::unique_ptr<char[]> path(eps.FileSpec().MakePath());
    return path != nullptr ? std::string(path.get()) : std::string();
}

// Wrapping the record's own bytes may measure the file and write bounds or a preview id back into
// them, so the id and bounds are read only after eps is built. With previews on and an id present
// the PICT is drawn, otherwise the file is run as PostScript.
UInt16 Draw(Typegraphic* record, RgnHandle clip) {
    SSpinCursorCallback progress(1030, 8, 30);
    SEps eps(static_cast<char*>(record->graphicData), record->graphicSize, &progress, record);
    if (SEps::DoPictPreview(record) && eps.PictID() != 0)
        return UInt16(DrawPreviewPict(eps, record, clip));
    // A graphic whose file was moved or deleted draws nothing.
    const std::string path = PathOf(eps);
    if (path.empty()) return kFailed;

    const MRect observed = eps.GetObservedBounds();
    const MRect declared = eps.GetPSBounds();
    MRect skewedDeclared;
    MRect skewedObserved;
    // With skew 0 this returns the same two rectangles as above. With a skew the file is run an
    // extra time, only to measure its sheared bounds.
    SEps::GetBoundsDependingOnSkew(SInt16(record->placement.skew), record, path.c_str(), eps,
                                   skewedDeclared, skewedObserved);
    EPSPrologueNumbers numbers;
    // A picture that draws nothing: nothing to scale, and nothing to draw.
    if (!ComputeEpsPrologue(record->placement, observed, declared, skewedObserved, skewedDeclared,
                            numbers))
        return 0;
    std::string prologue = DrawPrologue(numbers, path.c_str());
    SetTSRestoreRgn(clip);
    // The guard lives until the interpreter has returned, so direct colour and the drawing colour
    // are put back on a throw as well.
    StDrawlibDirectColor direct(1);
    std::string file = path;
    return UInt16(PSI_Process_Resident(prologue.data(), prologue.size(), file.data(),
                                       record->abortFunction, nullptr, 0, 0));
}

} // namespace

// The exception boundary of the drawer: whatever Draw throws becomes a result code here. Running
// out of memory is told apart from other failures, whether it comes as an LException or as
// bad_alloc.
UInt16 DrawEPSGraphic(Typegraphic* record, VexGraphic*, RgnHandle clip) {
    if (record == nullptr || !EPSMemento::Usable(record->graphicData, record->graphicSize))
        return kFailed;
    UInt16 result;
    try {
        result = Draw(record, clip);
    } catch (const LException& e) {
        result = e.GetErrorCode() == memFullErr ? kNoMemory : kFailed;
    } catch (const std::bad_alloc&) {
        result = kNoMemory;
    } catch (...) {
        result = kFailed;
    }
    // A failed draw leaves doLevel as it was.
    if (result == 0) record->doLevel = 0;
    return result;
}

// Draws the PICT into an offscreen world of the fitted size and then images that world. Errors,
// including lack of memory, come back as kFailed.
SInt16 DrawPreviewPict(SEps& eps, Typegraphic* record, RgnHandle) {
    try {
        MResFile file(eps.FileSpec(), fsRdPerm);
        file.Use();
        auto picture = reinterpret_cast<PicHandle>(file.GetResource('PICT', eps.PictID()));
        // A PICT starts with a 16-bit size and four 16-bit frame coordinates, 2 + 4 * 2 = 10
        // bytes. A shorter handle could not supply the reads below.
        if (picture == nullptr || GetHandleSize(Handle(picture)) < 10)
            LException::Throw(resNotFound);
        // The frame follows the picture's 16-bit size.
        const auto* bytes = reinterpret_cast<const UInt8*>(*picture);
        const MRect frame(SInt16(ReadBE16(bytes + 2)), SInt16(ReadBE16(bytes + 4)),
                          SInt16(ReadBE16(bytes + 6)), SInt16(ReadBE16(bytes + 8)));
        MRect fitted;
        // This also resizes the record's placement in place; fitted receives its bounding
        // rectangle.
        RecalcEpsPlacement(fitted, frame, record);
        RgnHandle current = NewRgn();
        GetClip(current);
        SetTSRestoreRgn(current);
        DisposeRgn(current);
        std::unique_ptr<LGWorld> world(SBitmap::MakeEmptyGWorld(fitted, nullptr, 32, true));
        world->BeginDrawing();
        DrawPicture(picture, &fitted);
        world->EndDrawing();
        GWorldPtr pixels = world->GetMacGWorld();
        return DrawPathQuery() != 0 ? PathFlexImage(pixels, &fitted, &fitted, 1, nullptr)
                                    : FlexImage(pixels, &fitted, &fitted, 1, nullptr);
    } catch (...) {
        return SInt16(kFailed);
    }
}

// A null text is treated as an empty one by GuardedText. No file is named for the run.
SInt16 SendPSI(const char* text) {
    std::string guarded = GuardedText(text);
    return SInt16(
        PSI_Process_Resident(guarded.data(), guarded.size(), nullptr, nullptr, nullptr, 0, 0));
}

// SEps::Setup_PSI_Engine calls this before it starts the interpreter.
void InstallEPSDrawing() {
    installedTypeObjectFunctions.epsDrawer = &DrawEPSGraphic;
}

StDrawlibDirectColor::StDrawlibDirectColor()
    : mDirectColor(TSDraw_DirectColor()), mColor(GetDrawingColor()) {}

// Delegating saves the old state before the switch is changed.
StDrawlibDirectColor::StDrawlibDirectColor(unsigned char on) : StDrawlibDirectColor() {
    TSDraw_Set_DirectColor(on);
}

StDrawlibDirectColor::~StDrawlibDirectColor() {
    TSDraw_Set_DirectColor(mDirectColor);
    DrawWithDrawingColor(mColor);
}

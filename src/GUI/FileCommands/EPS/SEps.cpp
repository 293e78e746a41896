/*
 * Keeps the memento of an EPS picture filled in by running its file through the interpreter and
 * noting what it covers. An import goes through ReadEPSFile, which builds a new memento that
 * MakeMemento later hands to the caller; a stored one goes through Wrap, which updates the
 * caller's bytes in place. Both measure through ParseForBounds and then copy the fields into the
 * object. The choice between PICT preview and PostScript depends on printing, the preview switch
 * and the placement. Setup_PSI_Engine registers the drawer and starts the interpreter.
 */
#include "GUI/FileCommands/EPS/SEps.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_grab.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "GUI/FileCommands/EPS/EPSText.h"
#include "GUI/MacVantrel/ImportMementos.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Utility/SSpinCursorCallback.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/PostScript/PSBoundingBox.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegionRecording.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MResFile.h"
#include "Toolbox/SProgressCallback.h"

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

// While this is 0, DoPictPreview answers false whatever the record.
unsigned char SEps::sPICTPreview = 0;

namespace {

constexpr SInt16 kFailed = 7;
constexpr SInt16 kMissingFile = 12;
constexpr SInt16 kNoSuchEntry = 18;
constexpr ResType kPictType = 'PICT';

// MemError may report noErr although an allocation returned null; memFullErr then stands in, so
// that the exception carries a real error.
[[noreturn]] void ThrowMemoryError() {
    const OSErr err = MemError();
    LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(memFullErr));
}

// Zero bytes already mean no file name, no PICT preview and not measured, so a new memento is
// valid before any field is set.
Handle NewClearedMemento() {
    Handle h = NewHandleClear(Size(EPSMemento::kSize));
    if (h == nullptr) ThrowMemoryError();
    return h;
}

// The pointer holds only while the handle's block stays where it is.
EPSMementoHeaderT* HeaderOf(char** h) {
    return reinterpret_cast<EPSMementoHeaderT*>(*h);
}

// The interpreter takes writable buffers, so text and path are passed as copies. An empty path is
// passed as no file at all.
SInt16 Run(std::string text, const std::string& path, DrawAbortProc hook) {
    std::string file = path;
    return SInt16(PSI_Process_Resident(text.data(), text.size(),
                                       file.empty() ? nullptr : file.data(), hook, nullptr, 0, 0));
}

// A declared coordinate truncated toward zero into the 16-bit range.
SInt16 Coordinate(float value) {
    const float t = std::trunc(value);
    // Written as a negated comparison so that a NaN also ends here, as -32768. Otherwise 612.7
    // gives 612 and 40000 gives 32767.
    if (!(t > -32768.0f)) return -32768;
    if (t > 32767.0f) return 32767;
    return SInt16(t);
}

// Measuring observes only: drawing is switched back on however the run ends.
class StMeasuring {
public:
    StMeasuring() { PSI_SetDrawMode(false); }
    ~StMeasuring() { PSI_SetDrawMode(true); }
    // A copy would switch drawing back on when it was destroyed, while the measuring still ran.
    StMeasuring(const StMeasuring&) = delete;
    StMeasuring& operator=(const StMeasuring&) = delete;
};

void StartRange(SProgressCallback* progress) {
    if (progress != nullptr) progress->StartRange(0, 1);
}

void EndRange(SProgressCallback* progress) {
    if (progress != nullptr) progress->EndRange();
}

} // namespace

// There is no record yet, so only printing and the preview switch decide whether a PICT is looked
// for.
SEps::SEps(const MFileSpec& file, unsigned long value, unsigned short, SProgressCallback* progress)
    : mFile(file), mValue(UInt32(value)), mProgress(progress) {
    StartRange(progress);
    ReadEPSFile(DoPictPreview(nullptr));
    EndRange(progress);
}

SEps::SEps(char* memento, size_t size, SProgressCallback* progress, Typegraphic* record)
    : mFile(FSSpec{}) {
    Wrap(memento, size, progress, record);
}

// Without a record the size is taken to be a whole memento, so the caller must pass at least 100
// bytes.
SEps::SEps(char* memento, SProgressCallback* progress, Typegraphic* record) : mFile(FSSpec{}) {
    Wrap(memento, record != nullptr ? record->graphicSize : EPSMemento::kSize, progress, record);
}

// The memento is written to whenever a preview is found or the file is measured, so the caller's
// bytes must be writable.
void SEps::Wrap(char* memento, size_t size, SProgressCallback* progress, Typegraphic* record) {
    mProgress = progress;
    // Until a memento names one, the specification names no file (an empty one would name
    // the folder it resolves to).
    static_cast<FSSpec&>(mFile) = FSSpec{};
    // An unusable memento leaves the object without a file name, and Draw then fails.
    if (!EPSMemento::Usable(memento, size)) return;
    mWrapped = memento;
    auto* m = reinterpret_cast<EPSMementoHeaderT*>(memento);
    mFile = MFileSpec(EPSMemento::File(*m));
    // A file that cannot be found now is not measured: its memento stays unmeasured until it
    // is back, rather than keeping empty bounds for good.
    const std::string path = PathOf(*m);
    if (!path.empty()) {
        bool measure;
        // In preview mode the file is run only as a last resort: no stored id, no PICT found in
        // the file, and no earlier measurement. GetPict stores what it finds as a side effect, and
        // is not called when an id is already there.
        if (DoPictPreview(record))
            measure = EPSMemento::PictID(*m) == 0 && !GetPict(m) && EPSMemento::Measured(*m) == 0;
        else
            measure = EPSMemento::Measured(*m) == 0;
        if (measure) ParseForBounds(path.c_str(), m, 0);
        // A memento filled from a PICT has the picture's frame but no measured bounds. Once
        // previews are off, or while printing, PostScript needs the measured ones. A file measured
        // just above is not run again, because its flag is now set.
        if (!DoPictPreview(nullptr) && EPSMemento::PictID(*m) != 0 &&
            EPSMemento::Measured(*m) == 0) {
            StartRange(progress);
            ParseForBounds(path.c_str(), m, 0);
            EndRange(progress);
        }
    }
    // Read only now, so that the members see what the steps above wrote.
    mValue = EPSMemento::Value(*m);
    mObservedBounds = EPSMemento::ObservedBounds(*m);
    mPSBounds = EPSMemento::PSBounds(*m);
    mPictID = EPSMemento::PictID(*m);
}

// Ownership of the handle passes to the caller. A second call returns null unless SetMemento has
// been called in between.
Handle SEps::MakeMemento() {
    MDisposeHandle<char**>* owner = mMemento;
    if (owner == nullptr) return nullptr;
    Handle memento = *owner;
    owner->Detach();
    mMemento = nullptr;
    return memento;
}

// Takes ownership of the handle, which replaces the wrapped bytes as the object's memento.
void SEps::SetMemento(char** memento) {
    mMemento = new MDisposeHandle<char**>(memento);
    mWrapped = nullptr;
}

void SEps::ReadEPSFile(bool lookForPict) {
    // Frees the new memento if a later step throws.
    MDisposeHandle<char**> owner(NewClearedMemento());
    EPSMementoHeaderT* m = HeaderOf(owner);
    EPSMemento::SetFile(*m, mFile);
    EPSMemento::SetValue(*m, mValue);
    if (lookForPict) GetPict(m);
    // While VextypeGetPreview is on the file is not run, and the memento stays unmeasured until a
    // later Wrap measures it.
    if (!VextypeGetPreview()) ParseForBounds(PathOf(*m).c_str(), m, 0);
    mObservedBounds = EPSMemento::ObservedBounds(*m);
    mPSBounds = EPSMemento::PSBounds(*m);
    mPictID = EPSMemento::PictID(*m);
    // Detached only after SetMemento has succeeded: if its allocation throws, owner still frees
    // the handle.
    SetMemento(owner);
    owner.Detach();
}

// The memento is changed only after every check has passed, so a false result leaves it untouched.
// Errors count as having no preview.
bool SEps::GetPict(EPSMementoHeaderT* memento) {
    try {
        MResFile file(MFileSpec(EPSMemento::File(*memento)), fsRdPerm);
        if (file.GetRefNum() < 0 || Count1Resources(kPictType) < 1) return false;
        Handle picture = Get1IndResource(kPictType, 1);
        // The picture's 16-bit size, then its frame.
        if (picture == nullptr || GetHandleSize(picture) < 10) return false;
        SInt16 id = 0;
        ResType type = 0;
        Str255 name;
        GetResInfo(picture, &id, &type, name);
        EPSMemento::SetPictID(*memento, id);
        // The frame is copied as raw bytes, because the PICT and the memento both hold top, left,
        // bottom, right in big-endian order.
        std::memcpy(memento->psBounds, *picture + 2, sizeof memento->psBounds);
        return true;
    } catch (...) {
        return false;
    }
}

// Overwrites both bounds in the memento, so a nonzero skew belongs with a copy, as in
// GetBoundsDependingOnSkew.
void SEps::ParseForBounds(const char* path, EPSMementoHeaderT* memento, SInt16 skew) {
    if (path == nullptr) path = "";
    float box[4];
    const bool declared = psbbox(path, box) != 0;
    Rect observed{0, 0, 0, 0};
    {
        StMeasuring measuring;
        // Must come before the run: observations that are still armed afterwards show that nothing
        // was drawn.
        PSI_ResetObservations();
        Run(MeasureText(path, skew != 0, skew != 0 ? SkewTangent(UInt16(skew)) : 0.0f), path,
            nullptr);
        // A file that draws nothing has empty bounds, not those of the file measured before.
        if (!PSI_ObservationsArmed()) observed = PSI_GetObservedBounds();
    }
    EPSMemento::SetObservedBounds(*memento, observed);
    // The box comes as left, bottom, right, top: 10 20 300 400 is stored as top 20, left 10,
    // bottom 400, right 300. Without a declared box the observed bounds are converted instead.
    EPSMemento::SetPSBounds(*memento, declared ? Rect{Coordinate(box[1]), Coordinate(box[0]),
                                                      Coordinate(box[3]), Coordinate(box[2])}
                                               : PSBoundsOfObserved(observed));
    // Set whatever the run returned, so a file that fails is not run again at each Wrap.
    EPSMemento::SetMeasured(*memento, 1);
}

std::string SEps::PathOf(const EPSMementoHeaderT& memento) {
    const MFileSpec file(EPSMemento::File(memento));
    if (file.name[0] == 0) return std::string();
    std::unique_ptr<char[]> path(file.MakePath());
    return path != nullptr ? std::string(path.get()) : std::string();
}

// Runs the caller's text as it stands, adding no prologue or guard. The length comes from the
// handle's size, so the text needs no terminator; a null handle runs an empty text.
SInt16 SEps::Draw(char** text, DrawAbortProc hook) {
    std::unique_ptr<char[]> path(mFile.name[0] != 0 ? mFile.MakePath() : nullptr);
    if (path == nullptr) return kFailed;
    std::string bytes;
    if (text != nullptr && *text != nullptr) bytes.assign(*text, size_t(GetHandleSize(text)));
    return Run(std::move(bytes), path.get(), hook);
}

PicHandle SEps::GeneratePict(const Rect& frame, char** text, DrawAbortProc hook) {
    PicHandle picture = OpenPicture(&frame);
    Draw(text, hook);
    return picture;
}

// A file offers one entry, so an index above 0 is refused before the file is looked at.
SInt16 SEps::VerifyFile(char* name, unsigned long*, const MFileSpec& file, long index,
                        unsigned short) {
    if (index > 0) return kNoSuchEntry;
    if (file.name[0] == 0 || !file.Exists()) return kMissingFile;
    CopyImportName(name, file);
    return 0;
}

bool SEps::IsEPSFile(const MFileSpec& file) {
    std::unique_ptr<char[]> path(file.name[0] != 0 ? file.MakePath() : nullptr);
    if (path == nullptr) return false;
    const int fd = ::open(path.get(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    UInt8 start[4] = {};
    const ssize_t n = ::read(fd, start, sizeof start);
    ::close(fd);
    // Two bytes are enough for this form, while the other counts only if all four could be read.
    if (n >= 2 && start[0] == '%' && start[1] == '!') return true;
    return n == 4 && start[0] == 0xC5 && start[1] == 0xD0 && start[2] == 0xD3 && start[3] == 0xC6;
}

// A PICT preview is possible only off the printer and for a placement that is neither rotated nor
// skewed.
bool SEps::AbleToPictPreview(Typegraphic* record) {
    if (SPrintRegistry::Printing()) return false;
    return record == nullptr ||
           (record->placement.baselineAngle == 0 && record->placement.skew == 0);
}

// With a record, VextypeGetPreview overrides the limits on printing, angle and skew. Without one,
// printing always rules the preview out.
bool SEps::DoPictPreview(Typegraphic* record) {
    if (record != nullptr)
        return (VextypeGetPreview() || AbleToPictPreview(record)) && sPICTPreview != 0;
    return !SPrintRegistry::Printing() && sPICTPreview != 0;
}

void SEps::GetBoundsDependingOnSkew(SInt16 skew, Typegraphic* record, const char* path, SEps& eps,
                                    MRect& psBounds, MRect& observedBounds) {
    // Without a whole memento to copy there is nothing to shear: the object's own bounds.
    if (skew == 0 || record == nullptr ||
        !EPSMemento::Usable(record->graphicData, record->graphicSize)) {
        psBounds = eps.GetPSBounds();
        observedBounds = eps.GetObservedBounds();
        return;
    }
    // Works on a copy, so that the sheared bounds never replace the unskewed ones stored in the
    // record.
    MDisposeHandle<char**> copy(NewClearedMemento());
    std::memcpy(*copy, record->graphicData, EPSMemento::kSize);
    SSpinCursorCallback progress(1030, 8, 30);
    // Wrapping may first measure the copy without skew; the explicit call below then replaces
    // those bounds.
    SEps sheared(*copy, EPSMemento::kSize, &progress, nullptr);
    sheared.ParseForBounds(path, HeaderOf(copy), skew);
    // Read from the copy, since the members of sheared still hold the values taken when it was
    // built.
    psBounds = EPSMemento::PSBounds(*HeaderOf(copy));
    observedBounds = EPSMemento::ObservedBounds(*HeaderOf(copy));
}

void SEps::Placement2Rgn(const Placement& placement, RgnHandle region) {
    PenState saved;
    GetPenState(&saved);
    PenNormal();
    PenMode(2);
    GrabMetrics metrics{};
    metrics.rotateReach = 300;
    metrics.slantReach = 300;
    metrics.rotateOffset = 0;
    metrics.handleWidth = 9;
    metrics.handleHeight = 9;
    metrics.showMask = kShowOutline;
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, placement, metrics);
    // Reorders the handle points for the polyline, which takes the first five entries; handle 10
    // supplies the fifth.
    std::swap(xs[0], xs[1]);
    std::swap(ys[0], ys[1]);
    xs[4] = xs[10];
    ys[4] = ys[10];
    // Lines drawn from here to CloseRgn are collected into the region, which the caller must
    // already have created.
    OpenRgn();
    DrawPolylineOrPath(xs, ys, 5, UInt32(-2), BrushSizeFromDimensions(1, 1));
    CloseRgn(region);
    SetPenState(&saved);
}

void SEps::Setup_PSI_Engine(const MFileSpec& resourceFolder) {
    // Done first, so the drawer is registered even if the folder has no path.
    InstallEPSDrawing();
    std::unique_ptr<char[]> path(resourceFolder.MakePath());
    if (path == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        // The interpreter is still started, without a resource folder.
        QL_PSI_Init_Screen(nullptr);
        return;
    }
    QL_PSI_Init_Screen((std::string(path.get()) + "/").c_str());
}

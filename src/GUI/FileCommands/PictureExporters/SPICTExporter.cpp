/*
 * Copies the rendered world into a recorded QuickDraw picture and can write that picture to a PICT
 * file. Render draws from the base class's world into a second, temporary world while a picture is
 * open, and small block-scoped guards undo each piece of port state in reverse order. Write
 * renders, passes the handle to WritePICT and disposes of it on success and failure alike. Unlike
 * the JPEG and PNG exporters, it throws on failure whether or not failures are set to be thrown.
 */
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"

#include "GUI/FileCommands/ExportDrawers/SGWorldExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"

#include "Toolbox/MPSN.h"
#include "Toolbox/MProcessInfo.h"

#include "Platform/ColorSync/ColorSync.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlack = {0, 0, 0};
constexpr SInt16 kEndProfileComment = 221;
constexpr UInt32 kWholeProfile = 1;
constexpr SInt16 kHeaderSize = 512;

// The port's colours, black on white until the block ends, so that copying does not colourise.
class StNormalColours {
public:
    // CopyBits tints what it copies with the port's foreground and background colours; black on
    // white leaves the pixels as they are.
    StNormalColours() {
        GetForeColor(&mFore);
        GetBackColor(&mBack);
        RGBForeColor(&kBlack);
        RGBBackColor(&kWhite);
    }
    ~StNormalColours() {
        RGBForeColor(&mFore);
        RGBBackColor(&mBack);
    }
    StNormalColours(const StNormalColours&) = delete;
    StNormalColours& operator=(const StNormalColours&) = delete;

private:
    RGBColor mFore, mBack;
};

// A picture being recorded into the current port, closed when the block ends; Release hands
// it out.
class StRecording {
public:
    explicit StRecording(const Rect& frame) : mPicture(OpenPicture(&frame)) {}
    ~StRecording() {
        // With no picture opened there is none to close. Otherwise it is closed even after a
        // failure, and its handle is killed unless it was released.
        if (mPicture == nullptr) return;
        ClosePicture();
        if (!mReleased) KillPicture(mPicture);
    }
    StRecording(const StRecording&) = delete;
    StRecording& operator=(const StRecording&) = delete;
    PicHandle Picture() const { return mPicture; }
    void Release() { mReleased = true; }

private:
    PicHandle mPicture;
    bool mReleased = false;
};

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

// The drawer's colour table, disposed of when the block ends.
class StTable {
public:
    explicit StTable(CTabHandle table) : mTable(table) {}
    ~StTable() {
        if (mTable != nullptr) DisposeCTable(mTable);
    }
    StTable(const StTable&) = delete;
    StTable& operator=(const StTable&) = delete;
    operator CTabHandle() const { return mTable; }

private:
    CTabHandle mTable;
};

void WriteAll(SInt16 refNum, const void* bytes, SInt32 count) {
    // FSWrite takes the wanted count and replaces it with the count written, so a short write that
    // reports no error is still caught below.
    SInt32 written = count;
    LException::ThrowIfOSErr(FSWrite(refNum, &written, bytes));
    if (written != count) LException::Throw(ioErr);
}

} // namespace

SPICTExporter::SPICTExporter(SExportDrawer& drawer) : SGWorldExporter(drawer, &kWhite) {}

PicHandle SPICTExporter::Render() const {
    if (mWorld == nullptr || !mWorld->LockPixels()) return nullptr;
    try {
        const Rect bounds = mWorld->GetBounds();
        const StTable table(mDrawer.GetColorTable());
        std::unique_ptr<LGWorld> copy;
        try {
            // A failure to make this second world is answered with null and, unlike the failures
            // caught further down, is not logged.
            copy = std::make_unique<LGWorld>(bounds, WorldDepth(mDrawer.GetDepth()), 0, table);
        } catch (...) {
            mWorld->UnlockPixels();
            return nullptr;
        }
        PicHandle picture = nullptr;
        {
            // Order matters: guards end in reverse, so the recording is closed while the copy is
            // still the port being drawn into.
            const StDrawingInto drawing(*copy);
            StRecording recording(bounds);
            if (recording.Picture() == nullptr) LException::Throw(memFullErr);
            // Sets the clip inside the recording, so the picture carries a clip of its own frame.
            ClipRect(&bounds);
            const StNormalColours colours;
            const HORef<MCMProfileRef> profile = mDrawer.GetProfile();
            const bool embedded = profile != nullptr;
            // The profile comment has to come before the pixels it applies to, and the end comment
            // after them; without a profile neither is recorded.
            if (embedded) profile->UseProfileComment(kWholeProfile);
            CGrafPtr port = nullptr;
            GDHandle device = nullptr;
            GetGWorld(&port, &device);
            CopyBits(reinterpret_cast<const BitMap*>(*GetGWorldPixMap(mWorld->GetMacGWorld())),
                     GetPortBitMapForCopyBits(port), &bounds, &bounds, ditherCopy, nullptr);
            if (embedded) PicComment(kEndProfileComment, 0, nullptr);
            // Release only keeps the handle from being killed. The picture is complete once the
            // block ends and ClosePicture has run, so it must not be used before then.
            recording.Release();
            picture = recording.Picture();
        }
        mWorld->UnlockPixels();
        return picture;
    } catch (...) {
        mWorld->UnlockPixels();
        LogExporterFailure(__LINE__);
        return nullptr;
    }
}

void SPICTExporter::Write(const MFileSpec& file) const {
    // With failures thrown, a missing world is reported here with its own error, such as
    // memFullErr; otherwise it shows up below as err_NilPointer, as does a failed rendering.
    CheckWorld();
    PicHandle picture = Render();
    if (picture == nullptr) LException::Throw(err_NilPointer);
    try {
        WritePICT(file, picture);
    } catch (...) {
        KillPicture(picture);
        throw;
    }
    KillPicture(picture);
}

void SPICTExporter::WritePICT(const MFileSpec& file, PicHandle picture) {
    LException::ThrowIfNil(picture);
    SInt16 refNum = 0;
    file.OpenDF(refNum, fsRdWrPerm);
    try {
        static const char kHeader[kHeaderSize] = {};
        // Empties the fork first, so that a shorter picture does not leave the tail of an older
        // file behind it. A picture of 1000 bytes makes a file of 1512.
        LException::ThrowIfOSErr(SetEOF(refNum, 0));
        WriteAll(refNum, kHeader, kHeaderSize);
        const Handle bytes = reinterpret_cast<Handle>(picture);
        // FSWrite is given the dereferenced pointer, so the block must not move until the write is
        // over; both ways out unlock it.
        HLock(bytes);
        try {
            WriteAll(refNum, *bytes, SInt32(GetHandleSize(bytes)));
        } catch (...) {
            HUnlock(bytes);
            throw;
        }
        HUnlock(bytes);
    } catch (...) {
        // The result of this close is ignored so that the first failure is the one reported; on
        // the normal path below, a failing close counts as a failed write.
        FSClose(refNum);
        throw;
    }
    LException::ThrowIfOSErr(FSClose(refNum));
}

void SPICTExporter::DumpGWorld(LGWorld* world) {
    UInt32 ticks = 0;
    // Waiting a tick lets the tick count move on, so that two dumps in a row get different names.
    Delay(1, &ticks);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%u", unsigned(TickCount()));
    unsigned char name[64];
    // A Pascal string: the length byte, then the digits without a NUL. A 32-bit count has at most
    // 10 digits, so both buffers have room.
    name[0] = UInt8(std::strlen(digits));
    std::memcpy(name + 1, digits, name[0]);
    const MProcessInfo process{MPSN(kCurrentProcess)};
    const FSSpec& program = *process.AppSpec();
    const MFileSpec file(name, program.parID, program.vRefNum);
    // Declared before the exporter, which keeps a reference to it.
    SGWorldExportDrawer drawer(world);
    SPICTExporter exporter(drawer);
    exporter.Save(file, FourCC("ogle"), FourCC("PICT"));
}

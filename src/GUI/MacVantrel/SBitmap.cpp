/*
 * Holds a picture as a header followed by pixel data, either in a caller's buffer (mData) or in a
 * handle the bitmap owns (mMemento), and draws it into the current port. ResurrectBitmap picks the
 * class that brings stored data back, using the importer table set by SetImporters. Draw calls
 * Expand, which points mData at the locked memento when there is no buffer; RotateGWorld then
 * makes a world and CopyRows fills it. The colour flags, default profile and importer table are
 * shared by all bitmaps, and errors on the drawing path mostly come back as result codes.
 */
#include "GUI/MacVantrel/SBitmap.h"

#include "Drawlib/d_coloring.h"
#include "GUI/MacVantrel/SlamScanline.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Palettes/Palettes.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/UtilityClasses/StHandleLocker.h"
#include "Toolbox/MFileSpec.h"

#include <memory>
#include <new>
#include <optional>
#include <vector>

HORef<MCMProfileRef> SBitmap::sDefaultProfile = nullptr;
// One seed is given to every table GetDrawLibCTable makes, which marks the copies as the same
// colours to QuickDraw.
SInt32 SBitmap::sDrawLibSeed = GetCTSeed();
UInt32 SBitmap::sAlwaysUseDirectColor = true;
SBitmap::ColorModel SBitmap::sKolorModel = 0;

namespace {

constexpr SInt16 kGraphicsImporterKind = 239;
constexpr SInt16 kImporterPictureKind = 241;
constexpr SInt16 kJPEGKind = 242;
constexpr SInt16 kPICTKind = 244;

// Holds null functions until SetImporters is called; ResurrectBitmap throws 7 and VerifyFile
// returns 7 when the function they need is null.
SBitmapImporters sImporters{};

// Kinds whose stored rows Expand turns into a world; for other kinds it makes none itself.
bool ExpandsPixels(SInt16 kind) {
    return kind == kGraphicsImporterKind || kind == kImporterPictureKind || kind == kJPEGKind ||
           kind == kPICTKind;
}

// Running out of memory becomes 13; other codes keep their low 16 bits, so -50 stays -50.
SInt16 ResultOf(ExceptionCode code) {
    return code == memFullErr ? 13 : SInt16(code & 0xFFFF);
}

// Puts back the data pointer and size that an expansion replaced with the locked memento.
class StRestoreData {
public:
    StRestoreData(char*& data, size_t& size)
        : mData(data), mSize(size), mSaved(data), mSavedSize(size) {}
    ~StRestoreData() {
        mData = mSaved;
        mSize = mSavedSize;
    }
    StRestoreData(const StRestoreData&) = delete;
    StRestoreData& operator=(const StRestoreData&) = delete;

private:
    char*& mData;
    size_t& mSize;
    char* mSaved;
    size_t mSavedSize;
};

// Accepts a null pixel map and then reports itself as not locked, so callers test Locked() before
// using the base address.
class StLockWorldPixels {
public:
    explicit StLockWorldPixels(PixMapHandle pixels)
        : mPixels(pixels), mLocked(pixels != nullptr && LockPixels(pixels)) {}
    ~StLockWorldPixels() {
        if (mLocked) UnlockPixels(mPixels);
    }
    StLockWorldPixels(const StLockWorldPixels&) = delete;
    StLockWorldPixels& operator=(const StLockWorldPixels&) = delete;
    bool Locked() const { return mLocked; }

private:
    PixMapHandle mPixels;
    bool mLocked;
};

// Reads and restores the colours of the current port, so the port must be the same at both ends of
// its life.
class StSaveColors {
public:
    StSaveColors() {
        GetForeColor(&mFore);
        GetBackColor(&mBack);
    }
    ~StSaveColors() {
        RGBForeColor(&mFore);
        RGBBackColor(&mBack);
    }
    StSaveColors(const StSaveColors&) = delete;
    StSaveColors& operator=(const StSaveColors&) = delete;

private:
    RGBColor mFore{};
    RGBColor mBack{};
};

PixMapHandle WorldPixels(LGWorld& world) {
    GWorldPtr port = world.GetMacGWorld();
    return port != nullptr ? GetGWorldPixMap(port) : nullptr;
}

} // namespace

SBitmap::SBitmap(const MFileSpec& file, UInt32 sourceValue, UInt16, SProgressCallback* callback)
    : mFile(file), mSourceValue(sourceValue), mMemento(nullptr), mCallback(callback) {}

// The data is borrowed: the destructor does not release it, and it must stay valid while mData
// points at it. Null data counts as size 0.
SBitmap::SBitmap(char* data, ImportBitmapSpec& spec, SProgressCallback* callback)
    : mData(data), mDataSize(data != nullptr ? spec.dataSize : 0), mMemento(nullptr), mSpec(spec),
      mCallback(callback) {
    SetupFromHeaderInPimento();
}

SBitmap::~SBitmap() {
    DisposeCTable(mImageClut);
}

void SBitmap::SetupFromHeaderInPimento() {
    BitmapHeaderFields header{};
    if (mData != nullptr && ReadBitmapHeader(mData, mDataSize, header)) {
        mKind = header.kind;
        mBounds = header.bounds;
        mSecondWord = header.secondWord;
        mSourceValue = header.sourceValue;
        mFile = header.file;
        return;
    }
    // Without a readable header the bounds are empty and the kind is none, but mSourceValue and
    // mFile keep their earlier values.
    mBounds = MRect();
    mKind = BitmapHeader::kNoKind;
    mSecondWord = 0;
}

// Takes ownership of the handle and drops the borrowed data, because GetBounds and Expand prefer
// mData and would otherwise go on using the old picture.
void SBitmap::SetMemento(Handle memento) {
    mMemento = new MDisposeHandle<Handle>(memento);
    mData = nullptr;
    mDataSize = 0;
}

Handle SBitmap::GetMemento() const {
    MDisposeHandle<Handle>* memento = mMemento;
    return memento != nullptr ? static_cast<Handle>(*memento) : nullptr;
}

// Passes the handle to the caller, who must dispose of it, and leaves the bitmap without a
// memento. Detaching comes first, so that letting go of the wrapper does not dispose of the
// handle. Throws when there is no memento.
Handle SBitmap::MakeMemento() {
    Handle memento = GetMemento();
    if (memento == nullptr) LException::Throw(err_NilPointer);
    mMemento->Detach();
    mMemento = nullptr;
    return memento;
}

// Takes the memento out of the bitmap, locks it and lets ParseFile read it through mData. If
// ParseFile set a new memento, that one stays and the old block is released on return; otherwise
// the old block is put back. The same happens when ParseFile throws. Does nothing without a
// memento.
void SBitmap::ParseOwnMemento(DrawAbortProc abort) {
    if (GetMemento() == nullptr) return;
    MDisposeHandle<Handle> reading(MakeMemento());
    HLock(reading);
    mData = *reading;
    mDataSize = size_t(GetHandleSize(reading));
    SetupFromHeaderInPimento();
    auto giveBack = [&] {
        mData = nullptr;
        mDataSize = 0;
        HUnlock(reading);
        if (GetMemento() != nullptr) return;
        Handle read = reading;
        reading.Detach();
        SetMemento(read);
    };
    try {
        ParseFile(abort);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void SBitmap::SetImageClut(CTabHandle table) {
    // Setting the table already held must do nothing, or it would be disposed of and then kept.
    if (table == mImageClut) return;
    DisposeCTable(mImageClut);
    mImageClut = table;
}

void SBitmap::GetBounds(Rect& bounds) {
    BitmapHeaderFields header{};
    Handle memento = GetMemento();
    if (mData != nullptr ? ReadBitmapHeader(mData, mDataSize, header)
                         : memento != nullptr && *memento != nullptr &&
                               ReadBitmapHeader(*memento, size_t(GetHandleSize(memento)), header))
        bounds = header.bounds;
    else
        bounds = MRect();
}

HORef<MCMProfileRef> SBitmap::GetBitmapProfile() const {
    return sDefaultProfile;
}

void SBitmap::SetDefaultProfile(const HORef<MCMProfileRef>& profile) {
    sDefaultProfile = profile;
}

HORef<MCMProfileRef> SBitmap::GetDefaultProfile() {
    return sDefaultProfile;
}

// The caller owns the new table. It is null when there is no palette; an empty palette or a failed
// allocation throws. At most the first 256 entries are used.
CTabHandle SBitmap::GetDrawLibCTable() {
    PaletteHandle palette = GetDrawLibPalette();
    if (palette == nullptr) return nullptr;
    std::vector<RGBColor> colors(size_t(PaletteEntriesHeld(palette)));
    for (size_t i = 0; i < colors.size(); ++i)
        GetEntryColor(palette, SInt16(i), &colors[i]);
    DisposePalette(palette);
    const SInt16 count = SInt16(colors.size() < 256 ? colors.size() : 256);
    CTabHandle table = count > 0 ? QDNewColorTable(colors.data(), count) : nullptr;
    if (table == nullptr) {
        // A failure that leaves no memory error, such as an empty palette, is reported as
        // memFullErr.
        const OSErr err = MemError();
        LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(memFullErr));
    }
    (**table).ctSeed = sDrawLibSeed;
    return table;
}

bool SBitmap::DirectColor() {
    // The colour model matters only once sAlwaysUseDirectColor has been cleared, and then only
    // while printing.
    return sAlwaysUseDirectColor || (SPrintRegistry::Printing() && sKolorModel == 1);
}

// Tells whether the stored pixels suit the present output. Off the printer they do; in monochrome
// printing they do not. When printing in colour, 8-bit data fails under model 1 unless exact is
// set, and data deeper than 8 bits fails under model 0 or whenever exact is set. Data without a
// readable header passes.
bool SBitmap::SameFlavor(const char* data, size_t size, bool exact) {
    if (!SPrintRegistry::Printing()) return true;
    if (SPrintRegistry::Monochrome()) return false;
    BitmapHeaderFields header{};
    if (!ReadBitmapHeader(data, size, header)) return true;
    const SInt16 depth = header.depth;
    if ((depth < 0 || depth == 8) && sKolorModel == 1 && !exact) return false;
    if (depth > 8 && (sKolorModel == 0 || exact)) return false;
    return true;
}

// Returns the earlier table, so a caller can put it back afterwards.
SBitmapImporters SBitmap::SetImporters(const SBitmapImporters& importers) {
    const SBitmapImporters previous = sImporters;
    sImporters = importers;
    return previous;
}

// The caller owns the result. Stored pixels that suit the output are wrapped as they are;
// otherwise kinds 241, 242 and 244 are read again from the file named in the header. For example,
// a 32-bit picture of kind 242 printed under colour model 0 goes back to its file.
SBitmap* SBitmap::ResurrectBitmap(char* data, ImportBitmapSpec& spec, bool exact,
                                  SProgressCallback* callback, DrawAbortProc) {
    BitmapHeaderFields header{};
    if (data == nullptr || !ReadBitmapHeader(data, spec.dataSize, header))
        return new SBitmap(data, spec, callback);
    const SInt16 kind = header.kind;
    if (SameFlavor(data, spec.dataSize, exact)) {
        if (!ExpandsPixels(kind)) return new SBitmap(data, spec, callback);
        if (sImporters.fromData == nullptr) LException::Throw(7);
        return sImporters.fromData(kind, data, spec, callback);
    }
    // Kind 239 is not read again from its file: it falls back to the plain class over its stored
    // data.
    if (kind != kImporterPictureKind && kind != kJPEGKind && kind != kPICTKind)
        return new SBitmap(data, spec, callback);
    if (sImporters.fromFile == nullptr) LException::Throw(7);
    return sImporters.fromFile(kind, MFileSpec(header.file), header.sourceValue, spec);
}

SInt16 SBitmap::VerifyFile(char* data, UInt32* outValue, const MFileSpec& file, SInt32 index,
                           UInt16 kind) {
    if (index > 0) return 18;
    FInfo info{};
    if (FSpGetFInfo(&file, &info) != noErr) return 12;
    if (info.fdType != FourCC("PICT") || sImporters.verifyPict == nullptr) return 7;
    return sImporters.verifyPict(data, outValue, file, index, kind);
}

// The caller owns the world. Unless temporaryOnly is set, ordinary memory is tried first, and only
// memFullErr leads to a second try in temporary memory; other errors pass on.
LGWorld* SBitmap::MakeEmptyGWorld(const Rect& bounds, CTabHandle table, SInt16 depth,
                                  bool temporaryOnly) {
    if (!temporaryOnly) {
        try {
            return new LGWorld(bounds, depth, 0, table);
        } catch (const LException& e) {
            if (e.GetErrorCode() != memFullErr) throw;
        }
    }
    return new LGWorld(bounds, depth, useTempMem, table);
}

// Returns 0 with a filled world, 1 when aborted, 13 for lack of memory, 7 when no world came
// about, or another error code.
SInt16 SBitmap::Expand(HORef<LGWorld>& world, MRect& bounds, MRect& crop, DrawAbortProc abort,
                       SInt16 mode) {
    // Declared before the lock, so the memento is unlocked first and mData then gets its old value
    // back; no pointer into an unlocked handle remains in the bitmap.
    StRestoreData restore(mData, mDataSize);
    std::optional<StHandleLocker> lock;
    Handle memento = GetMemento();
    if (mData == nullptr && memento != nullptr) {
        lock.emplace(memento);
        mData = *memento;
        mDataSize = size_t(GetHandleSize(memento));
    }
    if (ExpandsPixels(mKind)) {
        try {
            const SInt16 result = RotateGWorld(world, abort, mode);
            // An aborted expansion keeps its world, as far as it got.
            if (result != 0 && result != 1) world = nullptr;
            if (result != 0) return result;
        } catch (const LException& e) {
            world = nullptr;
            return ResultOf(e.GetErrorCode());
        } catch (const std::bad_alloc&) {
            world = nullptr;
            return 13;
        }
    }
    LGWorld* made = world;
    // RotateGWorld also returns 0 when the data is absent or its rows do not fit, so success is
    // judged by whether there is a world.
    if (made == nullptr) return 7;
    bounds = mBounds;
    GetRotatedCrop(crop);
    return 0;
}

SInt16 SBitmap::RotateGWorld(HORef<LGWorld>& world, DrawAbortProc abort, SInt16 mode) {
    if (mData == nullptr) return 0;
    BitmapHeaderFields header{};
    // Rows are read only as far as the data holds them: a header that promises more is
    // refused, and so is one that says the block holds picture data.
    if (!ReadBitmapHeader(mData, mDataSize, header) || !BitmapRowsFit(header, mDataSize)) return 0;
    MDisposeHandle<CTabHandle> libraryTable(GetDrawLibCTable());
    // Rows are copied without turning, which is why GetRotatedCrop can give the plain bounds.
    mSpec.angle = 0;
    // Stored depths other than 8 all become 32 in the world; CopyRows picks its destination pixel
    // size by the same test.
    const SInt16 depth = header.depth == 8 ? 8 : 32;
    CTabHandle table = mImageClut != nullptr ? mImageClut : static_cast<CTabHandle>(libraryTable);
    std::unique_ptr<LGWorld> made(MakeEmptyGWorld(header.bounds, table, depth, true));
    world = made.get();
    // The unique pointer lets go only after the shared reference has taken the world, so it has an
    // owner throughout.
    made.release();
    const std::optional<SInt16> result = CopyRows(*world, header, abort, mode);
    // No result means the world's pixels could not be used. Clearing the world makes Expand report
    // 7, although 0 is returned here.
    if (!result) world = nullptr;
    return result.value_or(0);
}

std::optional<SInt16> SBitmap::CopyRows(LGWorld& world, const BitmapHeaderFields& header,
                                        DrawAbortProc abort, SInt16 mode) {
    StLockWorldPixels pixels(WorldPixels(world));
    auto* base =
        pixels.Locked() ? reinterpret_cast<UInt8*>(GetPixBaseAddr(WorldPixels(world))) : nullptr;
    const size_t bytesPerPixel = BitmapBytesPerPixel(header.depth);
    const size_t width = size_t(header.bounds.right - header.bounds.left);
    const size_t height = size_t(header.bounds.bottom - header.bounds.top);
    const size_t destinationPixel = header.depth == 8 ? 1 : 4;
    // The pixel map's whole row bytes: a wide 32-bit world has more than 14 bits of them.
    const size_t rowBytes = size_t(GetPixRowBytes(WorldPixels(world)));
    // A row of 100 pixels needs 400 bytes at 32 bits; shorter world rows would be written past
    // their end.
    if (base == nullptr || rowBytes < width * destinationPixel) return std::nullopt;
    const size_t sourceRow = width * bytesPerPixel;
    const auto* source = reinterpret_cast<const UInt8*>(mData) + BitmapHeader::kSize;
    try {
        for (size_t j = 0; j < height; ++j) {
            // Asked before each row, so an abort leaves the earlier rows in the world complete.
            if (abort != nullptr && abort()) return 1;
            // With a height of 10 and a vertical flip, stored row 0 lands in world row 9.
            const size_t row = mSpec.flipVertical ? height - 1 - j : j;
            UInt8* destination = base + row * rowBytes;
            if (mSpec.flipHorizontal)
                ReverseSlamScanline(source, sourceRow, destination, bytesPerPixel, destinationPixel,
                                    mode);
            else
                SlamScanline(source, sourceRow, destination, bytesPerPixel, destinationPixel, mode);
            // Stored rows are packed, so the source advances by the row length while the
            // destination uses the world's row bytes.
            source += sourceRow;
        }
    } catch (const LException& e) {
        return ResultOf(e.GetErrorCode());
    }
    return 0;
}

void SBitmap::GetRotatedCrop(Rect& crop) {
    crop = mBounds;
}

// Shrinks the destination to the source's proportions and centres it. A 400 by 200 source in a 100
// by 100 destination gives 100 by 50, moved down by 25. If either rectangle is empty, the
// destination stays as it was.
void SBitmap::MungeDestRect(const MRect& source, MRect& destination) {
    const long sw = source.Width();
    const long sh = source.Height();
    const long dw = destination.Width();
    const long dh = destination.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    long width = dw;
    long height = dw * sh / sw;
    // The full width is tried first. A 200 by 400 source in 100 by 100 would need a height of 200,
    // so the height becomes 100 and the width 50.
    if (height > dh) {
        height = dh;
        width = dh * sw / sh;
    }
    destination.Offset(SInt16((dw - width) / 2), SInt16((dh - height) / 2));
    destination.SetWidth(SInt16(width));
    destination.SetHeight(SInt16(height));
}

// On success destination holds the fitted rectangle actually drawn, not the one passed in. An
// aborted or failed expansion returns its code before anything is drawn; 2 means the world's
// pixels could not be locked or there is no port.
SInt16 SBitmap::Draw(Rect& destination, SInt16 transferMode, RgnHandle clip, DrawAbortProc abort) {
    HORef<LGWorld> world(nullptr);
    MRect bounds;
    MRect crop;
    const SInt16 result = Expand(world, bounds, crop, abort, 1);
    if (result != 0) return result;
    MRect fitted(destination);
    MungeDestRect(crop, fitted);
    destination = fitted;
    StLockWorldPixels pixels(WorldPixels(*world));
    if (!pixels.Locked()) return 2;
    StSaveColors colors;
    const RGBColor black{0, 0, 0};
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    // CopyBits tints by the port's colours. Black on white keeps the picture's own colours; kind
    // 239 is drawn with the two exchanged.
    RGBForeColor(mKind == kGraphicsImporterKind ? &white : &black);
    RGBBackColor(mKind == kGraphicsImporterKind ? &black : &white);
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) return 2;
    // Both profiles come from the bitmap, so they never differ and no colour matching is
    // needed while copying.
    CopyBits(GetPortBitMapForCopyBits(world->GetMacGWorld()), GetPortBitMapForCopyBits(port), &crop,
             &destination, SInt16(transferMode | 100), clip);
    return 0;
}

// Clears the importer table too, so it must be installed again before stored pictures of the
// importer kinds can be resurrected. The colour table seed is kept.
void SBitmap::ResetClassState() {
    sDefaultProfile = nullptr;
    sAlwaysUseDirectColor = true;
    sKolorModel = 0;
    sImporters = SBitmapImporters{};
}

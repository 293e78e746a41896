/*
 * Turns a PICT, from a file or from stored data, into a bitmap memento. Reading a file places its
 * picture bytes behind a bitmap header of depth -1; ParseFile then draws such a picture into a
 * pixel world through ConvertToPixels, while data that already holds pixel rows is only checked.
 * LException and bad_alloc raised while parsing are logged and end there, whereas ReadFile's
 * failures are thrown to whoever constructs the object.
 */
#include "GUI/MacVantrel/SPict.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/ImportMementos.h"
#include "GUI/MacVantrel/PixelMementos.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "Platform/ColorSync/ColorSyncPictures.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Toolbox/MFile.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>
#include <new>

namespace {

constexpr SInt16 kPictureDataKind = 244;
constexpr SInt32 kFileHeader = 512;
// The picture's 16-bit size and its frame rectangle.
constexpr SInt32 kPictureStart = 10;
constexpr const char* kSource = "GUI/MacVantrel/SPict";
constexpr int kParseFailed = 255;

// A copy of the memento's picture as a picture handle. The block must hold the picture's size
// and frame, and at least the length its 16-bit size gives: that is the low 16 bits of the
// length, so a picture shorter than 65536 bytes that holds fewer is cut short.
PicHandle PictureOf(const char* data, size_t size) {
    if (size < BitmapHeader::kSize + size_t(kPictureStart)) LException::Throw(pictureDataErr);
    const size_t length = size - BitmapHeader::kSize;
    const auto* picture = reinterpret_cast<const UInt8*>(data) + BitmapHeader::kSize;
    // A 70000-byte picture stores 70000 - 65536 = 4464 here and passes, while a stored 5000 with
    // only 4000 bytes present is refused.
    if (ReadBE16(picture) > length) LException::Throw(pictureDataErr);
    Handle copy = NewHandle(Size(length));
    if (copy == nullptr) {
        // MemError is asked straight after the failed allocation. If it reports no error,
        // memFullErr takes its place so that the exception still carries a failure code.
        const OSErr err = MemError();
        LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(memFullErr));
    }
    std::memcpy(*copy, picture, length);
    return reinterpret_cast<PicHandle>(copy);
}

} // namespace

SPict::SPict(const MFileSpec& file, UInt32 sourceValue, UInt16 category,
             SProgressCallback* callback, bool convert, ImportBitmapSpec* spec)
    : SBitmap(file, sourceValue, category, callback) {
    // The memento must be in place before ParseOwnMemento converts it. Virtual calls made during
    // this constructor reach SPict's own versions, not those of a derived class.
    ReadFile();
    mKind = kPictureDataKind;
    if (spec != nullptr) mSpec = *spec;
    if (convert) ParseOwnMemento(nullptr);
}

SPict::SPict(char* data, ImportBitmapSpec& spec, SProgressCallback* callback)
    : SBitmap(data, spec, callback) {
    ParseFile(nullptr);
}

SPict::~SPict() = default;

void SPict::ReadFile() {
    MFile file(MFileSpec(mFile), fsRdPerm);
    const SInt32 length = file.GetLength();
    // The shortest accepted file has 522 bytes: the 512 that are skipped and the 10 for the size
    // and frame read below.
    if (length < kFileHeader + kPictureStart) LException::Throw(pictureDataErr);
    const SInt32 pictureLength = length - kFileHeader;
    file.SetMark(kFileHeader, fsFromStart);

    BitmapHeaderFields header{};
    header.file = mFile;
    header.depth = -1;
    header.kind = kPictureDataKind;
    Handle memento = NewImportMemento(BitmapHeader::kSize + size_t(pictureLength), header);
    // Disposes of the handle if the read or one of the checks below throws. The header in it has
    // empty bounds until the frame is known.
    MDisposeHandle<Handle> owner(memento);
    UInt8* picture = reinterpret_cast<UInt8*>(*memento) + BitmapHeader::kSize;
    if (file.Read(picture, pictureLength) != pictureLength) LException::Throw(eofErr);

    // The frame: top, left, bottom, right after the picture's size.
    const SInt32 height = SInt32(SInt16(ReadBE16(picture + 6))) - SInt16(ReadBE16(picture + 2));
    // The frame's sides are signed 16-bit values, so they are subtracted in 32 bits. Edges at
    // -20000 and 20000 give 40000, which the next check refuses because the header's bounds cannot
    // hold it.
    const SInt32 width = SInt32(SInt16(ReadBE16(picture + 8))) - SInt16(ReadBE16(picture + 4));
    if (height <= 0 || width <= 0 || height > 32767 || width > 32767)
        LException::Throw(pictureDataErr);
    if (SInt64(height) * width > kLargestPixelWorld) LException::Throw(memFullErr);
    // The bounds keep the frame's size but start at the origin: a frame of 10, 20, 110, 220
    // becomes 0, 0, 100, 200. The picture's own bytes keep the original frame.
    header.bounds = Rect{0, 0, SInt16(height), SInt16(width)};
    WriteBitmapHeader(header, *memento);
    // Ownership passes to SetMemento, so the guard must let go first or the handle would be
    // disposed of twice.
    owner.Detach();
    SetMemento(memento);
}

void SPict::ParseFile(DrawAbortProc) {
    if (mData == nullptr) return;
    try {
        BitmapHeaderFields header{};
        if (!ReadBitmapHeader(mData, mDataSize, header)) LException::Throw(pictureDataErr);
        // The sign of the depth tells the two block types apart: negative for picture data, 0 or
        // more for pixel rows.
        if (header.depth >= 0) {
            // Pixels already: drawn as they are, unless the block lacks rows they promise.
            if (!BitmapRowsFit(header, mDataSize)) LException::Throw(pictureDataErr);
            return;
        }
        MDisposeHandle<PicHandle> picture(PictureOf(mData, mDataSize));
        const HORef<MCMProfileRef> profile = GetDefaultProfile();
        ConvertToPixels(*this, header.bounds, [&](LGWorld&, const Rect& frame) {
            MCMProfileRef* source = profile;
            OSErr err = noErr;
            // With a default profile the picture is drawn colour matched from that profile;
            // without one it is drawn plainly.
            if (source != nullptr) {
                err = NCMDrawMatchedPicture(picture, *source, &frame);
            } else {
                DrawPicture(picture, &frame);
                // DrawPicture returns no result, so its failure has to be fetched from QDError.
                err = QDError();
            }
            if (err != noErr) LException::Throw(err);
        });
    } catch (const LException& e) {
        CReportError::ReportError(kSource, kParseFailed, UInt32(e.GetErrorCode()));
    } catch (const std::bad_alloc&) {
        CReportError::ReportError(kSource, kParseFailed, UInt32(SInt32(memFullErr)));
    }
}

void SPict::GetBounds(Rect& bounds) {
    BitmapHeaderFields header{};
    // A block too short for a header falls back to mBounds, just as missing data does.
    if (mData != nullptr && ReadBitmapHeader(mData, mDataSize, header))
        bounds = header.bounds;
    else
        bounds = mBounds;
}

SInt16 SPict::VerifyFile(char* name, UInt32*, const MFileSpec& file, SInt32, UInt16) {
    // Only the name is handed back, and the result is 0 for any file; the picture's length and
    // frame are checked later, in ReadFile.
    CopyImportName(name, file);
    return 0;
}

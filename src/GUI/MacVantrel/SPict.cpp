#include "GUI/MacVantrel/SPict.h"

#include "GUI/MacVantrel/ImportMementos.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Toolbox/MFile.h"
#include "Toolbox/MFileSpec.h"

namespace {

constexpr SInt16 kPictureDataKind = 244;
constexpr SInt32 kFileHeader = 512;
// The picture's 16-bit size and its frame rectangle.
constexpr SInt32 kPictureStart = 10;

} // namespace

SPict::SPict(const MFileSpec& file, UInt32 sourceValue, UInt16 category,
             SProgressCallback* callback, bool, ImportBitmapSpec* spec)
    : SBitmap(file, sourceValue, category, callback) {
    ReadFile();
    mKind = kPictureDataKind;
    if (spec != nullptr) mSpec = *spec;
}

SPict::~SPict() = default;

void SPict::ReadFile() {
    MFile file(MFileSpec(mFile), fsRdPerm);
    const SInt32 length = file.GetLength();
    if (length < kFileHeader + kPictureStart) LException::Throw(pictureDataErr);
    const SInt32 pictureLength = length - kFileHeader;
    file.SetMark(kFileHeader, fsFromStart);

    BitmapHeaderFields header{};
    header.file = mFile;
    header.depth = -1;
    header.kind = kPictureDataKind;
    Handle memento = NewImportMemento(BitmapHeader::kSize + size_t(pictureLength), header);
    MDisposeHandle<Handle> owner(memento);
    UInt8* picture = reinterpret_cast<UInt8*>(*memento) + BitmapHeader::kSize;
    if (file.Read(picture, pictureLength) != pictureLength) LException::Throw(eofErr);

    // The frame: top, left, bottom, right after the picture's size.
    const SInt32 height = SInt32(SInt16(ReadBE16(picture + 6))) - SInt16(ReadBE16(picture + 2));
    const SInt32 width = SInt32(SInt16(ReadBE16(picture + 8))) - SInt16(ReadBE16(picture + 4));
    if (height <= 0 || width <= 0 || height > 32767 || width > 32767)
        LException::Throw(pictureDataErr);
    header.bounds = Rect{0, 0, SInt16(height), SInt16(width)};
    WriteBitmapHeader(header, *memento);
    owner.Detach();
    SetMemento(memento);
}

void SPict::GetBounds(Rect& bounds) {
    BitmapHeaderFields header{};
    if (mData != nullptr && ReadBitmapHeader(mData, mDataSize, header))
        bounds = header.bounds;
    else
        bounds = mBounds;
}

SInt16 SPict::VerifyFile(char* name, UInt32*, const MFileSpec& file, SInt32, UInt16) {
    CopyImportName(name, file);
    return 0;
}

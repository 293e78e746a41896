#include "GUI/MacVantrel/PictureImporters.h"

#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SPict.h"
#include "GUI/MacVantrel/SQuicktimeImport.h"

namespace {

constexpr SInt16 kPICTKind = 244;
// The kind a bitmap read again from its file is given until its memento is read.
constexpr UInt16 kNoKind = 253;

SBitmap* FromData(SInt16 kind, char* data, ImportBitmapSpec& spec, SProgressCallback* callback) {
    if (kind == kPICTKind) return new SPict(data, spec, callback);
    return new SQuicktimeImport(data, spec, callback);
}

SBitmap* FromFile(SInt16 kind, const MFileSpec& file, UInt32 sourceValue, ImportBitmapSpec& spec) {
    if (kind == kPICTKind) return new SPict(file, sourceValue, kNoKind, nullptr, true, &spec);
    return new SQuicktimeImport(file, sourceValue, kNoKind, nullptr, true, &spec);
}

} // namespace

void InstallPictureImporters() {
    SBitmap::SetImporters({&FromData, &FromFile, &SPict::VerifyFile});
}

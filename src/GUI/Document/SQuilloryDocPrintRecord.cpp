// The document's print record and the print settings kept with it: the record made on first
// use, the custom margins, and the print record resources of the project file's fork, which
// the document reads and never writes.

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SModelType.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResFile.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr ResType kPageFormatType = FourCC("Pgfm");
constexpr ResType kPrintSettingsType = FourCC("Pgst");
constexpr ResType kPrintDataType = FourCC("Dmgn");
constexpr SInt16 kPrintRecordID = 128;

// "Dmgn": version, m1 to m4, overlap, multiple (16 bits each), the draft mode byte.
struct PrintData {
    UInt16 margins[4];
    UInt16 overlap;
    UInt16 multiple;
    UInt8 draftMode;
};
constexpr Size kPrintDataSize = 15;

// The fields of a "Dmgn" of the current version or later; false for an older or shorter one.
bool ReadPrintData(Handle resource, PrintData& out) {
    if (resource == nullptr || GetHandleSize(resource) < kPrintDataSize) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
    if (SInt16(ReadBE16(bytes)) < SQuilloryDoc::sPrintDataVersion) return false;
    for (int i = 0; i < 4; ++i)
        out.margins[i] = ReadBE16(bytes + 2 + 2 * i);
    out.overlap = ReadBE16(bytes + 10);
    out.multiple = ReadBE16(bytes + 12);
    out.draftMode = bytes[14];
    return true;
}

} // namespace

HORef<SPrintSpec> SQuilloryDoc::PrintRec() {
    if (mPrintRec == nullptr) {
        HORef<SPrintSpec> record = new SPrintSpec;
        StPrintSession session(*record);
        record->SetToSysDefault();
        unsigned char changed = 0;
        record->Validate(changed);
        mPrintRec = record;
    }
    return mPrintRec;
}

void SQuilloryDoc::SetMargins(UInt16 a, UInt16 b, UInt16 c, UInt16 d) {
    mMargins[1] = a;
    mMargins[0] = b;
    mMargins[3] = c;
    mMargins[2] = d;
}

void SQuilloryDoc::Margins(UInt16& a, UInt16& b, UInt16& c, UInt16& d) const {
    a = mMargins[1];
    b = mMargins[0];
    c = mMargins[3];
    d = mMargins[2];
}

void SQuilloryDoc::LoadPrintRec() {
    const MCurResFile kept;
    bool read = false;
    try {
        FSSpec file;
        if (GetFileSpecifier(file)) {
            MResFile fork{MFileSpec(file), fsRdPerm};
            Handle format = fork.GetResource(kPageFormatType, kPrintRecordID);
            Handle settings =
                format != nullptr ? fork.GetResource(kPrintSettingsType, kPrintRecordID) : nullptr;
            if (settings != nullptr) {
                // Bytes that are no page format or print settings of ours (the old platform's
                // among them) throw.
                PrintRec()->SetFlatPageFormat(format);
                PrintRec()->SetFlatPrintSettings(settings);
                PrintData data;
                if (ReadPrintData(fork.GetResource(kPrintDataType, kPrintRecordID), data)) {
                    std::copy(std::begin(data.margins), std::end(data.margins), mMargins);
                    mOverlap = data.overlap;
                    mMultiple = data.multiple;
                    mPane->Model()->SetDraftMode(data.draftMode);
                    read = true;
                }
            }
        }
    } catch (...) {
        read = false;
    }
    if (read) return;

    // The defaults; a failing system default leaves the print record as it is.
    try {
        HORef<SPrintSpec> record = PrintRec();
        StPrintSession session(*record);
        record->SetToSysDefault();
    } catch (...) {
    }
    const SModelType* type = mPane->Model()->GetDocType();
    mOverlap = type != nullptr && type->CanOverlap() ? kDefaultOverlap : 0;
    std::fill(std::begin(mMargins), std::end(mMargins), UInt16(0));
    mPane->Model()->SetDraftMode(0);
    mMultiple = 1;
}

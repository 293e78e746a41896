// Font resources: a family's 'sfnt' resource found through its 'FOND', and the handle state the
// resource route keeps around every read.

#include "TrueTypeGlue/Access.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr char kSource[] = "TrueTypeGlue/Access";
// Log numbers: no 'FOND', no entry of the style, no 'sfnt' of the entry's id.
constexpr int kNoFamilyLine = 101;
constexpr int kNoEntryLine = 102;
constexpr int kNoResourceLine = 103;

// The font association table of a 'FOND': a count less one, then entries of point size,
// style and resource id.
constexpr Size kAssociationOffset = 52;
constexpr Size kEntrySize = 6;

Handle SfntOfFamily(Handle family, SInt16 style) {
    if (family == nullptr || ResError() != noErr || *family == nullptr) {
        CReportError::ReportError(kSource, kNoFamilyLine);
        return nullptr;
    }
    const Size size = GetHandleSize(family);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*family);
    const SInt32 count = size >= kAssociationOffset + 2
                             ? SInt32(SInt16(ReadBE16(bytes + kAssociationOffset))) + 1
                             : 0;
    for (SInt32 i = 0; i < count; ++i) {
        const Size at = kAssociationOffset + 2 + kEntrySize * i;
        if (at + kEntrySize > size) break;
        if (ReadBE16(bytes + at) != 0 || SInt16(ReadBE16(bytes + at + 2)) != style) continue;
        Handle sfnt = GetResource(FourCC("sfnt"), SInt16(ReadBE16(bytes + at + 4)));
        if (sfnt == nullptr || ResError() != noErr) {
            CReportError::ReportError(kSource, kNoResourceLine);
            return nullptr;
        }
        return sfnt;
    }
    CReportError::ReportError(kSource, kNoEntryLine);
    return nullptr;
}

} // namespace

Handle GetNamedSfntHandle(ConstStr255Param familyName, SInt16 style) {
    return SfntOfFamily(GetNamedResource(FourCC("FOND"), familyName), style);
}

Handle GetSfntHandle(SInt16 familyID, SInt16 style) {
    return SfntOfFamily(GetResource(FourCC("FOND"), familyID), style);
}

SInt8 GetFontState(Handle font) {
    if (font == nullptr) return 0;
    if (*font == nullptr) LoadResource(font);
    const SInt8 state = HGetState(font);
    HNoPurge(font);
    return state;
}

void SetFontState(Handle font, SInt8 state) {
    if (font != nullptr) HSetState(font, state);
}

OSErr NiceSetHandleSize(Handle h, Size size) {
    SetHandleSize(h, size);
    return MemError();
}

// Profiles: opening, copying, counting and reading their facts.

#include "Platform/ColorSync/ColorSync.h"

#include "Platform/ColorSync/ProfileIdentifier.h"
#include "Platform/ColorSync/ProfileRecord.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstring>

OpaqueCMProfileRef::~OpaqueCMProfileRef() {
    // The record owns its lcms2 handle, so the last close of a profile also ends lcms2's use of
    // it.
    if (handle != nullptr) cmsCloseProfile(handle);
}

namespace {

// ICC numbers are big-endian, and shifting bytes reads them alike on any host: 6D 6E 74 72 gives
// 0x6D6E7472, the signature 'mntr'.
UInt32 BigEndian32(const UInt8* p) {
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
}

UInt16 BigEndian16(const UInt8* p) {
    return UInt16((p[0] << 8) | p[1]);
}

// lcms2 is called twice, first without a buffer to learn the size, then to fill one. An empty
// result means failure.
std::vector<UInt8> Serialised(cmsHPROFILE handle) {
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(handle, nullptr, &size) || size == 0) return {};
    std::vector<UInt8> bytes(size);
    if (!cmsSaveProfileToMem(handle, bytes.data(), &size)) return {};
    bytes.resize(size);
    return bytes;
}

// lcms2's sRGB, once for the run.
CMProfileRef SystemProfile() {
    // The initialiser runs once, so a failure is kept as well: the pointer then stays null and
    // CMGetSystemProfile reports an error each time.
    static CMProfileRef system = [] {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        std::vector<UInt8> bytes = Serialised(srgb);
        cmsCloseProfile(srgb);
        CMProfileRef prof = nullptr;
        ColorSyncProfiles::FromBytes(std::move(bytes), CMProfileLocation{}, &prof);
        // Keeps CMCloseProfile from deleting the shared record even if it is closed more often
        // than it was handed out.
        if (prof != nullptr) prof->permanent = true;
        return prof;
    }();
    return system;
}

// The common precondition of the public calls: a record without an lcms2 handle is refused like a
// null one.
bool Valid(CMProfileRef prof) {
    return prof != nullptr && prof->handle != nullptr;
}

// A new RGB profile of the display class with a description and a white point, as CMNewProfile
// starts one.
std::vector<UInt8> EmptyProfile() {
    cmsHPROFILE handle = cmsCreateProfilePlaceholder(nullptr);
    if (handle == nullptr) return {};
    cmsSetProfileVersion(handle, 4.3);
    cmsSetDeviceClass(handle, cmsSigDisplayClass);
    cmsSetColorSpace(handle, cmsSigRgbData);
    cmsSetPCS(handle, cmsSigXYZData);
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", "Untitled");
    cmsWriteTag(handle, cmsSigProfileDescriptionTag, text);
    // cmsWriteTag stores its own copy of the text, so this one is freed here.
    cmsMLUfree(text);
    cmsWriteTag(handle, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    // The profile is turned into bytes so that CMNewProfile can write it out and build its record
    // by the same route as an opened profile.
    std::vector<UInt8> bytes = Serialised(handle);
    cmsCloseProfile(handle);
    return bytes;
}

} // namespace

namespace ColorSyncProfiles {

// Every record is made here. It takes over the bytes and remembers the location without reading or
// writing it; on failure *prof is null.
CMError FromBytes(std::vector<UInt8> bytes, const CMProfileLocation& location, CMProfileRef* prof) {
    *prof = nullptr;
    // 128 bytes is the ICC header, which CMGetProfileHeader later reads without checking the
    // length again.
    if (bytes.size() < 128 || bytes.size() > kMaxProfileSize) return cmFatalProfileErr;
    cmsHPROFILE handle = cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
    if (handle == nullptr) return cmFatalProfileErr;
    auto record = std::make_unique<OpaqueCMProfileRef>();
    record->handle = handle;
    // lcms2 reads from its own copy of the memory, and the record keeps these bytes unaltered for
    // copying, comparing, the header fields and picture comments.
    record->bytes = std::move(bytes);
    record->location = location;
    // Matching compares this digest instead of the bytes, so profiles with the same content share
    // transforms even when opened separately.
    record->digest = 0xCBF29CE484222325ull; // FNV-1a
    for (UInt8 b : record->bytes)
        record->digest = (record->digest ^ b) * 0x100000001B3ull;
    cmsGetHeaderProfileID(handle, record->profileID.data());
    // The computed ID goes into lcms2's handle and the record, not into the bytes, so a copy of
    // the profile is still written as it was read.
    const bool none = std::all_of(record->profileID.begin(), record->profileID.end(),
                                  [](UInt8 b) { return b == 0; });
    // Without an ID in the header, lcms2's MD5 of the profile stands for it.
    if (none && cmsMD5computeID(handle)) cmsGetHeaderProfileID(handle, record->profileID.data());
    *prof = record.release();
    return noErr;
}

// Gives the description as Mac Roman text of at most 255 bytes, passing through UTF-8 because that
// is what the converter takes. Without a description the result is empty.
std::string Description(CMProfileRef prof) {
    cmsUInt32Number size =
        cmsGetProfileInfo(prof->handle, cmsInfoDescription, "en", "US", nullptr, 0);
    if (size == 0) return {};
    // lcms2 states the size in bytes, hence the division; the extra zeroed element ensures the
    // text is terminated.
    std::vector<wchar_t> wide(size / sizeof(wchar_t) + 1, 0);
    cmsGetProfileInfo(prof->handle, cmsInfoDescription, "en", "US", wide.data(), size);
    std::string utf8;
    for (wchar_t w : wide) {
        if (w == 0) break;
        char32_t c = char32_t(w);
        // Encodes by range: U+00E9 takes two bytes, 0xC0 | 3 and 0x80 | 0x29, or C3 A9, while
        // U+20AC takes three, E2 82 AC. Values from 0x110000 up are dropped.
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6)), utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | (c >> 12)), utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            utf8 += char(0xF0 | (c >> 18)), utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F)), utf8 += char(0x80 | (c & 0x3F));
        }
    }
    std::string roman = UTF8ToMacRoman(utf8);
    // 255 is the most that a Str255's length byte can state. Mac Roman has one byte per character,
    // so the cut cannot split one.
    if (roman.size() > 255) roman.resize(255);
    return roman;
}

OSType DeviceClass(CMProfileRef prof) {
    return OSType(cmsGetDeviceClass(prof->handle));
}

} // namespace ColorSyncProfiles

CMError CMGetSystemProfile(CMProfileRef* prof) {
    if (prof == nullptr) return paramErr;
    *prof = SystemProfile();
    if (*prof == nullptr) return cmFatalProfileErr;
    // Each call hands out a counted reference, to be closed like that of an opened profile.
    ++(*prof)->count;
    return noErr;
}

// No second record is made: the caller keeps using the same pointer and owes one more
// CMCloseProfile.
CMError CMCloneProfileRef(CMProfileRef prof) {
    if (!Valid(prof)) return paramErr;
    ++prof->count;
    return noErr;
}

CMError CMCloseProfile(CMProfileRef prof) {
    if (!Valid(prof)) return paramErr;
    // The last close deletes the record, after which the pointer must not be used. A permanent one
    // stays, whatever its count.
    if (--prof->count <= 0 && !prof->permanent) delete prof;
    return noErr;
}

CMError CMGetProfileRefCount(CMProfileRef prof, SInt32* count) {
    if (!Valid(prof) || count == nullptr) return paramErr;
    *count = prof->count;
    return noErr;
}

CMError CMNewProfile(CMProfileRef* prof, const CMProfileLocation* location) {
    if (prof == nullptr || location == nullptr) return paramErr;
    *prof = nullptr;
    std::vector<UInt8> bytes = EmptyProfile();
    if (bytes.empty()) return cmFatalProfileErr;
    // The write comes first, so a location that cannot be written yields no profile.
    if (CMError err = ColorSyncLocations::Write(*location, bytes); err != noErr) return err;
    return ColorSyncProfiles::FromBytes(std::move(bytes), *location, prof);
}

CMError CMOpenProfile(CMProfileRef* prof, const CMProfileLocation* location) {
    if (prof == nullptr || location == nullptr) return paramErr;
    *prof = nullptr;
    std::vector<UInt8> bytes;
    if (CMError err = ColorSyncLocations::Read(*location, bytes); err != noErr) return err;
    // The location is stored with the record, so CMGetProfileLocation can return it later.
    return ColorSyncProfiles::FromBytes(std::move(bytes), *location, prof);
}

CMError CMCopyProfile(CMProfileRef* target, const CMProfileLocation* location,
                      CMProfileRef source) {
    if (location == nullptr || !Valid(source)) return paramErr;
    if (target != nullptr) *target = nullptr;
    // The source's bytes are written as they stand, so the copy has the same digest, and matching
    // between the two changes nothing.
    if (CMError err = ColorSyncLocations::Write(*location, source->bytes); err != noErr) return err;
    // Without a target the call only writes; with one it opens a separate record that has its own
    // count and the new location.
    if (target == nullptr) return noErr;
    return ColorSyncProfiles::FromBytes(source->bytes, *location, target);
}

CMError CMGetProfileLocation(CMProfileRef prof, CMProfileLocation* location) {
    if (!Valid(prof) || location == nullptr) return paramErr;
    *location = prof->location;
    return noErr;
}

CMError CMGetProfileHeader(CMProfileRef prof, CMAppleProfileHeader* header) {
    if (!Valid(prof) || header == nullptr) return paramErr;
    // The fields are read from the stored bytes at their fixed ICC offsets.
    const UInt8* b = prof->bytes.data(); // at least the 128 bytes of the header
    CM2Header& h = header->cm2;
    h.size = BigEndian32(b);
    h.CMMType = BigEndian32(b + 4);
    h.profileVersion = BigEndian32(b + 8);
    h.profileClass = BigEndian32(b + 12);
    h.dataColorSpace = BigEndian32(b + 16);
    h.profileConnectionSpace = BigEndian32(b + 20);
    h.dateTime = {BigEndian16(b + 24), BigEndian16(b + 26), BigEndian16(b + 28),
                  BigEndian16(b + 30), BigEndian16(b + 32), BigEndian16(b + 34)};
    h.CS2profileSignature = BigEndian32(b + 36);
    h.platform = BigEndian32(b + 40);
    h.flags = BigEndian32(b + 44);
    h.deviceManufacturer = BigEndian32(b + 48);
    h.deviceModel = BigEndian32(b + 52);
    h.deviceAttributes[0] = BigEndian32(b + 56);
    h.deviceAttributes[1] = BigEndian32(b + 60);
    h.renderingIntent = BigEndian32(b + 64);
    // The ICC fields are signed 16.16 numbers, as Fixed is, so the cast keeps the bits: 0x0000F6D6
    // is 63190 / 65536, about 0.9642.
    h.white = {Fixed(BigEndian32(b + 68)), Fixed(BigEndian32(b + 72)), Fixed(BigEndian32(b + 76))};
    h.creator = BigEndian32(b + 80);
    // The ID is the record's, not the one at its place in the bytes, so a profile whose header has
    // none shows the computed one.
    std::copy(prof->profileID.begin(), prof->profileID.end(), h.profileID);
    return noErr;
}

CMError CMGetScriptProfileDescription(CMProfileRef prof, Str255 name, ScriptCode* code) {
    if (!Valid(prof) || name == nullptr) return paramErr;
    const std::string text = ColorSyncProfiles::Description(prof);
    // Str255 holds its length in the first byte and the text after it; Description's limit makes
    // both fit.
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
    // 0 is the Roman script, in keeping with the Mac Roman text.
    if (code != nullptr) *code = 0;
    return noErr;
}

CMError CMCountProfileElements(CMProfileRef prof, UInt32* count) {
    if (!Valid(prof) || count == nullptr) return paramErr;
    const cmsInt32Number tags = cmsGetTagCount(prof->handle);
    *count = tags < 0 ? 0 : UInt32(tags);
    return noErr;
}

CMError CMGetIndProfileElementInfo(CMProfileRef prof, UInt32 index, OSType* tag, UInt32* size,
                                   Boolean* refs) {
    if (!Valid(prof)) return paramErr;
    UInt32 count = 0;
    CMCountProfileElements(prof, &count);
    // Callers count tags from 1 and lcms2 from 0: with nine tags, 9 is the last valid index and is
    // passed on as 8.
    if (index < 1 || index > count) return cmIndexRangeErr;
    // Kept as a number: a signature of the file need not be one of lcms2's enumerators.
    const UInt32 signature = UInt32(cmsGetTagSignature(prof->handle, index - 1));
    if (tag != nullptr) *tag = signature;
    // Called without a buffer, cmsReadRawTag only returns the tag's length.
    if (size != nullptr)
        *size = cmsReadRawTag(prof->handle, cmsTagSignature(signature), nullptr, 0);
    // lcms2 names the tag whose data this one shares, or 0 when it has data of its own.
    if (refs != nullptr)
        *refs = UInt32(cmsTagLinkedTo(prof->handle, cmsTagSignature(signature))) != 0;
    return noErr;
}

// The span looks into the record's own bytes, so it is valid only while the caller holds a
// reference to the profile.
std::span<const UInt8> CMProfileBytes(CMProfileRef prof) {
    if (!Valid(prof)) return {};
    return prof->bytes;
}

CMError CMCreateProfileIdentifier(CMProfileRef prof, void* ident, UInt32* size) {
    if (!Valid(prof) || size == nullptr) return paramErr;
    ProfileIdentifier::Fields fields;
    fields.profileID = prof->profileID;
    fields.profileClass = ColorSyncProfiles::DeviceClass(prof);
    fields.description = ColorSyncProfiles::Description(prof);
    const std::vector<UInt8> bytes = ProfileIdentifier::Write(fields);
    // With no buffer the call only states the size needed, so callers ask once for the size and
    // again with a buffer that large.
    if (ident == nullptr) {
        *size = UInt32(bytes.size());
        return noErr;
    }
    // A buffer that is too small is refused before anything is written, and *size stays as the
    // caller set it.
    if (*size < bytes.size()) return paramErr;
    std::memcpy(ident, bytes.data(), bytes.size());
    *size = UInt32(bytes.size());
    return noErr;
}

CMError CMProfileIdentifierListSearch(std::span<const UInt8> ident, CMProfileRef* list,
                                      UInt32 listSize, UInt32* matchedCount,
                                      CMProfileRef* matched) {
    // A null list is accepted when listSize is 0, and then finds nothing.
    if (matchedCount == nullptr || (list == nullptr && listSize > 0)) return paramErr;
    *matchedCount = 0;
    const std::optional<ProfileIdentifier::Fields> fields = ProfileIdentifier::Read(ident);
    // An identifier that cannot be read counts as one without a match: noErr, with *matchedCount
    // at 0.
    if (!fields) return noErr;
    for (UInt32 i = 0; i < listSize; ++i) {
        // Null entries are passed over. The profile ID alone decides; the class and description in
        // the identifier are not compared.
        if (!Valid(list[i]) || list[i]->profileID != fields->profileID) continue;
        *matchedCount = 1;
        if (matched != nullptr) {
            *matched = list[i];
            // The match is a new reference on the entry in the list, which the caller closes
            // separately. Without a match, *matched is left untouched.
            ++list[i]->count;
        }
        // The first match ends the search, so the count is 0 or 1 even when the list holds the
        // same profile twice.
        break;
    }
    return noErr;
}

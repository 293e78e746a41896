/*
 * Carries the user's settings between a versioned binary resource and the static settings of the
 * classes that use them. The constructor sets defaults from the clock, locale and account; Restore
 * then lays the stored record over them through ApplyRecord, and Save writes back what BuildRecord
 * gathers. Values that a missing registry could not supply later are also held in mKept. Save does
 * nothing unless Restore has first reached the file, and the reading and writing methods must
 * agree byte for byte.
 */
#include "GUI/Application/Preferences/SPreferences.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/MacRoman.h"
#include "Toolbox/MCurResFile.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <span>
#include <unistd.h>

SPreferences* SPreferences::sPreferences = nullptr;

namespace {

constexpr std::size_t kMaxString = 255;

// The fields of a record, taken in order; reading past the end throws LException(eofErr).
class RecordReader {
public:
    RecordReader(const UInt8* bytes, std::size_t size) : mBytes(bytes), mSize(size) {}

    const UInt8* Take(std::size_t count) {
        // The position never passes the size, so this subtraction cannot wrap, whereas adding a
        // large count to the position could.
        if (mBytes == nullptr || count > mSize - mPosition) throw LException(eofErr);
        const UInt8* at = mBytes + mPosition;
        mPosition += count;
        return at;
    }
    UInt8 Byte() { return *Take(1); }
    SInt8 SignedByte() { return SInt8(Byte()); }
    UInt16 Word() { return ReadBE16(Take(2)); }
    UInt32 Long() { return ReadBE32(Take(4)); }
    // A length byte and its characters, as a length-byte string.
    void String(Str255 out) {
        const UInt8 length = Byte();
        // Take checks the whole length before anything is copied, so a string cut short throws and
        // leaves the output untouched. A length of at most 255 fits a Str255.
        const UInt8* chars = Take(length);
        out[0] = length;
        std::memcpy(out + 1, chars, length);
    }

private:
    const UInt8* mBytes;
    std::size_t mSize;
    std::size_t mPosition = 0;
};

// High byte first, as ReadBE16 expects: 0x1234 is stored as 0x12, 0x34.
void PutWord(std::vector<UInt8>& out, UInt16 value) {
    out.push_back(UInt8(value >> 8));
    out.push_back(UInt8(value));
}

void PutLong(std::vector<UInt8>& out, UInt32 value) {
    PutWord(out, UInt16(value >> 16));
    PutWord(out, UInt16(value));
}

void PutString(std::vector<UInt8>& out, const UInt8* chars, std::size_t length) {
    // The length must fit its single byte; a longer string is cut, not refused.
    length = std::min(length, kMaxString);
    out.push_back(UInt8(length));
    out.insert(out.end(), chars, chars + length);
}

// Metric (1) when the user's locale measures in metric units, else inches (0).
SInt8 SystemUnits() {
    // A locale object of its own leaves the process's locale unchanged. If it cannot be made,
    // metric is the answer.
    locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", locale_t(0));
    if (locale == locale_t(0)) return 1;
    // glibc answers 1 for metric and 2 for the US system.
    const char* measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    const SInt8 units = (measurement != nullptr && measurement[0] == 2) ? 0 : 1;
    freelocale(locale);
    return units;
}

// The user's name as the account gives it (the full name, else the login name), in Mac Roman.
std::string OwnerName() {
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings point into this buffer, so it has to live until the name has been copied
    // out.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    std::string name = entry.pw_gecos != nullptr ? entry.pw_gecos : "";
    // The account field can hold more after a comma: "Full Name,Room 4" gives "Full Name". Without
    // a comma the whole field is kept.
    name = name.substr(0, name.find(','));
    if (name.empty() && entry.pw_name != nullptr) name = entry.pw_name;
    // Converting comes before cutting, so the limit counts one-byte Mac Roman characters and
    // cannot split a UTF-8 sequence.
    name = UTF8ToMacRoman(name);
    if (name.size() > kMaxString) name.resize(kMaxString);
    return name;
}

void GiveFontName(ConstStr255Param name) {
    if (SFontRegistry* registry = SFontRegistry::Registry()) registry->SetDefaultFontName(name);
}

void GiveProjectType(OSType fileType) {
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (registry == nullptr) return;
    // A file type that names no project type leaves the default as it is.
    if (const SModelType* type = registry->GetModelType(fileType)) registry->SetDefaultType(type);
}

// The identifier of the default profile of new projects; empty when there is none.
std::vector<UInt8> DefaultProfileIdentifier() {
    const HORef<MCMProfileRef> profile = SQuilloryModel::GetDefaultProfile();
    if (profile == nullptr) return {};
    UInt32 size = profile->GetIdentifierSize();
    std::vector<UInt8> bytes(size);
    profile->CreateIdentifier(size, bytes.data());
    // Taking the smaller of the two sizes can shorten the vector but never pad it with bytes that
    // belong to no identifier.
    bytes.resize(std::min<std::size_t>(size, bytes.size()));
    return bytes;
}

} // namespace

// Sets only defaults, so it has to run before Restore, whose record overrides them. The file is
// not touched here.
SPreferences::SPreferences(SInt16 resID, SInt16 resFile) : mResID(resID), mResFile(resFile) {
    sPreferences = this;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) {
        // tm_mon already counts from 0, as the calendar does, but tm_year counts from 1900: 125
        // means 2025.
        SQuilloryModel::SetNewMonth(SQuilloryModel::Month(local.tm_mon));
        SQuilloryModel::SetNewYear(UInt16(local.tm_year + 1900));
    }

    SInt8 units = UnitsFromPlist();
    // -1 stands for "no units named" and must not reach the cast below.
    if (units == -1) units = SystemUnits();
    SQuilloryModel::SetNewDocUnits(SQuilloryModel::Units(units));

    const std::string owner = OwnerName();
    if (!owner.empty()) {
        SVexMessage::sSignature[0] = UInt8(owner.size());
        std::memcpy(SVexMessage::sSignature + 1, owner.data(), owner.size());
    }
}

SPreferences::~SPreferences() {
    // A later object may have taken the pointer over, and it must stay registered when an earlier
    // one goes.
    if (sPreferences == this) sPreferences = nullptr;
}

SInt8 SPreferences::UnitsFromPlist() {
    if (CFBundleGetMainBundle() == nullptr) {
        CReportError::ReportError("The program's bundle cannot be found", __FILE__, __LINE__);
        return -1;
    }
    // The program's bundle here carries no information dictionary, so it names no units and
    // the system's settings decide.
    return -1;
}

// Each version adds fields at the end of the one before, so an older record is read up to its own
// last field and later settings keep their values. A version 5 record, for instance, ends with the
// project type. Settings take effect as they are read: a record that is too short throws, but what
// came before the break stays applied.
void SPreferences::ApplyRecord(const UInt8* bytes, std::size_t size) {
    RecordReader in(bytes, size);
    const SInt16 version = SInt16(in.Word());
    if (version <= 0) return;

    // Skipped, yet it must be consumed so that the fields after it line up; BuildRecord writes a
    // zero in this place.
    in.Byte();
    SQuilloryModel::SetNewCardType(SQuilloryModel::CardType(SInt32(in.SignedByte())));
    // A month outside the year would index past the calendar's month tables.
    if (const SInt8 month = in.SignedByte(); month >= 0 && month <= 11)
        SQuilloryModel::SetNewMonth(SQuilloryModel::Month(month));
    SQuilloryModel::SetNewYear(in.Word());
    mKept.playSounds = in.Byte();
    if (version < 2) return;

    in.Byte();
    if (version < 3) return;

    const SInt8 units = in.SignedByte();
    SEps::sPICTPreview = in.Byte();
    Str255 fontName;
    in.String(fontName);
    in.String(SVexMessage::sSignature);
    mKept.newOnStartup = in.Byte();
    // The units wait until the whole version 3 group has been read, and any other value leaves the
    // current units alone.
    if (units == SQuilloryModel::Inches || units == SQuilloryModel::Centimetres)
        SQuilloryModel::SetNewDocUnits(SQuilloryModel::Units(units));
    mKept.defaultFontName.assign(reinterpret_cast<const char*>(fontName + 1), fontName[0]);
    GiveFontName(fontName);
    if (version < 4) return;

    in.Byte();
    if (version < 5) return;
    mKept.defaultProjectType = in.Long();
    GiveProjectType(mKept.defaultProjectType);
    if (version < 6) return;
    SPrintRegistry::SetNeverWarnAboutReverse(in.Byte());
    if (version < 7) return;

    const SInt32 profileSize = SInt32(in.Long());
    // The size is read as signed, so 0x80000000 and above count as negative and are refused before
    // any bytes are taken.
    if (profileSize < 0) throw LException(paramErr);
    if (profileSize == 0) {
        SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
    } else {
        // The identifier is taken even when ColorSync is absent, because the version 8 byte
        // follows directly after it.
        const UInt8* identifier = in.Take(std::size_t(profileSize));
        if (MCMProfileRef::GetColorSyncVersion() != 0)
            SQuilloryModel::SetDefaultProfile(new MCMProfileRef(
                std::span<const UInt8>(identifier, std::size_t(profileSize)), 0, nullptr));
    }
    if (version < 8) return;
    SPrintRegistry::SetNeverWarnAboutMultiplePages(in.Byte());
    if (version < 9) return;
    SPrintRegistry::SetReducedColor(in.Byte());
    if (version < 10) return;
    SPrintRegistry::SetDefaultUseAlternatePrinting(in.Byte());
    if (version < 11) return;
    SPrintRegistry::SetDefaultUsePrintersMargins(in.Byte());
    if (version < 12) return;
    SPrintRegistry::SetUseBandedPrinting(in.Byte());
    if (version < 13) return;
    SQuilloryPane::SetUseBackingStore(in.Byte());
}

// Must write the fields in exactly the order ApplyRecord takes them, including the ones it skips.
// The fixed part puts the card type at offset 3, the year at 5, the units at 9 and the font name's
// length byte at 11. A new field belongs at the end, read under a higher version.
std::vector<UInt8> SPreferences::BuildRecord() const {
    std::vector<UInt8> out;
    PutWord(out, UInt16(kRecordVersion));
    out.push_back(0);
    out.push_back(UInt8(SQuilloryModel::NewCardType()));
    out.push_back(UInt8(SQuilloryModel::NewMonth()));
    PutWord(out, SQuilloryModel::NewYear());
    out.push_back(mKept.playSounds);
    out.push_back(0);
    out.push_back(UInt8(SQuilloryModel::NewDocUnits()));
    out.push_back(SEps::sPICTPreview);

    if (const SFontRegistry* registry = SFontRegistry::Registry()) {
        UInt16 kind = 0;
        const char* name = registry->GetDefaultFontName(kind);
        if (name == nullptr) name = "";
        PutString(out, reinterpret_cast<const UInt8*>(name), std::strlen(name));
    } else {
        // Without a registry the name last read from the record is written back, so saving does
        // not lose it.
        PutString(out, reinterpret_cast<const UInt8*>(mKept.defaultFontName.data()),
                  mKept.defaultFontName.size());
    }
    PutString(out, SVexMessage::sSignature + 1, SVexMessage::sSignature[0]);
    out.push_back(mKept.newOnStartup);
    out.push_back(0);

    // The registry's current default wins; the type kept from the record is only the fallback.
    OSType projectType = mKept.defaultProjectType;
    if (const SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry())
        if (const SModelType* type = registry->GetDefaultType()) projectType = type->GetFileType();
    PutLong(out, projectType);
    out.push_back(SPrintRegistry::NeverWarnAboutReverse());

    const std::vector<UInt8> identifier = DefaultProfileIdentifier();
    // With no default profile the size is 0 and no bytes follow, which ApplyRecord reads back as
    // no profile.
    PutLong(out, UInt32(identifier.size()));
    out.insert(out.end(), identifier.begin(), identifier.end());

    out.push_back(SPrintRegistry::NeverWarnAboutMultiplePages());
    out.push_back(SPrintRegistry::ReducedColor());
    out.push_back(SPrintRegistry::DefaultUseAlternatePrinting());
    out.push_back(SPrintRegistry::DefaultUsePrintersMargins());
    out.push_back(SPrintRegistry::UseBandedPrinting());
    out.push_back(SQuilloryPane::GetUseBackingStore());
    return out;
}

// Failures are reported and go no further, so start-up continues with whatever settings are in
// force.
void SPreferences::Restore() {
    const MCurResFile kept(mResFile);
    try {
        // An error here skips the rest with mRestored still false, so Save will leave the file
        // alone. A damaged record fails later, after the flag is set, and is replaced at the next
        // save.
        LException::ThrowIfOSErr(ResError());
        // The file can be written from here on, so the record is saved at quit.
        mRestored = true;
        Handle record = GetResource(sResType, mResID);
        if (record != nullptr && *record != nullptr) {
            const auto* bytes = reinterpret_cast<const UInt8*>(*record);
            // Applying settings calls into other classes, which may move memory; the copy keeps
            // the bytes in place whatever happens to the handle's block.
            const std::vector<UInt8> copy(bytes, bytes + GetHandleSize(record));
            ApplyRecord(copy.data(), copy.size());
        }
    } catch (const LException& e) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError("The preferences could not be restored", __FILE__, __LINE__);
    }
}

// Unlike Restore, this throws its errors to the caller.
void SPreferences::Save() {
    if (!mRestored) return;
    const std::vector<UInt8> bytes = BuildRecord();

    MCurResFile current(mResFile);
    LException::ThrowIfOSErr(ResError());
    // Looks in the preferences file alone, while GetResource in Restore also searches the other
    // open resource files. A record found elsewhere is therefore never overwritten; a new one is
    // added here.
    Handle record = Get1Resource(sResType, mResID);
    if (record == nullptr) {
        record = NewHandle(Size(bytes.size()));
        if (record == nullptr) throw LException(memFullErr);
        std::memcpy(*record, bytes.data(), bytes.size());
        AddResource(record, sResType, mResID, nullptr);
        // After a successful AddResource the handle belongs to the resource file; only after a
        // failure is it still ours to free. DisposeHandle reports through MemError, so ResError
        // still holds the failure for the next line.
        if (ResError() != noErr) DisposeHandle(record);
        LException::ThrowIfOSErr(ResError());
    } else {
        SetHandleSize(record, Size(bytes.size()));
        if (const OSErr err = MemError(); err != noErr) throw LException(err);
        // The handle is dereferenced only after resizing, since SetHandleSize may move the block.
        std::memcpy(*record, bytes.data(), bytes.size());
        // WriteResource writes only resources marked as changed; AddResource sets that mark itself
        // in the other branch.
        ChangedResource(record);
        LException::ThrowIfOSErr(ResError());
    }
    WriteResource(record);
    LException::ThrowIfOSErr(ResError());
}

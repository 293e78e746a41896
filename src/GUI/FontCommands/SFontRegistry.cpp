/*
 * Keeps a sorted table of usable TrueType fonts and mirrors it in the Font menu after the menu's
 * fixed items. ListFonts rebuilds both together, so table entry n stands behind menu item
 * mFixedItemCount + n + 1, and command lookups depend on that match. Counting and lookup by index
 * read the menu, while lookups by name for records read the table. The default font is carried
 * over a rebuild by its name, since the records themselves are replaced.
 */
#include "GUI/FontCommands/SFontRegistry.h"

#include "GUI/Application/CharacterMap/SfntCharacterMap.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MMenu.h"
#include "TrueTypeGlue/Access.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

SFontRegistry* SFontRegistry::sRegistry = nullptr;
SFontRegistry::DataFolderSource SFontRegistry::sDataFolderSource = nullptr;
SFontRegistry::QuitAtOnce SFontRegistry::sQuitAtOnce = nullptr;
const char SFontRegistry::sNullFontName[1] = {0};

namespace {

constexpr const char* kSource = "GUI/Font Commands/SFontRegistry";
constexpr UInt16 kTrueTypeFontKind = 1024;
constexpr SInt16 kDefaultFontNameID = 3400;
constexpr SInt16 kFullNameID = 4;
constexpr ExceptionCode kNoDataFolder = 545;
constexpr ExceptionCode kNoFontsFolder = 555;
constexpr ExceptionCode kActivationFailed = 574;
constexpr ExceptionCode kNoMenuBar = 176;
constexpr ExceptionCode kNoFontMenu = 184;
constexpr ExceptionCode kNoEncodingRecord = 457;

// Text beyond 255 bytes is cut, because the length byte can hold no more: 300 characters give a
// string of 255.
void Pascal(const char* text, Str255 out) {
    const size_t length = std::min<size_t>(std::strlen(text), 255);
    out[0] = UInt8(length);
    std::memcpy(out + 1, text, length);
}

// The record's name as a length-byte string, as the Font menu holds it.
void MenuName(const PolyFont& font, Str255 name) {
    // The bounded length keeps the read inside the record even if the name fills its array without
    // a terminating zero.
    const size_t length = strnlen(font.fontName, sizeof font.fontName);
    name[0] = UInt8(length > 255 ? 255 : length);
    std::memcpy(name + 1, font.fontName, name[0]);
}

// The markers a font name may end in.
constexpr char kTrueTypeMarker[] = "\t\t\t\t\tT!";
constexpr char kAppleMarker[] = "\t\t\t\t\tA!";
// Five tabs, a letter and '!' make 7 bytes; the 1 taken off is the terminating zero. Both markers
// must keep this same length, as one constant serves for both.
constexpr size_t kMarkerLength = sizeof kTrueTypeMarker - 1;

// The application's name as the process gives it, starting a sentence.
std::string ApplicationName() {
    Str255 name = {0};
    ProcessInfoRec info{};
    info.processInfoLength = kProcessInfoRecLength;
    info.processName = name;
    const ProcessSerialNumber self = {0, kCurrentProcess};
    // A failed call or an empty name falls back to fixed words, so the alert's sentence stays
    // complete.
    if (GetProcessInformation(&self, &info) != noErr || name[0] == 0) return "The application";
    std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    if (text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// The alert of the fonts' failure, which says the application will now quit.
void ShowFatalAlert() {
    CReportError::TraceError("We exploded unexpectedly while loading fonts.");
    const std::string text =
        "Unexpected error loading fonts. " + ApplicationName() + " will now quit.";
    Str255 error;
    Pascal(text.c_str(), error);
    SInt16 hit = 0;
    StandardAlert(-1, error, nullptr, nullptr, &hit);
}

} // namespace

// The fixed item count stays 0 here, so every item in the menu counts as a font item.
SFontRegistry::SFontRegistry(SInt16 fontMenuId, EmptyTable) : mFontMenuId(fontMenuId) {
    sRegistry = this;
}

SFontRegistry::SFontRegistry(SInt16 fontMenuId) : mFontMenuId(fontMenuId) {
    sRegistry = this;
    try {
        const OpaqueMenuRef* menu = GetMenu(mFontMenuId);
        if (menu == nullptr) throw LException(resNotFound);
        // The menu's own items have to be counted before the fonts are listed, because ListFonts
        // removes everything past this count and then appends the names.
        mFixedItemCount = UInt16(CountMenuItems(const_cast<OpaqueMenuRef*>(menu)));
        RebuildFontNames();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the pointer must
        // be cleared here or Registry() would return a dead object.
        sRegistry = nullptr;
        throw;
    }
    CopyFontMenu();
}

void SFontRegistry::SetDataFolderSource(DataFolderSource source) {
    sDataFolderSource = source;
}

LMenu* SFontRegistry::FontMenu() const {
    return CurrentBarMenu(mFontMenuId);
}

bool SFontRegistry::IsFontCommand(CommandT command) const {
    // With 3 fixed items, item 3 gives false and item 4, the first font, gives true.
    return MenuItemOfCommand(mFontMenuId, command) > SInt16(mFixedItemCount);
}

UInt16 SFontRegistry::CountFonts() const {
    const LMenu* menu = FontMenu();
    // Without this test a menu shorter than the fixed count would wrap the unsigned result to a
    // huge number. With no menu the count is 0, even if the table holds fonts.
    if (menu == nullptr || menu->CountItems() < SInt16(mFixedItemCount)) return 0;
    return UInt16(menu->CountItems() - mFixedItemCount);
}

StringPtr SFontRegistry::GetFontName(SInt16 index, Str255 name) const {
    const LMenu* menu = FontMenu();
    if (menu != nullptr && index >= 1 && index <= SInt16(CountFonts()))
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(index + mFixedItemCount), name);
    return name;
}

CommandT SFontRegistry::GetFontCommand(SInt16 index) const {
    // With 3 fixed items, index 1 gives the command of item 4. The index is not checked against
    // the number of fonts.
    return LCommander::SyntheticCommandForMenuItem(mFontMenuId, SInt16(index + mFixedItemCount));
}

HORef<SPolyFont> SFontRegistry::FontRefFromCommand(CommandT command) const {
    // With 3 fixed items, item 4 gives entry 0 and item 3 gives -1, which is refused below. The
    // signed type is needed for that test.
    const SInt32 entry = SInt32(MenuItemOfCommand(mFontMenuId, command)) - mFixedItemCount - 1;
    if (entry < 0 || size_t(entry) >= mFontTable.size()) return nullptr;
    return mFontTable[size_t(entry)];
}

SInt16 SFontRegistry::IndexFromName(const char* name) const {
    if (name == nullptr) return -1;
    Str255 wanted;
    Pascal(name, wanted);
    // The search goes through the menu, so without a Font menu it finds nothing, whatever the
    // table holds.
    for (SInt16 i = 1; i <= SInt16(CountFonts()); ++i) {
        Str255 item = {0};
        if (RelString(wanted, GetFontName(i, item), false, false) == 0) return i;
    }
    return -1;
}

bool SFontRegistry::IsFontInList(const char* name) const {
    if (name == nullptr || name[0] == 0) return false;
    return std::any_of(mFontTable.begin(), mFontTable.end(), [&](const HORef<SPolyFont>& font) {
        // The comparison is exact, case included, and goes no further than the record's name
        // field.
        return std::strncmp(font->fPolyFont.fontName, name, sizeof font->fPolyFont.fontName) == 0;
    });
}

void SFontRegistry::SetDefaultFontName(ConstStr255Param name) {
    HORef<SPolyFont> font = FontRefFromName(name);
    if (font != nullptr) SetDefaultFont(font);
}

bool SFontRegistry::ComparePolyfontNames(const HORef<SPolyFont>& a, const HORef<SPolyFont>& b) {
    Str255 first, second;
    MenuName(a->fPolyFont, first);
    MenuName(b->fPolyFont, second);
    // Equal names must give false, as std::sort requires a strict order.
    return RelString(first, second, false, true) < 0;
}

bool SFontRegistry::HasValidIDs(const HORef<SPolyFont>& font) {
    UInt32 length = 0;
    std::unique_ptr<UInt8[]> table = GetSfntTablePtrFM(font->fPolyFont, 'cmap', &length);
    if (table == nullptr) return true;
    // The records are read only as far as the table holds them.
    if (length < sizeof(sfnt_char2IndexDirectory)) {
        CReportError::ReportError(kSource, __LINE__, kNoEncodingRecord);
        return false;
    }
    const auto* directory = reinterpret_cast<const sfnt_char2IndexDirectory*>(table.get());
    // The header's record count is limited to the entries that fit in the table's length: a header
    // claiming 10 records in a table with room for 2 gives 2.
    const size_t records = std::min<size_t>(
        directory->GetNumTables(), (length - sizeof *directory) / sizeof(sfnt_platformEntry));
    if (records == 0) {
        CReportError::ReportError(kSource, __LINE__, kNoEncodingRecord);
        return false;
    }
    const sfnt_platformEntry* entry = directory->GetPlatform();
    for (size_t i = 0; i < records; ++i, ++entry)
        if (entry->GetPlatformId() == 1 && entry->GetSpecificId() == 0) return true;
    return false;
}

void SFontRegistry::SetQuitAtOnce(QuitAtOnce quit) {
    sQuitAtOnce = quit;
}

void SFontRegistry::GetDirectory(FontDir, char* path) const {
    path[0] = 0;
}

void SFontRegistry::RebuildFontNames() {
    try {
        ListFonts();
    } catch (const LException& e) {
        // An LException adds its code to the log entry; the other branch has no code to give. Both
        // go on to the alert before quitting.
        CReportError::ReportError(kSource, __LINE__, UInt32(e.GetErrorCode()));
        ShowFatalAlert();
        if (sQuitAtOnce != nullptr) sQuitAtOnce();
        throw;
    } catch (...) {
        CReportError::ReportError(kSource, __LINE__);
        ShowFatalAlert();
        if (sQuitAtOnce != nullptr) sQuitAtOnce();
        throw;
    }
}

void SFontRegistry::ListFonts() {
    // The default's name must be saved before the table is cleared, as it picks the new default
    // after the sort. Without a default, as on the first build, the name comes from a 'STR '
    // resource.
    Str255 remembered = {0};
    if (mDefaultFont != nullptr)
        MenuName(mDefaultFont->fPolyFont, remembered);
    else if (Handle text = GetResource('STR ', kDefaultFontNameID)) {
        const size_t size = size_t(GetHandleSize(text));
        if (size > 0) {
            const auto* bytes = reinterpret_cast<const UInt8*>(*text);
            // The length byte is held to the bytes really present: a 5-byte resource whose length
            // byte says 9 gives 4 characters.
            remembered[0] = UInt8(std::min<size_t>(bytes[0], size - 1));
            std::memcpy(remembered + 1, bytes + 1, remembered[0]);
        }
    }

    LMenu* menu = FontMenu();
    if (menu != nullptr)
        while (menu->CountItems() > SInt16(mFixedItemCount))
            menu->RemoveItem(menu->CountItems());
    // The old fonts are dropped before the folder checks, so a failure below leaves the registry
    // without fonts or a default.
    mDefaultFont = nullptr;
    mFontTable.clear();

    const MFileSpec* dataFolder = sDataFolderSource == nullptr ? nullptr : sDataFolderSource();
    if (dataFolder == nullptr) {
        CReportError::TraceError("Can't find Data folder.");
        throw LException(kNoDataFolder);
    }
    const UInt8 fontsName[] = {5, 'F', 'o', 'n', 't', 's'};
    MFileSpec fonts(fontsName, dataFolder->GetDirID(), dataFolder->Volume());
    std::unique_ptr<char[]> path(fonts.Exists() ? fonts.MakePath() : nullptr);
    if (path == nullptr || !fonts.IsFolder()) {
        CReportError::TraceError("Can't find fonts folder.");
        throw LException(kNoFontsFolder);
    }
    // Activation has to come before the iteration, so that the folder's fonts are among those the
    // iterator can return.
    if (FMActivateFonts(path.get()) != noErr) throw LException(kActivationFailed);

    FMFilter filter;
    FMFontIterator iterator;
    FMCreateFontIterator(&filter, nullptr, 0, &iterator);
    FMFont fontRef = 0;
    OSStatus status = noErr;
    while (status == noErr && FMGetNextFont(&iterator, &fontRef) == noErr) {
        FourCharCode format = 0;
        status = FMGetFontFormat(fontRef, &format);
        // The record is made without a name because the full name is read through the record
        // itself, then copied into it below.
        HORef<SPolyFont> font = SetFontFM(fontRef, nullptr);
        if (font == nullptr) {
            CReportError::ReportError(kSource, __LINE__);
            continue;
        }
        font->fPolyFont.fontType = 'sfnt';
        font->fPolyFont.fontFormat = format;
        Str255 fullName = {0};
        if (GetSfntNameStringFM(font->fPolyFont, kFullNameID, fullName) != 0) {
            CReportError::ReportError(kSource, __LINE__);
            continue;
        }
        // Fonts without a full name, or with one starting with '.' or '#', are left out of the
        // list.
        if (fullName[0] == 0 || fullName[1] == '.' || fullName[1] == '#') continue;
        // A name longer than the record holds is cut to fit.
        const size_t length = std::min<size_t>(fullName[0], sizeof font->fPolyFont.fontName - 1);
        std::memcpy(font->fPolyFont.fontName, fullName + 1, length);
        font->fPolyFont.fontName[length] = 0;
        // The duplicate test uses the name as cut to fit, so two long names that differ only past
        // the cut count as one font, and the first one met stays.
        if (IsFontInList(font->fPolyFont.fontName) || !HasValidIDs(font)) continue;
        mFontTable.push_back(font);
    }
    FMDisposeFontIterator(&iterator);

    // Sorting must come before the menu is filled, since FontRefFromCommand takes the menu
    // position as the table position.
    std::sort(mFontTable.begin(), mFontTable.end(), ComparePolyfontNames);
    for (const HORef<SPolyFont>& font : mFontTable) {
        Str255 name;
        MenuName(font->fPolyFont, name);
        // The first font serves as default until a name matches the remembered one, case and
        // diacritics included. With A, B and C listed and B remembered, A is set first and B
        // replaces it; with no match A stays.
        if (mDefaultFont == nullptr || EqualString(name, remembered, true, true))
            mDefaultFont = font;
        if (menu != nullptr) menu->InsertCommand(name, cmd_UseMenuItem, menu->CountItems());
    }
}

void SFontRegistry::CopyFontMenu() {
    // No menu is copied here; a missing menu bar or Font menu is only logged, and the registry
    // stays in use with its table.
    if (LMenuBar::GetCurrentMenuBar() == nullptr)
        CReportError::ReportError(kSource, __LINE__, UInt32(kNoMenuBar));
    else if (FontMenu() == nullptr)
        CReportError::ReportError(kSource, __LINE__, UInt32(kNoFontMenu));
}

SFontRegistry::~SFontRegistry() {
    // Destroying an older registry must not clear the pointer to a newer one that has taken its
    // place.
    if (sRegistry == this) sRegistry = nullptr;
}

SFontRegistry* SFontRegistry::Registry() {
    return sRegistry;
}

HORef<SPolyFont> SFontRegistry::SetFontFM(UInt32 fontRef, ConstStr255Param name) {
    HORef<SPolyFont> font = new SPolyFont;
    PolyFont& record = font->fPolyFont;
    record.fontRef = fontRef;
    record.sfntHandle = nullptr;
    record.opened = 0;
    record.registered = 1;
    record.resourceFont = 0;
    record.spare = 0;
    if (name != nullptr) {
        // A name that would fill the whole field is cut by enough to leave room for the
        // terminating zero.
        const size_t length =
            name[0] < sizeof record.fontName ? name[0] : sizeof record.fontName - 1;
        std::memcpy(record.fontName, name + 1, length);
        record.fontName[length] = 0;
    }
    return font;
}

HORef<SPolyFont> SFontRegistry::GetTrueTypeResource(SInt16 resID) {
    Handle resource = GetResource('sfnt', resID);
    if (resource == nullptr) return nullptr;
    SInt16 id = 0;
    ResType type = 0;
    Str255 resourceName = {0};
    GetResInfo(resource, &id, &type, resourceName);
    LException::ThrowIfOSErr(ResError());
    Str255 fullName = {0};
    // The block is locked while the name is read, because an unlocked handle's memory may move. It
    // is unlocked before the error check, so a throw there does not leave it locked.
    HLock(resource);
    const bool named = GetSfntNameString(resource, kFullNameID, fullName) == 0 && fullName[0] != 0;
    HUnlock(resource);
    LException::ThrowIfOSErr(ResError());
    HORef<SPolyFont> font = SetFontFM(0, named ? fullName : resourceName);
    font->fPolyFont.fontType = 'sfnt';
    font->fPolyFont.resourceFont = 1;
    font->fPolyFont.sfntHandle = resource;
    return font;
}

void SFontRegistry::AppendFontFlag(char* name, size_t capacity, UInt16 flags) {
    if ((flags & 0x100) != 0 || name == nullptr) return;
    for (const auto& [bit, marker] :
         {std::pair{UInt16(0x400), kTrueTypeMarker}, std::pair{UInt16(0x200), kAppleMarker}}) {
        const size_t length = strnlen(name, capacity);
        // The strict comparison leaves a byte for the terminating zero: with capacity 16, a name
        // of 8 fits (8 + 7 = 15) and one of 9 does not. The length is measured anew for each
        // marker, so flags 0x600 append T and then A.
        if ((flags & bit) != 0 && length + kMarkerLength < capacity)
            std::memcpy(name + length, marker, kMarkerLength + 1);
    }
}

size_t SFontRegistry::StripFontTypeFlag(char* name) {
    const size_t length = std::strlen(name);
    if (length < kMarkerLength || name[length - 1] != '!') return length;
    // For "Sample" with a marker the length is 13 and the marker starts at 6; the name becomes
    // "Sample" and 13 is returned. A name carrying both markers loses only the last one in a call.
    char* marker = name + length - kMarkerLength;
    if (std::strcmp(marker, kTrueTypeMarker) == 0 || std::strcmp(marker, kAppleMarker) == 0)
        *marker = 0;
    return length;
}

HORef<SPolyFont> SFontRegistry::FontRefFromName(ConstStr255Param name) const {
    if (name == nullptr) return nullptr;
    // The table is searched rather than the menu, so this also works without a Font menu. The
    // first match in table order wins.
    for (const HORef<SPolyFont>& font : mFontTable) {
        Str255 itemName;
        MenuName(font->fPolyFont, itemName);
        if (RelString(name, itemName, false, false) == 0) return font;
    }
    return nullptr;
}

void SFontRegistry::SetDefaultFont(const HORef<SPolyFont>& font) {
    // The font is not checked against the table, and an empty reference leaves the registry
    // without a default.
    mDefaultFont = font;
}

const char* SFontRegistry::GetDefaultFontName(UInt16&) const {
    // The returned pointer leads into the default font's record, so it must not be kept after that
    // record is released, for example by a rebuild.
    PolyFont* font = mDefaultFont != nullptr ? &mDefaultFont->fPolyFont : nullptr;
    return font != nullptr ? font->fontName : sNullFontName;
}

PolyFont* SFontRegistry::FindFont(UInt16& kind, UInt16& missing, const char* name) const {
    missing = 0;
    if (name == nullptr || name[0] == 0) return nullptr;
    PolyFont* found = nullptr;
    for (const HORef<SPolyFont>& font : mFontTable) {
        if (std::strncmp(font->fPolyFont.fontName, name, sizeof font->fPolyFont.fontName) == 0) {
            found = &font->fPolyFont;
            break;
        }
    }
    // Falling back to the default does not count as missing: an unlisted name with a default set
    // returns the default's record and leaves missing at 0.
    if (found == nullptr && mDefaultFont != nullptr) found = &mDefaultFont->fPolyFont;
    kind = kTrueTypeFontKind;
    if (found == nullptr) missing = 1;
    return found;
}

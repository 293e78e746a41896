/*
 * Stores the recent list as one resource and reads it back. GetResourceData packs the alias
 * records into a handle, and SetResourceData unpacks them and passes each through RegisterFile, so
 * a stored list obeys the same rules as files added one by one. A static pointer, set by the
 * constructor and cleared by the destructor, leads SaveFile to the one instance.
 */
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"

#include "Toolbox/MCurResFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <string>

SSavedRecentDocMenu* SSavedRecentDocMenu::sRecentMenu = nullptr;

namespace {

constexpr ExceptionCode kAssertion = FourCC("asrt");

// Appends the high byte first, whatever the machine's own order: 258 becomes the bytes 0, 0, 1, 2.
void PutWord(std::string& bytes, UInt32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char((value >> shift) & 0xFF));
}

// The big-endian word at the offset, when four bytes are left there.
bool GetWord(const unsigned char* bytes, std::size_t size, std::size_t& offset, UInt32& value) {
    // The offset must not exceed the size, or the unsigned difference would wrap. On failure the
    // offset and the value are left as they were.
    if (size - offset < 4) return false;
    value = UInt32(bytes[offset]) << 24 | UInt32(bytes[offset + 1]) << 16 |
            UInt32(bytes[offset + 2]) << 8 | UInt32(bytes[offset + 3]);
    offset += 4;
    return true;
}

// The commander, unless there is an instance already: refused before anything is built.
LCommander* RefuseSecond(const SSavedRecentDocMenu* instance, LCommander* commander) {
    if (instance != nullptr) LException::Throw(kAssertion);
    return commander;
}

// ResError tells of the latest Resource Manager call only, so this belongs directly after the call
// it checks.
void ThrowResError() {
    if (OSErr err = ResError()) LException::Throw(err);
}

} // namespace

SSavedRecentDocMenu::SSavedRecentDocMenu(LCommander* commander, ResIDT menuID, UInt32 maxCount,
                                         CommandT command, SInt16 resFile, bool readNow,
                                         bool saveOnDestroy)
    : SRecentDocMenu(RefuseSecond(sRecentMenu, commander), menuID, command, maxCount),
      mResFile(resFile), mSaveOnDestroy(saveOnDestroy) {
    // Set only after the base is built, so a missing menu leaves no pointer behind.
    sRecentMenu = this;
    if (readNow) ReadFromPreferences(kListType, kListID);
}

SSavedRecentDocMenu::~SSavedRecentDocMenu() {
    if (sRecentMenu == this) sRecentMenu = nullptr;
    if (mSaveOnDestroy) {
        try {
            // The list must be written here, before the base destructor empties it. In a
            // destructor the virtual call reaches this class's version, not an override in a
            // derived class.
            SaveToPreferences(kListType, kListID);
        } catch (...) {
            // Nothing can report from a destructor; the list stays as last saved.
        }
    }
}

void SSavedRecentDocMenu::SaveFile(const FSSpec& file) {
    if (sRecentMenu == nullptr) return;
    sRecentMenu->RegisterFile(file);
    sRecentMenu->SaveToPreferences(kListType, kListID);
}

void SSavedRecentDocMenu::SaveToPreferences(ResType type, SInt16 id) {
    if (mResFile == -1) return;
    // Get1Resource searches only the current resource file and AddResource adds to it, so mResFile
    // has to be current first.
    MCurResFile current(mResFile);
    if (Handle old = Get1Resource(type, id)) {
        // RemoveResource takes the entry out of the file's map but leaves its memory allocated, so
        // the handle is disposed of separately.
        RemoveResource(old);
        DisposeHandle(old);
    }
    Handle data = GetResourceData();
    AddResource(data, type, id, reinterpret_cast<ConstStr255Param>(""));
    // Until AddResource succeeds the handle is an ordinary one that this method must free;
    // afterwards it belongs to the resource file.
    if (OSErr err = ResError()) {
        DisposeHandle(data);
        LException::Throw(err);
    }
    ReleaseResource(data);
    UpdateResFile(mResFile);
    ThrowResError();
}

void SSavedRecentDocMenu::ReadFromPreferences(ResType type, SInt16 id) {
    if (mResFile == -1) return;
    MCurResFile current(mResFile);
    Handle data = Get1Resource(type, id);
    if (data == nullptr) return;
    // Detaching turns the resource into an ordinary handle, which SetResourceData may then dispose
    // of as its own.
    DetachResource(data);
    SetResourceData(data, true);
}

Handle SSavedRecentDocMenu::GetResourceData() const {
    std::string bytes;
    std::vector<std::string> records;
    for (const SDocAlias* alias : GetAliases()) {
        AliasHandle handle = alias->GetAliasHandle();
        // Empty aliases are skipped, so the count written below is that of the collected records,
        // not of the list.
        if (handle == nullptr) continue;
        const Size size = GetHandleSize(reinterpret_cast<Handle>(handle));
        records.emplace_back(reinterpret_cast<const char*>(*handle), std::size_t(size));
    }
    // One record of 150 bytes gives 4 + 4 + 150 = 158 bytes in all.
    PutWord(bytes, UInt32(records.size()));
    for (const std::string& record : records) {
        PutWord(bytes, UInt32(record.size()));
        bytes += record;
    }
    Handle data = NewHandle(Size(bytes.size()));
    if (data == nullptr) LException::Throw(memFullErr);
    std::memcpy(*data, bytes.data(), bytes.size());
    return data;
}

void SSavedRecentDocMenu::SetResourceData(Handle data, bool adopt) {
    // Emptied before the null test, so null data means an empty list.
    RemoveAll();
    if (data == nullptr) return;
    // A copy of the stored bytes, so the handle may go whatever happens below.
    const std::string bytes(*data, std::size_t(GetHandleSize(data)));
    if (adopt) DisposeHandle(data);
    const auto* stored = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t offset = 0;
    UInt32 count = 0;
    if (!GetWord(stored, bytes.size(), offset, count)) return;
    for (UInt32 index = 0; index < count; ++index) {
        UInt32 size = 0;
        // Compared with the bytes left, so that no sum can overflow: with 158 bytes and the offset
        // at 8, a size of 150 passes and 151 ends the reading.
        if (!GetWord(stored, bytes.size(), offset, size) || size > bytes.size() - offset) return;
        Handle alias = NewHandle(Size(size));
        if (alias == nullptr) return;
        std::memcpy(*alias, stored + offset, size);
        offset += size;
        // Registers a new alias made from the resolved file, so this handle can be freed next.
        // Records come oldest first, which keeps the newest when the maximum has shrunk.
        RegisterFile(reinterpret_cast<AliasHandle>(alias));
        DisposeHandle(alias);
    }
}

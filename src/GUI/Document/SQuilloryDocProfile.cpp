// The colour profile kept in a project file's fork: named by its identifier ("rpri" 128) or
// embedded whole ("rprf" 128, read and written through the document's profile access). The
// document reads it into the model with the file and writes it back after every save.

#include "GUI/Document/CreateResourceFork.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Printing/MCMProfileRef.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResFile.h"

#include "Platform/ColorSync/ProfileIdentifier.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr ResType kIdentifierType = FourCC("rpri");
constexpr ResType kEmbeddedType = FourCC("rprf");
constexpr SInt16 kProfileID = 128;

bool HasColorManagement() {
    return MCMProfileRef::GetColorSyncVersion() != 0;
}

// The document's own profile access finds the file through the document.
Boolean DocumentFile(const SQuilloryDoc& document, FSSpec& file) {
    return document.GetFileSpecifier(file);
}
const bool kDocumentFileInstalled = (SDocProfileAccess::SetFileSpecifier(&DocumentFile), true);

std::vector<UInt8> BytesOf(Handle h) {
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(bytes, bytes + GetHandleSize(h));
}

// An identifier of our version whose fields do not fit its bytes is damaged. One of another
// form (the old platform's) is sound: it names no installed profile.
bool Damaged(std::span<const UInt8> identifier) {
    return identifier.size() < 2 || (ReadBE16(identifier.data()) == ProfileIdentifier::kVersion &&
                                     !ProfileIdentifier::Read(identifier));
}

// What the file's fork holds of a profile: the identifier's bytes, and whether a profile is
// embedded.
struct StoredProfile {
    std::optional<std::vector<UInt8>> identifier;
    bool embedded = false;
};

StoredProfile ReadStoredProfile(const FSSpec& file) {
    StoredProfile stored;
    MResFile fork{MFileSpec(file), fsRdPerm};
    if (Handle identifier = fork.GetResource(kIdentifierType, kProfileID))
        stored.identifier = BytesOf(identifier);
    else
        stored.embedded = fork.HasResource(kEmbeddedType, kProfileID);
    return stored;
}

// Puts the bytes into the open fork as the resource, replacing one of the type and id.
void Put(MResFile& fork, ResType type, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (h == nullptr) LException::Throw(memFullErr);
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    try {
        fork.AddOrReplaceResource(h, type, kProfileID, nullptr);
    } catch (...) {
        DisposeHandle(h);
        throw;
    }
}

} // namespace

void SQuilloryDoc::LoadProfile() {
    (void)kDocumentFileInstalled;
    const MCurResFile kept;
    HORef<SQuilloryModel> model = mPane->Model();
    model->SetProfileEmbedding(false);
    model->SetProfile(nullptr);
    if (!HasColorManagement()) {
        mProfileSource = mFileAlias;
        return;
    }
    try {
        FSSpec file;
        if (!GetFileSpecifier(file)) return;
        // The fork is closed again before the profile access opens it for itself.
        const StoredProfile stored = ReadStoredProfile(file);
        if (stored.identifier) {
            if (Damaged(*stored.identifier)) return;
            model->SetProfile(new MCMProfileRef(*stored.identifier, 0, nullptr));
        } else if (stored.embedded) {
            model->SetProfile(new MCMProfileRef(mProfileAccess.GetLocation(), false));
            model->SetProfileEmbedding(true);
        }
    } catch (...) {
        model->SetProfile(nullptr);
        model->SetProfileEmbedding(false);
    }
}

void SQuilloryDoc::StoreProfile(const FSSpec& destination) {
    const MCurResFile kept;
    try {
        if (HasColorManagement())
            StoreModelProfile(destination);
        else
            CopyProfileResources(destination);
    } catch (...) {
        // The project is saved without its profile.
    }
}

void SQuilloryDoc::StoreModelProfile(const FSSpec& destination) {
    HORef<SQuilloryModel> model = mPane->Model();
    HORef<MCMProfileRef> profile = model->GetProfile();
    if (profile == nullptr) return;
    const MFileSpec target(destination);
    CreateResourceFork(target);
    if (!model->GetProfileEmbedding()) {
        UInt32 size = profile->GetIdentifierSize();
        std::vector<UInt8> identifier(size);
        profile->CreateIdentifier(size, identifier.data());
        identifier.resize(size);
        MResFile fork(target, fsRdWrPerm);
        Put(fork, kIdentifierType, identifier);
        return;
    }
    CMProfileLocation location;
    profile->GetLocation(location);
    FSSpec own;
    if (location.locType == cmProcedureBasedProfile &&
        location.u.procLoc.refCon == static_cast<MCMProfileAccess*>(&mProfileAccess) &&
        mProfileAccess.GetFileSpec(own) && target == own)
        return; // the profile is in the destination's fork already
    SDocProfileAccess storage(destination, kProfileID, kEmbeddedType);
    const MCMProfileRef written(storage.GetLocation(), *profile);
}

void SQuilloryDoc::CopyProfileResources(const FSSpec& destination) {
    if (mProfileSource == nullptr) return;
    FSSpec source;
    Boolean changed = false;
    if (ResolveAlias(nullptr, *mProfileSource, &source, &changed) != noErr) return;
    const MFileSpec target(destination);
    if (target == source) return;
    std::optional<std::vector<UInt8>> embedded, identifier;
    {
        MResFile fork{MFileSpec(source), fsRdPerm};
        if (Handle h = fork.GetResource(kEmbeddedType, kProfileID)) embedded = BytesOf(h);
        if (Handle h = fork.GetResource(kIdentifierType, kProfileID)) identifier = BytesOf(h);
    }
    if (!embedded && !identifier) return;
    CreateResourceFork(target);
    MResFile fork(target, fsRdWrPerm);
    if (embedded) Put(fork, kEmbeddedType, *embedded);
    if (identifier) Put(fork, kIdentifierType, *identifier);
}

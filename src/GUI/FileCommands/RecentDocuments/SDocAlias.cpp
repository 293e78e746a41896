/*
 * Keeps a file as an alias record that each object owns alone, so that it can be found again after
 * a move or rename. Construction and assignment copy the handle or make a new alias, and a failure
 * there leaves mAlias null instead of throwing. Questions about the file resolve the alias anew
 * through GetFileSpec, which answers nilHandleErr for a null one.
 */
#include "GUI/FileCommands/RecentDocuments/SDocAlias.h"

#include "Toolbox/MFileSpec.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LFile.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

AliasHandle Duplicate(AliasHandle alias) {
    if (alias == nullptr) return nullptr;
    Handle copy = reinterpret_cast<Handle>(alias);
    // HandToHand puts the new handle in place of the one passed in, so copy no longer points at
    // the source.
    return HandToHand(&copy) == noErr ? reinterpret_cast<AliasHandle>(copy) : nullptr;
}

AliasHandle AliasOf(const FSSpec& file) {
    AliasHandle alias = nullptr;
    return NewAlias(nullptr, &file, &alias) == noErr ? alias : nullptr;
}

} // namespace

SDocAlias::SDocAlias(AliasHandle alias) : mAlias(Duplicate(alias)) {}

SDocAlias::SDocAlias(const FSSpec& file) : mAlias(AliasOf(file)) {}

SDocAlias::SDocAlias(const SDocAlias& other) : mAlias(Duplicate(other.mAlias)) {}

SDocAlias& SDocAlias::operator=(const SDocAlias& other) {
    if (this != &other) *this = other.mAlias;
    return *this;
}

SDocAlias& SDocAlias::operator=(AliasHandle alias) {
    if (alias == mAlias) return *this;
    // Copied before the old handle goes; if copying fails, the object ends up empty and does not
    // keep its old alias.
    AliasHandle copy = Duplicate(alias);
    DisposeAliasHandle();
    mAlias = copy;
    return *this;
}

SDocAlias& SDocAlias::operator=(const FSSpec& file) {
    AliasHandle alias = AliasOf(file);
    DisposeAliasHandle();
    mAlias = alias;
    return *this;
}

SDocAlias::~SDocAlias() {
    DisposeAliasHandle();
}

void SDocAlias::DisposeAliasHandle() {
    if (mAlias != nullptr) DisposeHandle(reinterpret_cast<Handle>(mAlias));
    mAlias = nullptr;
}

OSErr SDocAlias::GetFileSpec(FSSpec& file) const {
    if (mAlias == nullptr) return nilHandleErr;
    Boolean changed = false;
    return ::ResolveAlias(nullptr, mAlias, &file, &changed);
}

OSErr SDocAlias::ResolveAlias() const {
    FSSpec file;
    return GetFileSpec(file);
}

OSErr SDocAlias::GetFileName(Str255 name) const {
    FSSpec file;
    const OSErr err = GetFileSpec(file);
    if (err != noErr) {
        name[0] = 0;
        return err;
    }
    // The length byte goes along: a name of 5 characters copies 6 bytes.
    std::memcpy(name, file.name, std::size_t(file.name[0]) + 1);
    return noErr;
}

bool SDocAlias::operator==(const SDocAlias& other) const {
    FSSpec a, b;
    // Aliases that do not resolve equal nothing, so an object whose file is gone is not even equal
    // to itself.
    return GetFileSpec(a) == noErr && other.GetFileSpec(b) == noErr && LFile::EqualFileSpec(a, b);
}

bool SDocAlias::operator==(const FSSpec& file) const {
    FSSpec a;
    return GetFileSpec(a) == noErr && LFile::EqualFileSpec(a, file);
}

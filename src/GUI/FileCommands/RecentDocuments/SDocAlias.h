#pragma once
// One recent document: an alias record, owned, that finds the file again after it moved on its
// volume. Null when empty; copies duplicate the record.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Files/FileRecords.h"

class SDocAlias {
public:
    SDocAlias() = default;
    // A copy of the record.
    explicit SDocAlias(AliasHandle alias);
    // A new record of the file; empty when the file cannot be recorded.
    explicit SDocAlias(const FSSpec& file);
    SDocAlias(const SDocAlias& other);
    SDocAlias& operator=(const SDocAlias& other);
    SDocAlias& operator=(AliasHandle alias);
    SDocAlias& operator=(const FSSpec& file);
    ~SDocAlias();

    // The Alias Manager's result; nilHandleErr when empty.
    OSErr GetFileSpec(FSSpec& file) const;
    OSErr ResolveAlias() const;
    // The resolved file's name, or an empty name and the error.
    OSErr GetFileName(Str255 name) const;
    AliasHandle GetAliasHandle() const { return mAlias; }
    void DisposeAliasHandle();

    // Both resolve, to the same volume, folder and name (the name compared byte by byte).
    bool operator==(const SDocAlias& other) const;
    bool operator==(const FSSpec& file) const;

private:
    AliasHandle mAlias = nullptr;
};

#pragma once
// A file specification: exactly the File Manager's FSSpec record (volume, parent directory ID,
// name of at most 63 characters), with operations around it. It may name an item that does
// not exist yet.
//
// Three failure styles: the first six constructors never throw and leave the process-wide
// status that GetConstructorStatus reads (at once, before another specification is made);
// queries and operations throw the File Manager's result as LException; Delete,
// AlternateDelete, MakePath, MakeFileURL and MakeCFURL never throw and write their failures to the
// error log under "Toolbox++/MFileSpec".

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Files/FileRecords.h"

class MFolder;

class MFileSpec : public FSSpec {
public:
    static OSType sDefaultCreator;
    static OSType sDefaultFileType;
    static constexpr char sPathSeperator = ':';
    static constexpr char sPathSeperatorSlash = '/';

    // The report flags ask for the empty report hook on failure.
    MFileSpec(const FSSpec& spec, unsigned char report = false);
    MFileSpec(const MFileSpec& spec, unsigned char report = false);
    // A null or empty name names the folder itself.
    MFileSpec(const unsigned char* name, SInt32 dirID, SInt16 vRefNum,
              unsigned char report = false);
    MFileSpec(const MFolder& folder, const unsigned char* name, unsigned char report = false);
    // The file open with this reference number.
    explicit MFileSpec(SInt16 refNum);
    // A colon path of any length, resolved two components at a time. With report clear a
    // missing last component (a file to be made) still counts as success.
    explicit MFileSpec(const char* colonPath, unsigned char report = false);
    // Resolves the alias (relative to the file when one is given); throws on failure.
    MFileSpec(unsigned char& wasChanged, AliasHandle alias, const FSSpec* relativeTo = nullptr);

    MFileSpec& operator=(const MFileSpec&) = default;

    static bool GetConstructorStatus() { return m_bConstructorStatusFlag; }
    static void CheckOSErr(OSErr err);

    SInt16 Volume() const { return vRefNum; }
    SInt32 Directory() const { return parID; }
    const unsigned char* Name() const { return name; }

    bool Exists() const;
    static bool PathExists(const unsigned char* name, SInt32 dirID, SInt16 vRefNum);
    void GetCatInfo(CInfoPBRec& pb) const;
    void GetFInfo(HParamBlockRec& pb) const;
    void GetFinderInfo(FInfo& info) const;
    // A folder's own directory ID, a file's number.
    SInt32 GetDirID() const;
    bool IsLocked() const;
    // With aliasesCount 1, alias files of folders and disks count as folders.
    bool IsFolder(SInt16 aliasesCount = 0) const;
    bool HasResourceFork() const;
    // Whether a source-control record in the file's resource fork marks it checked out
    // read-only; false for null, a missing file, and on any failure.
    static bool IsReadOnly(const FSSpec* spec);
    // The extension of the name (after its last dot) in the caller's buffer of at least 64
    // bytes, or null.
    char* Extension(char* buffer) const;
    unsigned char* NameWithOutExtension(unsigned char (&buffer)[256]) const;

    // A new alias (the caller owns it).
    AliasHandle MakeAlias(const FSSpec* relativeTo = nullptr) const;
    // A new POSIX path (free with delete[]) of an existing item, or null.
    char* MakePath() const;
    // A new "file://" URL (free with delete[]) of an existing item, with a trailing slash for
    // a folder, or null.
    char* MakeFileURL() const;
    // A new URL (release with CFRelease) of the file URL of an existing item, or null.
    CFURLRef MakeCFURL() const;

    static SInt16 FSpCompare(const FSSpec& a, const FSSpec& b);
    bool operator==(const FSSpec& other) const { return FSpCompare(*this, other) == 0; }
    bool operator!=(const FSSpec& other) const { return FSpCompare(*this, other) != 0; }

    void Create(OSType fileType, OSType creator, ScriptCode script);
    void CreateResFile(OSType fileType, OSType creator, ScriptCode script);
    void CreateDir(SInt32& newDirID, ScriptCode script);
    void SetFinderInfo(const FInfo& info) const;
    void SetCatInfo(CInfoPBRec& pb) const;
    void SetFInfo(HParamBlockRec& pb) const;
    void OpenDF(SInt16& refNum, SInt8 permission) const;
    void OpenRF(SInt16& refNum, SInt8 permission) const;
    // Never throws: the reference number is -1 when the file did not open; returns ResError.
    OSErr OpenResFile(SInt16& refNum, bool report, SInt8 permission) const;
    void Rename(const unsigned char* newName);
    void Move(SInt32 dirID);
    // Moves into the folder; an item of the same name there is renamed first to the name with
    // " copy", " copy 2", " copy 3" ... (the first that is free).
    void MoveWithBackup(SInt32 dirID);
    // Swaps the two files' contents; then each object names the file that holds the contents
    // it named before.
    void Exchange(MFileSpec& other);
    void Delete(bool byReference = false);
    void AlternateDelete();

private:
    void Make(SInt16 volume, SInt32 dirID, const unsigned char* name);
    void Resolve(const char* colonPath, unsigned char report);

    static bool m_bConstructorStatusFlag;
};

static_assert(sizeof(MFileSpec) == sizeof(FSSpec));

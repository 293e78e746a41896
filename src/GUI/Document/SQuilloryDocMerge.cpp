// The document's mail-merge data: the data file, its records and the merge settings kept in
// the project file's resource fork.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MResFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocMerge";
constexpr SInt32 kPageSize = 4096;
constexpr SInt16 kLineEnds =
    SBufferedFile::kEndAtReturn | SBufferedFile::kEndAtLineFeed | SBufferedFile::kEndOfFileEndsLine;
// "Merg" 128: the names line flag (32-bit), the delimiter, the line end and two bytes of
// padding; the first six are read.
constexpr Size kSettingsSize = 8;
constexpr Size kSettingsUsed = 6;

// A new handle of the size; the memory error when there is none.
Handle NewFilledHandle(const void* bytes, Size size) {
    Handle handle = NewHandle(size);
    if (handle == nullptr) {
        const OSErr err = MemError();
        LException::Throw(err != noErr ? err : OSErr(memFullErr));
    }
    std::memcpy(*handle, bytes, std::size_t(size));
    return handle;
}

// A data line as the model's text: a line that is UTF-8 (as data files made on this system are)
// in Mac Roman, '?' for a character Mac Roman lacks; any other line as it is.
std::string ModelText(std::string line) {
    return IsUTF8(line) ? UTF8ToMacRoman(line) : line;
}

} // namespace

SInt32 SQuilloryDoc::SetMergeSource(const MFileSpec& source) {
    // Opened first, so that a file that does not open leaves the merge data as they were.
    HORef<SBufferedFile> file = new SBufferedFile(source, fsRdPerm, kPageSize);
    mMergeSource = source;
    mMergeFile = file;
    mHasMergeData = true;
    mCurrentRecord = 0;
    try {
        mMergeFile->SetMark(0, fsFromStart);
        CalculateFields();
        if (!mFirstRecordIsNames)
            if (SMergeInfo* info = MergeInfo()) info->DefaultFieldNames(mFieldCount);
        CalculateRecords();
    } catch (...) {
        mRecordCount = 0;
        mRecordOffsets.clear();
    }
    if (mRecordCount <= 0) {
        mHasMergeData = false;
        mFieldCount = 0;
        mRecordCount = 0;
        mMergeFile = nullptr;
    }
    return mRecordCount;
}

SInt32 SQuilloryDoc::CalculateFields() {
    SMergeInfo* info = MergeInfo();
    const SInt32 length = mMergeFile->FindEndOfLine(kLineEnds);
    if (length > 0) {
        std::string line(std::size_t(length), '\0');
        line.resize(std::size_t(std::max<SInt32>(mMergeFile->Read(line.data(), length), 0)));
        line = ModelText(std::move(line));
        const SDelimitedString fields(line.data(), SInt32(line.size()), mFieldDelimiter);
        mFieldCount = SInt32(fields.Fields().size());
        if (info != nullptr) info->SetFieldNames(fields.Fields());
    } else {
        mFieldCount = 1;
        if (info != nullptr) info->DefaultFieldNames(1);
    }
    return mFieldCount;
}

void SQuilloryDoc::CalculateRecords() {
    mRecordCount = 0;
    mRecordOffsets.clear();
    const SInt32 end = mMergeFile->GetLength();
    SInt32 offset = 0;
    while (offset < end) {
        mMergeFile->SetMark(offset, fsFromStart);
        const SInt32 length = mMergeFile->FindEndOfLine(kLineEnds);
        if (length < 0) break;
        if (length > 0) {
            ++mRecordCount;
            mRecordOffsets.push_back(offset);
        }
        offset += length + 1;
    }
    // The names line is no record; a file of empty lines has none to take away.
    if (mFirstRecordIsNames && mRecordCount > 0) --mRecordCount;
}

SDelimitedString SQuilloryDoc::ReadRecordLine(SInt32 offset) {
    std::string line;
    try {
        mMergeFile->SetMark(offset, fsFromStart);
        const SInt32 length = mMergeFile->FindEndOfLine(kLineEnds);
        line.resize(std::size_t(std::max<SInt32>(length, 0)));
        line.resize(std::size_t(std::max<SInt32>(mMergeFile->Read(line.data(), length), 0)));
    } catch (const LException& e) {
        // A file that changed under the offsets gives an empty record.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
        line.clear();
    }
    line = ModelText(std::move(line));
    return SDelimitedString(line.data(), SInt32(line.size()), mFieldDelimiter);
}

void SQuilloryDoc::SetCurrentRecord(SInt32 record) {
    if (!mHasMergeData || mMergeFile == nullptr) return;
    // The records are 1 to the count: any other number (none current, or a range checked
    // against an older state of the file) hands nothing over.
    if (record < 1 || record > mRecordCount) return;
    const std::size_t index = std::size_t(mFirstRecordIsNames ? record : record - 1);
    if (index >= mRecordOffsets.size()) return;
    mCurrentRecord = record;
    const SDelimitedString fields = ReadRecordLine(mRecordOffsets[index]);
    if (SMergeInfo* info = MergeInfo()) info->SetFieldValues(fields.Fields(), mFieldCount);
    if (mPane != nullptr && mPane->Model() != nullptr) mPane->Model()->SetCurrentRecord();
}

void SQuilloryDoc::SetFirstRecordIsNames(bool namesLine) {
    if (namesLine == mFirstRecordIsNames) return;
    mFirstRecordIsNames = namesLine;
    if (mHasMergeData && mMergeFile != nullptr) {
        if (namesLine) {
            mMergeFile->SetMark(0, fsFromStart);
            CalculateFields();
        } else if (SMergeInfo* info = MergeInfo()) {
            info->DefaultFieldNames(mFieldCount);
        }
    }
    if (mRecordCount > 0) {
        const SInt32 shift = namesLine ? -1 : 1;
        mRecordCount += shift;
        // No current record stays none.
        if (mCurrentRecord > 0) mCurrentRecord += shift;
    }
}

void SQuilloryDoc::StoreMergeInfo(const FSSpec& destination) {
    if (!mHasMergeData) return;
    MCurResFile kept;
    MResFile fork(MFileSpec(destination), fsRdWrPerm);
    const UInt8 settings[kSettingsSize] = {
        0, 0, 0, UInt8(mFirstRecordIsNames ? 1 : 0), UInt8(mFieldDelimiter), UInt8(mLineEnd), 0, 0};
    fork.AddOrReplaceResource(NewFilledHandle(settings, kSettingsSize), kMergeSettingsType,
                              kMergeResID, nullptr);
    AliasHandle alias = MFileSpec(mMergeSource).MakeAlias();
    if (alias == nullptr) LException::Throw(memFullErr);
    fork.AddOrReplaceResource(reinterpret_cast<Handle>(alias), kMergeFileType, kMergeResID,
                              nullptr);
}

void SQuilloryDoc::LoadMergeInfo() {
    // Step 1: the settings and the alias of the data file, from the document's fork.
    Handle aliasCopy = nullptr;
    try {
        FSSpec file;
        if (!GetFileSpecifier(file)) LException::Throw(fnfErr);
        MCurResFile kept;
        MResFile fork(MFileSpec(file), fsRdPerm);
        Handle settings = fork.GetResource(kMergeSettingsType, kMergeResID);
        Handle alias = fork.GetResource(kMergeFileType, kMergeResID);
        // Settings shorter than the bytes read are damaged.
        if (settings == nullptr || alias == nullptr || GetHandleSize(settings) < kSettingsUsed)
            LException::Throw(resNotFound);
        const auto* bytes = reinterpret_cast<const UInt8*>(*settings);
        const UInt32 names =
            UInt32(bytes[0]) << 24 | UInt32(bytes[1]) << 16 | UInt32(bytes[2]) << 8 | bytes[3];
        const Size aliasSize = GetHandleSize(alias);
        aliasCopy = NewFilledHandle(*alias, aliasSize);
        mFirstRecordIsNames = names != 0;
        mFieldDelimiter = char(bytes[4]);
        mLineEnd = char(bytes[5]);
    } catch (...) {
        InitMerge();
        return;
    }
    MDisposeHandle<Handle> ownedAlias(aliasCopy);
    const auto alias = reinterpret_cast<AliasHandle>(aliasCopy);

    // Step 2: the data file the alias names.
    try {
        unsigned char changed = false;
        const MFileSpec source(changed, alias);
        SetMergeSource(source);
        SetCurrentRecord(1);
        return;
    } catch (const LException&) {
        // Step 3: the data file cannot be found or opened; asked below.
    } catch (...) {
        InitMerge();
        return;
    }
    const bool namesLine = mFirstRecordIsNames;
    InitMerge();
    if (sAskDisconnected == nullptr) return;
    const MessageT answer = sAskDisconnected(mPane, alias);
    if (answer != msg_OK) return;
    mFirstRecordIsNames = namesLine;
    // A file chosen that cannot be read leaves the project without merge data; the project
    // itself still opens.
    try {
        if (sChooseSource != nullptr) sChooseSource(this);
        SetCurrentRecord(1);
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
        InitMerge();
    }
}

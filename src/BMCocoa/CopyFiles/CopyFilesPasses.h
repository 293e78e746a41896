#pragma once
// The copying of one disc's graphics folder into the destination, in three passes over the
// trees, walked with POSIX calls: the folders are made, the files copied (a file whose copy is
// missing or has another size; a hidden file whose copy is there is left alone), then the
// permissions set. Each pass first asks the update callback whether to go on (a null text) and
// takes items only while it says yes; every item handled is reported to it by its path
// relative to the folder. A failed step goes to the error callback with its identifier.
//
// Folders get 0755 and files 0644: the permissions of a user's own data, which nobody else
// may change and nothing runs.

#include <sys/types.h>

#include <string>
#include <vector>

class CopyFilesPasses {
public:
    using UpdateCallback = void (*)(bool* goOn, char* path);
    using ErrorCallback = void (*)(int step);

    // The identifiers of the failed steps.
    enum Step : int {
        kCompareSizes = 114,
        kSetPermissions = 191,
        kCreateFolders = 304,
        kCopyFiles = 407,
        kThread = 493,
        kCloseWindow = 514,
        kSetDestination = 535,
        kSetSource = 556,
    };
    static constexpr mode_t kFileMode = 0644;
    static constexpr mode_t kFolderMode = 0755;
    // The longest item text handed to the update callback, with its NUL.
    static constexpr std::size_t kItemBufferSize = 1024;

    CopyFilesPasses(std::string source, std::string destination, UpdateCallback update,
                    ErrorCallback error);

    // The three passes in order; false once one failed.
    bool Run();
    bool createFolders();
    bool copyFiles();
    bool recurseSetFilePermissions(const std::string& folder);
    // 1 when the sizes of the two files differ, 0 when they are equal, -1 (reported with 114)
    // when either cannot be read. A final symbolic link is not followed.
    int compareFileSize(const std::string& a, const std::string& b);

    // Every item below the folder as a path relative to it, each folder before its contents,
    // names in byte order; symbolic links to folders are not entered. False when the folder
    // cannot be read.
    static bool Enumerate(const std::string& folder, std::vector<std::string>& items);
    const std::string& FirstObject() const { return m_stringFirstObject; }

private:
    bool Ask();
    void Report(const std::string& item);
    bool Fail(int step);

    std::string mSource;
    std::string mDestination;
    UpdateCallback mUpdate;
    ErrorCallback mError;
    std::string m_stringFirstObject;
    bool mGoOn = false;
    char m_szSourceObject[kItemBufferSize] = {};
};

/*
 * Runs the bundle's mail-merge wizard and applies its outcome to the document. ExecuteCommand
 * registers three callbacks and then starts the wizard modally. The callbacks are plain functions
 * with no object, so they leave their results in file-wide state: the chosen path in szPath, the
 * kind of source in g_nSelection. Once the wizard returns, ExecuteCommand reads the selection and
 * calls the matching Get method. Steps fail by throwing their line number inside LogFailures,
 * whose false answer the Get methods turn into 1.
 */
#include "GUI/FileCommands/MergeCommand/SMergeCommand.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "GUI/Utility/SDialogHandler.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MFileSpec.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

SInt32 g_nSelection = 0;

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SMergeCommand";

// The wizard's last accepted path, NUL-terminated.
char szPath[SMergeCommandAttachment::kPathSize] = {};

// The project types that merge: invitation, certificate, business card, envelope, letterhead,
// label and postcard.
constexpr OSType kMergingTypes[] = {FourCC("BMIN"), FourCC("BMCT"), FourCC("BMBC"), FourCC("BMEN"),
                                    FourCC("BMLH"), FourCC("BMLB"), FourCC("BMPC")};

// Null when the bundle has no function of that name, so callers test the result before calling it.
// Function must match the real signature, since the cast checks nothing.
template <typename Function> Function Lookup(CFBundleRef bundle, const char* name) {
    return reinterpret_cast<Function>(
        CFBundleGetFunctionPointerForName(bundle, CFStringMakeConstantString(name)));
}

// The value starts at -1, so a method that succeeds without writing one reads as "no error" in the
// wizard callback, as no groups in the count, and as an unknown tab in the switch.
int IntOf(CFBundleRef bundle, const char* name) {
    int value = -1;
    if (SBundleHelpers::RunMethod_1(bundle, CFStringMakeConstantString(name), value) != 0)
        throw __LINE__;
    return value;
}

// Takes the path by value because it lowers the copy; only A to Z change, so the bytes of UTF-8
// characters stay intact. "/data/LIST.TXT" answers true, "/data/list.csv" false.
bool EndsWithTxt(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    // The size test comes first: for a shorter path, size() - 4 would wrap round to a huge
    // position.
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
}

// The existing file at the POSIX path, or none.
bool ResolvePath(const std::string& path, FSSpec& spec) {
    FSRef ref;
    Boolean folder = false;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &folder) == noErr &&
           !folder &&
           FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) == noErr;
}

} // namespace

// The base is built before the body runs, so the null document has to be handled in the
// initialiser as well as in the report below.
SMergeCommandAttachment::SMergeCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc != nullptr ? doc->GetPane() : nullptr, command), mDocument(doc) {
    if (doc == nullptr) CReportError::ReportError(kLogSource, __LINE__);
    g_nSelection = 0;
}

// The command is disabled before anything is checked, so a failing check leaves it disabled. A
// label project with one label is enabled, with two it is not; a type outside kMergingTypes is
// disabled whatever its count.
void SMergeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled == nullptr) return;
    *status.enabled = false;
    LogFailures(kLogSource, [&] {
        if (mDocument == nullptr || mDocument->GetPane() == nullptr ||
            mDocument->GetPane()->Model() == nullptr)
            throw __LINE__;
        const OSType type = mDocument->GetFileType();
        *status.enabled = mDocument->GetPane()->Model()->GetLabelCount() <= 1 &&
                          std::find(std::begin(kMergingTypes), std::end(kMergingTypes), type) !=
                              std::end(kMergingTypes);
        return true;
    });
}

void SMergeCommandAttachment::ExecuteCommand(SInt32 /*param*/) {
    LogFailures(kLogSource, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw __LINE__;
        // Cleared before the wizard starts, so that an outcome left from an earlier run is not
        // acted on if this one is cancelled.
        g_nSelection = 0;
        auto init = Lookup<int (*)(void (*)())>(bundle, "MailMerge_init");
        if (init == nullptr) throw __LINE__;
        // The callbacks must be in place before MailMerge_startModal, since the switch below
        // relies on what they stored while the wizard ran.
        init(MailMergeWizardCallBack);
        auto path = Lookup<int (*)(void (*)(char*))>(bundle, "MailMerge_setPathCallback");
        if (path == nullptr) throw __LINE__;
        path(MailMergeWizardPathCallBack);
        auto help = Lookup<int (*)(void (*)(int))>(bundle, "MailMerge_setHelpCallback");
        if (help == nullptr) throw __LINE__;
        help(MailMergeWizardHelpCallBack);
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("MailMerge_startModal")) != 0) throw __LINE__;
        // Set by MailMergeWizardCallBack; 0 means that the wizard was cancelled or reported an
        // error, and the document is left alone.
        switch (g_nSelection) {
        case 0:
            break;
        case 1:
            if (GetAddressBookInformation() != 0) throw __LINE__;
            break;
        case 2:
            if (GetOtherMergeSourceInformation() != 0) throw __LINE__;
            break;
        default:
            throw __LINE__;
        }
        return true;
    });
    // Outside the logged block, so the selection is cleared after a failed run too.
    g_nSelection = 0;
}

// Copies the text, so the wizard's buffer need not outlive the call.
void SMergeCommandAttachment::SetPath(const char* path) {
    LogFailures(kLogSource, [&] {
        if (path == nullptr || path[0] == '\0') throw __LINE__;
        const size_t length = std::strlen(path);
        // The terminator needs a byte as well: 4095 bytes fit in the 4096, a path of 4096 does
        // not. The check precedes the copy, so a refusal leaves szPath untouched.
        if (length >= kPathSize) throw __LINE__;
        std::memcpy(szPath, path, length + 1);
        return true;
    });
}

const char* SMergeCommandAttachment::GetPath() {
    return szPath;
}

// Asks the bundle for the number of chosen groups, then their rows, then a UID for each row. No
// chosen group counts as success, not as a failure.
int SMergeCommandAttachment::GetAddressBookInformation() {
    const bool read = LogFailures(kLogSource, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw __LINE__;
        const int count = IntOf(bundle, "MailMerge_getNumberOfSelectedGroups");
        if (count <= 0) return true;
        // The bundle receives just the address of this array, so it must already have room for the
        // count it reported.
        std::vector<int> rows(size_t(count), 0);
        if (SBundleHelpers::RunMethod_2(bundle, CFSTR("MailMerge_getSelectedGroupIndexes"),
                                        rows.data()) != 0)
            throw __LINE__;
        bool allGroups = false;
        std::vector<CFStringRef> uids; // the bundle's
        for (int row : rows) {
            // The first row stands for every group.
            if (row == 0) {
                allGroups = true;
                // Row 0 makes the other rows redundant: for rows 0 and 3 the loop ends at once and
                // asks for no UID.
                break;
            }
            CFStringRef uid = nullptr;
            if (SBundleHelpers::RunMethod_3(bundle, CFSTR("MailMerge_getGroupUIDAtIndex"), row,
                                            &uid) != 0)
                throw __LINE__;
            uids.push_back(uid);
        }
        // The groups are not turned into merge data: the document stays as it is.
        (void)allGroups;
        return true;
    });
    return read ? 0 : 1;
}

// Everything that can be checked beforehand (document, bundle, names line, path, file) is checked
// before the document is touched. From there on, a failure is undone by restoring the saved
// settings.
int SMergeCommandAttachment::GetOtherMergeSourceInformation() {
    const bool applied = LogFailures(kLogSource, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (mDocument == nullptr || bundle == nullptr) throw __LINE__;
        unsigned char namesLine = 0;
        if (SBundleHelpers::RunMethod_5(bundle, CFSTR("MailMerge_getFirstRecordInformation"),
                                        namesLine) != 0)
            throw __LINE__;
        const std::string path = GetPath();
        if (path.empty()) throw __LINE__;
        // The delimiter follows from the name alone, not from the contents: .txt in either case
        // selects a tab, any other name a comma.
        const char delimiter = EndsWithTxt(path) ? '\t' : ',';
        // Resolved before anything is handed over, so that a path that names no file leaves the
        // merge data, their delimiter and their names line as they were.
        FSSpec spec;
        if (!ResolvePath(path, spec)) throw __LINE__;
        // Saved before the first setter runs, as the catch block needs the values the old source
        // was read with.
        const bool oldNamesLine = mDocument->FirstRecordIsNames();
        const char oldDelimiter = mDocument->GetFieldDelimiter();
        try {
            // The delimiter and the names line go in ahead of the source, so they are already set
            // when SetMergeSource takes the file.
            mDocument->SetFieldDelimiter(delimiter);
            mDocument->SetFirstRecordIsNames(namesLine != 0);
            mDocument->SetMergeSource(MFileSpec(spec));
        } catch (...) {
            // A file that does not open keeps the old source; its settings come back with it.
            mDocument->SetFieldDelimiter(oldDelimiter);
            mDocument->SetFirstRecordIsNames(oldNamesLine);
            // Replaces whatever was thrown with a line number, so that LogFailures logs it here
            // and the method answers 1.
            throw __LINE__;
        }
        // The merge settings are saved with the project: a project closed now is asked about.
        if (mDocument->GetPane() != nullptr) mDocument->GetPane()->SetDirty(true);
        return true;
    });
    return applied ? 0 : 1;
}

// Checks the wizard's two controllers for an error before it asks for the current tab. The
// selection is cleared first and set last, so a reported error, an unknown tab or a throw leaves
// it at 0 and ExecuteCommand does nothing more.
void MailMergeWizardCallBack() {
    g_nSelection = 0;
    LogFailures(kLogSource, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw __LINE__;
        // -1 means no error; any other value is the line at which the wizard's controller failed,
        // reported under that controller's name.
        if (const int line = IntOf(bundle, "MailMerge_getControllerError"); line != -1) {
            CReportError::ReportError("MailMergeController", line);
            return true;
        }
        if (const int line = IntOf(bundle, "MailMerge_getTableViewGroupsControllerError");
            line != -1) {
            CReportError::ReportError("TableViewGroupsController", line);
            return true;
        }
        // The tab index becomes the selection: 1 for the address-book groups, 2 for a data file.
        // Tab 0, for one, is logged as a failure.
        switch (IntOf(bundle, "MailMerge_getCurrentTabViewItemIndex")) {
        case 1:
            g_nSelection = 1;
            break;
        case 2:
            g_nSelection = 2;
            break;
        default:
            throw __LINE__;
        }
        return true;
    });
}

void MailMergeWizardPathCallBack(char* path) {
    SMergeCommandAttachment::SetPath(path);
}

void MailMergeWizardHelpCallBack(int helpId) {
    LogFailures(kLogSource, [&] {
        // The id is narrowed to 16 bits, so it must lie within the range of SInt16.
        SDialogHandler::ShowHelp(SInt16(helpId));
        return true;
    });
}

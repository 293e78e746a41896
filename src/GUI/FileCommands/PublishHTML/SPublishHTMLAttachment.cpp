/*
 * Publishes a card project as a folder of pictures and template files, driving a wizard that lives
 * in the application's bundle. ExecuteCommand puts the templates path in szPath, gives the wizard
 * its callbacks and runs it modally; the finish callback joins szPath with the chosen name and
 * stores the two folders in the global specifications. OutputHTML then reads these, and does
 * nothing unless both are set. Failed checks in the command throw their line number, logged at its
 * end, while the finish callback catches its own failures so that they do not pass through the
 * wizard.
 */
#include "GUI/FileCommands/PublishHTML/SPublishHTMLAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/PublishHTML/PublishHTMLFiles.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SDialogHandler.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

#include <cstring>

char SPublishHTMLAttachment::szPath[SPublishHTMLAttachment::kPathSize] = {};
SPublishHTMLAttachment::DataFolderSource SPublishHTMLAttachment::sDataFolderSource = nullptr;
MFileSpec* g_pTemplateSpec = nullptr;
MFileSpec* g_pDestinationSpec = nullptr;

namespace {

using namespace PublishHTMLFiles;

constexpr SInt16 kPatternItem = 1;
constexpr SInt16 kPlaceholderItem = 2;
constexpr SInt16 kTemplatesFolderItem = 3;
constexpr OSType kJPEGType = FourCC("JPEG");

using FinishCallback = void (*)();
using HelpCallback = void (*)(int);

// Answers null when the bundle exports no such name, so callers test it before the call. The cast
// checks nothing: Function must match the exported signature by hand. CFSTR takes only literals,
// hence the function call for a name passed in.
template <typename Function> Function Lookup(CFBundleRef bundle, const char* name) {
    return reinterpret_cast<Function>(
        CFBundleGetFunctionPointerForName(bundle, CFStringMakeConstantString(name)));
}

// The data folder's POSIX path; throws without one, or when it does not fit the buffer.
std::string DataFolderPath(const MFileSpec* folder) {
    if (folder == nullptr) throw __LINE__;
    FSRef ref;
    UInt8 path[SPublishHTMLAttachment::kPathSize];
    if (FSpMakeFSRef(folder, &ref) != noErr || FSRefMakePath(&ref, path, sizeof path) != noErr)
        throw __LINE__;
    return reinterpret_cast<const char*>(path);
}

// Releases both specifications when it goes, also when a failure passes.
struct StReleasedSpecs {
    ~StReleasedSpecs() { ReleasePublishSpecs(); }
};

} // namespace

// Nulling the pointers makes a repeated call harmless, which matters because OutputHTML and
// ExecuteCommand both release on their way out.
void ReleasePublishSpecs() {
    delete g_pTemplateSpec;
    g_pTemplateSpec = nullptr;
    delete g_pDestinationSpec;
    g_pDestinationSpec = nullptr;
}

void SPublishHTMLAttachment::SetDataFolderSource(DataFolderSource source) {
    sDataFolderSource = source;
}

SPublishHTMLAttachment::SPublishHTMLAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc != nullptr ? doc->GetPane() : nullptr, command), mDocument(doc) {
    // A null document is logged but the object is still built, so ExecuteCommand, OutputHTML and
    // TemplatesFolderPath test mDocument themselves.
    if (doc == nullptr) CReportError::ReportError(kSource, __LINE__);
    ReleasePublishSpecs();
}

SPublishHTMLAttachment::~SPublishHTMLAttachment() {
    ReleasePublishSpecs();
}

// Publishing finds its folder through this table, while the command's enabling goes by list 1181,
// so a new type needs an entry in both under the same name.
const char* SPublishHTMLAttachment::TemplateFolderOfType(OSType fileType) {
    static constexpr struct {
        OSType type;
        const char* folder;
    } kFolders[] = {{FourCC("BMEG"), "Email Greetings"},
                    {FourCC("BMCL"), "Calendars"},
                    {FourCC("BMCT"), "Certificates"},
                    {FourCC("BMGC"), "Greeting Cards"},
                    {FourCC("BMPC"), "Postcards"}};
    for (const auto& entry : kFolders)
        if (entry.type == fileType) return entry.folder;
    return nullptr;
}

std::string SPublishHTMLAttachment::TemplatesRoot() {
    return DataFolderPath(sDataFolderSource != nullptr ? sDataFolderSource() : nullptr) + "/" +
           UTF8OfMacRoman(ResourceText(kStringsID, kTemplatesFolderItem));
}

std::string SPublishHTMLAttachment::TemplatesFolderPath() const {
    const SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
    if (types == nullptr || mDocument == nullptr) return {};
    const SInt32 index = types->GetModelIndex(mDocument->GetFileType(), kProjectTypesID);
    // String lists count from 1 and the item is an SInt16, so the index must stay below 0x7FFF:
    // 0x7FFE becomes item 32767, the highest that fits.
    if (index < 0 || index >= 0x7FFF) return {};
    const std::string name = ResourceText(kFolderNamesID, SInt16(index + 1));
    if (name.empty()) return {};
    return TemplatesRoot() + "/" + UTF8OfMacRoman(name);
}

void SPublishHTMLAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled == nullptr) return;
    bool enabled = false;
    // A missing data folder or a failed conversion throws on the way to the path; here it only
    // disables the command, without a log entry.
    try {
        const std::string folder = TemplatesFolderPath();
        enabled = !folder.empty() && IsFolder(folder);
    } catch (...) {
    }
    *status.enabled = enabled;
}

std::optional<std::string> SPublishHTMLAttachment::NewFolderName(ConstStr255Param documentName,
                                                                 OSType fileType) {
    const std::string extension = SModelType::GetFileExtensionFromType(fileType);
    if (extension.empty() || extension.size() > 3) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(documentName + 1), documentName[0]);
    const std::string suffix = "." + extension;
    // The extension goes only when something stands before it, and the bytes must match in case:
    // with extension abc, Card.abc becomes /Card_HTML, Card.ABC becomes /Card.ABC_HTML and a bare
    // .abc becomes /.abc_HTML.
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return "/" + UTF8OfMacRoman(name) + "_HTML";
}

void SPublishHTMLAttachment::ExecuteCommand(SInt32 /*param*/) {
    // Each publish starts and ends with both specifications unset.
    StReleasedSpecs released;
    ReleasePublishSpecs();
    try {
        if (mDocument == nullptr) throw __LINE__;
        Str255 name;
        mDocument->GetDescriptor(name);
        const std::optional<std::string> folderName = NewFolderName(name, mDocument->GetFileType());
        if (!folderName) throw __LINE__;
        const char* typeFolder = TemplateFolderOfType(mDocument->GetFileType());
        if (typeFolder == nullptr) throw __LINE__;
        const std::string path = TemplatesRoot() + "/" + typeFolder;
        // A path that does not fit is never cut.
        if (path.size() >= kPathSize) throw __LINE__;
        // The callback reads szPath while the wizard runs, so it is filled before the start. At
        // most 4095 bytes get here, and the extra one copied is the ending NUL.
        std::memcpy(szPath, path.c_str(), path.size() + 1);

        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw __LINE__;
        auto init = Lookup<int (*)(FinishCallback)>(bundle, "PublishHTML_init");
        if (init == nullptr) throw __LINE__;
        init(PublishHTMLWizardCallBack);
        std::string newFolder = *folderName;
        if (SBundleHelpers::RunMethod_6(bundle, CFSTR("PublishHTML_setNewFolderName"),
                                        newFolder.data()) != 0)
            throw __LINE__;
        auto help = Lookup<int (*)(HelpCallback)>(bundle, "PublishHTML_setHelpCallback");
        if (help == nullptr) throw __LINE__;
        help(PublishHTMLWizardHelpCallBack);
        if (SBundleHelpers::RunMethod_6(bundle, CFSTR("PublishHTML_enumerateFolderNames"),
                                        szPath) != 0)
            throw __LINE__;
        // The finish callback runs inside the modal run when the user finishes.
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("PublishHTML_startModal")) != 0)
            throw __LINE__;
        // A wizard that ended without a finish, or whose callback failed, leaves a specification
        // unset, and this call then returns without output.
        OutputHTML();
    } catch (int line) {
        // Thrown line numbers identify the failing check in the log; a framework exception logs
        // this handler's line with its own error code, and anything else logs -1.
        CReportError::ReportError(kSource, line);
    } catch (const LException& e) {
        CReportError::ReportError(kSource, __LINE__, UInt32(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError(kSource, -1);
    }
}

void SPublishHTMLAttachment::OutputHTML() {
    StReleasedSpecs released;
    if (g_pTemplateSpec == nullptr || g_pDestinationSpec == nullptr || mDocument == nullptr ||
        GetPane() == nullptr || GetPane()->Model() == nullptr)
        return;
    SQuilloryModel& model = *GetPane()->Model();
    MAERecord options(nullptr, 0);
    Str255 numberFormat;
    GetIndString(numberFormat, SQuilloryDoc::STRx_JPEGDialog, 1);
    unsigned char name[256];
    mDocument->GetDescriptor(name);
    const HORef<SPanel> face = model.Panel();
    if (face == nullptr) throw __LINE__;
    {
        // The dialog is gone before the pictures are written, and cancelling it returns while the
        // destination is still untouched by this method.
        SJPEGDialog dialog(mDocument, options, numberFormat, SQuilloryModel::GetLayoutUnit(),
                           face->LayoutWidth(), face->LayoutHeight(), nullptr, &name);
        if (!dialog.Run()) return;
    }
    WritePictures(options);
    // Copied after the pictures, so a template file with a picture's name replaces that picture's
    // contents.
    CopyFolderFiles(*g_pTemplateSpec, *g_pDestinationSpec);
}

void SPublishHTMLAttachment::WritePictures(const MAERecord& options) {
    SQuilloryModel& model = *GetPane()->Model();
    const std::string pattern = ResourceText(kStringsID, kPatternItem);
    const std::string placeholder = ResourceText(kStringsID, kPlaceholderItem);
    if (pattern.empty() || placeholder.empty()) throw __LINE__;
    const UInt32 shown = model.GetCardFace();
    const SInt32 folder = g_pDestinationSpec->GetDirID();
    try {
        for (UInt16 face = 1; face <= model.FaceCount(); ++face) {
            // Starts from the unchanged pattern for each face and replaces the first placeholder
            // only: with pattern a#b and placeholder #, face 12 is written as a12b.
            std::string fileName = pattern;
            const size_t at = fileName.find(placeholder);
            if (at != std::string::npos)
                fileName.replace(at, placeholder.size(), std::to_string(face));
            if (fileName.size() > 63) throw __LINE__;
            // File names count faces from 1 but IndexToFace from 0, so the file numbered 1 holds
            // the face at index 0.
            model.SetCardFace(model.IndexToFace(UInt16(face - 1)));
            Str255 pascal;
            pascal[0] = UInt8(fileName.size());
            std::memcpy(pascal + 1, fileName.data(), fileName.size());
            MFileSpec file(pascal, folder, g_pDestinationSpec->Volume());
            const AEDesc* record = options;
            mDocument->DoAESaveProperties(file, kJPEGType, record);
        }
    } catch (...) {
        model.SetCardFace(shown);
        // Rethrown so that ExecuteCommand logs it; OutputHTML then skips the template copy, while
        // pictures already saved stay.
        throw;
    }
    model.SetCardFace(shown);
}

bool SPublishHTMLAttachment::GetSpecPath(CFStringRef getter, char* path) {
    CFBundleRef bundle = SApplicationBundle::Get();
    CFMutableStringRef text = nullptr;
    if (bundle == nullptr || SBundleHelpers::RunMethod_4(bundle, getter, text) != 0 ||
        text == nullptr)
        return false;
    const std::string utf8 = CFStringToUTF8(text);
    CFRelease(text);
    // A path of 4095 bytes is the longest that fits with its NUL; on a false answer the buffer is
    // left as it was.
    if (utf8.empty() || utf8.size() >= kPathSize) return false;
    std::memcpy(path, utf8.c_str(), utf8.size() + 1);
    return true;
}

void PublishHTMLWizardCallBack() {
    try {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) return;
        // -1 stands for no error; another value is logged under the wizard's name and ends the
        // callback before it sets a specification.
        int error = -1;
        SBundleHelpers::RunMethod_1(bundle, CFSTR("PublishHTML_getControllerError"), error);
        if (error != -1) {
            CReportError::ReportError(kWizardSource, error);
            return;
        }
        CFMutableStringRef templateName = nullptr;
        if (SBundleHelpers::RunMethod_4(bundle, CFSTR("PublishHTML_getTemplateFolder"),
                                        templateName) != 0 ||
            templateName == nullptr)
            throw __LINE__;
        const std::string name = CFStringToUTF8(templateName);
        CFRelease(templateName);
        // A specification already set means a second finish in one run; it throws instead of
        // overwriting the pointer and losing the object it owns.
        if (g_pTemplateSpec != nullptr) throw __LINE__;
        const std::optional<MFileSpec> chosen =
            FolderOfPath(std::string(SPublishHTMLAttachment::szPath) + "/" + name);
        if (!chosen) throw __LINE__;
        g_pTemplateSpec = new MFileSpec(*chosen);

        char destination[SPublishHTMLAttachment::kPathSize];
        if (!SPublishHTMLAttachment::GetSpecPath(CFSTR("PublishHTML_getExportDirectory"),
                                                 destination))
            throw __LINE__;
        if (g_pDestinationSpec != nullptr) throw __LINE__;
        // The destination must already exist, since FolderOfPath finds folders but makes none.
        const std::optional<MFileSpec> made = FolderOfPath(destination);
        if (!made) throw __LINE__;
        g_pDestinationSpec = new MFileSpec(*made);
    } catch (int line) {
        CReportError::ReportError(kSource, line);
    } catch (...) {
        CReportError::ReportError(kSource, -1);
    }
}

void PublishHTMLWizardHelpCallBack(int helpId) {
    SDialogHandler::ShowHelp(SInt16(helpId));
}

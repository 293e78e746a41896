#pragma once
// Publish as HTML of a project window: the user picks one of the HTML templates installed for
// the project's type and a folder in the dialog bundle's wizard, which makes a folder named
// after the document with "_HTML" in it; then, with the options of the JPEG size dialog, one
// picture per card face is written there under the names of a fixed pattern, and every file of
// the template is copied beside them unchanged. Enabled when the type's template folder is
// installed. Every failure is written to the error log and ends the command without an alert.

#include "GUI/Attachments/SCommandAttachment.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Toolbox/MFileSpec.h"

#include <cstddef>
#include <optional>
#include <string>

class MAERecord;
class SQuilloryDoc;

class SPublishHTMLAttachment : public SCommandAttachment {
public:
    // Item 1 the pictures' file name pattern, item 2 the placeholder in it that the face
    // number replaces, item 3 the name of the templates' folder in the data folder.
    static constexpr ResIDT kStringsID = 1180;
    // By project type index + 1, the name of the type's template folder (empty: none).
    static constexpr ResIDT kFolderNamesID = 1181;
    // The project types, in the order that indexes list 1181.
    static constexpr ResIDT kProjectTypesID = 10062;
    // The POSIX path of the project type's templates folder; a path that does not fit fails
    // the command.
    static constexpr std::size_t kPathSize = 4096;
    static char szPath[kPathSize];

    // Where the data folder is: the application installs the function that answers it.
    using DataFolderSource = const MFileSpec* (*)();
    static void SetDataFolderSource(DataFolderSource source);

    // Registers with the document's canvas; both specifications start unset.
    SPublishHTMLAttachment(SQuilloryDoc* doc, CommandT command);
    ~SPublishHTMLAttachment() override;

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
    // Writes the pictures and copies the template's files once the wizard has closed; nothing
    // without both specifications.
    void OutputHTML();
    // Writes one JPEG a face with the options into the destination folder, named by the
    // pattern; the face shown before is shown again afterwards, also when a save fails.
    void WritePictures(const MAERecord& options);

    // Calls the wizard's getter of that name, which answers a POSIX path, and writes the path,
    // NUL-terminated UTF-8, into the buffer of kPathSize bytes; false when there is no path or
    // it does not fit.
    static bool GetSpecPath(CFStringRef getter, char* path);

    // The name of the folder to make, UTF-8: "/", the document's name (Mac Roman) without a
    // final "." and the file type's extension, "_HTML". None when the type has no extension or
    // one longer than three characters.
    static std::optional<std::string> NewFolderName(ConstStr255Param documentName, OSType fileType);
    // The template folder's name of the project type's in the templates folder: one of the
    // five types that publish, else none.
    static const char* TemplateFolderOfType(OSType fileType);

private:
    // The POSIX path of the folder of all templates in the data folder; throws without one.
    static std::string TemplatesRoot();
    // The templates folder of the type as list 1181 names it, in the data folder; empty when
    // the list names none.
    std::string TemplatesFolderPath() const;

    SQuilloryDoc* mDocument;
    static DataFolderSource sDataFolderSource;
};

// The wizard's choices between its finish and the writing, owned; null when unset.
extern MFileSpec* g_pTemplateSpec;
extern MFileSpec* g_pDestinationSpec;
// Deletes both specifications and leaves them unset.
void ReleasePublishSpecs();

// Given to the wizard: it has finished (or failed); reads its choices into the specifications.
void PublishHTMLWizardCallBack();
// Given to the wizard: shows the help topic of the id.
void PublishHTMLWizardHelpCallBack(int helpId);

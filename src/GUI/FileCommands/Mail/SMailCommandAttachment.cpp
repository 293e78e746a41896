/*
 * Turns the open document into a temporary file and passes it to the mailer. Both sending commands
 * pick a name with MakeTempFileName, have the document write the file, then call SMailer, so a
 * throw while writing means nothing is sent. The JPEG command first runs a dialog over a property
 * record, and the save then uses that same record.
 */
#include "GUI/FileCommands/Mail/SMailCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/Mail/SMailer.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MAERecord.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MSpecialFolder.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Folders.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr OSType kJPEGType = FourCC("JPEG");
constexpr OSType kPictureCreator = FourCC("ogle");
// The longest name of a file specification.
constexpr size_t kLongestName = sizeof(FSSpec::name) - 1;

} // namespace

SMailCommandAttachment::SMailCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SMenuCommandAttachment(command, ResIDT(command)), mDoc(doc) {
    // The document takes ownership here, so the object has to be created with new and must not be
    // deleted by its creator.
    doc->AddAttachment(this, nullptr, true);
}

void SMailCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SQuilloryPane* pane = mDoc->GetPane();
    const SModelType* type = pane != nullptr ? pane->Model()->GetDocType() : nullptr;
    // Only ever sets the flag to true; in all other cases, including a document without a pane, it
    // stays as the caller set it.
    if (type != nullptr && type->CanPublish() && SMailer::Available()) *status.enabled = true;
}

void SMailCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    // The menu item's own number, 1170, matches neither branch and does nothing.
    if (command == cmd_MailJPEG)
        SendJPEG();
    else if (command == cmd_MailAttachment)
        SendAttachment();
}

void SMailCommandAttachment::SendJPEG() {
    SQuilloryPane* pane = mDoc->GetPane();
    LWindow* window = mDoc->GetWindow();
    if (pane == nullptr || window == nullptr || window->GetMacWindow() == nullptr)
        LException::Throw(err_NilPointer);
    const HORef<SPanel> panel = pane->Model()->Panel();
    Str255 numberFormat;
    GetIndString(numberFormat, SQuilloryDoc::STRx_JPEGDialog, 1);
    MAERecord properties(nullptr, 0);
    properties.PutKeyPtr(typeType, &kPictureCreator, sizeof kPictureCreator, FourCC("Bmxc"));
    FSSpec own;
    // The specification is used only when this returns true; otherwise the dialog gets null
    // instead of an unfilled structure.
    const bool hasFile = mDoc->GetFileSpecifier(own);
    unsigned char title[256];
    window->GetDescriptor(title);
    {
        SJPEGDialog dialog(mDoc, properties, numberFormat, SQuilloryModel::GetLayoutUnit(),
                           panel->LayoutWidth(), panel->LayoutHeight(), hasFile ? &own : nullptr,
                           &title);
        // Leaving the dialog without confirming returns before a temporary name is made. The
        // enclosing block destroys the dialog before the picture is written.
        if (!dialog.Run()) return;
    }

    HORef<MFileSpec> file = nullptr;
    MakeTempFileName(file, ".jpg");
    // A save that fails throws; one that ran out of memory has shown its alert and left no
    // file, and nothing is sent.
    mDoc->DoAESaveProperties(*file, kJPEGType, properties);
    if (!file->Exists()) return;
    SMailer::Mailer()->SendFile(*file);
}

void SMailCommandAttachment::SendAttachment() {
    const SQuilloryPane* pane = mDoc->GetPane();
    const SModelType* type = pane != nullptr ? pane->Model()->GetDocType() : nullptr;
    HORef<MFileSpec> file = nullptr;
    // Without a document type the extension is null, and the file name ends in the tick count.
    MakeTempFileName(file, type != nullptr ? type->GetFileExtension() : nullptr);
    mDoc->WriteCopy(*file);
    SMailer::Mailer()->SendFile(*file);
}

void SMailCommandAttachment::MakeTempFileName(HORef<MFileSpec>& file, const char* extension) {
    const MSpecialFolder folder(kTemporaryFolderType, kOnSystemDisk, true);
    // The tick count advances about sixty times a second, so files made from the same document at
    // different moments get different names.
    std::string suffix = std::to_string(TickCount());
    if (extension != nullptr && extension[0] != '\0') {
        // "jpg" and ".jpg" both end up as ".jpg".
        if (extension[0] != '.') suffix += '.';
        suffix += extension;
    }
    Str255 name;
    mDoc->GetDescriptor(name);
    // The document's name gives way, not the suffix: "123456.jpg" takes 10 of the 63 characters
    // and leaves 53. The inner min keeps the unsigned subtraction from wrapping when the suffix
    // alone is longer than the limit.
    const size_t kept =
        std::min<size_t>(name[0], kLongestName - std::min(suffix.size(), kLongestName));
    std::string whole(reinterpret_cast<const char*>(name + 1), kept);
    whole += suffix;
    // Shortens the text only when the suffix by itself exceeds the limit; no part of the
    // document's name is kept in that case.
    whole.resize(std::min(whole.size(), kLongestName));
    Str255 fileName;
    fileName[0] = UInt8(whole.size());
    std::memcpy(fileName + 1, whole.data(), whole.size());
    file = new MFileSpec(folder, fileName);
}

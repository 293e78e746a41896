// The container document: its window and list, reading the file into entry objects, saving
// them through a temporary file, reverting and printing the list.

#include "GUI/Serialization/VexResDocument/SVexResDocument.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Panes/DialogMenu/SDialogMenu.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Serialization/VexResDocument/SVexResDocDropAttachment.h"
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Toolbox/MFileSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Printing/LPrintout.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The pages the reader buffers.
constexpr SInt32 kPageSize = 4096;
// What an empty name in a save event asks of a document without a file.
constexpr OSErr kNotAFile = -1302;

// The static is built on first use, so it exists whenever a document registers. The pointers are
// not owned: the constructor adds a document and the destructor takes it out.
std::vector<SVexResDocument*>& Documents() {
    static std::vector<SVexResDocument*> documents;
    return documents;
}

// Byte 0 of a Pascal string is its length and the text follows without a NUL, so the length must
// be passed along.
std::string TextOf(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Whether a window of the program has the title.
bool TitleInUse(const std::string& title) {
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
        Str255 shown;
        GetWTitle(window, shown);
        if (TextOf(shown) == title) return true;
    }
    return false;
}

} // namespace

std::vector<HORef<SVexResourceModelData>> SVexResDocument::ReadEntries(const FSSpec& file) {
    std::vector<HORef<SVexResourceModelData>> entries;
    SBufferedFile buffered(MFileSpec(file), fsRdPerm, kPageSize);
    SVexResParser parser(buffered);
    parser.Parse(entries, true, true);
    return entries;
}

SVexResDocument::SVexResDocument(LCommander* super, const FSSpec* file, Boolean show)
    : LSingleDoc(super) {
    SetModelKind(cVexResDocument);
    SetUseSubModelList(true);
    Documents().push_back(this);
    try {
        // The streaming model is global state, set to this document only while the window is
        // built. The previous value is put back on both paths, or later construction would still
        // see this document.
        LModelObject* streaming = LModelObject::GetStreamingModel();
        LModelObject::SetStreamingModel(this);
        LWindow* window = nullptr;
        try {
            window = LWindow::CreateWindow(PPob_Window, this);
        } catch (...) {
            LModelObject::SetStreamingModel(streaming);
            throw;
        }
        LModelObject::SetStreamingModel(streaming);
        if (window == nullptr) LException::Throw(err_NilPointer);
        SetWindow(window);
        SDialogMenu::PlaceNewWindow(window, SDialogMenu::GetDocumentIndex(this));
        mListView = dynamic_cast<SModelObjectColumnView*>(window->FindPaneByID(kListPaneID));
        if (mListView == nullptr) LException::Throw(err_NilPointer);
        // The list must be found and bound before OpenFile, because LoadFile asks it for its size
        // and its display type.
        mListView->SetContainer(this, false);
        mListView->AddAttachment(new SVexResDocDropAttachment);
        mListView->AddListener(this);
        if (file != nullptr)
            OpenFile(*file);
        else
            NameNewDoc();
        // Shown last, so the window appears with its title and rows in place, and a file that
        // fails to load shows no window.
        if (show) window->Show();
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the registration has to be
        // undone here, or the list would keep a dangling pointer.
        Documents().erase(std::remove(Documents().begin(), Documents().end(), this),
                          Documents().end());
        throw;
    }
}

SVexResDocument::~SVexResDocument() {
    Documents().erase(std::remove(Documents().begin(), Documents().end(), this), Documents().end());
}

const std::vector<SVexResDocument*>& SVexResDocument::GetVexResDocumentList() {
    return Documents();
}

SVexResDocument* SVexResDocument::FindNamedVexResDocument(ConstStr255Param name) {
    for (SVexResDocument* document : Documents()) {
        Str255 title;
        document->GetDescriptor(title);
        // Lengths are compared first, so a title that merely begins with the name does not match;
        // the bytes must then agree, case included.
        if (title[0] == name[0] && std::memcmp(title + 1, name + 1, name[0]) == 0) return document;
    }
    return nullptr;
}

SVexResDocument* SVexResDocument::FindVexResDocumentFromWindow(const LWindow* window) {
    if (window == nullptr) return nullptr;
    for (SVexResDocument* document : Documents())
        if (document->GetWindow() == window) return document;
    return nullptr;
}

void SVexResDocument::NameNewDoc() {
    std::string title = "Untitled";
    // With "Untitled" and "Untitled 1" on screen, the loop tries both and settles on "Untitled 2".
    // The titles of all windows in the window list count, not just those of container documents.
    for (int number = 1; TitleInUse(title); ++number)
        title = "Untitled " + std::to_string(number);
    Str255 name;
    CopyCStringToPascal(title.c_str(), name);
    SetDescriptor(name);
}

void SVexResDocument::OpenFile(const FSSpec& file) {
    FInfo info{};
    MFileSpec(file).GetFinderInfo(info);
    // The type, title and file are taken over only after the load returns, so a failed load leaves
    // them as they were.
    LoadFile(file);
    mFileType = info.fdType;
    SetDescriptor(file.name);
    SetSpecified(true);
    SetModified(false);
    mFile = file;
    mHasFile = true;
}

void SVexResDocument::LoadFile(const FSSpec& file) {
    // The file is read before anything of the document goes, so a file that cannot be read
    // leaves the entries shown.
    const std::vector<HORef<SVexResourceModelData>> entries = ReadEntries(file);
    TableIndexT rows = 0, cols = 0;
    mListView->GetTableSize(rows, cols);
    // The rows go before the objects they show, so the list has no row left for a deleted entry.
    if (rows > 0) mListView->RemoveRows(rows, 1);
    // Runs from the last index down, so an entry that leaves the sub models on deletion does not
    // shift those still to be visited. Sub models of other classes stay.
    for (ArrayIndexT i = ArrayIndexT(GetSubModels().GetCount()); i >= 1; --i)
        if (auto* entry = dynamic_cast<SVexResourceModelObject*>(GetSubModels()[i])) delete entry;
    for (const HORef<SVexResourceModelData>& data : entries)
        MakeEntry(data);
    // MakeEntry adds no rows, so they are inserted here in one step, counting only the sub models
    // of the kind the list shows.
    const SInt32 shown = CountSubModels(mListView->GetDisplayType());
    if (shown > 0) mListView->InsertRows(UInt32(shown), 0);
    mListView->Refresh();
}

Boolean SVexResDocument::UsesFileSpec(const FSSpec& fileSpec) const {
    return mHasFile && MFileSpec::FSpCompare(mFile, fileSpec) == 0;
}

Boolean SVexResDocument::IsModified() {
    return mIsModified;
}

void SVexResDocument::SaveInto(const MFileSpec& file, OSType fileType) {
    // Entries are gathered from the list's rows, top to bottom, so the written order is the
    // displayed one. The references share the data blocks with the entries; a row whose model is
    // not an entry is skipped.
    std::vector<HORef<SVexResourceModelData>> entries;
    TableIndexT rows = 0, cols = 0;
    mListView->GetTableSize(rows, cols);
    for (TableIndexT row = 1; row <= rows; ++row)
        if (auto* entry = dynamic_cast<SVexResourceModelObject*>(mListView->CellToModel({row, 1})))
            entries.push_back(entry->GetModelData());
    SaveEntriesThroughTemporary(file, fileType, MFileSpec::sDefaultCreator, entries, true);
}

void SVexResDocument::DoSave() {
    if (!mHasFile) LException::Throw(kNotAFile);
    SaveInto(MFileSpec(mFile), mFileType);
    // Reached only when the save did not throw, so a failed save leaves the document marked as
    // changed.
    SetModified(false);
}

void SVexResDocument::DoAESave(FSSpec& file, OSType fileType) {
    // Works on a copy, so the caller's specification keeps its empty name when the document's own
    // file is used.
    FSSpec into = file;
    if (into.name[0] == 0) {
        if (!mHasFile) LException::Throw(kNotAFile);
        into = mFile;
    }
    const OSType type = fileType == FourCC("****") ? mFileType : fileType;
    SaveInto(MFileSpec(into), type);
    // The document takes on the new type, file and title only now; had SaveInto thrown, it would
    // still belong to its former file.
    mFileType = type;
    mFile = into;
    mHasFile = true;
    SetDescriptor(into.name);
    SetSpecified(true);
    SetModified(false);
}

void SVexResDocument::DoRevert() {
    if (!mHasFile) return;
    LoadFile(mFile);
    SetModified(false);
}

void SVexResDocument::DoPrint() {
    // Ownership by unique_ptr matters here: an exception from the print job also destroys the
    // printout, and that is what returns the list to the window.
    std::unique_ptr<LPrintout> printout(LPrintout::CreatePrintout(PPob_Printout));
    if (printout == nullptr) LException::Throw(err_NilPointer);
    printout->SetPrintSpec(mPrintSpec);
    auto* holder = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(kPrintPlaceholderID));
    if (holder == nullptr) LException::Throw(err_NilPointer);
    // The placeholder gives the list back to the window when the printout goes.
    holder->InstallOccupant(mListView);
    printout->DoPrintJob();
}

SVexResourceModelObject* SVexResDocument::MakeEntry(const HORef<SVexResourceModelData>& data) {
    auto* entry = new SVexResourceModelObject(this);
    if (data != nullptr) entry->SetModelData(data);
    // Listening starts after the data is set, so whatever the entry broadcasts while being filled
    // does not mark the document as changed.
    entry->AddListener(this);
    return entry;
}

// The new entry must already be the last sub model, so moving it forward does not disturb the
// target's index beforehand. With A, B, C and the new N, the count is 4: before B gives index 2
// (A, N, B, C), after B gives 3 (A, B, N, C), and the end gives 4.
void SVexResDocument::PlaceEntry(SVexResourceModelObject* entry, DescType position,
                                 LModelObject* target) {
    // Zero stands for no usable target. Before, after and replace then fall back to the end.
    const ArrayIndexT targetIndex =
        target != nullptr && HasSubModel(target) ? GetSubModels().FetchIndexOf(target) : 0;
    ArrayIndexT index = ArrayIndexT(GetSubModels().GetCount());
    if (position == kAEBeginning) index = 1;
    if ((position == kAEBefore || position == kAEReplace) && targetIndex > 0) index = targetIndex;
    if (position == kAEAfter && targetIndex > 0) index = targetIndex + 1;
    MoveSubModelTo(entry, index);
    // Every entry gets its row, a replacing one too (the row of the entry it replaces goes with
    // that entry), so the rows always follow the entries.
    if (entry->GetModelKind() != mListView->GetDisplayType()) return;
    // The position counts only sub models of this kind, which makes it the row number. InsertRows
    // puts rows after the given one, so an entry at position 3 is inserted after row 2.
    const SInt32 row = GetPositionOfSubModel(entry->GetModelKind(), entry);
    mListView->InsertRows(1, TableIndexT(row - 1));
    mListView->Refresh();
}

void SVexResDocument::RemoveSubModel(LModelObject* object) {
    if (object == nullptr || !HasSubModel(object)) return;
    if (object->GetModelKind() == mListView->GetDisplayType()) {
        // The row must be looked up while the object is still a sub model; once its super model is
        // cleared, it has no position here.
        const SInt32 row = GetPositionOfSubModel(object->GetModelKind(), object);
        mListView->RemoveRows(1, TableIndexT(row));
        mListView->Refresh();
        SetModified(true);
    }
    object->SetSuperModel(nullptr);
}

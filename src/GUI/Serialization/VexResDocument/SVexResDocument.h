#pragma once
// The document of a resource container file (graphics 'GRFX', layouts 'LAYC' and 'LAYS'): its
// entries listed by name in a window (layout 4100, pane 2 the list of 'cVxR' objects), one row
// per entry in the order of the file, where they are inspected and edited (the entry dialog on
// a double click), removed (Clear, Backspace or the Clear key), reordered and copied by dragging
// rows, imported from container files and folders (dropped from the file manager, or the
// import event 'sVex'/'impo'), printed as a list (printout 4110, its placeholder 1), reverted
// and saved. Each entry is a sub model of kind 'cVxR' (SVexResourceModelObject); the document's
// own class is 'cVxD' with the properties 'VxDt' (the file type, an enumeration) and 'sele'
// (the selected entries, a list of specifiers).
//
// A save writes the whole container into a file of a name of its own in the temporary items
// folder and then exchanges it with the document's file (or moves it into place for a new
// one), so the file is never partly written; a failed save leaves the file and its sidecar as
// they were and removes what it made.

#include "GUI/Serialization/SVexResourceModelData.h"
#include "Platform/Framework/Application/LSingleDoc.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Printing/LPrintSpec.h"

#include <memory>
#include <vector>

class MFileSpec;
class SModelObjectColumnView;
class SVexResourceModelObject;

class SVexResDocument : public LSingleDoc, public LListener {
public:
    static constexpr DescType cVexResDocument = FourCC("cVxD");
    static constexpr DescType pFileType = FourCC("VxDt");
    static constexpr DescType pSelection = FourCC("sele");
    static constexpr OSType kGraphicsType = FourCC("GRFX");
    static constexpr OSType kLayoutType = FourCC("LAYC");
    static constexpr OSType kLayoutSetType = FourCC("LAYS");
    // Files of these types, and any of the extension, open as container documents.
    static constexpr bool IsContainerType(OSType type) {
        return type == kGraphicsType || type == kLayoutType || type == kLayoutSetType;
    }
    static constexpr const char* kContainerExtension = "gfx";
    static constexpr ResIDT PPob_Window = 4100;
    static constexpr PaneIDT kListPaneID = 2;
    static constexpr ResIDT PPob_Printout = 4110;
    static constexpr PaneIDT kPrintPlaceholderID = 1;
    // The import event and its number in the event table.
    static constexpr AEEventClass kImportClass = FourCC("sVex");
    static constexpr AEEventID kImportID = FourCC("impo");
    static constexpr SInt32 ae_Import = 4001;
    // The parameters of the events: files ('kfil', a list of file specifications, or one file
    // to save into), the file type of a save ('fltp'), a new entry's properties ('prdt', a
    // record) and data block ('data').
    static constexpr AEKeyword keyFiles = FourCC("kfil");
    static constexpr AEKeyword keyFileType = FourCC("fltp");
    static constexpr AEKeyword keyProperties = FourCC("prdt");
    static constexpr AEKeyword keyData = FourCC("data");
    // The list's double-click message.
    static constexpr MessageT msg_OpenEntry = 4102;
    static constexpr CommandT cmd_ClearEntries = 15;

    // A document of the file (read into the window, titled with its name) or, without one, an
    // empty untitled one of type 'GRFX'; the window shows when asked. A missing window or list
    // is err_NilPointer; a file whose header cannot be read throws the reader's 512, and no
    // document is left.
    SVexResDocument(LCommander* super, const FSSpec* file, Boolean show);
    ~SVexResDocument() override;

    static const std::vector<SVexResDocument*>& GetVexResDocumentList();
    // The first open container document whose window title is the name (exactly).
    static SVexResDocument* FindNamedVexResDocument(ConstStr255Param name);
    static SVexResDocument* FindVexResDocumentFromWindow(const LWindow* window);

    void NameNewDoc();
    void OpenFile(const FSSpec& file);
    void LoadFile(const FSSpec& file);

    OSType GetFileType() const override { return mFileType; }
    // Before a changed document closes, or the program quits, the user is asked whether to
    // save it; a document without a file is saved through the save dialog, and one the user
    // does not save there stays open.
    SInt16 AskSaveChanges(bool quitting) override;
    Boolean AskSaveAs(FSSpec& outFSSpec, Boolean recordIt) override;
    Boolean UsesFileSpec(const FSSpec& fileSpec) const override;
    Boolean IsModified() override;
    // Saves into the file (an empty name: the document's own; none is −1302) as the type ('****'
    // keeps the document's).
    void DoAESave(FSSpec& file, OSType fileType) override;
    void DoSave() override;
    void DoRevert() override;
    void DoPrint() override;
    // The print job's description (the tests send it to a PDF file).
    LPrintSpec& GetPrintSpec() { return mPrintSpec; }

    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override;
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) override;
    bool AEPropertyExists(DescType property) const override;
    StringPtr GetModelName(Str255 outName) const override;
    // An entry ('cVxR') placed by the position and target, its properties from 'prdt' and its
    // data block from 'data'.
    LModelObject* HandleCreateElementEvent(DescType elemClass, DescType insertPosition,
                                           LModelObject* target, const AppleEvent& event,
                                           AppleEvent& reply) override;
    // Takes the entry's row away (when the list shows its kind) and the entry out of the
    // document; the caller deletes it.
    void RemoveSubModel(LModelObject* object);

    void ListenToMessage(MessageT message, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;
    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    Boolean ObeyCommand(CommandT command, void* ioParam) override;

    virtual void DoAEImportFile(const FSSpec& file, DescType position, LModelObject* target,
                                Boolean recurse);
    // A container whose header cannot be read throws LException(512) and adds nothing.
    virtual void DoAEImportVexResFile(const FSSpec& file, DescType position, LModelObject* target);
    virtual void DoAEImportDirectory(const FSSpec& folder, DescType position, LModelObject* target,
                                     Boolean recurse);
    virtual void HandleImport(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult);

    SModelObjectColumnView* GetListView() const { return mListView; }
    const FSSpec* GetFile() const { return mHasFile ? &mFile : nullptr; }

private:
    // Every entry of the file with its data and tagged items; the entries before damage
    // further in the file are kept. A header that cannot be read throws 512.
    static std::vector<HORef<SVexResourceModelData>> ReadEntries(const FSSpec& file);
    // A new entry object of the data, listened to, at the end of the sub models.
    SVexResourceModelObject* MakeEntry(const HORef<SVexResourceModelData>& data);
    // Moves the new entry from the end to where the position puts it ('rplc': before the
    // target) and adds its row there.
    void PlaceEntry(SVexResourceModelObject* entry, DescType position, LModelObject* target);
    void RemoveSelectedEntries();
    void SaveInto(const MFileSpec& file, OSType fileType);

    OSType mFileType = kGraphicsType;
    SModelObjectColumnView* mListView = nullptr;
    FSSpec mFile{};
    bool mHasFile = false;
    LPrintSpec mPrintSpec;
};

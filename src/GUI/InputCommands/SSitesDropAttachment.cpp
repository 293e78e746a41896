/*
 * Decides whether a dragged item may be dropped on the canvas and turns an accepted one into a
 * change of the project. ItemIsAcceptable tests the item's flavors, and ReceiveDragItem tests them
 * again in a fixed order to pick one handler, so a new flavor needs a place in both. Text and
 * pictures are filled into a new site before a paste action receives it; files other than text go
 * out as an Apple event. Flavor data is read into a string and copied into a Block where a Handle
 * is needed. An action is posted after it has changed the sites.
 */
#include "GUI/InputCommands/SSitesDropAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/Actions/SMoveSitesAction.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/PastedContent.h"
#include "GUI/EditCommands/Actions/SPastePictAction.h"
#include "GUI/EditCommands/Actions/SPasteSitesAction.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"

#include "Drawlib/d_grab.h"
#include "Drawlib/v_placement_edit.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MFileSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Drag/DragIncoming.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr FlavorType kSiteList = SClipboardSiteFormatter::typeSiteList;
constexpr OSType kTextFile = FourCC("TEXT");

// The promised-file record: file type, creator, Finder flags and the flavor that will carry
// the delivered file's specification, 14 bytes without padding.
struct PromisedFile {
    OSType fileType = 0;
    OSType fileCreator = 0;
    UInt16 fdFlags = 0;
    FlavorType promisedFlavor = 0;
};
// The fields take 4 + 4 + 2 + 4 = 14 bytes. With four-byte alignment the struct itself takes 16,
// since promisedFlavor moves from offset 10 to 12. ReadPromise therefore copies field by field and
// compares with this constant, not with sizeof.
constexpr Size kPromisedFileSize = 14;

// A block freed with its holder.
class Block {
public:
    // PtrToHand copies the bytes into a new handle, so the string may go away afterwards. If it
    // fails, the constructor throws and the destructor does not run.
    explicit Block(const std::string& bytes) {
        LException::ThrowIfOSErr(PtrToHand(bytes.data(), &mHandle, Size(bytes.size())));
    }
    ~Block() { DisposeHandle(mHandle); }
    // A copied holder would dispose of the same handle a second time.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    Handle Get() const { return mHandle; }

private:
    Handle mHandle = nullptr;
};

// Asks for the flavor's flags alone, so presence is tested without reading the data.
bool Has(DragReference drag, ItemReference item, FlavorType type) {
    FlavorFlags flags = 0;
    return GetFlavorFlags(drag, item, type, &flags) == noErr;
}

// The whole of the item's data of the flavor; false when it is missing or cannot be read whole.
bool ReadFlavor(DragReference drag, ItemReference item, FlavorType type, std::string& out) {
    Size size = 0;
    if (GetFlavorDataSize(drag, item, type, &size) != noErr || size < 0) return false;
    std::string bytes(size_t(size), '\0');
    // Goes in as the room in the buffer and comes back as the bytes delivered; a different count
    // is refused. A flavor of size 0 passes and gives an empty string.
    Size got = size;
    if (GetFlavorData(drag, item, type, bytes.data(), &got, 0) != noErr || got != size)
        return false;
    // Assigned after the last check, so a failed read leaves the caller's string as it was.
    out = std::move(bytes);
    return true;
}

// A record of the flavor exactly as large as the record.
template <class Record>
bool ReadRecord(DragReference drag, ItemReference item, FlavorType type, Record& out) {
    // The bytes are copied straight over the record, so Record must be a plain type whose memory
    // layout is that of the flavor. Data longer or shorter than the record is refused, not cut or
    // padded.
    std::string bytes;
    if (!ReadFlavor(drag, item, type, bytes) || bytes.size() != sizeof out) return false;
    std::memcpy(&out, bytes.data(), sizeof out);
    return true;
}

bool ReadPromise(DragReference drag, ItemReference item, PromisedFile& out) {
    std::string bytes;
    if (!ReadFlavor(drag, item, SSitesDropAttachment::kPromisedFileFlavor, bytes) ||
        Size(bytes.size()) != kPromisedFileSize)
        return false;
    std::memcpy(&out.fileType, bytes.data(), 4);
    std::memcpy(&out.fileCreator, bytes.data() + 4, 4);
    std::memcpy(&out.fdFlags, bytes.data() + 8, 2);
    std::memcpy(&out.promisedFlavor, bytes.data() + 10, 4);
    return true;
}

// The data fork of the file, whole; false when it cannot be read.
bool ReadFile(const FSSpec& file, std::string& out) {
    SInt16 ref = 0;
    if (FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return false;
    SInt32 size = 0;
    bool read = GetEOF(ref, &size) == noErr && size >= 0;
    std::string bytes(read ? size_t(size) : 0, '\0');
    SInt32 count = size;
    // An empty file skips FSRead: count and size are both 0, so the result is true with an empty
    // string. For a file of 500 bytes, a read that returns 300 fails the last comparison.
    read = read && (size == 0 || FSRead(ref, &count, bytes.data()) == noErr) && count == size;
    // Reached after a failed size query or read too, so the opened fork is closed in those cases
    // as well.
    FSClose(ref);
    if (read) out = std::move(bytes);
    return read;
}

// Posts the insertion when applying it changed the project, else drops it.
template <class Action> void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<Action> action) {
    // EditSitesAndUpdate applies the change first, so the action is already done when it is
    // posted. Release hands the pointer over to the pane; otherwise the unique_ptr deletes the
    // action.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

} // namespace

SSitesDropAttachment::SSitesDropAttachment(SQuilloryDoc* document)
    : SDropAttachment(kSiteList, msg_AnyMessage, true), mDocument(document) {
    // Pane() goes through mDocument, which the initializer list has already set. The document must
    // have its canvas by now, and since the canvas owns the attachment, the object has to come
    // from new.
    Pane().AddAttachment(this, nullptr, true);
}

SQuilloryPane& SSitesDropAttachment::Pane() const {
    return *mDocument->GetPane();
}

Boolean SSitesDropAttachment::ItemIsAcceptable(DragReference drag, ItemReference item) {
    HORef<SQuilloryModel> model = Pane().Model();
    if (model == nullptr || model->GetReadOnly()) return false;
    // One of these flavors is enough, and its content is not looked at here; data that cannot be
    // read is dealt with when the item is received.
    for (const FlavorType type : {kSourcePaneFlavor, kSiteList, kPictureFlavor, kTextFlavor})
        if (Has(drag, item, type)) return true;
    if (Has(drag, item, kPromisedFileFlavor)) {
        // With this flavor present the item is accepted without a look at the file type.
        // ReceiveDragItem still checks the type, and an item that matches none of its branches
        // changes nothing.
        if (Has(drag, item, kPromiseFlavor)) return true;
        PromisedFile promised;
        return ReadPromise(drag, item, promised) &&
               FileTypeIsAcceptable(promised.fileType, HORef<MFileSpec>(nullptr));
    }
    if (Has(drag, item, flavorTypeHFS)) {
        if (Has(drag, item, kPromiseFlavor)) return true;
        HFSFlavor file{};
        return ReadRecord(drag, item, flavorTypeHFS, file) &&
               FileTypeIsAcceptable(file.fileType, HORef<MFileSpec>(new MFileSpec(file.fileSpec)));
    }
    return false;
}

void SSitesDropAttachment::ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item,
                                           Rect&) {
    try {
        std::string source;
        HFSFlavor file{};
        PromisedFile promised;
        // The order decides for items that carry several flavors. A selection that offers both the
        // source pane and the site list is moved when the serial matches this canvas; from another
        // canvas the serial differs, and the site list is pasted as copies. Files come before
        // pictures and text for the same reason.
        if (ReadFlavor(drag, item, kSourcePaneFlavor, source) &&
            Pane().MatchesDropSerial(source.data(), Size(source.size())))
            OnDropArea(drag, item);
        else if (Has(drag, item, kSiteList))
            OnDropSites(drag, item);
        else if (ReadRecord(drag, item, flavorTypeHFS, file) &&
                 FileTypeIsAcceptable(file.fileType,
                                      HORef<MFileSpec>(new MFileSpec(file.fileSpec))))
            OnDropHFS(drag, item);
        else if (ReadPromise(drag, item, promised) &&
                 FileTypeIsAcceptable(promised.fileType, HORef<MFileSpec>(nullptr)))
            OnDropHFSPromise(drag, item);
        else if (Has(drag, item, kPictureFlavor))
            OnDropPict(drag, item);
        else if (Has(drag, item, kTextFlavor))
            OnDropText(drag, item);
    } catch (const LException& e) {
        // Logged here; the drop is then refused.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
        throw;
    }
}

bool SSitesDropAttachment::FileTypeIsAcceptable(OSType type, const HORef<MFileSpec>& file) {
    // Text needs no graphics collection, so it is accepted even when none is registered; without a
    // collection every other type is refused.
    if (type == kTextFile) return true;
    const SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    return collection != nullptr && collection->CanImportGraphicType(type, file);
}

APoint SSitesDropAttachment::GetDropPivot(DragReference drag) {
    SQuilloryPane& pane = Pane();
    Point mouse{0, 0};
    GetDragMouse(drag, &mouse, nullptr);
    // The mouse arrives in global coordinates and goes through port to local ones, in that order,
    // before the panel's map is applied. Without a current panel the pivot stays in local
    // coordinates.
    pane.GlobalToPortPoint(mouse);
    pane.PortToLocalPoint(mouse);
    APoint pivot{mouse.h, mouse.v};
    HORef<SPanel> panel = pane.Model()->Panel();
    if (panel != nullptr) {
        Rect map;
        Rotangle rotangle;
        panel->GetRotangleMap(map, rotangle);
        VextypeMapPoint(&pivot, &rotangle.rect, &map);
    }
    return pivot;
}

void SSitesDropAttachment::CreateTextSite(DragReference drag, Handle text) {
    SQuilloryPane& pane = Pane();
    HORef<SQuilloryModel> model = pane.Model();
    const APoint size = pane.GetInsertSize();
    HORef<SSite> site = new SSite(kTextSite, 0, GetDropPivot(drag), UInt16(size.x), UInt16(size.y),
                                  1, model->GetCurrentFont());
    // The text goes in before the action is made, so the site is complete when it is inserted. The
    // handle stays the caller's: both callers here keep it in a Block until this call returns.
    SPasteTextAction::PasteTextIntoSite(*site, text, model->GetDocType()->UsesLabelInfo());
    PostIfChanged(pane, std::make_unique<SPasteTextAction>(kTextStrings, &pane, site));
}

void SSitesDropAttachment::CreateGraphicSite(DragReference drag, const FSSpec& file) {
    const APoint pivot = GetDropPivot(drag);
    const APoint size = Pane().GetInsertSize();
    const MAEAddressDesc application(MFileSpec::sDefaultCreator);
    // The site is not built here: the application's import event gets the document, the file, the
    // pivot and the size.
    MAppleEvent event(kImportClass, kImportID, application, kAutoGenerateReturnID,
                      kAnyTransactionID);
    StAEDescriptor document;
    mDocument->MakeSpecifier(document);
    event.PutParamDesc(document, keyDirectObject);
    event.PutParamPtr(typeFSS, &file, sizeof file, FourCC("file"));
    // A Point holds v before h, so x and y change places: a pivot of x 120 and y 40 becomes {40,
    // 120}.
    const Point where{pivot.y, pivot.x};
    const Point extent{size.y, size.x};
    event.PutParamPtr(typeQDPoint, &where, sizeof where, FourCC("pivt"));
    event.PutParamPtr(typeQDPoint, &extent, sizeof extent, FourCC("size"));
    // No reply is requested, so the outcome of the import is not known to this method.
    event.Send(kAENoReply);
}

void SSitesDropAttachment::OnDropArea(DragReference drag, ItemReference) {
    SQuilloryPane& pane = Pane();
    HORef<SSite> selected = pane.Model()->SelectedSite();
    // The dragged data served to recognise this canvas; what moves is the current selection, so
    // without one there is nothing to do.
    if (selected == nullptr) return;
    const Placement start = selected->GetPlacement();
    Placement working = start;
    pane.FocusDraw();
    Point mouse{0, 0};
    GetDragMouse(drag, &mouse, nullptr);
    pane.GlobalToPortPoint(mouse);
    pane.PortToLocalPoint(mouse);
    pane.HilitePlacement(working, false);
    pane.ModifyPlacements(start, working);
    // The offset from the pivot noted when the press began keeps the grabbed point under the
    // mouse.
    pane.MoveGrabSize(working, kGrabPivot, start, APoint{mouse.h, mouse.v}, false, false);
    pane.ModifyPlacements(start, working);
    pane.HilitePlacement(working, false);
    pane.ReportPosition(&working.pivot);
    // A drop that leaves the placement equal byte for byte makes no action. The grabs are
    // highlighted again below in either case.
    if (std::memcmp(&start, &working, sizeof(Placement)) != 0) {
        auto action = std::make_unique<SMoveSitesAction>(&pane, kGrabPivot, start, working);
        PostIfChanged(pane, std::move(action));
    }
    pane.HiliteGrabs();
}

void SSitesDropAttachment::OnDropSites(DragReference drag, ItemReference item) {
    std::string list;
    if (!ReadFlavor(drag, item, kSiteList, list)) {
        // Logs and returns instead of throwing, so ReceiveDragItem ends normally and the drop is
        // not refused.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(cantGetFlavorErr));
        return;
    }
    SQuilloryPane& pane = Pane();
    const Block data(list);
    // Checked before the action is made, because making it already changes the panel.
    if (PastedContent::CheckSiteList(*pane.Model(), data.Get()) != PastedContent::kAccepted) {
        StopAlert(kTooManyMergeFieldsAlert, nullptr);
        return;
    }
    // A list without sites changes nothing and leaves no undo step.
    HORef<SPanel> panel = pane.Model()->Panel();
    // Counted before the action is constructed, since construction itself inserts the sites and no
    // apply call follows. With 3 sites before and 2 pasted, 5 differs from 3 and the action is
    // posted; an unchanged count lets the unique_ptr delete it.
    const size_t before = panel != nullptr ? panel->GetSiteList().size() : 0;
    auto action =
        std::make_unique<SPasteSitesAction>(kSitesStrings, &pane, data.Get(), GetDropPivot(drag));
    if (panel != nullptr && panel->GetSiteList().size() != before)
        pane.PostAction(action.release());
}

void SSitesDropAttachment::OnDropPict(DragReference drag, ItemReference item) {
    std::string picture;
    if (!ReadFlavor(drag, item, kPictureFlavor, picture)) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(cantGetFlavorErr));
        return;
    }
    SQuilloryPane& pane = Pane();
    const APoint size = pane.GetInsertSize();
    HORef<SSite> site =
        new SSite(kGraphicSite, 0, GetDropPivot(drag), UInt16(size.x), UInt16(size.y), 1, nullptr);
    const Block data(picture);
    // Caught here so that a failed import does not reach ReceiveDragItem, which would rethrow it
    // and refuse the drop. The site is not in the panel yet, so nothing has to be taken back.
    try {
        SPastePictAction::PastePictIntoSite(*site, data.Get());
    } catch (const LException& e) {
        // The picture does not import: nothing is inserted.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
        return;
    }
    PostIfChanged(pane, std::make_unique<SPastePictAction>(kPictureStrings, &pane, site));
}

void SSitesDropAttachment::OnDropText(DragReference drag, ItemReference item) {
    std::string text;
    if (!ReadFlavor(drag, item, kTextFlavor, text)) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(cantGetFlavorErr));
        return;
    }
    // Has to live until CreateTextSite returns, as it owns the handle passed there.
    const Block data(text);
    CreateTextSite(drag, data.Get());
}

void SSitesDropAttachment::OnDropHFS(DragReference drag, ItemReference item) {
    HFSFlavor file{};
    if (ReadRecord(drag, item, flavorTypeHFS, file)) DropFile(drag, file.fileType, file.fileSpec);
}

void SSitesDropAttachment::OnDropHFSPromise(DragReference drag, ItemReference item) {
    PromisedFile promised;
    FSSpec delivered{};
    // Two reads in a fixed order: the promise record names a second flavor, and that flavor's data
    // is the FSSpec of the delivered file. If either read fails, nothing is dropped.
    if (ReadPromise(drag, item, promised) &&
        ReadRecord(drag, item, promised.promisedFlavor, delivered))
        DropFile(drag, promised.fileType, delivered);
}

void SSitesDropAttachment::DropFile(DragReference drag, OSType type, const FSSpec& file) {
    if (type != kTextFile) {
        CreateGraphicSite(drag, file);
        return;
    }
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        // ReadFile reports just success or failure, so ioErr is logged whichever step failed.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(ioErr));
        return;
    }
    const Block text(DragIncoming::TextFromDesktop(bytes));
    CreateTextSite(drag, text.Get());
}

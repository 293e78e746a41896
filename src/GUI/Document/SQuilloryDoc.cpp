/*
 * Brings a project document up in a fixed order, ties it to its file and title, and takes it apart
 * again. Both constructors make the window first, because the model, the guide and the naming work
 * through its canvas pane, and both run the same teardown when a step throws. The file is held
 * only as an alias that is resolved afresh on each question, so title, comparison and descriptor
 * follow a file that moved. Small queries answer from the pane's model and fall back when pane or
 * model is absent.
 */
#include "GUI/Document/SQuilloryDoc.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SDocumentDrawer.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/WindowCommands/SWindowRegistry.h"

#include "Toolbox/MNavPutFile.h"
#include "Toolbox/PortRectToCGRect.h"

#include "Platform/Core/LException.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Windows/Windows.h"

#include <cstring>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDoc";

// Pascal strings carry their length in byte 0. Comparing the lengths first keeps memcmp within
// both texts; the comparison is exact, so case counts.
bool SameText(ConstStr255Param a, ConstStr255Param b) {
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

// Whether a window other than the one given bears the title.
bool OtherWindowTitled(ConstStr255Param title, WindowRef own) {
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
        if (window == own) continue;
        Str255 shown;
        GetWTitle(window, shown);
        if (SameText(shown, title)) return true;
    }
    return false;
}

// Joins Pascal strings and cuts what does not fit, since the length byte holds at most 255. With
// 250 characters in text and 10 in more, room is 5, so 5 are copied and the length becomes 255.
void Append(Str255 text, ConstStr255Param more) {
    const std::size_t room = 255 - text[0];
    const std::size_t length = std::min<std::size_t>(more[0], room);
    std::memcpy(text + 1 + text[0], more + 1, length);
    text[0] = UInt8(text[0] + length);
}

} // namespace

// The base is built before mIcon, so it takes its handle from the parameter. Keeping the reference
// in mIcon holds the suite while the request still uses that raw handle.
SQuilloryDoc::TrashNotify::TrashNotify(const HORef<MIconSuite>& icon)
    : MNMRec(icon != nullptr ? Handle(*icon) : nullptr, nullptr, reinterpret_cast<Handle>(-1), 1),
      mIcon(icon) {}

SQuilloryDoc::SQuilloryDoc(LCommander* super, const HORef<SQuilloryModel>& model, bool visible,
                           bool calendar)
    : LSingleDoc(super), mIsCalendar(calendar ? 1 : 0) {
    try {
        InitDocument();
        // Sets up mPane, which the steps below use without a null test.
        CreateWindow(GetWindowResID(model->FaceCount()), visible);
        NameNewDoc();
        mPane->SetModel(model);
        TakeGuideFromModel();
        mOverlayZoomRect = mPane->GetZoomRect();
        ZoomToFitForOverlay();
        if (mDrawer != nullptr) mDrawer->CreatePageBrowserControl();
        // A new project counts as modified until it is saved.
        mPane->SetDirty(true);
        LoadPrintRec();
        if (!ActivateCommands()) CReportError::ReportError(kLogSource, __LINE__);
        AddEvents();
        AddCommands();
        if (mHasCDGuide) DrawCDCircles();
        StartRepeating();
        if (!InitializeCarbonEventHandling()) CReportError::ReportError(kLogSource, __LINE__);
        OpenPageDrawer();
        if (mIsCalendar != 0) ShowCalendarDateDialog();
    } catch (...) {
        // A constructor that throws never reaches its own destructor, so the teardown has to be
        // called here before the exception goes on.
        TearDown();
        throw;
    }
}

SQuilloryDoc::SQuilloryDoc(LCommander* super, const FSSpec& file, bool stationery, bool visible)
    : LSingleDoc(super) {
    try {
        InitDocument();
        // The application has made the file's project type the default one.
        const SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
        // The layout must be picked before the file is read, because the model needs a canvas to
        // go into. Without a registry or default type the face count is taken as 1, which gives
        // the single layout.
        const SModelType* type = types != nullptr ? types->GetDefaultType() : nullptr;
        CreateWindow(GetWindowResID(type != nullptr ? UInt16(type->GetFaceCount()) : 1), visible);
        OpenFile(file, stationery);
        TakeGuideFromModel();
        if (!ActivateCommands()) CReportError::ReportError(kLogSource, __LINE__);
        AddEvents();
        AddCommands();
        if (mHasCDGuide) DrawCDCircles();
        if (mDrawer != nullptr) mDrawer->CreatePageBrowserControl();
        OpenPageDrawer();
        StartRepeating();
        if (!InitializeCarbonEventHandling()) CReportError::ReportError(kLogSource, __LINE__);
    } catch (...) {
        TearDown();
        throw;
    }
}

void SQuilloryDoc::InitDocument() {
    InitMerge();
    SetUseSubModelList(true);
}

// Copies the guide's settings out of the model, so it must run once the pane has its model and
// before mHasCDGuide decides whether the circles are drawn.
void SQuilloryDoc::TakeGuideFromModel() {
    HORef<SQuilloryModel> model = mPane->Model();
    mHasCDGuide = model->GetOverlay();
    mGuideColor = model->GetGuideColor();
    mGuideOuterDiameter = model->GetGuideOuterDiameter();
    mGuideInnerDiameter = model->GetGuideInnerDiameter();
}

SQuilloryDoc::~SQuilloryDoc() {
    TearDown();
}

// The window is deleted by the framework's document after this; its panes must no longer
// reach the document, and the undoer's actions, which name the canvas, go first.
void SQuilloryDoc::TearDown() {
    // The flag is set before any work, so a second or nested call returns at once.
    if (mTornDown) return;
    mTornDown = true;
    StopRepeating();
    // The drawer goes while its window is still there, and with it the drawers' pane if it
    // is this document's.
    delete mDrawer;
    mDrawer = nullptr;
    // The pane is still null when construction failed before the window was made.
    if (mPane != nullptr) {
        HORef<SQuilloryModel> model = mPane->Model();
        if (model != nullptr) {
            // The model is held by counted reference and may outlive this document, so its profile
            // is detached here.
            model->SetProfileEmbedding(false);
            model->SetProfile(nullptr);
        }
        mPane->SetDocPtr(nullptr);
    }
    if (SQuilloryPane::m_pDocLastActivated == this) SQuilloryPane::m_pDocLastActivated = nullptr;
    if (LWindow* window = GetWindow())
        if (SWindowRegistry* registry = SWindowRegistry::Registry())
            registry->UnregisterWindow(window);
    // No handler may reach the document once it goes: the application's would outlive it, the
    // window's would run while the window is deleted after it.
    RemoveHandler(mApplicationHandler);
    RemoveHandler(mWindowHandler);
    delete mToolbar;
    mToolbar = nullptr;
    DisposeOverlayWindow();
    mWindowEventTarget = nullptr;
    SetRulers(nullptr, nullptr);
    const TArray<LAttachment*>& attachments = GetAttachmentsList();
    // Runs from the last 1-based index down, so removing an attachment does not shift those still
    // to be visited.
    for (ArrayIndexT i = ArrayIndexT(attachments.GetCount()); i >= 1; --i) {
        LAttachment* attachment = attachments[i];
        if (dynamic_cast<SMultipleUndoer*>(attachment) == nullptr) continue;
        RemoveAttachment(attachment);
        delete attachment;
    }
    mTrashNotification = nullptr;
    mCommandControls.RemoveAllItems();
}

// Exactly one face gives layout 2200; any other count, such as 2, gives 2206.
ResIDT SQuilloryDoc::GetWindowResID(UInt16 faceCount) {
    return faceCount == 1 ? PPob_SingleDoc : PPob_AquaMultiDoc;
}

void SQuilloryDoc::OpenFile(const FSSpec& file, bool stationery) {
    // The alias must be set before NameExistingDoc, which takes the title from the resolved file
    // and would otherwise choose an untitled name.
    SetFileSpecifier(&file);
    NameExistingDoc();
    DoRevert();
    if (stationery) {
        // A new project from the pad: it has no file, so a locked pad leaves it editable.
        SetFileSpecifier(nullptr);
        NameNewDoc();
        mPane->Model()->SetReadOnly(false);
        return;
    }
    if (MFileSpec::IsReadOnly(&file)) {
        StDesktopDeactivator deactivated;
        ParamText(file.name, nullptr, nullptr, nullptr);
        CautionAlert(ALRT_ReadOnly, nullptr);
    }
}

void SQuilloryDoc::NameNewDoc() {
    LWindow* window = GetWindow();
    WindowRef own = window != nullptr ? window->GetMacWindow() : nullptr;
    Str255 title;
    GetIndString(title, STRx_Untitled, 1);
    // The document's own window is skipped, so its present title blocks nothing. If item 1 is
    // taken, the next tries are the stem with 1, then with 2. The stem is fetched again each round
    // because Append wrote the last number onto it.
    for (SInt32 number = 1; OtherWindowTitled(title, own); ++number) {
        GetIndString(title, STRx_Untitled, 2);
        Str255 digits;
        NumToString(number, digits);
        Append(title, digits);
    }
    SetDescriptor(title);
    SetFileSpecifier(nullptr);
}

void SQuilloryDoc::NameExistingDoc() {
    FSSpec file;
    if (GetFileSpecifier(file))
        SetDescriptor(file.name);
    else
        NameNewDoc();
}

bool SQuilloryDoc::ResolveFile(FSSpec& outFile, Boolean& outChanged) const {
    outChanged = false;
    if (mFileAlias == nullptr) return false;
    FSSpec found = {};
    // Resolves into a local, so outFile stays untouched on failure. A missing target counts as a
    // failure too, even though the Alias Manager may fill in where it would have been.
    if (ResolveAlias(nullptr, *mFileAlias, &found, &outChanged) != noErr) return false;
    outFile = found;
    return true;
}

Boolean SQuilloryDoc::GetFileSpecifier(FSSpec& outFile) const {
    Boolean changed = false;
    return ResolveFile(outFile, changed);
}

void SQuilloryDoc::SetFileSpecifier(const FSSpec* file) {
    // The old alias goes first: if no new one can be made, the document ends unspecified and does
    // not keep naming its former file.
    mFileAlias = nullptr;
    if (file == nullptr) {
        SetSpecified(false);
        return;
    }
    FSRef reference;
    AliasHandle alias = nullptr;
    if (FSpMakeFSRef(file, &reference) == noErr && NewAlias(nullptr, file, &alias) == noErr &&
        alias != nullptr)
        mFileAlias = new MDisposeHandle<AliasHandle>(alias);
    // Set even when the alias failed, but GetFile hands it out only while the document is
    // specified.
    mFile.SetSpecifier(*file);
    SetSpecified(mFileAlias != nullptr);
    if (mPane != nullptr && mPane->Model() != nullptr)
        mPane->Model()->SetReadOnly(MFileSpec::IsReadOnly(file));
}

Boolean SQuilloryDoc::UsesFileSpec(const FSSpec& file) const {
    FSSpec own;
    return GetFileSpecifier(own) && MFileSpec::FSpCompare(own, file) == 0;
}

StringPtr SQuilloryDoc::GetDescriptor(Str255 outDescriptor) const {
    FSSpec file;
    if (IsSpecified() && GetFileSpecifier(file)) {
        // Copies the length byte as well as the text: a name of 4 characters takes 5 bytes.
        std::memcpy(outDescriptor, file.name, file.name[0] + 1u);
        return outDescriptor;
    }
    if (GetWindow() != nullptr) return GetWindow()->GetDescriptor(outDescriptor);
    outDescriptor[0] = 0;
    return outDescriptor;
}

SInt32 SQuilloryDoc::GetDocIndex() const {
    auto* self = const_cast<SQuilloryDoc*>(this);
    const ArrayIndexT index = GetDocumentList().FetchIndexOf(static_cast<LDocument*>(self));
    // List places start at 1, which leaves 0 free to mean not found.
    return index == index_Bad ? 0 : SInt32(index);
}

OSType SQuilloryDoc::GetFileType() const {
    const SFileRegistry* registry = SFileRegistry::Registry();
    const SModelType* type =
        mPane != nullptr && mPane->Model() != nullptr ? mPane->Model()->GetDocType() : nullptr;
    if (registry == nullptr || type == nullptr) return LSingleDoc::GetFileType();
    return registry->OSTypeFromDocType(type);
}

Boolean SQuilloryDoc::IsModified() {
    return mPane != nullptr && mPane->Dirty();
}

void SQuilloryDoc::ZoomToFitForOverlay() {
    mPane->ZoomToFit();
    // The rectangle just fitted becomes the reference, hence the factor of 1. If its height is 400
    // and a later zoom makes it 800, the factor measured against it is 2.
    mOverlayZoomRect = mPane->GetZoomRect();
    mOverlayScale = 1.0f;
}

void SQuilloryDoc::InitMerge() {
    mHasMergeData = false;
    mFirstRecordIsNames = true;
    mFieldCount = 0;
    mCurrentRecord = 0;
    mRecordOffsets.clear();
    mRecordCount = 0;
    mFieldDelimiter = '\t';
    mLineEnd = '\r';
    mFirstMergeRecord = 1;
    // Last below first is an empty range, matching a record count of 0.
    mLastMergeRecord = 0;
    mMergeAll = true;
}

// Stores both bounds as given, without comparing them to each other or to the record count.
void SQuilloryDoc::SetMergeRange(SInt32 first, SInt32 last) {
    mFirstMergeRecord = first;
    mLastMergeRecord = last;
}

// Null while the canvas has no model, so callers must test the result.
SMergeInfo* SQuilloryDoc::MergeInfo() {
    return mPane != nullptr && mPane->Model() != nullptr ? mPane->Model()->MergeInfo() : nullptr;
}

void SQuilloryDoc::MRectToCGRect(MRect r, CGRect& out, Rect portBounds) {
    PortRectToCGRect(r, out, portBounds);
}

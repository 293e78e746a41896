/*
 * Lets the user restyle a working site through menus, effect lists and a gallery of stored looks,
 * with each change applied to the site and shown in the preview at once. Control messages reach
 * OnDialogMessage from the Run loop. The handlers there go through the Set methods, which edit the
 * site inside EditSite, refresh the preview and then call the matching Select method to bring the
 * controls in line. After a change by the user, CheckGallerySelection drops a gallery choice that
 * no longer matches the site. Gallery entries are resources in the effects file, and the methods
 * that write or delete them make that file current first.
 */
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/FileCommands/ExportDrawers/SSiteExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"
#include "GUI/Sites/StSiteEdit.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/v_canned_entry.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Controls/LTextGroupBox.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextWords.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kLogSource = "GUI/Object Commands/SCustomizeDialog";
constexpr UInt16 kDefaultColorsWord = 0xF000;
// A parameter list with no parameter to show.
constexpr SInt32 kNoParameterList = 16;
// The shape site of the gallery's shape pictures keeps its graphic within its frame.
constexpr UInt16 kKeepInFrame = 0x8000;
// A menu item's text before its name is set (set apart so that no character in the name is
// read as a menu metacharacter).
constexpr UInt8 kPlaceholderItem[] = {1, ' '};

SInt16 DialogResFile() {
    const SInt16 effects = SCustomizeDialog::GetEffectsFile();
    return effects != -1 ? effects : SDialogHandler::GetDefaultResFile();
}

// A Pascal string holds its length in byte 0 and its characters from byte 1, so the bytes 3, 'a',
// 'b', 'c' give "abc".
std::string PString(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void ToPString(const std::string& text, Str255 out) {
    // The length has to fit in one byte, so longer text is cut: 300 characters are stored as the
    // first 255.
    out[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(out + 1, text.data(), out[0]);
}

// The name of a gallery entry: the text's first word; for a text that begins with something
// other than a letter, the word after the first, when the first is not the whole text.
std::string EntryNameWord(const std::string& text) {
    const auto words = FindWords(text);
    if (words.empty()) return {};
    size_t index = 0;
    const size_t firstLength = words[0].second - words[0].first;
    // If FindWords splits "3 Fish" into "3" and "Fish", the first word starts at 0, is shorter
    // than the text and does not begin with a letter, so the name is "Fish". A lone "3" has no
    // second word and is kept.
    if (!IsLetterCharacter(UInt8(text[0])) && firstLength < text.size() && words.size() > 1 &&
        words[0].first == 0)
        index = 1;
    return text.substr(words[index].first, words[index].second - words[index].first);
}

// The effects file current for a block (a dialog run in between may have made another current),
// the file before it current again afterwards.
class StEffectsFileCurrent {
public:
    // Needs an effects file to exist. The gallery methods make sure of that beforehand through
    // GalleryHasRoom or EntryIsOwn, both of which fail without one.
    StEffectsFileCurrent() : mSaved(CurResFile()) {
        UseResFile(SCustomizeDialog::GetEffectsFile());
    }
    ~StEffectsFileCurrent() { UseResFile(mSaved); }
    // A copy would put the saved file back a second time, possibly in the middle of another block.
    StEffectsFileCurrent(const StEffectsFileCurrent&) = delete;
    StEffectsFileCurrent& operator=(const StEffectsFileCurrent&) = delete;

private:
    SInt16 mSaved;
};

} // namespace

SCustomizeDialog::SCustomizeDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                                   const HORef<MCMProfileRef>& profile, UInt8* customColors,
                                   SInt16& customClass, SMergeInfo& mergeInfo, UInt8 usesLabelInfo)
    : SDialogHandler(layoutID, super, kAllEvents, DialogResFile()), mSavedResFile(CurResFile()),
      mSite(site), mCustomColors(customColors), mCustomClass(customClass),
      mCustomClassCopy(customClass), mMergeInfo(mergeInfo),
      mShownGradientStyle(SInt16(site->GradientStyle())), mLabelFlag(usesLabelInfo) {
    // Without an effects file or a default file (-1) the current file stays current.
    if (DialogResFile() != -1) UseResFile(DialogResFile());
    try {
        mPreview = FindPaneByID(pane_Preview);
        if (mPreview != nullptr)
            mPreviewAttachment =
                new SSitePreviewAttachment(mPreview, mSite, profile, mMergeInfo.GetFieldNames(),
                                           true, mPreviewOptions, 0, mPreviewGraphic, 72);
        SetUpTabs();
        SetUpGallery();
        // These three values stay as the dialog found them. The canned effect calls work out the
        // list contents and the new codes from them, so they must be set before SelectEffectCode
        // runs.
        mInitialEffectCode = mSite->EffectCode();
        mObjectKind = SVexStruct::EffectFor(mSite->StatusFlags());
        mPlacementType = mSite->GetPlacement().placementType;
        FillEffectMenu();
        FillShapeMenu();
        // The menus are filled before the dialog is linked to its controls, so filling them is not
        // taken for a choice by the user.
        UReanimator::LinkListenerToBroadcasters(this, kControlLinksID, [this](PaneIDT id) {
            return dynamic_cast<LBroadcaster*>(FindPaneByID(id));
        });
        SetUpGradientColors();
        SetUpColors();
        SelectEffectCode(mInitialEffectCode);
        CheckGallerySelection();
        UInt8 colors[kColorCount] = {};
        SInt16 colorClass = mCustomClassCopy;
        // Only the returned word matters here; the two locals just receive the other results. A
        // site in its default colours has no set of its own to start from, so the working colours
        // begin as the caller's custom colours. This follows SetUpColors so that it has the last
        // word.
        if (mSite->GetColorSet(colors, colorClass, nullptr) == kDefaultColorsWord)
            std::memcpy(mWorkingColors, mCustomColors, kColorCount);
        InstallMouseWheelSupport();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so its two steps are
        // repeated here before the exception goes on.
        delete mPreviewAttachment;
        UseResFile(mSavedResFile);
        throw;
    }
}

SCustomizeDialog::~SCustomizeDialog() {
    // The preview reads the working site through this dialog; it goes first.
    delete mPreviewAttachment;
    UseResFile(mSavedResFile);
}

LStream& SCustomizeDialog::FormatEffectResource(LStream& stream, const SEffectSpec& spec) {
    return ::FormatEffectResource(stream, spec);
}

LStream& SCustomizeDialog::ParseEffectResource(LStream& stream, SEffectSpec& spec) {
    return ::ParseEffectResource(stream, spec);
}

void SCustomizeDialog::SetUpTabs() {
    mTabView = dynamic_cast<LMultiPanelView*>(FindPaneByID(pane_TabView));
    if (mTabView == nullptr) return;
    mTabView->CreateAllPanels();
    // With the label flag set, the text tab's panel is exchanged for the label text panel at the
    // same index, which leaves the order of the tabs unchanged. Whether it was showing is noted
    // before the removal, as it cannot be asked afterwards. CreateAllPanels runs again to build
    // the inserted panel.
    if (mLabelFlag != 0) {
        if (const UInt16 index = GetTabIndex(pane_TextTab); index != 0) {
            const bool shown = mTabView->GetCurrentIndex() == index;
            std::unique_ptr<LPane> removed(mTabView->RemovePanel(index));
            mTabView->InsertPanel(index, kLabelTextPanelID);
            mTabView->CreateAllPanels();
            if (shown) mTabView->SwitchToPanel(index);
        }
    }
    if (auto* tabs = dynamic_cast<LTabsControl*>(FindPaneByID(pane_TabsControl))) {
        // The value is set before the view listens, so the tab control's message does not reach
        // it; the explicit switch then shows panel 1 once.
        tabs->SetValue(1);
        tabs->AddListener(mTabView);
        mTabView->SwitchToPanel(1);
    }
}

void SCustomizeDialog::SetUpGallery() {
    mGallery = dynamic_cast<SResourceGallery*>(FindPaneByID(pane_Gallery));
    // A graphic site gets no gallery contents and no listeners for the lists, though mGallery is
    // already set by then.
    if (mSite->SiteType() == kGraphicSite) return;
    if (mGallery != nullptr) {
        mGallery->SetSuperCommander(this);
        mGallery->AddListener(this);
        mGallery->LoadResources();
        EnablePaneByID(pane_GalleryAdd, GalleryHasRoom());
    }
    // A list tells of the user's choice; the dialog's own showing of a choice is quiet.
    for (PaneIDT id : pane_EffectLists)
        if (auto* list = dynamic_cast<SEffectsListBox*>(FindPaneByID(id))) {
            list->SetValueMessage(msg_EffectCustomized);
            list->AddListener(this);
        }
}

void SCustomizeDialog::FillEffectMenu() {
    auto* popup = dynamic_cast<LMenuController*>(FindPaneByID(pane_EffectMenu));
    SEffectRegistry* registry = SEffectRegistry::Registry();
    if (popup == nullptr || registry == nullptr) return;
    const SSiteMenuData menu(*mSite);
    // Registry entry 0 gets no item. Effect i goes with menu entry i - 1, so effect 5 is looked up
    // at m_entries[4]. OnEffectMenuChanged relies on the same step when it subtracts 1 from the
    // popup's value, so the order must stay that of the registry. An effect beyond the end of the
    // menu data is disabled.
    for (SInt16 i = 1; i < SInt16(registry->CountEffects()); ++i) {
        Str255 name;
        popup->AppendMenuItemText(kPlaceholderItem);
        const MenuItemIndex item = CountMenuItems(popup->GetMacMenuH());
        popup->SetMenuItemText(item, registry->GetEffectName(i, name));
        const bool available =
            i - 1 < menu.Size() && menu.m_entries[i - 1].code != SSiteMenuData::kUnavailable;
        popup->SetMenuItemEnabled(item, available);
    }
    popup->SetMenuMinMax();
}

void SCustomizeDialog::FillShapeMenu() {
    auto* popup = dynamic_cast<LMenuController*>(FindPaneByID(pane_ShapeMenu));
    SShapeRegistry* registry = SShapeRegistry::Registry();
    if (popup == nullptr || registry == nullptr) return;
    SInt32 current = 0;
    for (SInt16 i = 1; i < SInt16(registry->CountShapes()); ++i) {
        Str255 name;
        popup->AppendMenuItemText(kPlaceholderItem);
        const MenuItemIndex item = CountMenuItems(popup->GetMacMenuH());
        popup->SetMenuItemText(item, registry->GetShapeName(i, name));
        SetItemIcon(popup->GetMacMenuH(), item, registry->GetShapeIcon(i));
        // Shape codes count from 0 and menu items from 1, so fore shape 3 is shown by item 4.
        // Without a match current stays 0, the value for no item.
        if (i - 1 == mSite->ForeShape()) current = i;
    }
    popup->SetMenuMinMax();
    // A fore shape that no item stands for shows none.
    if (auto* button = dynamic_cast<LPopupButton*>(popup)) button->SetMayShowNoItem(true);
    ShowValue(&popup->GetMenuControl(), current);
}

void SCustomizeDialog::SetUpGradientColors() {
    // Slot 0 holds the outline, slot 1 the start and slot 2 the end of the gradient, each as the
    // index of the nearest match in the default palette.
    mGradientColors[1] = UInt8(MatchPaletteColorToDefaultIndex(mSite->GradientStart()));
    mGradientColors[2] = UInt8(MatchPaletteColorToDefaultIndex(mSite->GradientEnd()));
    mGradientColors[0] = UInt8(MatchPaletteColorToDefaultIndex(mSite->GradientOutline()));
}

// Changes to the working site's look are made through here, so that each is bracketed by one
// StSiteEdit. End is reached only when the edit returns normally.
void SCustomizeDialog::EditSite(const std::function<void(SSite&)>& edit) {
    StSiteEdit scope(*mSite, mMergeInfo.GetFieldNames(), nullptr);
    edit(*mSite);
    scope.End();
}

void SCustomizeDialog::RefreshPreview() {
    if (mPreview != nullptr) mPreview->Refresh();
}

// Sets a control without its message going out; otherwise showing a value would come back as a
// choice by the user and edit the site again. A control that was already silent is left silent,
// and a pane that is no broadcaster simply gets the value.
void SCustomizeDialog::ShowValue(LPane* pane, SInt32 value) {
    if (pane == nullptr) return;
    auto* broadcaster = dynamic_cast<LBroadcaster*>(pane);
    const bool was = broadcaster != nullptr && broadcaster->IsBroadcasting();
    if (broadcaster != nullptr) broadcaster->StopBroadcasting();
    pane->SetValue(value);
    if (was) broadcaster->StartBroadcasting();
}

void SCustomizeDialog::ListenToMessage(MessageT message, void* ioParam) {
    // A typed gradient value shows in the preview at once, not at the loop's next pass.
    if (ListenToColorField(message)) return;
    SDialogHandler::ListenToMessage(message, ioParam);
}

LPane* SCustomizeDialog::FindTabPanel(PaneIDT paneID) const {
    const UInt16 index = GetTabIndex(paneID);
    return index != 0 ? mTabView->GetPanel(index) : nullptr;
}

// Panels count from 1, which leaves 0 free to mean that there is no tab view or no such panel.
UInt16 SCustomizeDialog::GetTabIndex(PaneIDT paneID) const {
    if (mTabView == nullptr) return 0;
    for (UInt16 index = 1; index <= mTabView->GetPanelCount(); ++index)
        if (GetTabPaneID(index) == paneID) return index;
    return 0;
}

PaneIDT SCustomizeDialog::GetTabPaneID(UInt16 index) const {
    LPane* panel = mTabView != nullptr ? mTabView->GetPanel(index) : nullptr;
    return panel != nullptr ? panel->GetPaneID() : 0;
}

PaneIDT SCustomizeDialog::GetCurrentTabPaneID() const {
    return mTabView != nullptr ? mTabView->GetCurrentPanelID() : 0;
}

bool SCustomizeDialog::HasEffectsFile() const {
    return sEffectsFile != -1;
}

// CountResources looks through the open resource files, so entries supplied by the application use
// up room as well as the user's own.
bool SCustomizeDialog::GalleryHasRoom() const {
    return HasEffectsFile() && mGallery != nullptr &&
           CountResources(mGallery->GetResourceType()) < kMaxGalleryEntries;
}

// Failures, from a missing resource to data that does not parse, are logged and turned into false.
// Callers use spec only after true.
bool SCustomizeDialog::ReadGalleryEntry(SInt16 id, SEffectSpec& spec) const {
    try {
        Handle entry = GetResource(mGallery->GetResourceType(), id);
        LException::ThrowIfNil(entry);
        LDataStream stream(*entry, SInt32(GetHandleSize(entry)));
        ParseEffectResource(stream, spec);
        return true;
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
}

// Tells an entry kept in the effects file from one that a different open file supplies; only the
// former may be removed. An id of 0 means that nothing is selected. A nonzero id must come from
// the gallery, as mGallery is used here without a null check.
bool SCustomizeDialog::EntryIsOwn(SInt16 id) const {
    if (!HasEffectsFile() || id == 0) return false;
    Handle entry = GetResource(mGallery->GetResourceType(), id);
    return entry != nullptr && HomeResFile(entry) == sEffectsFile;
}

void SCustomizeDialog::CheckGallerySelection() {
    // Gallery entries describe solid looks, so with a gradient fill the gallery and both of its
    // buttons are switched off.
    if (mSite->GradientStyle() != kSolidFill) {
        if (mGallery != nullptr) mGallery->UnselectAllCells();
        for (PaneIDT id : {pane_Gallery, pane_GalleryAdd, pane_GalleryRemove})
            EnablePaneByID(id, false);
        return;
    }
    EnablePaneByID(pane_Gallery, true);
    EnablePaneByID(pane_GalleryAdd, GalleryHasRoom());
    const SInt16 id = mGallery != nullptr ? mGallery->GetCurrentResource() : 0;
    if (id == 0) {
        EnablePaneByID(pane_GalleryRemove, false);
        return;
    }
    SEffectSpec entry;
    // An entry that cannot be read is not compared and stays selected, so a damaged one of the
    // user's own can still be removed.
    if (ReadGalleryEntry(id, entry)) {
        const SEffectSpec current(*mSite, nullptr);
        if (entry != current) {
            // The site no longer looks like the entry; with nothing selected nothing is removed.
            mGallery->UnselectAllCells();
            EnablePaneByID(pane_GalleryRemove, false);
            return;
        }
    }
    EnablePaneByID(pane_GalleryRemove, EntryIsOwn(id));
}

void SCustomizeDialog::OnEffectsGalleryChanged() {
    const SInt16 id = mGallery != nullptr ? mGallery->GetCurrentResource() : 0;
    if (id == 0) {
        EnablePaneByID(pane_GalleryRemove, false);
        return;
    }
    // Set before the entry is read, so that an unreadable entry can still be removed.
    EnablePaneByID(pane_GalleryRemove, EntryIsOwn(id));
    SEffectSpec entry;
    // An entry that does not read is logged and nothing is applied.
    if (!ReadGalleryEntry(id, entry)) return;
    // Applies the look without CheckGallerySelection in between: halfway through, the site would
    // differ from the entry and the choice just made would be cleared.
    ApplyEffectSpec(entry);
    RefreshLayers();
    SelectCurrentLayerColor();
    SelectColorName();
    SelectColors();
}

// Takes the name from a text site's own message when that holds a word, and otherwise asks. Input
// without a word, such as spaces, brings the question up again; an empty result means that the
// user gave up.
std::string SCustomizeDialog::AskEntryName() {
    std::string text;
    if (mSite->SiteType() == kTextSite) {
        if (Handle message = mSite->MiscMessage())
            text.assign(*message, MessageTextLength(message));
    }
    std::string word = EntryNameWord(text);
    while (word.empty()) {
        Str255 entered{};
        if (!AskForOneString(this, kEntryNameLayoutID, pane_EntryName, entered)) return {};
        word = EntryNameWord(PString(entered));
    }
    return word;
}

SInt16 SCustomizeDialog::NewEntryID() const {
    const ResType type = mGallery->GetResourceType();
    const Boolean load = LMGetResLoad();
    // With loading off, GetResource tells whether an ID is taken without reading the data. The old
    // setting must be restored, or later GetResource calls would return handles with no data in
    // them.
    SetResLoad(false);
    SInt16 id = 0;
    for (;;) {
        id = UniqueID(type);
        // The ID has to be free for the entry and for both pictures, since all three are stored
        // under the same number and RemoveEntryResources finds them by it.
        if (id >= kFirstEntryID && GetResource(kTextPictureType, id) == nullptr &&
            GetResource(kShapePictureType, id) == nullptr)
            break;
    }
    SetResLoad(load);
    return id;
}

void SCustomizeDialog::AddEntryPicture(SSite& sample, ResType type, SInt16 id,
                                       ConstStr255Param name, const Rect& frame,
                                       Handle graphicData) {
    Mapping mapping{};
    mapping.source = frame;
    mapping.rotangle.rect = frame;
    // Fitted into the picture and measured there, the site draws within it.
    sample.FitPlacement(frame);
    sample.CalcBoundingRect(mapping, mMergeInfo.GetFieldNames());
    SSiteExportDrawer drawer(sample, mapping, 32, mMergeInfo.GetFieldNames(), graphicData);
    const SPICTExporter exporter(drawer);
    Handle picture = reinterpret_cast<Handle>(exporter.Render());
    LException::ThrowIfNil(picture);
    // AddResource puts the picture into the current resource file, so the caller must have made
    // the effects file current. ResError reports on the latest call only and has to be read
    // straight after it.
    AddResource(picture, type, id, name);
    LException::ThrowIfOSErr(ResError());
    WriteResource(picture);
}

void SCustomizeDialog::OnEffectsGalleryAdd() {
    // Without the effects file there is nowhere to keep an entry.
    if (mGallery == nullptr || !GalleryHasRoom()) return;
    const std::string word = AskEntryName();
    if (word.empty()) return;
    // Begins after the name dialog, which may change the current file, and restores the earlier
    // file on each way out, including the return after a failure.
    const StEffectsFileCurrent effectsFile;
    Str255 name;
    ToPString(word, name);
    const SInt16 id = NewEntryID();
    SDimension16 size{};
    mGallery->GetPictureDimensions(size);
    // A Rect is given as top, left, bottom, right, so the height comes before the width: a picture
    // 64 wide and 48 high gives {0, 0, 48, 64}.
    const Rect frame{0, 0, size.height, size.width};
    const MergeFieldList* fields = mMergeInfo.GetFieldNames();
    try {
        // The sample text: the name word, ended as a message is.
        Handle message = NewHandleClear(Size(word.size() + 1));
        LException::ThrowIfNil(message);
        // The handle was allocated cleared and one byte longer than the word, so the last byte
        // stays zero: "Wave" takes 5 bytes.
        std::memcpy(*message, word.data(), word.size());
        const SEffectSpec spec(*mSite, message);
        const APoint centre{SInt16(size.width / 2), SInt16(size.height / 2)};
        UInt16 fontKind = 0;
        const char* font = SFontRegistry::Registry() != nullptr
                               ? SFontRegistry::Registry()->GetDefaultFontName(fontKind)
                               : nullptr;
        SSite text(kTextSite, 0, centre, UInt16(size.width), UInt16(size.height), 1, font);
        spec.Apply(text, fields, nullptr);
        AddEntryPicture(text, kTextPictureType, id, name, frame, nullptr);
        // Without the sample graphic the entry is saved with its text picture alone. The graphic
        // is locked because its handle's block could otherwise move while the drawer uses it.
        if (Handle graphic = GetResource(kSampleGraphicType, kSampleGraphicID)) {
            HLock(graphic);
            SSite shape(kShapeSite, 0, centre, UInt16(size.width), UInt16(size.height), 1, nullptr);
            shape.SetModifier(kKeepInFrame);
            spec.Apply(shape, fields, graphic);
            AddEntryPicture(shape, kShapePictureType, id, name, frame, graphic);
            HUnlock(graphic);
        }
        LHandleStream stream;
        FormatEffectResource(stream, spec);
        // Once added, the handle belongs to the resource file, so it is taken from the stream
        // first; the stream must not dispose of it when it goes out of scope. The entry itself is
        // written after its pictures, and the gallery hears of it only when the file has been
        // updated.
        Handle data = stream.DetachDataHandle();
        AddResource(data, mGallery->GetResourceType(), id, name);
        LException::ThrowIfOSErr(ResError());
        WriteResource(data);
        UpdateResFile(sEffectsFile);
    } catch (...) {
        // No half entry is left behind.
        CReportError::ReportError(kLogSource, __LINE__);
        RemoveEntryResources(id);
        return;
    }
    mGallery->AddResource(id);
    EnablePaneByID(pane_GalleryAdd, GalleryHasRoom());
    EnablePaneByID(pane_GalleryRemove, false);
}

// Get1Resource searches the current file alone, so the effects file must be current, and entries
// of the application with the same ID are left alone. RemoveResource detaches the handle without
// freeing it, hence DisposeHandle. A type with no resource under this ID is skipped, as when an
// entry has no shape picture or was only partly written.
void SCustomizeDialog::RemoveEntryResources(SInt16 id) {
    for (ResType type : {mGallery->GetResourceType(), kTextPictureType, kShapePictureType}) {
        Handle resource = Get1Resource(type, id);
        if (resource == nullptr) continue;
        RemoveResource(resource);
        DisposeHandle(resource);
    }
    UpdateResFile(sEffectsFile);
}

void SCustomizeDialog::OnEffectsGalleryRemove() {
    const SInt16 id = mGallery != nullptr ? mGallery->GetCurrentResource() : 0;
    // The application's entries (and any without the effects file) stay.
    if (id == 0 || !EntryIsOwn(id)) return;
    const StEffectsFileCurrent effectsFile;
    // The gallery gives the entry up while its resources still exist; after the next call their
    // handles are no longer valid.
    mGallery->RemoveResource(id);
    RemoveEntryResources(id);
    EnablePaneByID(pane_GalleryAdd, GalleryHasRoom());
    EnablePaneByID(pane_GalleryRemove, false);
}

void SCustomizeDialog::OnTabsChanged() {
    // The text panel is enabled only while it is the one in front.
    if (LPane* text = FindTabPanel(pane_TextTab)) {
        if (GetCurrentTabPaneID() == pane_TextTab)
            text->Enable();
        else
            text->Disable();
    }
}

// The edits are in the working site already, so there is nothing left to carry over.
Boolean SCustomizeDialog::OnOK() {
    return true;
}

void SCustomizeDialog::OnDialogMessage(MessageT message) {
    switch (message) {
    case msg_GalleryChanged:
        OnEffectsGalleryChanged();
        break;
    case msg_GalleryAdd:
        OnEffectsGalleryAdd();
        break;
    case msg_GalleryRemove:
        OnEffectsGalleryRemove();
        break;
    case msg_Revert:
        // Goes the same way as a choice by the user, so preview, lists and the Revert button
        // follow. If the code is still the initial one, SetEffectCode returns at once.
        SetEffectCode(mInitialEffectCode);
        CheckGallerySelection();
        break;
    case msg_EffectCustomized:
        OnEffectCustomized();
        break;
    case msg_EffectMenu:
        OnEffectMenuChanged();
        break;
    case msg_ShapeMenu:
        OnShapeMenuChanged();
        break;
    default:
        OnColorMessage(message);
        break;
    }
}

// Brings the lists, their captions and the Revert button in line with a code but does not change
// the site; SetEffectCode does that and then calls this. The constructor calls it directly, since
// the site has the initial code already.
void SCustomizeDialog::SelectEffectCode(UInt16 code) {
    mCurrentEffectCode = code;
    CusEffect records[kCustomSlots] = {};
    VextypeCannedEffectCustomData(records, code, mInitialEffectCode, mObjectKind, mPlacementType);
    const bool gradient = mSite->GradientStyle() != kSolidFill;
    for (int i = 0; i < kCustomSlots; ++i) {
        CusEffect shown = records[i];
        // A gradient fill has no canned effect parameters to choose from, so each slot is given an
        // empty record and the caption style of an empty list.
        if (gradient) {
            shown = CusEffect{};
            shown.parameter = kNoParameterList;
            shown.choice = 0;
        }
        auto* list = dynamic_cast<SEffectsListBox*>(FindPaneByID(pane_EffectLists[i]));
        TableIndexT rows = 0, cols = 0;
        if (list != nullptr) {
            const bool was = list->IsBroadcasting();
            list->StopBroadcasting();
            list->ListEffects(shown);
            if (was) list->StartBroadcasting();
            list->GetTableSize(rows, cols);
        }
        if (auto* box = dynamic_cast<LTextGroupBox*>(FindPaneByID(pane_EffectBoxes[i])))
            box->SetTextTraitsID(rows > 0 && !gradient ? kListCaptionTraits
                                                       : kEmptyListCaptionTraits);
    }
    EnablePaneByID(pane_Revert, mCurrentEffectCode != mInitialEffectCode);
    OnEffectChanged();
}

void SCustomizeDialog::SelectShapeCode(UInt8 shape) {
    ShowValue(pane_ShapeMenu, SInt32(shape) + 1);
}

void SCustomizeDialog::SetEffectCode(UInt16 code) {
    if (code == mCurrentEffectCode) return;
    EditSite([&](SSite& site) { site.ChangeEffectCode(code, mCustomColors, mCustomClass); });
    RefreshPreview();
    SelectEffectCode(code);
}

void SCustomizeDialog::SetShapeCode(UInt8 shape) {
    EditSite([&](SSite& site) { site.SetForeShape(shape); });
    RefreshPreview();
    SelectShapeCode(shape);
}

void SCustomizeDialog::OnEffectCustomized() {
    SInt16 choices[kCustomSlots] = {};
    for (int i = 0; i < kCustomSlots; ++i) {
        auto* list = dynamic_cast<SEffectsListBox*>(FindPaneByID(pane_EffectLists[i]));
        if (list == nullptr) continue;
        const STableCell cell = list->GetFirstSelectedCell();
        // Table rows count from 1 and choices from 0, so a selection in row 3 gives choice 2. A
        // missing list or one with no selected row leaves choice 0.
        if (cell.row > 0) choices[i] = SInt16(cell.row - 1);
    }
    UInt16 code = mCurrentEffectCode;
    // The choices of all the lists are combined into one code, which starts as the current one. If
    // the result is the same code, SetEffectCode makes no edit.
    VextypeCannedEffectCustomEdit(&code, mCurrentEffectCode, mInitialEffectCode, mObjectKind,
                                  mPlacementType, choices);
    SetEffectCode(code);
    CheckGallerySelection();
}

void SCustomizeDialog::OnEffectMenuChanged() {
    const SSiteMenuData menu(*mSite);
    LPane* popup = FindPaneByID(pane_EffectMenu);
    if (popup == nullptr) return;
    const SInt16 index = SInt16(popup->GetValue() - 1);
    // A popup value of 0 gives index -1 and is ignored, as is choosing the effect the site already
    // has.
    if (index == menu.Selection() || index < 0 || index >= menu.Size()) return;
    const UInt16 code = menu.m_entries[index].code;
    if (code == SSiteMenuData::kUnavailable) {
        SysBeep(1);
        return;
    }
    SetEffectCode(code);
    CheckGallerySelection();
}

void SCustomizeDialog::OnShapeMenuChanged() {
    LPane* popup = FindPaneByID(pane_ShapeMenu);
    // A value of 0 means that no item is shown, so there is no shape to apply; item 1 is shape
    // code 0.
    if (popup == nullptr || popup->GetValue() < 1) return;
    SetShapeCode(UInt8(popup->GetValue() - 1));
    CheckGallerySelection();
}

// Shape and effect come first and the colours last, so the entry's colours are laid over the
// finished shape and effect.
void SCustomizeDialog::ApplyEffectSpec(const SEffectSpec& spec) {
    SetShapeCode(spec.fForeShape);
    SetEffectCode(spec.fEffectCode);
    if (spec.fDefaultColor == 0) {
        std::memcpy(mWorkingColors, spec.fColors, kColorCount);
        UpdatePreviewColors();
        return;
    }
    EditSite([&](SSite& site) {
        site.SetDefaultColor();
        site.SetColorSet(0, site.GetMonoSetColors(), 0, nullptr);
    });
    // The colours are read back after the reset, so that the working colours match what the site
    // now holds.
    std::memcpy(mWorkingColors, mSite->GetColorSetColors(), kColorCount);
    RefreshPreview();
}

// Keeps the dialog going until it is confirmed, closed or cancelled. Cancelling does not undo
// edits already made to the site, so a caller passes in a copy and discards it when this returns
// false.
Boolean SCustomizeDialog::Run() {
    RestorePosition(true);
    for (;;) {
        const MessageT message = DoDialog();
        switch (message) {
        case msg_Nothing:
            break;
        case msg_CustomizeOK:
            if (OnOK()) return true;
            break;
        case cmd_Close:
        case msg_Cancel:
            return false;
        case msg_TabsChanged:
            OnTabsChanged();
            break;
        default:
            OnDialogMessage(message);
            break;
        }
    }
}

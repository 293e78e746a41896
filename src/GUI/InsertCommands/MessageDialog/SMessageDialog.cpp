/*
 * Edits a site's texts, font, styles and alignment, with mTextStore as the working text. The edit
 * field shows one record of the store, or the whole store while mAllLabels is set; SaveCurrentText
 * writes the field back and LoadCurrentText fills it. SetCurrentLabel and SetCurrentSentiment
 * therefore save before they change mCurrentRecord and load after. SetPreviewText saves, writes
 * the store to the edited site and redraws the preview. Controls arrive through OnDialogMessage,
 * or through ListenToMessage where their value is needed, and the Select methods show the site's
 * state in the controls again.
 */
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/InsertCommands/Dialogs/SSpecialDialog.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/Sites/LabelSpecFormat.h"
#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <cstdio>
#include <cstring>
#include <string>

// Menu item n stands for entry n - 1, so item 3 is 0x10. The horizontal code is the high nibble of
// the alignment byte; the order of the entries must follow the menu.
const UInt8 SMessageDialog::sHorizontalAlignments[7] = {0x00, 0x20, 0x10, 0x50, 0x30, 0x40, 0xF0};
// The same for the low nibble: item 2 is 0x02.
const UInt8 SMessageDialog::sVerticalAlignments[6] = {0x00, 0x02, 0x01, 0x04, 0x03, 0x0F};

namespace {

// Ties a style control to the message it sends and the modifier bit it shows. OnDialogMessage
// searches the rows by message, SelectModifiers walks them by pane.
struct ModifierRow {
    PaneIDT pane;
    MessageT message;
    UInt16 bit;
};
// Bold and plain have no row: bold is a setting of its own on the site, and plain clears all the
// bits of kStyleMask at once.
constexpr ModifierRow kModifiers[] = {
    {FourCC("tsit"), SMessageDialog::msg_ItalicStyle, 0x0010},
    {FourCC("tstl"), SMessageDialog::msg_TiltedStyle, 0x0020},
    {FourCC("tswl"), SMessageDialog::msg_WildStyle, 0x0040},
    {FourCC("tsst"), SMessageDialog::msg_StaggeredStyle, 0x0100},
    {FourCC("tpl4"), SMessageDialog::msg_ModifierQuadSpace, 0x0002},
    {FourCC("tpl2"), SMessageDialog::msg_ModifierHalfSpace, 0x1000},
    {FourCC("tpln"), SMessageDialog::msg_ModifierLineSpace, 0x2000},
    {FourCC("txww"), SMessageDialog::msg_ModifierWordWrap, 0x0800},
    {FourCC("txvt"), SMessageDialog::msg_ModifierVertical, 0x4000},
};

std::string PString(ConstStr255Param s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// Cuts the text at 255 bytes, the most a length byte can count; of 300 bytes the first 255 remain.
void ToPString(const std::string& text, Str255 out) {
    const size_t length = std::min<size_t>(text.size(), 255);
    out[0] = UInt8(length);
    std::memcpy(out + 1, text.data(), length);
}

std::string IndString(ResIDT list, SInt16 index) {
    Str255 text;
    GetIndString(text, list, index);
    return PString(text);
}

// The text with its first "^0" and first "^1" replaced.
std::string Replaced(std::string text, long first, long second) {
    // With 2 and 5, "^0 of ^1" becomes "2 of 5"; a key that does not occur is passed over.
    for (auto [key, value] : {std::pair{"^0", first}, std::pair{"^1", second}})
        if (size_t at = text.find(key); at != std::string::npos)
            text.replace(at, 2, std::to_string(value));
    return text;
}

std::string HandleText(Handle block) {
    if (block == nullptr) return {};
    return std::string(*block, MessageTextLength(block));
}

// A new block of the text and its NUL.
Handle TextBlock(const std::string& text) {
    // The extra byte is for the NUL, so even an empty text has a block of one byte.
    Handle block = GlobalAlloc(0, SInt32(text.size() + 1));
    if (block == nullptr) LException::Throw(memFullErr);
    std::memcpy(*block, text.data(), text.size());
    (*block)[text.size()] = 0;
    return block;
}

// Keeps a control from broadcasting while the dialog fills it.
class Quiet {
public:
    // Remembers whether the control was broadcasting at all, so that one already silenced, as by
    // an outer Quiet, stays silent afterwards. A null control is accepted.
    explicit Quiet(LControl* control) : mControl(control) {
        mWas = mControl != nullptr && mControl->IsBroadcasting();
        if (mControl != nullptr) mControl->StopBroadcasting();
    }
    ~Quiet() {
        // mWas is false for a null control, so the pointer needs no second test.
        if (mWas) mControl->StartBroadcasting();
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    LControl* mControl;
    bool mWas;
};

} // namespace

SMessageDialog::SMessageDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                               const HORef<MCMProfileRef>& profile, UInt8* customColors,
                               SInt16& customClass, SMergeInfo& mergeInfo, UInt16 currentLabel,
                               UInt16 labelCount, PaneIDT firstTab, UInt8 usesLabelInfo,
                               const LabelSpecFormat* labelSpec)
    : SCustomizeDialog(layoutID, super, site, profile, customColors, customClass, mergeInfo,
                       usesLabelInfo) {
    // An empty text comes first: SetText returns on a null message, and this block then stays as
    // the store.
    mTextStore = TextBlock({});
    mAllLabels = mSite->GetAllLabels();
    mCurrentRecord = currentLabel;
    // A count of 0 becomes 1, since the slider's range starts at 1 and the last record's index is
    // the count less one.
    mRecordCount = std::max<UInt16>(labelCount, 1);
    mUsesLabelInfo = usesLabelInfo;
    mLabelSpec = labelSpec;
    FillFontMenu();
    SelectModifiers();
    SelectAlignments();
    LinkPanelControls(pane_TypeTab);
    mMessageEdit = dynamic_cast<SVexMessageEdit*>(FindTextPane(pane_MessageEdit));
    if (mMessageEdit != nullptr) mMessageEdit->SetFields(mMergeInfo.GetFieldNames());
    mSentimentSlider = dynamic_cast<LControl*>(FindTextPane(pane_SentimentSlider));
    mSentimentRange = FindTextPane(pane_SentimentRange);
    mConvertButton = FindTextPane(pane_SentimentConvert);
    mNewSentiment = FindTextPane(pane_NewSentiment);
    mDeleteSentiment = FindTextPane(pane_DeleteSentiment);
    mSentimentName = FindTextPane(pane_SentimentName);
    SetUpSentimentTitles();
    SetText(mSite->MiscMessage());
    // The range is set before the value, and both before UpdateSentimentGui, which reads them from
    // the slider for its caption.
    SetSliderMaximum();
    ShowValue(mSentimentSlider, mCurrentRecord + 1);
    UpdateSentimentGui();
    LoadCurrentText();
    // The label buttons start in line with the texts too.
    UpdateLabelButtons();
    // Linked only after the slider and the field are filled, so that messages from the filling do
    // not arrive through these links as if the user had made them.
    LinkPanelControls(pane_TextTab);
    if (mMessageEdit != nullptr) mMessageEdit->AddListener(this);
    SetUpMergeMenu();
    if (firstTab != 0) {
        // Tab indexes count from 1; 0 means there is no such tab, and the dialog then stays on the
        // tab it opened with.
        if (const UInt16 index = GetTabIndex(firstTab); index != 0) {
            ShowValue(pane_TabsControl, index);
            if (mTabView != nullptr) mTabView->SwitchToPanel(index);
            OnTabsChanged();
        }
    }
    // Mouse-wheel scrolling came with the frame: a second handler would scroll twice a notch.
}

SMessageDialog::~SMessageDialog() {
    GlobalFree(mTextStore);
}

// Searches the text tab's panel first and the whole dialog after it, so a control is found whether
// or not the layout puts it inside the tab. The result can be null, which callers must test.
LPane* SMessageDialog::FindTextPane(PaneIDT paneID) const {
    if (LPane* panel = FindTabPanel(pane_TextTab))
        if (LPane* pane = panel->FindPaneByID(paneID)) return pane;
    return FindPaneByID(paneID);
}

void SMessageDialog::EnableTextPane(PaneIDT paneID, bool enable) {
    if (LPane* pane = FindTextPane(paneID)) enable ? pane->Enable() : pane->Disable();
}

void SMessageDialog::ShowTextPane(PaneIDT paneID, bool show) {
    if (LPane* pane = FindTextPane(paneID)) show ? pane->Show() : pane->Hide();
}

// Makes the dialog a listener of the controls in one tab's panel. IDs are looked up within that
// panel only, and the cast gives null for a pane that is no broadcaster.
void SMessageDialog::LinkPanelControls(PaneIDT panelID) {
    const UInt16 index = GetTabIndex(panelID);
    if (index == 0) return;
    LPane* panel = mTabView->GetPanel(index);
    UReanimator::LinkListenerToBroadcasters(
        this, mTabView->GetPanelLayoutID(index),
        [panel](PaneIDT id) { return dynamic_cast<LBroadcaster*>(panel->FindPaneByID(id)); });
}

void SMessageDialog::FillFontMenu() {
    mFontMenu = dynamic_cast<LControl*>(FindTextPane(pane_Font));
    auto* menu = dynamic_cast<LMenuController*>(mFontMenu);
    if (menu == nullptr) return;
    SFontRegistry* registry = SFontRegistry::Registry();
    const UInt16 count = registry != nullptr ? registry->CountFonts() : 0;
    Str255 siteFont;
    ToPString(mSite->MiscFontName(), siteFont);
    // Item 1 is shown when no registered font has the site's font name.
    SInt32 chosen = 1;
    // The controller's own items: the menu of the layout is shared and stays as it is.
    const Quiet quiet(mFontMenu);
    for (UInt16 i = 1; i <= count; ++i) {
        Str255 name;
        registry->GetFontName(SInt16(i), name);
        menu->AppendMenuItemText(name);
        // Case and diacritics are ignored here, unlike in SelectFont. The item number is the
        // menu's count just after the append, which allows for items the menu already had: after 2
        // of those, the third font is item 5.
        if (EqualString(name, siteFont, false, false)) chosen = CountMenuItems(menu->GetMacMenuH());
    }
    // The control's range must take in the appended items before one of them is shown as its
    // value.
    menu->SetMenuMinMax();
    ShowValue(mFontMenu, chosen);
}

void SMessageDialog::SetUpSentimentTitles() {
    if (mConvertButton != nullptr) {
        Str255 title;
        ToPString(IndString(strl_SentimentNames, 3) +
                      IndString(strl_SentimentNames, mUsesLabelInfo != 0 ? 4 : 5),
                  title);
        mConvertButton->SetDescriptor(title);
    }
    if (mSentimentName != nullptr) {
        Str255 title;
        ToPString(IndString(strl_SentimentNames, mUsesLabelInfo != 0 ? 1 : 2), title);
        mSentimentName->SetDescriptor(title);
    }
}

// InsertMergeField writes the chosen item's number as the field number, so the names must go in in
// list order. A null name still gets an empty item, or the numbers of the fields after it would
// shift down by one.
void SMessageDialog::SetUpMergeMenu() {
    LPane* merge = FindTextPane(pane_InsertMerge);
    if (merge == nullptr) return;
    const MergeFieldList* names = mMergeInfo.GetFieldNames();
    if (mMergeInfo.GetFieldCount() == 0 || names == nullptr || names->empty()) {
        merge->Hide();
        return;
    }
    auto* menu = dynamic_cast<LMenuController*>(merge);
    if (menu == nullptr) return;
    const Quiet quiet(&menu->GetMenuControl());
    for (const HORef<std::string>& name : *names) {
        Str255 item;
        ToPString(name != nullptr ? *name : std::string(), item);
        menu->AppendMenuItemText(item);
    }
    // No item chosen until the user chooses one.
    menu->GetMenuControl().SetMinValue(0);
    ShowValue(merge, 0);
}

// The slider counts texts from 1 while mCurrentRecord counts from 0. This must run again whenever
// mRecordCount changes.
void SMessageDialog::SetSliderMaximum() {
    if (mSentimentSlider == nullptr) return;
    mSentimentSlider->SetMinValue(1);
    mSentimentSlider->SetMaxValue(mRecordCount);
}

// The text store.

void SMessageDialog::ReplaceStore(Handle fresh) {
    // Takes ownership of the new block and frees the old one. The same block passed again is left
    // alone, since freeing it would leave the store dangling.
    if (fresh == mTextStore) return;
    GlobalFree(mTextStore);
    mTextStore = fresh;
}

// The new block is allocated before the old one is freed, so a failed allocation throws with the
// store unchanged. A negative length counts as 0.
void SMessageDialog::SetText(const char* text, SInt32 length) {
    Handle block = GlobalAlloc(0, std::max<SInt32>(length, 0));
    if (block == nullptr) LException::Throw(memFullErr);
    if (length > 0) std::memcpy(*block, text, size_t(length));
    ReplaceStore(block);
}

void SMessageDialog::SetText(Handle text) {
    if (text == nullptr) return;
    // The block is copied at its full size rather than its text length, so that label records come
    // along whole.
    SetText(*text, GlobalSize(text));
}

void SMessageDialog::InsertText(const char* data, UInt32 length) {
    if (mMessageEdit == nullptr || data == nullptr) return;
    mMessageEdit->InsertMergeText(std::string_view(data, length));
}

void SMessageDialog::InsertText(Handle text) {
    if (text == nullptr) return;
    InsertText(*text, UInt32(MessageTextLength(text)));
}

// Replaces all the field's content; a null text leaves it empty. The store is not touched, so
// unsaved typing is lost unless SaveCurrentText ran before.
void SMessageDialog::LoadText(Handle text) {
    if (mMessageEdit == nullptr) return;
    mMessageEdit->FocusDraw();
    mMessageEdit->SelectAll();
    mMessageEdit->Delete();
    if (text != nullptr) InsertText(text);
}

void SMessageDialog::LoadCurrentText() {
    if (mAllLabels != 0) {
        LoadText(mTextStore);
        return;
    }
    // The record is a block of its own that this method must free, also when loading it throws.
    Handle record = SVexMessage::OrphanTextRecord(mTextStore, mCurrentRecord);
    try {
        LoadText(record);
    } catch (...) {
        GlobalFree(record);
        throw;
    }
    GlobalFree(record);
}

void SMessageDialog::SaveCurrentText() {
    if (mMessageEdit == nullptr) return;
    // The range runs to the largest SInt32 and so takes in a text of any length. The block is
    // copied into a string and freed at once.
    Handle merged = mMessageEdit->GetMergeText(0, 2147483647);
    std::string text = merged != nullptr ? std::string(*merged, size_t(GlobalSize(merged))) : "";
    GlobalFree(merged);
    // The message is NUL-terminated; the field's text holds no NUL of its own.
    if (size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    // With one text for all labels the field is the whole store; otherwise only the current record
    // is replaced and the others stay. mAllLabels and mCurrentRecord must thus still describe the
    // text in the field when this runs.
    if (mAllLabels != 0)
        ReplaceStore(TextBlock(text));
    else
        ReplaceStore(SVexMessage::ReplaceTextRecord(mTextStore, mCurrentRecord, text.c_str()));
}

// Brings field, store and site into step, in that order. Code that changes the store behind the
// field must load the field first, or the old field text is saved over the change.
void SMessageDialog::SetPreviewText() {
    SaveCurrentText();
    EditSite([&](SSite& site) {
        site.SetAllLabels(mAllLabels);
        site.SetMiscMessage(mTextStore);
        if (mAllLabels == 0) site.SetCurrentRecord(mCurrentRecord);
    });
    RefreshPreview();
}

// Several texts.

void SMessageDialog::SetCurrentLabel(UInt16 label) {
    // The range test also serves the Previous button: at record 0 it passes 0 - 1, which wraps to
    // 65535 as a UInt16 and is never below the count.
    if (label == mCurrentRecord || label >= mRecordCount) return;
    SaveCurrentText();
    mCurrentRecord = label;
    LoadCurrentText();
    UpdateLabelButtons();
}

// Puts an empty record after the current one. With 3 records and record 1 current, it goes in at
// index 2, the count becomes 4, and SetCurrentLabel(2) saves the field into record 1 before
// moving. The count has to grow first, or a record added at the end would be refused as out of
// range.
void SMessageDialog::OnNewLabel() {
    if (mAllLabels != 0) return;
    ReplaceStore(SVexMessage::InsertTextRecord(mTextStore, UInt16(mCurrentRecord + 1), ""));
    ++mRecordCount;
    SetCurrentLabel(UInt16(mCurrentRecord + 1));
}

// The field is not saved, as its record is gone. The following record moves up to the same index;
// only after the last one is deleted does the index step back: with 3 records and record 2
// current, the count becomes 2 and record 1 is shown. The only record cannot be deleted.
void SMessageDialog::OnDeleteLabel() {
    if (mAllLabels != 0 || mRecordCount <= 1) return;
    ReplaceStore(SVexMessage::DeleteTextRecord(mTextStore, mCurrentRecord));
    --mRecordCount;
    if (mCurrentRecord >= mRecordCount) mCurrentRecord = UInt16(mRecordCount - 1);
    LoadCurrentText();
    UpdateLabelButtons();
}

void SMessageDialog::SetAllLabels(UInt8 all) {
    all = all != 0 ? 1 : 0;
    if (all == mAllLabels) return;
    // Saved while the old setting still holds, because SaveCurrentText chooses by mAllLabels how
    // the store is written.
    SaveCurrentText();
    mAllLabels = all;
    if (all != 0) {
        // Only the current record survives as the one text; the other records are dropped. A
        // missing record gives an empty text instead of a null store.
        Handle record = SVexMessage::OrphanTextRecord(mTextStore, mCurrentRecord);
        ReplaceStore(record != nullptr ? record : TextBlock({}));
    } else {
        const std::string text = HandleText(mTextStore);
        SLabelTextTable table(nullptr);
        // Each record starts as a copy of the one text. The record count was kept while one text
        // served all labels, so mCurrentRecord is still a valid index.
        table.Records().assign(mRecordCount, text);
        ReplaceStore(table);
    }
    LoadCurrentText();
    UpdateLabelButtons();
}

void SMessageDialog::UpdateLabelButtons() {
    const bool each = mAllLabels == 0;
    EnableTextPane(pane_LabelNew, each);
    EnableTextPane(pane_LabelDelete, each && mRecordCount > 1);
    EnableTextPane(pane_LabelFirst, each && mCurrentRecord > 0);
    EnableTextPane(pane_LabelPrevious, each && mCurrentRecord > 0);
    EnableTextPane(pane_LabelNext, each && mCurrentRecord + 1 < mRecordCount);
    EnableTextPane(pane_LabelLast, each && mCurrentRecord + 1 < mRecordCount);
    LPane* caption = FindTextPane(pane_LabelCount);
    if (caption == nullptr) return;
    if (!each) {
        caption->Hide();
        return;
    }
    Str255 text;
    // Records count from 0 and the caption from 1: record 1 of 5 puts 2 for ^0 and 5 for ^1.
    ToPString(Replaced(IndString(strn_MessageDialog, 1), mCurrentRecord + 1, mRecordCount), text);
    caption->SetDescriptor(text);
    caption->Show();
}

void SMessageDialog::OnNewSentiment() {
    ReplaceStore(SVexMessage::InsertTextRecord(mTextStore, UInt16(mCurrentRecord + 1), ""));
    ++mRecordCount;
    mAllLabels = 0;
    // The slider's maximum grows before SetCurrentSentiment moves it to the new text, whose number
    // may be the new maximum. That call also saves the field into the old record and updates the
    // preview.
    SetSliderMaximum();
    SetCurrentSentiment(UInt16(mCurrentRecord + 1));
}

void SMessageDialog::OnDeleteSentiment() {
    const UInt16 before = mRecordCount;
    if (before <= 1) {
        mAllLabels = 1;
    } else {
        ReplaceStore(SVexMessage::DeleteTextRecord(mTextStore, mCurrentRecord));
        --mRecordCount;
    }
    if (mCurrentRecord >= mRecordCount) mCurrentRecord = UInt16(mRecordCount - 1);
    SetSliderMaximum();
    // The field must show the surviving record before SetPreviewText runs, since that saves the
    // field into the store; the other way round, the deleted text would overwrite its neighbour.
    LoadCurrentText();
    SetPreviewText();
    UpdateSentimentGui();
}

// Like SetCurrentLabel, but it also moves the slider and updates the preview. mCurrentRecord is
// set before the slider, so a slider message for the same text ends at the first test and cannot
// loop.
void SMessageDialog::SetCurrentSentiment(UInt16 sentiment) {
    if (sentiment == mCurrentRecord || sentiment >= mRecordCount) return;
    SaveCurrentText();
    mCurrentRecord = sentiment;
    LoadCurrentText();
    if (mSentimentSlider != nullptr) {
        ShowValue(mSentimentSlider, sentiment + 1);
        UpdateSentimentGui();
    }
    SetPreviewText();
}

// Slider value 3 is record 2. A value of 0 is held at record 0, where the subtraction would
// otherwise wrap to 65535.
void SMessageDialog::OnSentimentSlider() {
    if (mSentimentSlider != nullptr)
        SetCurrentSentiment(UInt16(std::max<SInt32>(mSentimentSlider->GetValue() - 1, 0)));
}

void SMessageDialog::OnBecomeMultiSentiment() {
    mAllLabels = 0;
    UpdateSentimentGui();
    SetCurrentSentiment(mCurrentRecord);
}

void SMessageDialog::UpdateSentimentGui() {
    const bool all = mAllLabels != 0;
    if (mConvertButton != nullptr) {
        if (all && mMergeInfo.GetFieldCount() == 0)
            mConvertButton->Show();
        else
            mConvertButton->Hide();
    }
    if (mSentimentRange != nullptr && mSentimentSlider != nullptr && mSentimentName != nullptr)
        for (LPane* pane : {mSentimentRange, static_cast<LPane*>(mSentimentSlider), mSentimentName})
            all ? pane->Hide() : pane->Show();
    if (mNewSentiment != nullptr && mDeleteSentiment != nullptr) {
        if (all) {
            mNewSentiment->Hide();
            mDeleteSentiment->Hide();
        } else {
            // A sheet of 3 columns and 10 rows gives 30, so with label info New disappears once
            // there are 30 texts. Without a sheet the limit is 0 and label info alone hides it;
            // without label info there is no limit.
            const long sheet =
                mLabelSpec != nullptr ? long(mLabelSpec->columns) * mLabelSpec->rows : 0;
            const bool full = mUsesLabelInfo != 0 && mRecordCount >= sheet;
            full ? mNewSentiment->Hide() : mNewSentiment->Show();
            mRecordCount < 2 ? mDeleteSentiment->Hide() : mDeleteSentiment->Show();
        }
    }
    if (mSentimentRange != nullptr) {
        Handle text = GetResource(FourCC("TEXT"), text_SentimentRange);
        // The resource's length is its handle size, as no NUL is relied on. Without the resource
        // the caption is empty.
        std::string range = text != nullptr ? std::string(*text, size_t(GetHandleSize(text))) : "";
        const long value = mSentimentSlider != nullptr ? mSentimentSlider->GetValue() : 0;
        const long maximum = mSentimentSlider != nullptr ? mSentimentSlider->GetMaxValue() : 0;
        Str255 caption;
        ToPString(Replaced(range, value, maximum), caption);
        mSentimentRange->SetDescriptor(caption);
    }
}

// Font, styles and alignment.

void SMessageDialog::SetFont(const char* name) {
    EditSite([&](SSite& site) { site.SetMiscFontName(name); });
    RefreshPreview();
    SelectFont(name);
}

// The name must match exactly, case and diacritics included. A font that is not in the menu leaves
// the shown item as it was.
void SMessageDialog::SelectFont(const char* name) {
    auto* menu = dynamic_cast<LMenuController*>(mFontMenu);
    if (menu == nullptr || menu->GetMacMenuH() == nullptr) return;
    Str255 wanted;
    ToPString(name != nullptr ? name : "", wanted);
    const SInt16 count = CountMenuItems(menu->GetMacMenuH());
    for (SInt16 item = 1; item <= count; ++item) {
        Str255 text;
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(item), text);
        if (EqualString(text, wanted, true, true)) {
            ShowValue(mFontMenu, item);
            return;
        }
    }
}

void SMessageDialog::OnFontMenuChanged() {
    auto* menu = dynamic_cast<LMenuController*>(mFontMenu);
    if (menu == nullptr || menu->GetMacMenuH() == nullptr) return;
    Str255 text;
    GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(mFontMenu->GetValue()), text);
    SetFont(PString(text).c_str());
    CheckGallerySelection();
}

// A bit value of 0 clears all the styles of kStyleMask; any other value is toggled on the site,
// whatever the control shows. SelectModifiers then sets the controls from the site, so the two
// cannot stay apart.
void SMessageDialog::SetModifier(UInt16 bit) {
    EditSite([&](SSite& site) {
        if (bit == 0)
            site.ClearModifier(kStyleMask);
        else
            site.ToggleModifier(bit);
    });
    RefreshPreview();
    SelectModifiers();
}

void SMessageDialog::SetBold(bool bold) {
    EditSite([&](SSite& site) { site.SetBold(bold); });
    // The working colours are read back from the site before SelectColors shows them, since
    // switching bold may change its colour set.
    std::memcpy(mWorkingColors, mSite->GetColorSetColors(), kColorCount);
    RefreshPreview();
    SelectColors();
    SelectModifiers();
}

void SMessageDialog::OnBold() {
    const bool on = GetPaneValueByID(pane_BoldStyle) != 0;
    // Toggling is left out when the control already agrees with the site, so a message without a
    // change does not touch the gallery selection either.
    if (on == mSite->Bold()) return;
    SetBold(on);
    CheckGallerySelection();
}

void SMessageDialog::OnPlain() {
    SetModifier(0);
    // Bold is kept apart from the style bits and so needs its own call, made only once those bits
    // are really gone from the site.
    if (!mSite->HasModifier(kStyleMask)) SetBold(false);
}

void SMessageDialog::SelectModifiers() {
    ShowValue(pane_PlainStyle, !mSite->HasModifier(kStyleMask) && !mSite->Bold() ? 1 : 0);
    SelectBold();
    for (const ModifierRow& row : kModifiers)
        SelectModifier(row.pane, row.bit);
}

void SMessageDialog::SelectBold() {
    ShowValue(pane_BoldStyle, mSite->Bold() ? 1 : 0);
}

void SMessageDialog::SelectModifier(PaneIDT paneID, UInt16 bit) {
    ShowValue(paneID, mSite->HasModifier(bit) ? 1 : 0);
}

void SMessageDialog::SelectColors() {
    SCustomizeDialog::SelectColors();
    SelectBold();
}

void SMessageDialog::SetAlignment(UInt8 mask, UInt8 value) {
    EditSite([&](SSite& site) { site.SetAlignment(mask, value); });
    RefreshPreview();
    SelectAlignments();
}

// Shows the item of the first table entry equal to the site's masked alignment: horizontal 0x30 is
// entry 4 and so item 5. A code that is not in the table shows item 0, no choice.
void SMessageDialog::SelectAlignment(PaneIDT paneID, UInt8 mask, const UInt8* table, UInt8 count) {
    SInt32 item = 0;
    for (UInt8 i = 0; i < count && item == 0; ++i)
        if (table[i] == mSite->Alignment(mask)) item = i + 1;
    ShowValue(paneID, item);
}

void SMessageDialog::SelectAlignments() {
    SelectAlignment(pane_AlignHorizontal, 0xF0, sHorizontalAlignments, 7);
    SelectAlignment(pane_AlignVertical, 0x0F, sVerticalAlignments, 6);
}

void SMessageDialog::ApplyEffectSpec(const SEffectSpec& spec) {
    SCustomizeDialog::ApplyEffectSpec(spec);
    SetAlignment(0xFF, spec.fAlignment);
    EditSite([&](SSite& site) {
        // Bit 0 stays the site's own and the other bits become the spec's: 0x0041 on the site with
        // 0x0802 in the spec gives 0x0803. Without the clearing, old styles would mix with the new
        // ones.
        site.ClearModifier(UInt16(~0x0001));
        site.SetModifier(UInt16(spec.fModifiers & ~0x0001));
    });
    RefreshPreview();
    SelectModifiers();
    SetFont(spec.fFontName);
}

// Fields and special characters.

void SMessageDialog::InsertMergeField() {
    const SInt32 n = GetPaneValueByID(pane_InsertMerge);
    // The field number is written as two hex digits, so 255 is the highest that fits; item 0 means
    // nothing is chosen.
    if (n < 1 || n > 255) return;
    // Four characters and snprintf's NUL, which is not inserted. Item 10 gives the escape
    // character followed by M0a.
    char field[5];
    std::snprintf(field, sizeof field, "%cM%02x", SVexMessage::sFieldEscape, unsigned(n));
    InsertText(field, 4);
    // Back to no item, so that choosing the same field again is heard again.
    ShowValue(FindTextPane(pane_InsertMerge), 0);
    SetPreviewText();
}

void SMessageDialog::InsertSpecial() {
    SSpecialDialog special(this);
    if (!special.Run()) return;
    Str255 text;
    special.GetText(text);
    // The length byte gives the count, as a Pascal string has no NUL to end it.
    InsertText(reinterpret_cast<const char*>(text + 1), text[0]);
    SetPreviewText();
}

// Messages, tabs and OK.

void SMessageDialog::OnDialogMessage(MessageT message) {
    // Searched before the switch, so a style added to the table needs no case of its own.
    for (const ModifierRow& row : kModifiers)
        if (message == row.message) {
            SetModifier(row.bit);
            CheckGallerySelection();
            return;
        }
    switch (message) {
    case msg_BoldStyle:
        return OnBold();
    case msg_PlainStyle:
        return OnPlain();
    case msg_ChangeFont:
        return OnFontMenuChanged();
    case msg_ChangeText:
        return SetPreviewText();
    case msg_InsertMerge:
        return InsertMergeField();
    case msg_InsertSpecial:
        return InsertSpecial();
    case msg_LabelFirst:
        return SetCurrentLabel(0);
    case msg_LabelPrevious:
        return SetCurrentLabel(UInt16(mCurrentRecord - 1));
    case msg_LabelNext:
        return SetCurrentLabel(UInt16(mCurrentRecord + 1));
    case msg_LabelLast:
        return SetCurrentLabel(UInt16(mRecordCount - 1));
    case msg_LabelNew:
        return OnNewLabel();
    case msg_LabelDelete:
        return OnDeleteLabel();
    case msg_NewSentiment:
        return OnNewSentiment();
    case msg_DeleteSentiment:
        return OnDeleteSentiment();
    case msg_SentimentConvert:
        return OnBecomeMultiSentiment();
    case msg_ControlClicked:
    case msg_ThumbDragged:
        return OnSentimentSlider();
    default:
        return SCustomizeDialog::OnDialogMessage(message);
    }
}

void SMessageDialog::ListenToMessage(MessageT message, void* ioParam) {
    // The value messages of the alignment menus and the label radio buttons carry the value.
    auto value = [ioParam] { return ioParam != nullptr ? *static_cast<SInt32*>(ioParam) : 0; };
    switch (message) {
    case msg_AlignHorizontal:
        // The range test guards the table index: item 0 or a missing value changes no alignment.
        if (const SInt32 item = value(); item >= 1 && item <= 7)
            SetAlignment(0xF0, sHorizontalAlignments[item - 1]);
        CheckGallerySelection();
        return;
    case msg_AlignVertical:
        if (const SInt32 item = value(); item >= 1 && item <= 6)
            SetAlignment(0x0F, sVerticalAlignments[item - 1]);
        CheckGallerySelection();
        return;
    case msg_LabelAll:
    case msg_LabelEach:
        // Only the button that was turned on counts. The one turned off reports 0, and acting on
        // it would undo the change.
        if (value() != 0) SetAllLabels(message == msg_LabelAll ? 1 : 0);
        return;
    default:
        SCustomizeDialog::ListenToMessage(message, ioParam);
    }
}

void SMessageDialog::OnTabsChanged() {
    const bool text = GetCurrentTabPaneID() == pane_TextTab;
    // The dialog is the target while the base class handles the change of tab; the edit field
    // takes the keyboard only afterwards, when the text tab is in place.
    if (text) LCommander::SwitchTarget(GetDialog());
    SCustomizeDialog::OnTabsChanged();
    if (text && mMessageEdit != nullptr) LCommander::SwitchTarget(mMessageEdit);
}

Boolean SMessageDialog::OnOK() {
    // Takes in typing that has not yet reached the site, so the text is complete when the caller
    // reads the site after OK.
    SetPreviewText();
    mCustomClass = mCustomClassCopy;
    return true;
}

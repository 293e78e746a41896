/*
 * Binds the controls of a dialog layout to eight dimension fields, two label counts, a preset
 * popup, a preview and the guide settings, then runs the loop that answers them. The constructor
 * creates the tab panels before the fields, loads the presets and puts in the starting values.
 * Messages then take two ways: the arrows are handled at once in ListenToMessage, while text
 * edits, buttons and the popup come back from DoDialog to Run. For a dimension both ways end in
 * UpdateButtons, which sets OK, Revert and the popup from the fields. The getters read live
 * controls, so the dialog must still exist when they are called.
 */
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The fields and the range alert both take their notation from this resource, so the alert writes
// its numbers as the fields do.
constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");
constexpr SInt16 kInchCaption = 1;
constexpr SInt16 kMetricCaption = 2;
constexpr SInt16 kRangeFormat = 3;
// Space kept free on each side of the preview. OnSizeChanged uses it both to fit the pane and to
// centre it, and the two uses must agree.
constexpr SInt16 kPreviewInset = 8;

constexpr PaneIDT pane_OK = FourCC("ok  ");
constexpr PaneIDT pane_Revert = FourCC("rvrt");
constexpr PaneIDT pane_Across = FourCC("atxt");
constexpr PaneIDT pane_Down = FourCC("dtxt");
constexpr PaneIDT pane_Preset = FourCC("type");
constexpr PaneIDT pane_ResizeObjects = FourCC("sobj");
constexpr PaneIDT pane_PreviewFrame = FourCC("back");
constexpr PaneIDT pane_Preview = FourCC("prev");
constexpr PaneIDT pane_TabView = FourCC("tabv");
constexpr PaneIDT pane_Tabs = FourCC("tabs");
constexpr PaneIDT pane_Guide = FourCC("guid");
constexpr PaneIDT pane_Black = FourCC("blac");
constexpr PaneIDT pane_White = FourCC("whit");
constexpr PaneIDT pane_Outer = FourCC("otxt");
constexpr PaneIDT pane_OuterUnits = FourCC("ouni");
constexpr PaneIDT pane_Inner = FourCC("itxt");
constexpr PaneIDT pane_InnerUnits = FourCC("iuni");

// Each dimension field's text, arrows, and the messages its text and arrows send.
struct FieldPanes {
    PaneIDT text, arrows;
    // Run handles the edited message in its loop; ListenToMessage handles the changed one as soon
    // as the arrows send it.
    MessageT edited, changed;
};

using D = SChangeDimensionsDialog;
// The entries stand in the order of the Field enum, because the constructor and the message loops
// use one index for this table and for mFields. A new field needs its entry at the same position
// in both, and in the constructor's starting values.
constexpr FieldPanes kFieldPanes[D::kFieldCount] = {
    {FourCC("wtxt"), FourCC("wide"), D::msg_WidthEdited, D::msg_WidthChanged},
    {FourCC("htxt"), FourCC("high"), D::msg_HeightEdited, D::msg_HeightChanged},
    {FourCC("ltxt"), FourCC("lspn"), D::msg_LeftEdited, D::msg_LeftChanged},
    {FourCC("ttxt"), FourCC("tspn"), D::msg_TopEdited, D::msg_TopChanged},
    {FourCC("rtxt"), FourCC("rspn"), D::msg_RightEdited, D::msg_RightChanged},
    {FourCC("btxt"), FourCC("bspn"), D::msg_BottomEdited, D::msg_BottomChanged},
    {FourCC("Htxt"), FourCC("Hspn"), D::msg_HorizontalEdited, D::msg_HorizontalChanged},
    {FourCC("Vtxt"), FourCC("Vspn"), D::msg_VerticalEdited, D::msg_VerticalChanged},
};

// The unit captions of the eight fields.
constexpr PaneIDT sUnitsFields[] = {FourCC("wuni"), FourCC("huni"), FourCC("tuni"), FourCC("luni"),
                                    FourCC("buni"), FourCC("runi"), FourCC("Huni"), FourCC("Vuni")};

// 65280 / 512 gives 127.5, the largest diameter that still fits a field's 16-bit dimension.
constexpr float kLargestDiameter = float(SEditDimensionField::kMaxDimension / D::kDiameterUnit);

// A field object is made for each of the eight dimensions even when the layout has no control for
// it; the missing text control is what marks it as absent.
bool Present(const SEditDimensionField& field) {
    return field.GetTextField() != nullptr;
}

// An absent field keeps its start value and always counts as valid.
bool Valid(const SEditDimensionField& field) {
    return !Present(field) || field.IsValid();
}

// Makes a Pascal string: 12 becomes the length byte 2 followed by the characters 1 and 2, with no
// terminating zero.
void NumberText(Str255 text, long value) {
    const std::string digits = std::to_string(value);
    text[0] = UInt8(digits.size());
    std::copy(digits.begin(), digits.end(), text + 1);
}

// The whole text has to be a number, so an empty text and "3in" both fail. The decimal sign is a
// point whatever the system's number format. After a failure value may already hold the part that
// could be read, so callers must not use it.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

// Not a number is tested first, as it compares false with both limits and would otherwise pass
// through unchanged. For example -2 gives 0 and 200 gives 127.5.
float SChangeDimensionsDialog::ClampDiameter(float diameter) {
    const float clamped = std::isnan(diameter)          ? 0.0f
                          : diameter < 0                ? 0.0f
                          : diameter > kLargestDiameter ? kLargestDiameter
                                                        : diameter;
    if (clamped != diameter || std::isnan(diameter))
        CReportError::ReportError("a guide diameter outside its field's range", __FILE__, __LINE__);
    return clamped;
}

// Members are initialised in the order the class declares them, and mNumberFormat is built from
// mNumberParts, so mNumberParts has to stay declared ahead of it.
SChangeDimensionsDialog::SChangeDimensionsDialog(
    ResIDT layoutID, LCommander* super, const SModelType* type, const unsigned char* numberFormat,
    double unit, UInt16 width, UInt16 height, const HORef<MCMProfileRef>& profile,
    unsigned char embedding, const LabelSpecFormat& labels, unsigned char showGuide,
    RGBColor guideColour, float outerDiameter, float innerDiameter)
    : SDialogHandler(layoutID, super, kAllEvents, GetDefaultResFile()),
      mNumberParts(smCurrentScript), mUnit(unit),
      mNumberFormat(numberFormat, mNumberParts, kNotationPartsID, kNumberPartsType),
      mLayoutID(layoutID), mProjectType(type), mInitialAcross(labels.columns),
      mInitialDown(labels.rows), mProfile(profile), mEmbedding(embedding) {
    // 1. The frames the dialog works with.
    mPreviewFrame = FindPaneByID(pane_PreviewFrame);
    mPreviewPane = FindPaneByID(pane_Preview);
    // Null in a layout without presets; the later steps and UpdateButtons test for that.
    mPresetPopup = dynamic_cast<LControl*>(FindPaneByID(pane_Preset));
    // 3 (first, so that the fields of every panel exist when they are bound). The tab panels.
    mTabView = dynamic_cast<LMultiPanelView*>(FindPaneByID(pane_TabView));
    if (mTabView != nullptr) {
        // Controls on a panel can only be found once the panel exists, so all panels are made here
        // and not when their tab is first chosen.
        mTabView->CreateAllPanels();
        if (auto* tabs = dynamic_cast<LBroadcaster*>(FindPaneByID(pane_Tabs)))
            tabs->AddListener(mTabView);
    }
    // 2. The dimension fields.
    const UInt16 starts[kFieldCount] = {width,
                                        height,
                                        labels.leftMargin,
                                        labels.topMargin,
                                        labels.rightMargin,
                                        labels.bottomMargin,
                                        labels.horizontalGap,
                                        labels.verticalGap};
    // The starting values follow the Field enum, left before top. A control the layout lacks is
    // passed on as null, and the field then just holds its starting value.
    for (int i = 0; i < kFieldCount; ++i)
        mFields[i] = std::make_unique<SEditDimensionField>(
            starts[i], mUnit, mNumberParts, mNumberFormat,
            dynamic_cast<LEditText*>(FindInDialog(kFieldPanes[i].text)),
            dynamic_cast<LControl*>(FindInDialog(kFieldPanes[i].arrows)));
    // 4. The unit captions.
    Str255 caption{};
    GetIndString(caption, mLayoutID,
                 SQuilloryModel::NewDocUnits() == SQuilloryModel::Centimetres ? kMetricCaption
                                                                              : kInchCaption);
    // The order of these ids does not matter, as all the captions get the same text.
    for (PaneIDT id : sUnitsFields)
        if (LPane* pane = FindInDialog(id)) pane->SetDescriptor(caption);
    for (PaneIDT id : {pane_OuterUnits, pane_InnerUnits}) {
        if (LPane* pane = FindInDialog(id))
            pane->SetDescriptor(caption);
        else
            CReportError::ReportError("a guide unit caption is missing", __FILE__, __LINE__);
    }
    // 5. The preset sizes of the project type.
    if (mProjectType != nullptr) DimensionSetName(mProjectType->GetFileType(), mDimensionSetName);
    if (mPresetPopup != nullptr && mProjectType != nullptr) {
        // Without a preset resource for the file type this is false, and the popup keeps the items
        // of its layout.
        mHasSets = LoadDimensionSets(mProjectType->GetFileType(), mSets);
        auto* menu = dynamic_cast<LMenuController*>(mPresetPopup);
        if (menu != nullptr && mHasSets) {
            // The sets go ahead of the items the popup has. The popup changes a copy of its
            // menu, so the layout's menu keeps its own items for the next dialog.
            MenuRef layoutMenu = menu->GetMacMenuH();
            // Counted before the items are deleted, so that the loop below knows how many to copy
            // back behind the sets.
            const SInt16 ownItems = layoutMenu != nullptr ? CountMenuItems(layoutMenu) : 0;
            menu->DeleteAllMenuItems();
            for (const SDimensionSet& set : mSets)
                menu->AppendMenuItemText(set.name);
            // With three sets and one item of its own, the popup has the sets as items 1 to 3 and
            // its own item as 4. OnTypeChanged and UpdateButtons rely on the sets coming first.
            for (SInt16 item = 1; item <= ownItems; ++item)
                menu->AppendCopyOfItem(layoutMenu, MenuItemIndex(item));
            // UpdateButtons reads the popup's maximum as the number of its last item, so the range
            // has to follow the new item count.
            menu->SetMenuMinMax();
        }
    }
    // 6. The dialog hears the controls of both tab panels.
    if (mTabView != nullptr) {
        // Panels are numbered from 1. The second limit covers a layout with a single panel.
        for (UInt16 index = 1; index <= 2 && index <= mTabView->GetPanelCount(); ++index) {
            LPane* panel = mTabView->GetPanel(index);
            if (panel == nullptr) continue;
            // The link list belongs to the panel's own layout, so its ids are looked up inside
            // that panel and not in the whole dialog.
            UReanimator::LinkListenerToBroadcasters(
                this, mTabView->GetPanelLayoutID(index), [panel](PaneIDT id) {
                    return dynamic_cast<LBroadcaster*>(panel->FindPaneByID(id));
                });
        }
    }
    // 7 and 8. The guide.
    SetGuide(showGuide != 0);
    SetGuideColor(guideColour);
    // Also creates the two diameter field objects, which Run needs when a diameter is edited.
    SetGuideDiameters(outerDiameter, innerDiameter);
    // 9. The starting values, the preview, and the dialog's own controls (the handler has
    // linked those of the layout's link list already).
    OnRevert();
    OnSizeChanged();
}

SChangeDimensionsDialog::~SChangeDimensionsDialog() = default;

LPane* SChangeDimensionsDialog::FindInDialog(PaneIDT id) const {
    return FindPaneByID(id);
}

bool SChangeDimensionsDialog::IsOn(PaneIDT id) const {
    return GetPaneValueByID(id) != 0;
}

// Messages without a case are ignored and the loop goes on; only close, Cancel or an accepted OK
// ends it. Cancel puts nothing back, so the values are meant to be read only after true.
bool SChangeDimensionsDialog::Run() {
    RestorePosition(true);
    for (;;) {
        const MessageT message = DoDialog();
        switch (message) {
        case cmd_Close:
        case msg_Cancel:
            return false;
        case msg_DimensionsOK:
            // When OnOK refuses, the dialog stays open with everything the user typed.
            if (OnOK()) return true;
            break;
        case msg_Revert:
            OnRevert();
            break;
        case msg_WidthEdited:
        case msg_HeightEdited:
            // The field takes in the edit first, since the preview and the buttons both read its
            // dimension.
            mFields[message == msg_WidthEdited ? kWidth : kHeight]->OnFieldEdited();
            OnSizeChanged();
            UpdateButtons();
            break;
        case msg_TopEdited:
        case msg_LeftEdited:
        case msg_BottomEdited:
        case msg_RightEdited:
        case msg_HorizontalEdited:
        case msg_VerticalEdited:
            // The table finds the field that belongs to the message, so the order of the cases
            // above has no bearing on it. Margins and gaps do not change the preview, which shows
            // only the page's proportion.
            for (int i = kLeft; i < kFieldCount; ++i)
                if (kFieldPanes[i].edited == message) mFields[i]->OnFieldEdited();
            UpdateButtons();
            break;
        case msg_AcrossEdited:
        case msg_DownEdited:
        case msg_ChangeEmbedding:
        case msg_ChangeProfile:
            UpdateButtons();
            break;
        case msg_TypeChanged:
            OnTypeChanged();
            break;
        case msg_OuterDiameterEdited:
        case msg_InnerDiameterEdited: {
            SEditDimensionField* field =
                message == msg_OuterDiameterEdited ? mOuterDiameter.get() : mInnerDiameter.get();
            if (field != nullptr)
                field->OnFieldEdited();
            else
                CReportError::ReportError("a guide diameter field is missing", __FILE__, __LINE__);
            // UpdateButtons compares only the dimensions and the label counts, so a change to the
            // guide enables OK itself.
            EnablePaneByID(pane_OK, true);
            break;
        }
        case msg_ChangeBlack:
        case msg_ChangeWhite:
            // A radio tells of being turned off too (as the other one is turned on): only the
            // one turned on counts.
            if (IsOn(message == msg_ChangeBlack ? pane_Black : pane_White)) {
                // Turns the other radio off, as the dialog itself keeps the pair exclusive.
                ToggleGuideRadio(message == msg_ChangeBlack);
                EnablePaneByID(pane_OK, true);
            }
            break;
        case msg_ChangeGuide:
            EnablePaneByID(pane_OK, true);
            // The colour and diameter controls can be used only while the guide is shown.
            EnableGuideRadio(IsOn(pane_Guide));
            EnableGuideDiameters(IsOn(pane_Guide));
            break;
        default:
            break;
        }
    }
}

// Arrow messages are dealt with here and not passed on, so Run has no cases for them. Everything
// else except the radios' group notice goes to the base handler.
void SChangeDimensionsDialog::ListenToMessage(MessageT message, void* ioParam) {
    // A radio turned on tells its group after its own message; the dialog is the radios' group
    // itself, so that notice must not take the radio's message's place.
    if (message == msg_ControlClicked) return;
    for (int i = 0; i < kFieldCount; ++i) {
        if (message != kFieldPanes[i].changed) continue;
        mFields[i]->OnFieldChanged();
        // Only width and height shape the preview.
        if (i == kWidth || i == kHeight) OnSizeChanged();
        UpdateButtons();
        return;
    }
    SDialogHandler::ListenToMessage(message, ioParam);
}

// Reads the leading digits of the text: "12x" gives 12, while an empty text, a leading blank or a
// number too large for 32 bits gives 0. found tells a count of 0 from a layout without the field.
SInt32 SChangeDimensionsDialog::GetEditCount(bool& found, PaneIDT paneID) const {
    auto* field = dynamic_cast<LEditText*>(FindInDialog(paneID));
    found = field != nullptr;
    if (!found) return 0;
    SInt32 value = 0;
    const std::string& text = field->GetText();
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() ? value : 0;
}

void SChangeDimensionsDialog::SetEditCount(PaneIDT paneID, SInt32 value) {
    if (LPane* field = FindInDialog(paneID)) {
        Str255 text;
        NumberText(text, value);
        field->SetDescriptor(text);
    }
}

// Holds the typed number to 16 bits: -3 gives 0 and 70000 gives 65535. The fallback is used only
// when the layout has no such field, not when its text is unreadable.
UInt16 SChangeDimensionsDialog::GetCount(PaneIDT paneID, UInt16 fallback) const {
    bool found = false;
    const SInt32 value = GetEditCount(found, paneID);
    if (!found) return fallback;
    return value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : UInt16(value);
}

// An absent field answers with the initial count itself and so never counts as changed.
bool SChangeDimensionsDialog::CountChanged(PaneIDT paneID, UInt16 initial) const {
    return GetCount(paneID, initial) != initial;
}

// An invalid field counts as changed. That keeps OK enabled, so pressing it can bring up the range
// alert, and lets Revert restore the field.
bool SChangeDimensionsDialog::FieldsHaveChanged() {
    for (const auto& field : mFields)
        if (Present(*field) && (field->FieldHasChanged() || !field->IsValid())) return true;
    return CountChanged(pane_Across, mInitialAcross) || CountChanged(pane_Down, mInitialDown);
}

bool SChangeDimensionsDialog::FieldsAreValid() {
    for (const auto& field : mFields)
        if (!Valid(*field)) return false;
    // Zero is refused for width and height only; margins and gaps may be 0 if their fields accept
    // it.
    return mFields[kWidth]->GetDimension() != 0 && mFields[kHeight]->GetDimension() != 0;
}

void SChangeDimensionsDialog::UpdateButtons() {
    const bool changed = FieldsHaveChanged();
    const bool valid = FieldsAreValid();
    EnablePaneByID(pane_OK, changed);
    EnablePaneByID(pane_Revert, changed);
    if (mPresetPopup == nullptr) return;
    // The last item stands for a size that matches no set, and stays selected unless the search
    // below finds one.
    SInt32 selection = mPresetPopup->GetMaxValue();
    // Dimensions are compared only when every field is valid, so a half-typed number does not pick
    // a preset.
    if (valid && mHasSets) {
        LabelSpecFormat labels{};
        GetLabels(labels);
        const UInt16 width = GetWidth(), height = GetHeight();
        for (size_t i = 0; i < mSets.size(); ++i) {
            const SDimensionSet& set = mSets[i];
            if (set.width != width || set.height != height) continue;
            const LabelSpecFormat& l = set.labels;
            // A set with no columns describes only a page size, so width and height decide. Any
            // other set must match in all margins, gaps and counts as well.
            if (l.columns == 0 ||
                (l.columns == labels.columns && l.rows == labels.rows &&
                 l.topMargin == labels.topMargin && l.leftMargin == labels.leftMargin &&
                 l.bottomMargin == labels.bottomMargin && l.rightMargin == labels.rightMargin &&
                 l.horizontalGap == labels.horizontalGap && l.verticalGap == labels.verticalGap)) {
                // Menu items count from 1, so the set at index 0 is item 1. The first matching set
                // wins.
                selection = SInt32(i + 1);
                break;
            }
        }
    }
    if (mPresetPopup->GetValue() != selection) {
        // Setting the value broadcasts the popup's message; the loop would take that for a
        // choice of the user's, so the dialog's answer is put back.
        const MessageT before = GetMessage();
        mPresetPopup->SetValue(selection);
        SetMessage(before);
    }
}

// A set with no columns changes the page size alone; the margins, gaps and counts keep what the
// user has entered.
void SChangeDimensionsDialog::SetPreset(const SDimensionSet& set) {
    mFields[kWidth]->SetDimension(set.width);
    mFields[kHeight]->SetDimension(set.height);
    const LabelSpecFormat& l = set.labels;
    if (l.columns == 0) return;
    mFields[kLeft]->SetDimension(l.leftMargin);
    mFields[kTop]->SetDimension(l.topMargin);
    mFields[kRight]->SetDimension(l.rightMargin);
    mFields[kBottom]->SetDimension(l.bottomMargin);
    mFields[kHorizontal]->SetDimension(l.horizontalGap);
    mFields[kVertical]->SetDimension(l.verticalGap);
    SetEditCount(pane_Across, l.columns);
    SetEditCount(pane_Down, l.rows);
}

void SChangeDimensionsDialog::OnTypeChanged() {
    if (mPresetPopup == nullptr) return;
    const SInt32 index = mPresetPopup->GetValue();
    EnablePaneByID(pane_OK, true);
    // Items behind the sets have no dimensions to apply: with three sets, item 4 leaves the fields
    // as they are. UpdateButtons then selects the matching set again if the valid fields still
    // describe one.
    if (index >= 1 && size_t(index) <= mSets.size()) SetPreset(mSets[size_t(index - 1)]);
    OnSizeChanged();
    UpdateButtons();
}

// Restores the eight dimensions and the two counts to their values at construction. The guide
// settings and the resize choice are left alone.
void SChangeDimensionsDialog::OnRevert() {
    EnablePaneByID(pane_OK, true);
    for (const auto& field : mFields)
        field->OnRevert();
    SetEditCount(pane_Across, mInitialAcross);
    SetEditCount(pane_Down, mInitialDown);
    OnSizeChanged();
    UpdateButtons();
}

void SChangeDimensionsDialog::OnSizeChanged() {
    if (mPreviewFrame == nullptr || mPreviewPane == nullptr) return;
    Rect bounds;
    mPreviewFrame->CalcLocalFrameRect(bounds);
    bounds.left += kPreviewInset;
    bounds.top += kPreviewInset;
    bounds.right -= kPreviewInset;
    bounds.bottom -= kPreviewInset;
    // A rectangle holds 16-bit coordinates: sizes above 32767 are halved, which keeps their
    // proportion.
    SInt32 w = GetWidth(), h = GetHeight();
    // One pass is enough for 16-bit sizes: 40000 by 20000 becomes 20000 by 10000, and 65535
    // becomes 32767. Without it the casts below would turn large sizes negative.
    while (w > 0x7FFF || h > 0x7FFF) {
        w /= 2;
        h /= 2;
    }
    // A Rect lists top, left, bottom, right, so the height comes before the width.
    const Rect source{0, 0, SInt16(h), SInt16(w)};
    SInt32 width = 0, height = 0;
    SPanelPreviewAttachment::CalcMaxRect(width, height, bounds, source);
    const SInt32 boundsWidth = bounds.right - bounds.left;
    const SInt32 boundsHeight = bounds.bottom - bounds.top;
    SDimension16 size;
    mPreviewPane->GetFrameSize(size);
    // Edits that leave the fitted size alone, such as doubling both dimensions, end here without a
    // redraw.
    if (size.width == width && size.height == height) return;
    // Neither the resize nor the move below redraws; the frame is refreshed once after both, which
    // also clears the place the pane has left.
    mPreviewPane->ResizeFrameTo(SInt16(width), SInt16(height), false);
    // Centred in the inset frame, in the frame's own coordinates.
    Rect frame, pane;
    mPreviewFrame->CalcPortFrameRect(frame);
    mPreviewPane->CalcPortFrameRect(pane);
    // In a frame 100 wide the inset leaves 84; a pane 60 wide then starts at 8 + 12 = 20 and has
    // 20 free on the other side too.
    const SInt32 left = frame.left + kPreviewInset + (boundsWidth - width) / 2;
    const SInt32 top = frame.top + kPreviewInset + (boundsHeight - height) / 2;
    // MoveBy takes a distance, so the present position is subtracted from the wanted one.
    mPreviewPane->MoveBy(left - pane.left, top - pane.top, false);
    mPreviewFrame->Refresh();
    mPreviewFrame->UpdatePort();
}

bool SChangeDimensionsDialog::ValidateField(SEditDimensionField& field) {
    if (Valid(field)) return true;
    Str255 format{};
    GetIndString(format, mLayoutID, kRangeFormat);
    const MNumFormatString rangeFormat(format, mNumberParts, kNotationPartsID, kNumberPartsType);
    // A field of no panes of its own formats the range in the alert's format.
    SEditDimensionField range(field.GetMinDimension(), field.GetUnits(), mNumberParts, rangeFormat,
                              nullptr, nullptr);
    Str255 lowest, highest;
    range.DimensionToString(lowest, field.GetMinDimension());
    range.DimensionToString(highest, field.GetMaxDimension());
    // Done before the alert, so the field to correct is already the target when the alert closes.
    field.TargetField();
    ParamText(lowest, highest, nullptr, nullptr);
    StopAlert(mLayoutID, nullptr);
    return false;
}

// Stops at the first invalid field, so the user sees one alert at a time. A width or height of 0
// also keeps the dialog open.
bool SChangeDimensionsDialog::OnOK() {
    for (const auto& field : mFields)
        if (!ValidateField(*field)) return false;
    return GetWidth() != 0 && GetHeight() != 0;
}

UInt16 SChangeDimensionsDialog::GetWidth() {
    return mFields[kWidth]->GetDimension();
}

UInt16 SChangeDimensionsDialog::GetHeight() {
    return mFields[kHeight]->GetDimension();
}

void SChangeDimensionsDialog::GetLabels(LabelSpecFormat& labels) {
    labels.topMargin = mFields[kTop]->GetDimension();
    labels.leftMargin = mFields[kLeft]->GetDimension();
    labels.bottomMargin = mFields[kBottom]->GetDimension();
    labels.rightMargin = mFields[kRight]->GetDimension();
    labels.horizontalGap = mFields[kHorizontal]->GetDimension();
    labels.verticalGap = mFields[kVertical]->GetDimension();
    // In a layout without label controls the counts come back as they were given to the
    // constructor.
    labels.columns = GetCount(pane_Across, mInitialAcross);
    labels.rows = GetCount(pane_Down, mInitialDown);
}

bool SChangeDimensionsDialog::GetResizeObjects() const {
    return IsOn(pane_ResizeObjects);
}

bool SChangeDimensionsDialog::GetGuide() const {
    return IsOn(pane_Guide);
}

// White is the answer whenever the black radio is not on.
OSType SChangeDimensionsDialog::GetGuideRadio() const {
    return IsOn(pane_Black) ? kBlackGuide : kWhiteGuide;
}

bool SChangeDimensionsDialog::GetGuideDiameters(float& outer, float& inner) const {
    auto* outerText = dynamic_cast<LEditText*>(FindInDialog(pane_Outer));
    auto* innerText = dynamic_cast<LEditText*>(FindInDialog(pane_Inner));
    if (outerText == nullptr || innerText == nullptr) {
        CReportError::ReportError("the guide diameter fields are missing", __FILE__, __LINE__);
        return false;
    }
    double o = 0, i = 0;
    // The reset is needed because a text such as "12abc" fails only after 12 has been stored in
    // the variable.
    if (!ParseNumber(outerText->GetText(), o)) o = 0;
    if (!ParseNumber(innerText->GetText(), i)) i = 0;
    outer = float(o);
    inner = float(i);
    return true;
}

// Sets the box and enables or disables the colour and diameter controls to match. Their values are
// kept while the guide is off.
void SChangeDimensionsDialog::SetGuide(bool show) {
    SetPaneValueByID(pane_Guide, show ? 1 : 0);
    EnableGuideRadio(show);
    EnableGuideDiameters(show);
}

// Only pure black selects the black radio; any other colour shows as white. mGuideColor keeps the
// exact colour given and does not follow the radios, whose state GetGuideRadio tells.
void SChangeDimensionsDialog::SetGuideColor(RGBColor colour) {
    mGuideColor = colour;
    ToggleGuideRadio(colour.red == 0 && colour.green == 0 && colour.blue == 0);
}

void SChangeDimensionsDialog::SetGuideDiameters(float outer, float inner) {
    // Clamped before the products below are cast to UInt16, since converting a float outside that
    // range is undefined.
    outer = ClampDiameter(outer);
    inner = ClampDiameter(inner);
    LPane* outerText = FindInDialog(pane_Outer);
    LPane* innerText = FindInDialog(pane_Inner);
    if (outerText == nullptr || innerText == nullptr) {
        CReportError::ReportError("the guide diameter fields are missing", __FILE__, __LINE__);
        return;
    }
    Str255 text;
    NumberText(text, long(outer));
    outerText->SetDescriptor(text);
    NumberText(text, long(inner));
    innerText->SetDescriptor(text);
    // Uses kDiameterUnit instead of mUnit, so diameters do not depend on the unit of the page: 3
    // becomes 1536 and the limit of 127.5 becomes 65280. The null stands for the arrows, which
    // these fields do not have.
    mOuterDiameter = std::make_unique<SEditDimensionField>(
        UInt16(outer * kDiameterUnit), kDiameterUnit, mNumberParts, mNumberFormat,
        dynamic_cast<LEditText*>(outerText), nullptr);
    mInnerDiameter = std::make_unique<SEditDimensionField>(
        UInt16(inner * kDiameterUnit), kDiameterUnit, mNumberParts, mNumberFormat,
        dynamic_cast<LEditText*>(innerText), nullptr);
}

void SChangeDimensionsDialog::EnableGuideRadio(bool enable) {
    EnablePaneByID(pane_Black, enable);
    EnablePaneByID(pane_White, enable);
}

void SChangeDimensionsDialog::EnableGuideDiameters(bool enable) {
    EnablePaneByID(pane_Outer, enable);
    EnablePaneByID(pane_Inner, enable);
}

// Writes both radios in one place, so that exactly one of them is asked to be on.
void SChangeDimensionsDialog::ToggleGuideRadio(bool black) {
    SetPaneValueByID(pane_Black, black ? 1 : 0);
    SetPaneValueByID(pane_White, black ? 0 : 1);
}

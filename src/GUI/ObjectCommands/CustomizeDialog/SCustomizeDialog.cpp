#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"

#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SSiteMemento.h"
#include "GUI/Sites/SVexStruct.h"

#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <memory>

namespace {

constexpr UInt16 kOwnDefaultColors = 0x1E00;
constexpr UInt16 kDefaultColorsWord = 0xF000;

SInt16 DialogResFile() {
    const SInt16 effects = SCustomizeDialog::GetEffectsFile();
    return effects != -1 ? effects : SDialogHandler::GetDefaultResFile();
}

} // namespace

SCustomizeDialog::SCustomizeDialog(ResIDT layoutID, LCommander* super, const HORef<SSite>& site,
                                   const HORef<MCMProfileRef>& profile, UInt8* customColors,
                                   SInt16& customClass, SMergeInfo& mergeInfo, UInt8 usesLabelInfo)
    : SDialogHandler(layoutID, super, kAllEvents, DialogResFile()), mSavedResFile(CurResFile()),
      mSite(site), mCustomColors(customColors), mCustomClass(customClass),
      mCustomClassCopy(customClass), mMergeInfo(mergeInfo), mLabelFlag(usesLabelInfo) {
    // Without an effects file or a default file (-1) the current file stays current.
    if (DialogResFile() != -1) UseResFile(DialogResFile());
    try {
        mPreview = FindPaneByID(pane_Preview);
        if (mPreview != nullptr)
            mPreviewAttachment =
                new SSitePreviewAttachment(mPreview, mSite, profile, mMergeInfo.GetFieldNames(),
                                           true, mPreviewOptions, 0, mPreviewGraphic, 72);
        SetUpTabs();
        mInitialEffectCode = mSite->EffectCode();
        mObjectKind = SVexStruct::EffectFor(mSite->StatusFlags());
        mPlacementType = mSite->GetPlacement().placementType;
        UReanimator::LinkListenerToBroadcasters(this, kControlLinksID, [this](PaneIDT id) {
            return dynamic_cast<LBroadcaster*>(FindPaneByID(id));
        });
        if (auto* colorsets = dynamic_cast<LMenuController*>(FindPaneByID(pane_ColorsetMenu)))
            mFixedColorItems = CountMenuItems(colorsets->GetMacMenuH());
        SelectEffectCode(mInitialEffectCode);
        CheckGallerySelection();
        UInt8 colors[kColorCount] = {};
        SInt16 colorClass = mCustomClassCopy;
        if (mSite->GetColorSet(colors, colorClass, nullptr) == kDefaultColorsWord)
            std::memcpy(mWorkingColors, mCustomColors, kColorCount);
        InstallMouseWheelSupport();
    } catch (...) {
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

void SCustomizeDialog::SetUpTabs() {
    mTabView = dynamic_cast<LMultiPanelView*>(FindPaneByID(pane_TabView));
    if (mTabView == nullptr) return;
    mTabView->CreateAllPanels();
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
        tabs->SetValue(1);
        tabs->AddListener(mTabView);
        mTabView->SwitchToPanel(1);
    }
}

void SCustomizeDialog::EditSite(const std::function<void(SSite&)>& edit) {
    SSiteMemento memento;
    const MergeFieldList* names = mMergeInfo.GetFieldNames();
    mSite->BeginEdit(memento, names, nullptr);
    try {
        edit(*mSite);
    } catch (...) {
        mSite->EndEdit(memento, names);
        throw;
    }
    mSite->EndEdit(memento, names);
}

void SCustomizeDialog::RefreshPreview() {
    if (mPreview != nullptr) mPreview->Refresh();
}

void SCustomizeDialog::ShowValue(LPane* pane, SInt32 value) {
    if (pane == nullptr) return;
    auto* broadcaster = dynamic_cast<LBroadcaster*>(pane);
    const bool was = broadcaster != nullptr && broadcaster->IsBroadcasting();
    if (broadcaster != nullptr) broadcaster->StopBroadcasting();
    pane->SetValue(value);
    if (was) broadcaster->StartBroadcasting();
}

void SCustomizeDialog::ListenToMessage(MessageT message, void* ioParam) {
    SDialogHandler::ListenToMessage(message, ioParam);
}

LPane* SCustomizeDialog::FindTabPanel(PaneIDT paneID) const {
    const UInt16 index = GetTabIndex(paneID);
    return index != 0 ? mTabView->GetPanel(index) : nullptr;
}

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

void SCustomizeDialog::CheckGallerySelection() {
    if (mSite->GradientStyle() != kSolidFill) {
        for (PaneIDT id : {pane_Gallery, pane_GalleryAdd, pane_GalleryRemove})
            EnablePaneByID(id, false);
        return;
    }
    EnablePaneByID(pane_Gallery, true);
    // Without a gallery entry selected there is nothing to remove.
    EnablePaneByID(pane_GalleryRemove, false);
}

void SCustomizeDialog::OnTabsChanged() {
    if (LPane* text = FindTabPanel(pane_TextTab)) {
        if (GetCurrentTabPaneID() == pane_TextTab)
            text->Enable();
        else
            text->Disable();
    }
}

Boolean SCustomizeDialog::OnOK() {
    return true;
}

void SCustomizeDialog::OnDialogMessage(MessageT message) {
    if (message == msg_Revert) {
        SetEffectCode(mInitialEffectCode);
        CheckGallerySelection();
    }
}

void SCustomizeDialog::SelectEffectCode(UInt16 code) {
    mCurrentEffectCode = code;
    EnablePaneByID(pane_Revert, mCurrentEffectCode != mInitialEffectCode);
    OnEffectChanged();
}

void SCustomizeDialog::OnEffectChanged() {
    std::memcpy(mBaseColors, mSite->GetColorSetColors(), kColorCount);
    std::memcpy(mWorkingColors, mBaseColors, kColorCount);
    mEffectClass = SInt16(mSite->GetClass(nullptr));
    SelectColors();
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

void SCustomizeDialog::UpdatePreviewColors() {
    EditSite([&](SSite& site) { site.SetColorSet(0, mWorkingColors, -1, nullptr); });
    RefreshPreview();
}

void SCustomizeDialog::SelectColors() {
    mCustomClassCopy = mEffectClass;
    UInt8 colors[kColorCount] = {};
    const UInt16 word = mSite->GetColorSet(colors, mCustomClassCopy, nullptr);
    const UInt16 set = UInt16(word >> 3);
    const FillStyle gradient = mSite->GradientStyle();
    if (gradient != kSolidFill) {
        ShowValue(pane_ColorsetMenu, gradient == kLinearGradientFill ? 1 : 2);
        ShowPaneByID(pane_Layers, true);
        return;
    }
    EnablePaneByID(pane_Lighten, set == 0);
    EnablePaneByID(pane_Reverse, set == 0);
    if (word != 0) {
        const bool graphicDefaults = mSite->SiteType() == kGraphicSite && set == kOwnDefaultColors;
        const UInt16 flags = graphicDefaults ? mSite->MiscGraphicColor() : word;
        const bool reversed = (flags & (graphicDefaults ? 0x2000 : 2)) != 0;
        const bool lightened = (flags & (graphicDefaults ? 0x4000 : 4)) != 0;
        ShowValue(pane_PresetReversed, reversed ? 1 : 0);
        ShowValue(pane_PresetLightened, lightened ? 1 : 0);
    }
    const bool ownDefaults = set == kOwnDefaultColors;
    ShowValue(pane_ColorsetMenu, mSite->SiteType() == kGraphicSite && ownDefaults
                                     ? mFixedColorItems + 1
                                     : mFixedColorItems + 2 + set);
    ShowPaneByID(pane_Layers, !ownDefaults);
    EnablePaneByID(pane_Palette, !ownDefaults);
}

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
    std::memcpy(mWorkingColors, mSite->GetColorSetColors(), kColorCount);
    RefreshPreview();
}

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

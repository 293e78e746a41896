/*
 * Builds the text inspector's window from its nib and keeps its controls in step with the selected
 * site. Create wires the handlers; SelectionChanged then enables and fills the text controls for a
 * text site, or disables them for anything else. The window, the pane and the last shown tab are
 * shared through globals such as gMainWindowRef and gPane, which the methods here keep current.
 * CurrentSite leads back from gPane to the site to edit. Steps that can fail run inside Guarded,
 * which logs a throw and turns it into a status.
 */
#include "GUI/Panes/TextInspector/STextInspector.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"
#include "GUI/Panes/TextInspector/InspectorControlIDs.h"
#include "GUI/Panes/TextInspector/InspectorFailures.h"
#include "GUI/Panes/TextInspector/InspectorUnits.h"
#include "GUI/Panes/TextInspector/TextInspectorControls.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"
#include "GUI/Sites/SSite.h"

#include "Platform/HIView/Nibs.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr const char* kSource = STextInspector::kLogSource;

constexpr EventTypeSpec kInspectorWinEvents[] = {
    {kEventClassWindow, kEventWindowClose},
    {kEventClassCommand, kEventCommandProcess},
    {kEventClassUser, kEventUserPointSizeChanged},
    {kEventClassUser, kEventUserFontWidthChanged},
};
constexpr EventTypeSpec kTabEvents[] = {
    {kEventClassControl, kEventControlHit},
    {kEventClassCommand, kEventCommandProcess},
};
constexpr EventTypeSpec kTrackEvents[] = {{kEventClassControl, kEventControlTrack}};
constexpr EventTypeSpec kClickEvents[] = {{kEventClassControl, kEventControlClick}};

// The tab control's pane of each tab value (none for 0).
constexpr SInt32 kTabPanes[] = {0, 1000, 1001, 1002};

// Throws instead of returning null, so it belongs inside a Guarded routine; GrabCRef is the form
// for a control that may be absent.
ControlRef Found(WindowRef window, const ControlID& id) {
    ControlRef control = STextInspector::GrabCRef(window, id.signature, id.id);
    Require(control != nullptr);
    return control;
}

void InstallOn(ControlRef control, EventHandlerUPP handler, const EventTypeSpec& spec,
               void* userData) {
    Require(control != nullptr);
    RequireNoErr(
        InstallEventHandler(GetControlEventTarget(control), handler, 1, &spec, userData, nullptr));
}

// The control data is the procedure pointer itself, hence the pointer's size and the address of
// the local copy.
template <typename Proc> void SetProc(ControlRef control, ResType tag, Proc proc) {
    RequireNoErr(SetControlData(control, kControlEntireControl, tag, sizeof proc, &proc));
}

void ShowTabPane(WindowRef window, SInt32 tab, bool visible) {
    // Tab 2 shows or hides pane 1001; 0, negative values and anything from 4 up have no pane and
    // do nothing.
    if (tab < 1 || tab >= SInt32(std::size(kTabPanes))) return;
    if (ControlRef pane = STextInspector::GrabCRef(window, kTabPaneSignature, kTabPanes[tab]))
        SetControlVisibility(pane, visible, true);
}

} // namespace

STextInspector::STextInspector(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* app) {
    mpColorBrowser = nullptr;
    Guarded(kSource, [&] {
        Require(nibName != nullptr && windowName != nullptr && app != nullptr);
        // Create catches its own failure and returns false, so a failed build is logged there by
        // its step and once more here. Nothing is thrown out of the constructor.
        Require(Create(nibName, windowName, app));
        return noErr;
    });
}

STextInspector::~STextInspector() {
    // The handlers' state names this inspector's window: it goes back to the start.
    if (mWindowRef != nullptr && gMainWindowRef == mWindowRef) ResetTextInspectorState();
    mpPane = nullptr;
    mpColorBrowser = nullptr;
}

bool STextInspector::Create(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* app) {
    // True only when every step came through. The first failing step skips the rest, and what was
    // done before it stays done.
    mUsable =
        Guarded(kSource, [&] {
            // HIToolbox makes a nib's custom views from registered classes, so this has to precede
            // CreateWindowFromNib.
            RequireNoErr(SColorChipBrowserRegister());
            IBNibRef nib = nullptr;
            RequireNoErr(CreateNibReference(nibName, &nib));
            const OSStatus built = CreateWindowFromNib(nib, windowName, &mWindowRef);
            // Released before the status is checked, so a window that could not be built does not
            // leak the nib reference.
            DisposeNibReference(nib);
            RequireNoErr(built);
            Require(app != nullptr);

            // The one optional control: a window without tabs still counts as built, whereas the
            // controls looked up with Found are required.
            if (ControlRef tabs = GrabCRef(mWindowRef, kTabControlID.signature, kTabControlID.id))
                InstallEventHandler(GetControlEventTarget(tabs), TabEventHandlerProc,
                                    UInt32(std::size(kTabEvents)), kTabEvents, mWindowRef, nullptr);
            mpApp = app;
            // InspectorControl searches the window named here and answers null until it is set, so
            // this comes before the controls are filled.
            gMainWindowRef = mWindowRef;
            RequireNoErr(InstallEventHandler(GetWindowEventTarget(mWindowRef), WinEventHandler,
                                             UInt32(std::size(kInspectorWinEvents)),
                                             kInspectorWinEvents, app, nullptr));

            FillFontControl();
            Require(ShowUserFontPreference());

            InstallOn(Found(mWindowRef, kFontWidthArrowsID), FontWidthArrowsHandler,
                      kTrackEvents[0], nullptr);
            InstallOn(Found(mWindowRef, kPointSizeArrowsID), PointSizeArrowsHandler,
                      kTrackEvents[0], nullptr);

            ControlRef sizeField = Found(mWindowRef, kPointSizeEditID);
            RequireNoErr(SetEditControlValue(sizeField, g_nPointSize));
            // The key filter sees each key before the field takes it, the validation sees the text
            // after it has changed. The width field below gets a filter only.
            SetProc(sizeField, kControlEditTextValidationProcTag,
                    NewControlEditTextValidationUPP(PointSizeControlEditTextValidationProcPtr));
            SetProc(sizeField, kControlEditTextKeyFilterTag,
                    NewControlKeyFilterUPP(PointSizeControlKeyFilterProc));
            SetProc(Found(mWindowRef, kFontWidthEditID), kControlEditTextKeyFilterTag,
                    NewControlKeyFilterUPP(FontWidthControlKeyFilterProc));

            const std::pair<ControlID, EventHandlerUPP> clicks[] = {
                {kWrapCheckBoxID, WordWrapCheckBoxHandler},
                {kVertCheckBoxID, VertCheckBoxHandler},
                {kPointSizeRadioID, PointsizeRadioHandler},
                {kHalfSpaceCheckBoxID, HalfSpaceCheckBoxHandler},
                {kLineSpaceCheckBoxID, LineSpaceCheckBoxHandler},
            };
            for (const auto& [id, handler] : clicks)
                InstallOn(Found(mWindowRef, id), handler, kClickEvents[0], nullptr);

            // Fetched once the window exists; a null browser makes the whole of Create fail.
            mpColorBrowser = SColorChipBrowser::Registry();
            Require(mpColorBrowser != nullptr);

            SetInitialTabState(mWindowRef);
            ShowWindow(mWindowRef);
            // No site has been reported yet, so the text controls start disabled and wait for
            // SelectionChanged.
            EnableTextControls(false);
            EnableColorControls(false);
            return noErr;
        }) == noErr;
    return mUsable;
}

ControlRef STextInspector::GrabCRef(WindowRef window, OSType signature, SInt32 id) {
    const ControlID controlID = {signature, id};
    ControlRef control = nullptr;
    if (window == nullptr || GetControlByID(window, &controlID, &control) != noErr) return nullptr;
    return control;
}

void STextInspector::SetInitialTabState(WindowRef window) {
    if (ControlRef tabs = GrabCRef(window, kTabControlID.signature, kTabControlID.id))
        SetControl32BitValue(tabs, 1);
    ShowTabPane(window, 1, false);
    ShowTabPane(window, 1, true);
    // TabEventHandlerProc hides the pane this names at the next change, so it must agree with the
    // tab set above.
    lastPaneSelected = 1;
}

// Takes the new tab from the control, not from the event, and compares it with the one shown last.
// Going from tab 1 to 3 hides pane 1000, shows 1002 and stores 3. A second event for the same
// switch finds the values equal and does nothing. Every path answers eventNotHandledErr, so the
// event still reaches the other handlers.
OSStatus STextInspector::TabEventHandlerProc(EventHandlerCallRef, EventRef, void* userData) {
    auto window = static_cast<WindowRef>(userData);
    ControlRef tabs = GrabCRef(window, kTabControlID.signature, kTabControlID.id);
    if (tabs == nullptr) return eventNotHandledErr;
    const SInt32 tab = GetControl32BitValue(tabs);
    if (tab == lastPaneSelected) return eventNotHandledErr;
    ShowTabPane(window, lastPaneSelected, false);
    ShowTabPane(window, tab, true);
    Draw1Control(tabs);
    lastPaneSelected = UInt16(tab);
    return eventNotHandledErr;
}

// A missing control throws and ends the loop, leaving the controls after it in controlIds as they
// were.
void STextInspector::EnableTextControls(bool enable) {
    Guarded(kSource, [&] {
        for (int index = 0; index < kTextControlCount; ++index) {
            ControlRef control = Found(mWindowRef, controlIds[index]);
            if (enable) {
                EnableControl(control);
                continue;
            }
            DisableControl(control);
            // Disabling also clears the four alignment buttons so that none looks chosen without a
            // text; enabling does not set them again.
            for (int alignment : kAlignmentControls)
                if (alignment == index) SetControl32BitValue(control, 0);
        }
        return noErr;
    });
}

void STextInspector::EnableColorControls(bool enable) {
    Guarded(kSource, [&] {
        for (const ControlID& id :
             {kColorSetsPopupID, kColorLayersPopupID, kColorBrowserViewID, kCustomizeButtonID}) {
            ControlRef control = Found(mWindowRef, id);
            enable ? EnableControl(control) : DisableControl(control);
        }
        return noErr;
    });
}

void STextInspector::SelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane) {
    // The inspector's own pointer and the global that CurrentSite reads are always set together,
    // even when the pane is null.
    mpPane = gPane = pane;
    // Any other type disables the text controls, a group included: this method does not search a
    // group for a text member as CurrentSite does.
    if (site != nullptr && site->SiteType() == kTextSite)
        TextSelectionChanged(site, pane);
    else
        EnableTextControls(false);
}

void STextInspector::PaneGone(SQuilloryPane* pane) {
    // Both pointers are compared, and a pane that neither names is ignored. Dropping them keeps
    // CurrentSite from following a pane that is gone.
    if (pane == nullptr || (pane != mpPane && pane != gPane)) return;
    mpPane = gPane = nullptr;
    EnableTextControls(false);
}

void STextInspector::TextSelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane) {
    mpPane = gPane = pane;
    if (site == nullptr || site->SiteType() != kTextSite) {
        EnableTextControls(false);
        return;
    }
    // Enabling must come before the values are set: SetPointSizeControls disables the size field
    // and arrows for an automatic size, and enabling afterwards would undo that.
    EnableTextControls(true);
    Guarded(kSource, [&] {
        ControlRef popup = Found(mWindowRef, kComboBoxID);
        const bool menuRead =
            GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuRefTag,
                           sizeof gFontPopupMenu, &gFontPopupMenu, nullptr) == noErr;
        const SFontRegistry* registry = SFontRegistry::Registry();
        // Without a registry the index is -1, which takes the same path as an unknown font: the
        // preferred font is shown and the missing name logged.
        const SInt16 index =
            registry != nullptr ? registry->IndexFromName(site->MiscFontName()) : -1;
        if (index >= 0 && menuRead) {
            SetControl32BitValue(popup, index);
            EnableMenuItem(gFontPopupMenu, MenuItemIndex(index));
        } else {
            ShowUserFontPreference();
            // The name comes from the project file: it is the line's argument, never its format.
            char line[160];
            std::snprintf(line, sizeof line, "Font not Found: %s... Using Default.",
                          site->MiscFontName());
            CReportError::ReportError(line, kSource, __LINE__);
        }
        return noErr;
    });
    // Bit 0 belongs to none of the nine modifier controls and is dropped. A modifier of 0x0015
    // becomes 0x0014, which turns on italic (0x0010) and bold (0x0004) and turns the other seven
    // off.
    SetModifiers(UInt16(site->GetSite().modifier & 0xFFFE));
    SetPointSizeControls(site);
    SetFontWidthControl(site);
}

void STextInspector::SetModifiers(UInt16 modifiers) {
    Guarded(kSource, [&] {
        for (int index = kFirstModifierControl; index <= kLastModifierControl; ++index)
            SetControl32BitValue(Found(mWindowRef, controlIds[index]),
                                 (modifiers & ModifierBitOfControl(index)) != 0 ? 1 : 0);
        return noErr;
    });
}

void STextInspector::SetPointSizeControls(const HORef<SSite>& site) {
    if (site == nullptr || site->SiteType() != kTextSite) return;
    Guarded(kSource, [&] {
        ControlRef field = Found(mWindowRef, kPointSizeEditID);
        ControlRef radio = Found(mWindowRef, kPointSizeRadioID);
        ControlRef arrows = Found(mWindowRef, kPointSizeArrowsID);
        const UInt16 size = site->MiscPointSize();
        // A size of 250 twentieths shows as 12 points, the fraction cut off, with the radio group
        // at 1. A size of 0 is automatic: the group goes to 2, while the field and g_nPointSize
        // keep their last number.
        if (size != 0) {
            g_nPointSize = ConvertSetFontSize(size);
            SetEditControlValue(field, g_nPointSize);
            SetControl32BitValue(radio, 1);
            EnableControl(field);
            EnableControl(arrows);
        } else {
            SetControl32BitValue(radio, 2);
            DisableControl(field);
            DisableControl(arrows);
        }
        return noErr;
    });
}

void STextInspector::SetFontWidthControl(const HORef<SSite>& site) {
    if (site == nullptr || site->SiteType() != kTextSite) return;
    Guarded(kSource, [&] {
        ControlRef field = Found(mWindowRef, kFontWidthEditID);
        // A width of 1024 shows as 100 percent; 900 gives 90000 / 1024, which is 87 with 912 left
        // over, and so rounds to 88.
        const UInt16 percent = FontWidthToPercent(site->MiscCharWidth());
        SetEditControlValue(field, percent);
        g_nFontWidthPercent = percent;
        return noErr;
    });
}

// Finds the site an edit should go to, or null when there is no pane, model or selection, or when
// the edit group holds shape, graphic or symbol sites. The result need not be a text site, so the
// caller has to check its type.
HORef<SSite> STextInspector::CurrentSite() {
    if (gPane == nullptr) return nullptr;
    const HORef<SQuilloryModel> model = gPane->Model();
    if (model == nullptr) return nullptr;
    if (model->HasEditGroupStatus(kShapeSite | kGraphicSite | kSymbolSite)) return nullptr;
    HORef<SSite> selected = model->SelectedSite();
    // Only a group needs the search below; any other selected site is returned as it is.
    if (selected == nullptr || selected->SiteType() != kGroupSite) return selected;
    const HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return selected;
    SiteList& sites = panel->GetSiteList();
    for (auto group = sites.begin(); group != sites.end(); ++group) {
        if (*group != selected) continue;
        // The group's first text member; the walk stays within the group's members.
        auto member = std::next(group);
        // Members follow their group directly in the panel's list: a group at position 5 with a
        // count of 3 is searched at 6, 7 and 8. The test against the end stops a count that runs
        // past the list.
        for (UInt16 n = selected->GroupCount(); n > 0 && member != sites.end(); --n, ++member)
            if ((*member)->SiteType() == kTextSite) return *member;
        break;
    }
    // Reached when the group has no text member or is not in the panel's list; the group itself is
    // returned.
    return selected;
}

bool STextInspector::Show() {
    if (mWindowRef == nullptr) return false;
    ShowWindow(mWindowRef);
    // Answers what the window really is afterwards, not merely that it was asked to show.
    return IsWindowVisible(mWindowRef);
}

bool STextInspector::Hide() {
    // False here means there was no window to hide, not that one is still visible.
    if (mWindowRef == nullptr) return false;
    HideWindow(mWindowRef);
    return !IsWindowVisible(mWindowRef);
}

// The inspector's popups: the font popup filled from the font registry, and the colour-set and
// layer popups and the colour chips following their commands' status on every menu update.

#include "GUI/Panes/TextInspector/STextInspector.h"

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"
#include "GUI/Panes/TextInspector/InspectorControlIDs.h"
#include "GUI/Panes/TextInspector/InspectorFailures.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSource = "GUI/Panes/TextInspector/STextInspectorMenus";

// A control that is absent ends the caller's Guarded operation here, so code after a call may use
// the result without a null test.
ControlRef Found(WindowRef window, const ControlID& id) {
    ControlRef control = STextInspector::GrabCRef(window, id.signature, id.id);
    Require(control != nullptr);
    return control;
}

// Both a failed read and a null menu end the caller's operation, so the counting and marking that
// follow have a real menu to work on.
MenuRef PopupMenu(ControlRef popup) {
    MenuRef menu = nullptr;
    RequireNoErr(GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuRefTag,
                                sizeof menu, &menu, nullptr));
    Require(menu != nullptr);
    return menu;
}

// The item's mark and the popup's value as a command's status gives them.
void Mark(ControlRef popup, MenuRef menu, SInt16 item, const InspectorCommandStatus& status) {
    // A mark of 0 takes away an old one. The popup's value moves only for a marked item, so with
    // nothing marked it keeps its last choice, and with two marked the later call decides.
    SetItemMark(menu, MenuItemIndex(item), status.usesMark ? SInt16(status.mark) : 0);
    if (status.usesMark && status.mark != 0) SetControl32BitValue(popup, item);
}

} // namespace

void STextInspector::FillFontControl() {
    Guarded(kSource, [&] {
        ControlRef popup = Found(mWindowRef, kComboBoxID);
        gFontPopupMenu = PopupMenu(popup);
        // Runs from the last item down because deleting an item renumbers those below it: three
        // items go as 3, 2, 1.
        for (SInt16 item = CountMenuItems(gFontPopupMenu); item > 0; --item)
            DeleteMenuItem(gFontPopupMenu, MenuItemIndex(item));
        // Since the menu was just emptied, this is both the number of fonts added and the 1-based
        // index of the newest item, which the font ID below relies on.
        SInt32 count = 0;
        if (SFontRegistry* registry = SFontRegistry::Registry()) {
            for (const HORef<SPolyFont>& font : registry->GetFontTable()) {
                const char* name = font->fPolyFont.fontName;
                Str255 text{};
                // A Str255 holds its length in byte 0 and at most 255 characters after it, so a
                // longer name is cut rather than written past the end.
                text[0] = UInt8(std::min<size_t>(std::strlen(name), 255));
                std::memcpy(text + 1, name, text[0]);
                AppendMenuItemText(gFontPopupMenu, text);
                ++count;
                FMFontFamily family = 0;
                FMFontStyle style = 0;
                // A font that yields no family stays in the list; its item just gets no font ID to
                // be drawn with.
                if (FMGetFontFamilyInstanceFromFont(font->fPolyFont.fontRef, &family, &style) ==
                    noErr)
                    SetMenuItemFontID(gFontPopupMenu, MenuItemIndex(count), family);
            }
        }
        // The control pins its value to its maximum, so without this the later fonts could not be
        // shown as chosen.
        SetControl32BitMaximum(popup, count);
        // Without a registry, or with an empty one, the operation ends as a failure, and by then
        // the popup has already been emptied.
        Require(CountMenuItems(gFontPopupMenu) > 0);
        return noErr;
    });
}

bool STextInspector::ShowUserFontPreference() {
    return Guarded(kSource, [&] {
               SFontRegistry* registry = SFontRegistry::Registry();
               Require(registry != nullptr);
               ControlRef popup = Found(mWindowRef, kComboBoxID);
               UInt16 kind = 0;
               const SInt16 index = registry->IndexFromName(registry->GetDefaultFontName(kind));
               // A negative index leaves the popup as it stands, and the method still returns
               // true.
               if (index >= 0) SetControl32BitValue(popup, index);
               return noErr;
           }) == noErr;
}

// The two popup updates are each wrapped in Guarded, so a stop in one does not keep the next from
// running.
void STextInspector::UpdateMenus() {
    UpdateColorSetsMenu();
    UpdateLayersMenu();
    UpdateColorSwatch();
}

void STextInspector::UpdateColorSetsMenu() {
    Guarded(kSource, [&] {
        // A menu bar without the Colorsets menu has no colour sets to show: a quiet stop, since
        // this runs on every menu update.
        LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
        LMenu* colorSets = bar != nullptr ? bar->FetchMenu(menu_Colorsets) : nullptr;
        if (colorSets == nullptr) throw false;
        ControlRef popup = Found(mWindowRef, kColorSetsPopupID);
        MenuRef menu = PopupMenu(popup);
        gColorSetPopupMenu = menu;
        const SInt16 count = CountMenuItems(menu);
        // Items are paired by position: item 3 of the popup takes mark and name from the command
        // of item 3 in the Colorsets menu. The popup's own count sets the range, and no items are
        // added or removed here.
        for (SInt16 item = 1; item <= count; ++item) {
            const InspectorCommandStatus status =
                InspectorStatus(colorSets->CommandFromIndex(item));
            Mark(popup, menu, item, status);
            // An empty name in the status keeps the text the item already has.
            if (status.name[0] != 0) SetMenuItemText(menu, MenuItemIndex(item), status.name);
        }
        UpdateControls(mWindowRef, nullptr);
        return noErr;
    });
}

void STextInspector::UpdateLayersMenu() {
    Guarded(kSource, [&] {
        ControlRef popup = Found(mWindowRef, kColorLayersPopupID);
        const InspectorCommandStatus layers = InspectorStatus(cmd_SelectLayer);
        if (layers.enabled) EnableControl(popup);
        // For cmd_SelectLayer itself the mark carries the number of layers, while cmd_SelectLayer
        // + n is the command of layer n. A count of 0 stops quietly before the menu is touched.
        const SInt16 count = SInt16(layers.mark);
        if (count == 0) throw false;
        MenuRef menu = PopupMenu(popup);
        gLayersPopupMenu = menu;
        for (SInt16 item = 1; item <= count; ++item) {
            const InspectorCommandStatus status = InspectorStatus(cmd_SelectLayer + item);
            static constexpr UInt8 kBlank[] = {1, ' '};
            // Adds one-space placeholders until the item exists, to be named just below. With two
            // items and four layers, the third and fourth passes add one each.
            while (CountMenuItems(menu) < item)
                AppendMenuItemText(menu, kBlank);
            Str255 text{};
            GetMenuItemText(menu, MenuItemIndex(item), text);
            // The comparison heeds case and accents, and the text is written only when it differs,
            // which spares needless changes on every menu update.
            if (!EqualString(text, status.name, true, true))
                SetMenuItemText(menu, MenuItemIndex(item), status.name);
            status.enabled ? EnableMenuItem(menu, MenuItemIndex(item))
                           : DisableMenuItem(menu, MenuItemIndex(item));
            Mark(popup, menu, item, status);
        }
        // Drops what is left from a target with more layers: with five items and a count of 2,
        // items 5, 4 and 3 go.
        for (SInt16 item = CountMenuItems(menu); item > count; --item)
            DeleteMenuItem(menu, MenuItemIndex(item));
        SetControl32BitMaximum(popup, CountMenuItems(menu));
        UpdateControls(mWindowRef, nullptr);
        return noErr;
    });
}

void STextInspector::UpdateColorSwatch() {
    if (mpColorBrowser == nullptr) return;
    // A gradient command counts as chosen only if it is enabled and carries a mark that is not 0.
    const auto marked = [](CommandT command) {
        const InspectorCommandStatus status = InspectorStatus(command);
        return status.enabled && status.usesMark && status.mark != 0;
    };
    // Solid is the fallback when neither command is marked. Radial is asked last, so it wins
    // should both be marked.
    FillStyle fillStyle = kSolidFill;
    if (marked(cmd_LinearGradiant)) fillStyle = kLinearGradientFill;
    if (marked(cmd_RadialGradiant)) fillStyle = kRadialGradientFill;
    mpColorBrowser->SetGradientType(fillStyle);
    const InspectorCommandStatus color = InspectorStatus(cmd_LayerColor);
    // Here the mark is a swatch index, not a check mark, so 0 is passed on like other values.
    if (color.usesMark) mpColorBrowser->SelectSwatchIndex(color.mark);
    // The chips take clicks while the target has a layer to colour; they are drawn again only
    // when that changes, since this runs at every menu update.
    ControlRef chips = GrabCRef(mWindowRef, kColorBrowserViewID.signature, kColorBrowserViewID.id);
    if (chips != nullptr && bool(IsControlEnabled(chips)) != color.enabled)
        color.enabled ? EnableControl(chips) : DisableControl(chips);
}

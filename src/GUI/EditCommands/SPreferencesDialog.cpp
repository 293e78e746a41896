/*
 * Fills the dialog's controls from the current settings, and on OK compares each control with its
 * setting again to find what to send. The constructor builds the font menu before it restores the
 * window's position; Run loops over the dialog's messages until OK, cancel or close.
 * DefaultFontName serves both ends: it picks the item shown at first and is what the chosen item
 * is compared with on OK.
 */
#include "GUI/EditCommands/SPreferencesDialog.h"

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

using Model = SPreferencesModelObject;

// The registry's default font name as a length-byte string (empty without a registry).
void DefaultFontName(Str255 outName) {
    // Set first, so that the early return leaves a valid empty string.
    outName[0] = 0;
    const SFontRegistry* registry = SFontRegistry::Registry();
    if (registry == nullptr) return;
    UInt16 kind = 0;
    const char* name = registry->GetDefaultFontName(kind);
    // A length byte holds at most 255, so a longer name is cut; a null name counts as length 0.
    const std::size_t length = name ? std::min<std::size_t>(std::strlen(name), 255) : 0;
    outName[0] = UInt8(length);
    if (length > 0) std::memcpy(outName + 1, name, length);
}

} // namespace

SPreferencesDialog::SPreferencesDialog(LCommander* super)
    : SDialogHandler(kLayoutID, super, kAllEvents, GetDefaultResFile()) {
    // Units other than English or metric leave the control as it was laid out.
    const SUnitsRegistry::Units units = SUnitsRegistry::GetUnits();
    if (units == 0)
        SetPaneValueByID(pane_Units, kEnglishItem);
    else if (units == 1)
        SetPaneValueByID(pane_Units, kMetricItem);

    SetPaneValueByID(pane_EPSPreview, SEps::sPICTPreview != 0 ? 1 : 0);
    FillFontPopup();
    SetPaneValueByID(pane_StartupNew, Model::GetNewOnStartup() ? 1 : 0);

    if (LPane* signature = FindPaneByID(pane_Signature)) {
        signature->SetDescriptor(SVexMessage::sSignature);
        // Only a signature pane that is also a commander can take keys; the window is told to make
        // it the active field.
        if (auto* field = dynamic_cast<LCommander*>(signature))
            if (LWindow* window = GetDialog()) window->SetLatentSub(field);
    }
    RestorePosition(true);
}

// Rebuilds the popup's menu with one item for each registry font, in registry order, so item n is
// font n. The new menu keeps the old one's ID and title.
void SPreferencesDialog::FillFontPopup() {
    auto* popup = dynamic_cast<LMenuController*>(FindPaneByID(pane_DefaultFont));
    if (popup == nullptr) return;
    const SFontRegistry* registry = SFontRegistry::Registry();
    const SInt16 count = registry ? SInt16(registry->CountFonts()) : SInt16(0);
    Str255 title{};
    if (popup->GetMacMenuH()) GetMenuTitle(popup->GetMacMenuH(), title);
    MenuRef menu = NewMenu(popup->GetMacMenuH() ? GetMenuID(popup->GetMacMenuH()) : 0, title);
    Str255 defaultName{};
    DefaultFontName(defaultName);
    // The first item stands when no font name matches the default.
    SInt16 chosen = 1;
    bool found = false;
    for (SInt16 n = 1; n <= count; ++n) {
        Str255 name{};
        registry->GetFontName(n, name);
        // Taken literally: font names may hold the characters menus read as item styles.
        AppendMenuItemText(menu, name);
        // The first match wins, and letter case and accents are ignored; OnOK compares exactly
        // instead.
        if (!found && EqualString(name, defaultName, false, false)) {
            chosen = n;
            found = true;
        }
    }
    popup->SetMacMenuH(menu, true);
    LControl& control = popup->GetMenuControl();
    // The range is set before the value, so that the chosen item lies within the control's limits.
    control.SetMaxValue(count);
    popup->SetCurrentMenuItem(chosen);
}

bool SPreferencesDialog::Run() {
    for (;;) {
        // Messages other than OK, cancel and close just go round the loop again.
        const MessageT message = DoDialog();
        if (message == msg_PreferencesOK) {
            OnOK();
            return true;
        }
        if (message == msg_Cancel || message == cmd_Close) return false;
    }
}

void SPreferencesDialog::OnOK() {
    const bool metric = GetPaneValueByID(pane_Units) == kMetricItem;
    // Both sides are reduced to metric or not. With units at 2 and the control on English, false
    // meets false and nothing is sent, so the other unit survives an OK.
    if (metric != (SUnitsRegistry::GetUnits() == 1))
        Model::SendAESetProperty(Model::pUnits, metric ? Model::kMetric : Model::kEnglish, true);

    const bool preview = GetPaneValueByID(pane_EPSPreview) != 0;
    // The stored flag is reduced to true or false first, as values other than 1 also count as on.
    if (preview != (SEps::sPICTPreview != 0))
        Model::SendAESetProperty(Model::pEPSPreview, preview, true);

    if (auto* popup = dynamic_cast<LMenuController*>(FindPaneByID(pane_DefaultFont))) {
        Str255 chosen{};
        if (popup->GetMacMenuH() && popup->GetCurrentMenuItem() > 0)
            GetMenuItemText(popup->GetMacMenuH(), MenuItemIndex(popup->GetCurrentMenuItem()),
                            chosen);
        Str255 current{};
        DefaultFontName(current);
        // An exact comparison, so a name that differs only in case is sent as a change.
        if (!EqualString(chosen, current, true, true))
            Model::SendAESetProperty(Model::pDefaultFont, chosen, true);
    }

    if (LPane* signature = FindPaneByID(pane_Signature)) {
        Str255 text{};
        signature->GetDescriptor(text);
        if (!EqualString(text, SVexMessage::sSignature, true, true))
            Model::SendAESetProperty(Model::pSignature, text, true);
    }

    const bool startNew = GetPaneValueByID(pane_StartupNew) != 0;
    if (startNew != Model::GetNewOnStartup())
        Model::SendAESetProperty(Model::pNewOnStartup, startNew, true);

    // Recorded only, so that a recorded script carries the property without changing it.
    const Str255 noProfile{};
    Model::SendAESetProperty(Model::pColorProfile, noProfile, false);

    // Saving comes after the last send, so that the saved file holds the values just set.
    if (SPreferences* preferences = SPreferences::ThePreferences()) preferences->Save();
}

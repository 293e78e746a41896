#pragma once
// The preferences dialog of layout 1200: measurement units, EPS pictures by their preview,
// the default font, a new project at start-up and the signature. It reads the settings when
// made and changes nothing until OK; then each changed value goes to the application's
// preferences object as a set-data event the application sends itself (so a script recording
// captures it, and it takes effect at once), and the preferences are saved.

#include "GUI/Utility/SDialogHandler.h"

class SPreferencesDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 1200;
    static constexpr PaneIDT pane_Units = FourCC("unit");
    static constexpr PaneIDT pane_EPSPreview = FourCC("eps ");
    static constexpr PaneIDT pane_DefaultFont = FourCC("font");
    static constexpr PaneIDT pane_StartupNew = FourCC("new ");
    static constexpr PaneIDT pane_Signature = FourCC("sig ");
    static constexpr PaneIDT pane_PreferencesOK = FourCC("ok  ");
    static constexpr MessageT msg_PreferencesOK = -1200;
    // The units control's values.
    static constexpr SInt32 kEnglishItem = 1;
    static constexpr SInt32 kMetricItem = 2;

    // The dialog from the layout under the super commander, with every control showing the
    // current setting, the signature field taking the keys, at its remembered position.
    explicit SPreferencesDialog(LCommander* super);

    // Runs the dialog: true when it ended with OK (the values sent and saved), false when it
    // was cancelled or closed (nothing sent or saved).
    bool Run();
    // Sends every value that differs from the current setting, then the colour profile for
    // the recording only, then saves the preferences. A send that fails throws; what was sent
    // before it stays, and nothing is saved.
    virtual void OnOK();

private:
    void FillFontPopup();
};

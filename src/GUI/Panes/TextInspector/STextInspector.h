#pragma once
// The floating text inspector: one window built from the interface file at start-up, kept for
// the whole run, that shows the text attributes of the selected text site of the active
// project canvas (font, size, width, style, alignment, spacing) and changes them by sending
// the menus' commands to the current target. The canvases report every selection change,
// activation and deactivation, and their going; the application asks it to follow the colour
// commands' status on every menu update.
//
// Its controls' handlers (TextInspectorControls.h) are plain callbacks sharing the module state
// of TextInspectorState.h. Failures are written to the error log under the operation's source
// and end the operation; the inspector keeps no document data of its own.

#include "Toolbox/Includes/HORef.h"

#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Windows/Windows.h"

class SBrindlemarkApp;
class SColorChipBrowser;
class SQuilloryPane;
class SSite;
// The view layer's controls and events (its header is not included here, so that code of the
// Control Manager's dialogs may use the inspector too).
struct OpaqueHIViewRef;
struct OpaqueEventHandlerCallRef;
struct OpaqueEventRef;

class STextInspector {
public:
    // Builds the window from the nib's window of the name (see Create); a null argument or a
    // failed Create is logged, and the inspector exists without a usable window.
    STextInspector(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* app);
    // Leaves the window as it is.
    virtual ~STextInspector();
    STextInspector(const STextInspector&) = delete;
    STextInspector& operator=(const STextInspector&) = delete;

    // Registers the colour chips' class, builds the window, installs the handlers, fills the
    // font popup and shows the window with tab 1 and every text and colour control disabled.
    bool Create(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* app);

    // The pane's selection (its selected site, possibly none) changed, or it was activated or
    // deactivated.
    void SelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane);
    void TextSelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane);
    // The pane is going: nothing may reach it any more.
    void PaneGone(SQuilloryPane* pane);

    void EnableTextControls(bool enable);
    void EnableColorControls(bool enable);
    void SetModifiers(UInt16 modifiers);
    void SetPointSizeControls(const HORef<SSite>& site);
    void SetFontWidthControl(const HORef<SSite>& site);
    bool ShowUserFontPreference();
    void FillFontControl();

    bool Show();
    bool Hide();

    // The colour-set popup, the layer popup and the chips follow their commands' status.
    void UpdateMenus();
    void UpdateColorSetsMenu();
    void UpdateLayersMenu();
    void UpdateColorSwatch();

    // The control of the window with the id, or null.
    static OpaqueHIViewRef* GrabCRef(WindowRef window, OSType signature, SInt32 id);
    static void SetInitialTabState(WindowRef window);
    static OSStatus TabEventHandlerProc(OpaqueEventHandlerCallRef* next, OpaqueEventRef* event,
                                        void* window);
    // The text site the size and width controls act on, or none.
    static HORef<SSite> CurrentSite();

    WindowRef GetWindow() const { return mWindowRef; }
    // Create succeeded: the window and its handlers are there.
    bool IsUsable() const { return mUsable; }
    SQuilloryPane* GetPane() const { return mpPane; }
    SColorChipBrowser* GetColorBrowser() const { return mpColorBrowser; }

    // The source name of the inspector's lines in the error log.
    static constexpr const char* kLogSource = "GUI/Panes/TextInspector/STextInspector";

private:
    WindowRef mWindowRef = nullptr;
    bool mUsable = false;
    SBrindlemarkApp* mpApp = nullptr;
    SQuilloryPane* mpPane = nullptr;
    SColorChipBrowser* mpColorBrowser = nullptr;
};

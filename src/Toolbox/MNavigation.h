#pragma once
// The base of the file dialogs and questions of Navigation Services. A dialog object is the
// user data of the dialog it runs: the three static callbacks route every call to a virtual
// handler of the object, so a subclass changes one step by overriding one handler. No
// exception leaves a callback.

#include "Platform/Navigation/Navigation.h"
#include "Toolbox/MNavigationEventHandler.h"

class MNavigation {
public:
    explicit MNavigation(MNavigationEventHandler* handler);
    virtual ~MNavigation();
    MNavigation(const MNavigation&) = delete;
    MNavigation& operator=(const MNavigation&) = delete;

    static bool Available() { return true; }
    // Throws every result but noErr.
    static void CheckOSErr(OSErr err);

    static void DoCustomControl(NavDialogRef dialog, NavCustomControlMessage message, void* parms);
    static void GetSelection(NavDialogRef dialog, AEDesc& selection);
    static Boolean IsPreviewShowing(NavDialogRef dialog);

    static void CallbackEventProc(NavEventCallbackMessage selector, NavCBRec* params,
                                  void* userData);
    static Boolean PreviewProc(NavCBRec* params, void* userData);
    static Boolean ObjectFilterProc(AEDesc* item, void* info, void* userData, NavFilterModes mode);

    static const NavEventUPP sCallbackEventProc;
    static const NavPreviewUPP sPreviewProc;
    static const NavObjectFilterUPP sObjectFilterProc;

    // Passes the callback record to the event handler, when there is one.
    virtual void OnEvent(NavCBRec* params);
    virtual void OnCustomize(NavCBRec*) {}
    virtual void OnStart(NavCBRec*) {}
    virtual void OnTerminate(NavCBRec*) {}
    virtual void OnAdjustRect(NavCBRec*) {}
    virtual void OnNewLocation(NavCBRec*, AEDesc*) {}
    virtual void OnShowDesktop(NavCBRec*, AEDesc*) {}
    virtual void OnSelectEntry(NavCBRec*, AEDesc*) {}
    virtual void OnPopupMenuSelect(NavCBRec*, NavMenuItemSpec*) {}
    virtual void OnAccept(NavCBRec*) {}
    virtual void OnCancel(NavCBRec*) {}
    virtual void OnAdjustPreview(NavCBRec*) {}
    // Selectors kNavCBEvent to kNavCBAdjustPreview call the handlers above in that order.
    virtual void OnCallbackEvent(long selector, NavCBRec* params);
    // False: the dialog draws its own preview.
    virtual Boolean OnPreview(NavCBRec*) { return false; }
    // The default filter, MNavProjectFilter: folders and the files of the application's project
    // types.
    virtual Boolean OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes mode);

protected:
    // Throws every result but noErr and userCanceledErr.
    static void CheckRunResult(OSErr err);

    MNavigationEventHandler* mHandler;
};

/*
 * Connects Navigation Services' C callbacks to C++ objects. A dialog call passes one of the static
 * routines with the object as user data; the routine casts it back and calls the matching method,
 * stopping exceptions there. Events are then split by selector into separate methods, and the
 * default filter asks MNavProjectFilter.
 */
#include "Toolbox/MNavigation.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Toolbox/MNavProjectFilter.h"

const NavEventUPP MNavigation::sCallbackEventProc = MNavigation::CallbackEventProc;
const NavPreviewUPP MNavigation::sPreviewProc = MNavigation::PreviewProc;
const NavObjectFilterUPP MNavigation::sObjectFilterProc = MNavigation::ObjectFilterProc;

MNavigation::MNavigation(MNavigationEventHandler* handler) : mHandler(handler) {}

MNavigation::~MNavigation() = default;

void MNavigation::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

// A cancel counts as a normal end, so callers must look at the reply or answer to learn of it.
void MNavigation::CheckRunResult(OSErr err) {
    if (err != noErr && err != userCanceledErr) LException::Throw(err);
}

void MNavigation::DoCustomControl(NavDialogRef dialog, NavCustomControlMessage message,
                                  void* parms) {
    CheckOSErr(NavCustomControl(dialog, message, parms));
}

void MNavigation::GetSelection(NavDialogRef dialog, AEDesc& selection) {
    DoCustomControl(dialog, kNavCtlGetSelection, &selection);
}

Boolean MNavigation::IsPreviewShowing(NavDialogRef dialog) {
    Boolean showing = false;
    DoCustomControl(dialog, kNavCtlIsPreviewShowing, &showing);
    return showing;
}

void MNavigation::CallbackEventProc(NavEventCallbackMessage selector, NavCBRec* params,
                                    void* userData) {
    if (userData == nullptr) return;
    try {
        // The cast from void* does not adjust the address, so a class that passes its own this
        // must keep MNavigation as its first base.
        static_cast<MNavigation*>(userData)->OnCallbackEvent(selector, params);
    } catch (...) {
    }
}

Boolean MNavigation::PreviewProc(NavCBRec* params, void* userData) {
    if (userData == nullptr) return false;
    try {
        return static_cast<MNavigation*>(userData)->OnPreview(params);
    } catch (...) {
        // False tells Navigation Services that no preview was drawn here.
        return false;
    }
}

Boolean MNavigation::ObjectFilterProc(AEDesc* item, void* info, void* userData,
                                      NavFilterModes mode) {
    // False hides the item, so without an object nothing is listed.
    if (userData == nullptr) return false;
    try {
        return static_cast<MNavigation*>(userData)->OnObjectFilter(
            item, static_cast<NavFileOrFolderInfo*>(info), mode);
    } catch (...) {
        // Unlike the other two callbacks, a failure is logged, since its only visible sign is an
        // item absent from the list.
        CReportError::ReportError(__FILE__, __LINE__, 0);
        return false;
    }
}

void MNavigation::OnEvent(NavCBRec* params) {
    if (mHandler != nullptr) mHandler->OnEvent(params);
}

void MNavigation::OnCallbackEvent(long selector, NavCBRec* params) {
    // What param points to depends on the selector, so it stays untyped until a case casts it;
    // null params give a null param.
    void* param = params != nullptr ? params->eventData.eventDataParms.param : nullptr;
    switch (selector) {
    case kNavCBEvent:
        OnEvent(params);
        break;
    case kNavCBCustomize:
        OnCustomize(params);
        break;
    case kNavCBStart:
        OnStart(params);
        break;
    case kNavCBTerminate:
        OnTerminate(params);
        break;
    case kNavCBAdjustRect:
        OnAdjustRect(params);
        break;
    case kNavCBNewLocation:
        OnNewLocation(params, static_cast<AEDesc*>(param));
        break;
    case kNavCBShowDesktop:
        OnShowDesktop(params, static_cast<AEDesc*>(param));
        break;
    case kNavCBSelectEntry:
        OnSelectEntry(params, static_cast<AEDesc*>(param));
        break;
    case kNavCBPopupMenuSelect:
        OnPopupMenuSelect(params, static_cast<NavMenuItemSpec*>(param));
        break;
    case kNavCBAccept:
        OnAccept(params);
        break;
    case kNavCBCancel:
        OnCancel(params);
        break;
    case kNavCBAdjustPreview:
        OnAdjustPreview(params);
        break;
    // Selectors not listed above are ignored.
    default:
        break;
    }
}

Boolean MNavigation::OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes) {
    // With no item to judge, the answer is to show it; the filter mode plays no part.
    if (item == nullptr) return true;
    return MNavProjectFilter::Shows(*item, info);
}

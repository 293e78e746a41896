#pragma once
// The Notification Manager: requests that call the user's attention to the application
// while it is in the background.
//
// Installed requests are kept in a queue. The window layer can watch the queue through a
// presenter (it marks the application's windows as wanting attention while a request is
// pending) and calls NMDeliverPending once the user has been told, which runs each request's
// response routine once. Headless, requests are only recorded until something delivers them.

#include "Platform/Core/MacTypes.h"

#include <vector>

struct NMRec;
using NMRecPtr = NMRec*;
using NMProcPtr = void (*)(NMRecPtr request);
using NMUPP = NMProcPtr;

struct NMRec {
    void* qLink;
    SInt16 qType;
    SInt16 nmFlags;
    void* nmPrivate;
    SInt16 nmReserved;
    SInt16 nmMark;   // 1: mark the application in the application menu
    Handle nmIcon;   // icon shown while the request is pending, or null
    Handle nmSound;  // sound played, (Handle)-1 for the system alert sound, or null
    StringPtr nmStr; // text of an alert, or null
    NMUPP nmResp;    // response routine, null for none, (NMUPP)-1 to remove at delivery
    void* nmRefCon;
};

enum : SInt16 {
    nmType = 8,
};

enum : OSErr {
    qErr = -1,
    nmTypErr = -299,
};

// nmTypErr for a record whose queue type is not nmType; paramErr for one already installed.
OSErr NMInstall(NMRecPtr nmReqPtr);
// qErr for a record that is not installed.
OSErr NMRemove(NMRecPtr nmReqPtr);

// Called with a request when it is installed (posted true) and when it is removed.
using NMPresenter = void (*)(NMRecPtr request, Boolean posted);
void NMSetPresenter(NMPresenter presenter);

// The installed requests, oldest first.
std::vector<NMRecPtr> NMPendingRequests();
// Runs the response routine of every installed request not yet delivered, once each.
void NMDeliverPending();

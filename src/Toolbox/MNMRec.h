#pragma once
// A notification request, posted while the object exists. The object is the request's
// reference constant, so it stays where it is: it cannot be copied.

#include "Platform/Processes/Notifications.h"

class MNMRec {
public:
    // Installs the request; a failure is thrown and nothing stays installed.
    MNMRec(Handle icon, StringPtr text, Handle sound, SInt16 mark);
    MNMRec(const MNMRec&) = delete;
    MNMRec& operator=(const MNMRec&) = delete;

    // Called when the Notification Manager runs the response routine.
    virtual void OnResponse() {}
    // Removes the request.
    virtual ~MNMRec();

    // The response routine: calls OnResponse of the request's object; no exception leaves it.
    static void NMProc(NMRecPtr request);
    static const NMUPP sNMProc;

private:
    NMRec mRec;
};

/*
 * Ties a Notification Manager request to an object's lifetime: the constructor queues the embedded
 * record, the static response routine finds the object through nmRefCon, and the destructor
 * dequeues it.
 */
#include "Toolbox/MNMRec.h"

#include "Platform/Core/LException.h"

const NMUPP MNMRec::sNMProc = &MNMRec::NMProc;

MNMRec::MNMRec(Handle icon, StringPtr text, Handle sound, SInt16 mark) : mRec{} {
    mRec.qLink = nullptr;
    mRec.qType = nmType;
    mRec.nmMark = mark;
    mRec.nmIcon = icon;
    mRec.nmSound = sound;
    // The pointer is stored, not the text, so the caller keeps the string alive while the request
    // is installed.
    mRec.nmStr = text;
    mRec.nmResp = sNMProc;
    mRec.nmRefCon = this;
    LException::ThrowIfOSErr(NMInstall(&mRec));
}

MNMRec::~MNMRec() {
    NMRemove(&mRec);
}

void MNMRec::NMProc(NMRecPtr request) {
    try {
        if (request != nullptr && request->nmRefCon != nullptr)
            static_cast<MNMRec*>(request->nmRefCon)->OnResponse();
    } catch (...) {
        // The Notification Manager called us: nothing may be thrown back into it.
    }
}

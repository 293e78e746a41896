/*
 * Keeps installed requests in one global queue, each with a mark for whether it was delivered, and
 * tells an optional presenter of every change. Delivery does not take a request out; NMRemove
 * does.
 */
#include "Platform/Processes/Notifications.h"

#include "Platform/Core/MacErrors.h"

#include <algorithm>

namespace {

struct Pending {
    // The caller's own record, not a copy, so it must stay valid until it is removed.
    NMRecPtr request;
    bool delivered;
};

std::vector<Pending> sQueue;
NMPresenter sPresenter = nullptr;

// A marker value, not a function: it must be compared before any call.
const NMUPP kRemoveAtDelivery = reinterpret_cast<NMUPP>(-1);

std::vector<Pending>::iterator Find(NMRecPtr request) {
    return std::find_if(sQueue.begin(), sQueue.end(),
                        [request](const Pending& p) { return p.request == request; });
}

} // namespace

OSErr NMInstall(NMRecPtr nmReqPtr) {
    if (nmReqPtr == nullptr) return paramErr;
    if (nmReqPtr->qType != nmType) return nmTypErr;
    if (Find(nmReqPtr) != sQueue.end()) return paramErr;
    sQueue.push_back({nmReqPtr, false});
    if (sPresenter) sPresenter(nmReqPtr, true);
    return noErr;
}

OSErr NMRemove(NMRecPtr nmReqPtr) {
    auto it = Find(nmReqPtr);
    if (nmReqPtr == nullptr || it == sQueue.end()) return qErr;
    // Erased before the presenter is told, so a presenter that lists the pending requests no
    // longer sees this one.
    sQueue.erase(it);
    if (sPresenter) sPresenter(nmReqPtr, false);
    return noErr;
}

void NMSetPresenter(NMPresenter presenter) {
    sPresenter = presenter;
}

std::vector<NMRecPtr> NMPendingRequests() {
    std::vector<NMRecPtr> requests;
    for (const Pending& p : sQueue)
        requests.push_back(p.request);
    return requests;
}

void NMDeliverPending() {
    // A response routine may remove requests, its own among them: work from a copy and
    // look each request up again before calling it.
    for (NMRecPtr request : NMPendingRequests()) {
        auto it = Find(request);
        if (it == sQueue.end() || it->delivered) continue;
        // Set before the call, so a nested delivery cannot run the routine twice, and because the
        // routine may change the queue and invalidate the iterator.
        it->delivered = true;
        NMUPP response = request->nmResp;
        if (response == kRemoveAtDelivery)
            NMRemove(request);
        else if (response != nullptr)
            response(request);
    }
}

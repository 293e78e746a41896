/*
 * Turns four navigation keys into a vertical scroll of one view. ExecuteSelf first leaves the
 * message to the host and claims it only after scrolling, so every early return passes the key on.
 */
#include "Platform/Framework/Controls/LKeyScrollAttachment.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LStream.h"

#include <algorithm>

namespace {

// Compared with the character code in the event's message, not with the virtual key code.
enum : UInt8 {
    kHomeChar = 0x01,
    kEndChar = 0x04,
    kPageUpChar = 0x0B,
    kPageDownChar = 0x0C,
};

} // namespace

LKeyScrollAttachment::LKeyScrollAttachment(LView* viewToScroll)
    : LAttachment(msg_KeyPress), mView(viewToScroll) {}

// The cast gives null when the default attachable is not a pane, and keys are then left to the
// host.
LKeyScrollAttachment::LKeyScrollAttachment(LStream* stream)
    : LAttachment(stream), mHost(dynamic_cast<LPane*>(LAttachable::GetDefaultAttachable())) {
    *stream >> mViewID;
}

LView* LKeyScrollAttachment::ViewToScroll() const {
    if (mView != nullptr) return mView;
    if (mHost == nullptr) return nullptr;
    return dynamic_cast<LView*>(mViewID == 0 ? mHost : mHost->FindPaneByID(mViewID));
}

void LKeyScrollAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    if (message != msg_KeyPress || ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    if (event.modifiers & (cmdKey | optionKey | controlKey)) return;
    LView* view = ViewToScroll();
    if (view == nullptr) return;
    SDimension16 frame;
    view->GetFrameSize(frame);
    SDimension32 image;
    view->GetImageSize(image);
    SPoint32 position;
    view->GetScrollPosition(position);
    SPoint32 unit;
    view->GetScrollUnit(unit);
    // A frame 200 high with a unit of 16 pages by 184; a frame smaller than its unit still moves
    // by 1.
    const SInt32 page = std::max<SInt32>(1, frame.height - unit.v);
    SInt32 dv = 0;
    switch (UInt8(event.message & charCodeMask)) {
    case kPageUpChar:
        dv = -page;
        break;
    case kPageDownChar:
        dv = page;
        break;
    case kHomeChar:
        dv = -position.v;
        break;
    case kEndChar:
        dv = image.height - frame.height - position.v;
        break;
    default:
        return;
    }
    view->ScrollPinnedImageBy(0, dv, true);
    SetExecuteHost(false);
}

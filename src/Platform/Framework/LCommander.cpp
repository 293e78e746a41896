/*
 * Routes commands, key presses, status requests and actions up a tree of commanders, and keeps
 * track of which commander is the target. A request meets a commander's attachments first; the
 * default handler then enters the supercommander through its attachment-checking method, so
 * attachments are consulted level by level until something stops the climb. SwitchTarget asks for
 * permission, and MoveTarget then updates the duty flags, sTarget and the latent links together.
 * The tree owns its members: deleting a commander deletes what is below it.
 */
#include "Platform/Framework/LCommander.h"

#include "Platform/Framework/LAction.h"

#include <vector>

LCommander* LCommander::sTopCommander = nullptr;
LCommander* LCommander::sTarget = nullptr;
LCommander* LCommander::sDefaultCommander = nullptr;
Boolean LCommander::sUpdateCommandStatus = false;

namespace {

// The commander and those above it, from the commander up.
std::vector<LCommander*> ChainFrom(LCommander* commander) {
    std::vector<LCommander*> chain;
    for (; commander != nullptr; commander = commander->GetSuperCommander())
        chain.push_back(commander);
    return chain;
}

} // namespace

LCommander::LCommander() {
    InitCommander(sDefaultCommander);
}

LCommander::LCommander(LCommander* super) {
    InitCommander(super);
}

void LCommander::InitCommander(LCommander* super) {
    mSuperCommander = super;
    if (super)
        super->mSubCommanders.AddItem(this);
    else if (sTopCommander == nullptr)
        sTopCommander = this;
}

LCommander::~LCommander() {
    LCommander* sub = nullptr;
    // The last subcommander is fetched anew each time, because its own destructor takes it out of
    // mSubCommanders through SetSuperCommander; that is what ends the loop.
    while (mSubCommanders.FetchItemAt(ArrayIndexT(mSubCommanders.GetCount()), sub))
        delete sub;
    // Moves the target without asking AllowDontBeTarget, since a refusal could not stop the
    // deletion. This must come before SetSuperCommander, while mSuperCommander still says where
    // the target goes.
    if (mOnDuty) MoveTarget(mSuperCommander);
    SetSuperCommander(nullptr);
    if (sTopCommander == this) sTopCommander = nullptr;
    if (sDefaultCommander == this) sDefaultCommander = nullptr;
}

void LCommander::SetSuperCommander(LCommander* super) {
    if (super == mSuperCommander) return;
    if (mSuperCommander) {
        mSuperCommander->mSubCommanders.Remove(this);
        // Otherwise RestoreTarget would follow the link to a commander that is no longer below
        // this one.
        if (mSuperCommander->mLatentSub == this) mSuperCommander->mLatentSub = nullptr;
    }
    mSuperCommander = super;
    if (super) super->mSubCommanders.AddItem(this);
}

Boolean LCommander::AllowSubRemoval(LCommander*) {
    return true;
}

Boolean LCommander::ProcessCommand(CommandT command, void* ioParam) {
    if (!ExecuteAttachments(command, ioParam)) return true;
    return ObeyCommand(command, ioParam);
}

Boolean LCommander::ObeyCommand(CommandT command, void* ioParam) {
    return mSuperCommander ? mSuperCommander->ProcessCommand(command, ioParam) : false;
}

Boolean LCommander::ProcessKeyPress(const EventRecord& keyEvent) {
    if (!ExecuteAttachments(msg_KeyPress, const_cast<EventRecord*>(&keyEvent))) return true;
    return HandleKeyPress(keyEvent);
}

Boolean LCommander::HandleKeyPress(const EventRecord& keyEvent) {
    return mSuperCommander ? mSuperCommander->ProcessKeyPress(keyEvent) : false;
}

void LCommander::ProcessCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                      UInt16& outMark, StringPtr outName) {
    outEnabled = false;
    outUsesMark = false;
    outMark = noMark;
    outName[0] = 0;
    SCommandStatus status{&outEnabled, &outUsesMark, &outMark, outName, command};
    RouteCommandStatus(status);
}

// FindCommandStatus comes back here rather than to ProcessCommandStatus, so what lower levels have
// written into the answer is not reset on the way up.
void LCommander::RouteCommandStatus(SCommandStatus& status) {
    if (ExecuteAttachments(msg_CommandStatus, &status))
        FindCommandStatus(status.command, *status.enabled, *status.usesMark, *status.mark,
                          status.name);
}

void LCommander::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, StringPtr outName) {
    if (mSuperCommander == nullptr) return;
    SCommandStatus status{&outEnabled, &outUsesMark, &outMark, outName, command};
    mSuperCommander->RouteCommandStatus(status);
}

void LCommander::PostAction(LAction* action) {
    if (!ExecuteAttachments(msg_PostAction, action)) return;
    if (mSuperCommander) {
        mSuperCommander->PostAction(action);
        return;
    }
    if (action == nullptr) return;
    try {
        action->Redo();
    } catch (...) {
        // The action is deleted on both paths, so a caller must not touch it after posting it.
        action->Finalize();
        delete action;
        throw;
    }
    action->Finalize();
    delete action;
}

Boolean LCommander::SwitchTarget(LCommander* newTarget) {
    if (newTarget == sTarget) return true;
    // Both sides are asked before anything changes, so a refusal leaves the target and the duty
    // flags as they were.
    if (sTarget && !sTarget->AllowDontBeTarget(newTarget)) return false;
    if (newTarget && !newTarget->AllowBeTarget(newTarget)) return false;
    LCommander* oldTarget = sTarget;
    if (oldTarget) oldTarget->DontBeTarget();
    MoveTarget(newTarget);
    if (newTarget) newTarget->BeTarget();
    return true;
}

// The commanders above both targets stay on duty and are not told.
void LCommander::MoveTarget(LCommander* newTarget) {
    // Example: under top A, the target moves from C (A > B > C) to D (A > D). newChain is D, A; A
    // is already on duty, so goOnDuty is 1 and A stays. C and B go off duty, D goes on, and A's
    // latent subcommander becomes D.
    std::vector<LCommander*> newChain = ChainFrom(newTarget);
    size_t goOnDuty = 0;
    while (goOnDuty < newChain.size() && !newChain[goOnDuty]->IsOnDuty())
        ++goOnDuty;
    LCommander* stays = goOnDuty < newChain.size() ? newChain[goOnDuty] : nullptr;
    for (LCommander* c = sTarget; c != nullptr && c != stays; c = c->mSuperCommander)
        c->TakeOffDuty();
    sTarget = newTarget;
    for (size_t i = goOnDuty; i-- > 0;)
        newChain[i]->PutOnDuty(newTarget);
    for (size_t i = 0; i + 1 < newChain.size(); ++i)
        newChain[i + 1]->mLatentSub = newChain[i];
}

void LCommander::SetLatentSub(LCommander* sub) {
    if (sub == nullptr || mSubCommanders.ContainsItem(sub)) mLatentSub = sub;
}

void LCommander::RestoreTarget() {
    LCommander* target = this;
    while (target->mLatentSub != nullptr)
        target = target->mLatentSub;
    SwitchTarget(target);
}

Boolean LCommander::AllowDontBeTarget(LCommander*) {
    return true;
}

Boolean LCommander::AllowBeTarget(LCommander*) {
    return true;
}

void LCommander::PutOnDuty(LCommander*) {
    mOnDuty = true;
}

CommandT LCommander::SyntheticCommandForMenuItem(ResIDT menuID, SInt16 item) {
    return -(CommandT(menuID) * 65536 + CommandT(UInt16(item)));
}

Boolean LCommander::IsSyntheticCommand(CommandT command, ResIDT& outMenuID, SInt16& outItem) {
    if (command >= 0) return false;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits. Menu 128, item 3 gives -8388611, which splits back into 128 and 3; -5 leaves the upper
    // half zero and so is not synthetic.
    UInt32 choice = UInt32(-SInt64(command));
    if ((choice >> 16) == 0) return false;
    outMenuID = ResIDT(choice >> 16);
    outItem = SInt16(choice & 0xFFFF);
    return true;
}

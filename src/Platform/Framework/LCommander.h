#pragma once
// A commander: a link of the chain along which commands travel. Commanders form a tree under
// the top commander (the application); one of them is the target, and it and the commanders
// above it are on duty. A command goes to the target's ProcessCommand: the target's
// attachments see the command number first, ObeyCommand runs if all of them let the host go
// on, and ObeyCommand passes a command it does not know to the supercommander.
//
// A commander remembers the subcommander that was last on duty under it (its latent
// subcommander), so RestoreTarget can hand the target back down to it.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/TArray.h"

class LAction;

class LCommander : public virtual LAttachable {
public:
    // Under the default commander (the first commander made without one is the top).
    LCommander();
    explicit LCommander(LCommander* super);
    // Deletes its subcommanders; when on duty, the target moves to the supercommander first.
    ~LCommander() override;

    LCommander* GetSuperCommander() const { return mSuperCommander; }
    virtual void SetSuperCommander(LCommander* super);
    const TArray<LCommander*>& GetSubCommanders() const { return mSubCommanders; }
    // Whether the subcommander may be taken away (closed); true here.
    virtual Boolean AllowSubRemoval(LCommander* sub);

    // Attachments first (the command number as the message and ioParam as given), then
    // ObeyCommand. True when some commander handled the command.
    virtual Boolean ProcessCommand(CommandT command, void* ioParam = nullptr);
    // Passes the command to the supercommander; false at the top.
    virtual Boolean ObeyCommand(CommandT command, void* ioParam);
    // Asks for the status of a command. The answer starts out disabled, without a mark and
    // with an empty name; the attachments see msg_CommandStatus with an SCommandStatus first,
    // and FindCommandStatus answers if all of them let the host go on.
    void ProcessCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                              UInt16& outMark, StringPtr outName);
    // Passes the request to the supercommander; leaves the answer at the top.
    virtual void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, StringPtr outName);

    // A key press: the attachments see msg_KeyPress with the event first, then HandleKeyPress
    // if all of them let the host go on. True when some commander handled the key.
    Boolean ProcessKeyPress(const EventRecord& keyEvent);
    // Passes the key to the supercommander; false at the top.
    virtual Boolean HandleKeyPress(const EventRecord& keyEvent);

    // Hands a done (or undone) action up the chain with msg_PostAction until an undoer takes it.
    // When none does, the action is done, finalised and deleted. A null action clears undo.
    virtual void PostAction(LAction* action);

    // Target and duty.
    static LCommander* GetTarget() { return sTarget; }
    // Makes the commander the target (null: no target). False when the current chain refuses.
    static Boolean SwitchTarget(LCommander* newTarget);
    Boolean IsTarget() const { return sTarget == this; }
    Boolean IsOnDuty() const { return mOnDuty; }
    LCommander* GetLatentSub() const { return mLatentSub; }
    // The subcommander that RestoreTarget goes down to.
    void SetLatentSub(LCommander* sub);
    // Makes the deepest latent subcommander under this one the target (this one when none).
    void RestoreTarget();

    static LCommander* GetTopCommander() { return sTopCommander; }
    static LCommander* GetDefaultCommander() { return sDefaultCommander; }
    static void SetDefaultCommander(LCommander* commander) { sDefaultCommander = commander; }

    // Whether the menus' command status should be found again (the event loop does it).
    static Boolean GetUpdateCommandStatus() { return sUpdateCommandStatus; }
    static void SetUpdateCommandStatus(Boolean update) { sUpdateCommandStatus = update; }

    // A synthetic command is -(menu id × 65536 + item) for an item with no command of its own.
    static CommandT SyntheticCommandForMenuItem(ResIDT menuID, SInt16 item);
    static Boolean IsSyntheticCommand(CommandT command, ResIDT& outMenuID, SInt16& outItem);

protected:
    // The answers of the commanders the target leaves and the one it goes to; true here.
    virtual Boolean AllowDontBeTarget(LCommander* newTarget);
    virtual Boolean AllowBeTarget(LCommander* newTarget);
    // Told to the old and the new target.
    virtual void DontBeTarget() {}
    virtual void BeTarget() {}
    // Told to each commander that goes off or on duty.
    virtual void TakeOffDuty() { mOnDuty = false; }
    virtual void PutOnDuty(LCommander* newTarget);

private:
    void InitCommander(LCommander* super);
    static void MoveTarget(LCommander* newTarget);
    void RouteCommandStatus(SCommandStatus& status);

    LCommander* mSuperCommander = nullptr;
    TArray<LCommander*> mSubCommanders;
    LCommander* mLatentSub = nullptr;
    Boolean mOnDuty = false;

    static LCommander* sTopCommander;
    static LCommander* sTarget;
    static LCommander* sDefaultCommander;
    static Boolean sUpdateCommandStatus;
};

#pragma once
// The Effect menu's registry: effect indices (from 1) and the synthetic commands of the menu's
// items, and the names of the sixteen lists of custom-effect parameters (string list 10700).
// One registry exists, reached through Registry().

#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/LBroadcaster.h"

// The list of custom-effect parameters; kNoCusEffectCode has none.
using CusEffectCode = UInt16;
constexpr CusEffectCode kNoCusEffectCode = 16;

class SEffectRegistry : public LBroadcaster {
public:
    // Broadcast by UseSite with a pointer to the effect code.
    static constexpr MessageT msg_UseSite = 3500;

    explicit SEffectRegistry(SInt16 menuID);
    SEffectRegistry(const SEffectRegistry&) = delete;
    SEffectRegistry& operator=(const SEffectRegistry&) = delete;
    ~SEffectRegistry() override;

    // The registry, or null before it is made and after it is gone.
    static SEffectRegistry* Registry();

    // The Effect menu of the current menu bar, or null.
    LMenu* EffectMenu() const;
    UInt16 CountEffects() const;
    // The text of the effect's item into name, which is returned.
    StringPtr GetEffectName(SInt16 index, Str255 name) const;
    CommandT GetEffectCommand(SInt16 index) const;
    bool IsEffectCommand(CommandT command) const;
    // The effect index of a synthetic command of the menu; 0 for any other command.
    SInt16 IndexFromCommand(CommandT command) const;
    void UseSite(UInt16 effectCode);

    // The number of entries of the list; 0 for codes outside 0 to 15.
    static UInt16 GetCustomEffectCodeCount(CusEffectCode code);
    // Entry n (from 0) of the list into name, which is returned; empty for a code outside 0 to
    // 15 or an entry the list does not have.
    static StringPtr GetCustomEffectCodeName(Str255 name, CusEffectCode code, UInt16 n);

private:
    static SEffectRegistry* sRegistry;

    SInt16 mMenuID;
    UInt16 mFirstItemOffset = 0;
};

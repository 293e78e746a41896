#pragma once
// Select All and the Select Special items of a project window: the visible top-level sites of
// the current panel whose kind is in the kind mask or whose internal marks meet the mark mask
// become the selection, set through the panel selection's 'selc' property by an event the
// program sends itself, so the change is recordable. Select All (every kind) also sub-selects
// the members of the groups it selects.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SSelectCommandAttachment : public SCommandAttachment {
public:
    // Every kind of site: the kind mask of Select All.
    static constexpr UInt16 kAllKinds = 0x0FC0;

    SSelectCommandAttachment(SQuilloryDoc* document, CommandT command, UInt16 kindMask,
                             UInt16 markMask);

    SQuilloryDoc* GetDocument() const { return mDocument; }

    // Enabled while a visible top-level site of the current panel is of a kind in the mask.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    SQuilloryDoc* mDocument;
    UInt16 mKindMask;
    UInt16 mMarkMask;
};

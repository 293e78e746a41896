#include "GUI/InsertCommands/GraphicCommands/FillCommands.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

namespace {

// The mono set whose colours a new frame starts from.
constexpr UInt16 kFrameColorSet = 8;

// A plain square shape at the insert pivot of the attachment's pane.
HORef<SSite> SquareShape(SQuilloryPane& pane, APoint side, UInt16 flags) {
    return new SSite(kShapeSite, flags, pane.GetInsertPivot(), UInt16(side.x), UInt16(side.y), 0,
                     nullptr);
}

// Moves the new shape off every shape of the panel that stands exactly where it would.
void MoveOffConsecutiveFills(SQuilloryPane& pane, SSite& site) {
    if (HORef<SPanel> panel = pane.Model()->Panel(); panel != nullptr)
        panel->CheckForConsecutiveFills(site);
}

} // namespace

SFillCommandAttachment::SFillCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SFillCommandAttachment::~SFillCommandAttachment() = default;

void SFillCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = SquareShape(*GetPane(), SquareInsertSize(), 0);
    MoveOffConsecutiveFills(*GetPane(), *site);
    Insert(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
}

SFillBackCommandAttachment::SFillBackCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SFillBackCommandAttachment::~SFillBackCommandAttachment() = default;

void SFillBackCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = SquareShape(*GetPane(), SquareInsertSize(), kSiteBackground);
    FillPanel(*site);
    Insert(site, SEditLayoutAction::kInvalidateAll);
}

SHRectCommandAttachment::SHRectCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SHRectCommandAttachment::~SHRectCommandAttachment() = default;

void SHRectCommandAttachment::ExecuteCommand(SInt32) {
    HORef<SSite> site = SquareShape(*GetPane(), SquareInsertSize(), 0);
    site->SetColorSet(kFrameColorSet, site->GetMonoSetColors(), 0, nullptr);
    for (int i = 0; i < kSiteColorCount; ++i)
        site->SetColor(i, 0);
    site->SetColor(kFrameColorIndex, kFrameColor);
    site->SetAlignmentX(0x50);
    site->SetAlignmentY(0x04);
    MoveOffConsecutiveFills(*GetPane(), *site);
    Insert(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
}

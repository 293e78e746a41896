#pragma once
// The Insert menu's filled shapes, which need no dialog: Fill, a square shape at the insert
// pivot moved clear of the same shapes already there; Fill Background, a shape covering the
// panel behind the other sites; Frame, a stretched rectangular frame moved like Fill.

#include "GUI/InsertCommands/GraphicCommands/SInsertSiteCommandAttachment.h"

class SFillCommandAttachment : public SInsertSiteCommandAttachment {
public:
    SFillCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SFillCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

class SFillBackCommandAttachment : public SInsertSiteCommandAttachment {
public:
    SFillBackCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SFillBackCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

class SHRectCommandAttachment : public SInsertSiteCommandAttachment {
public:
    // The frame's only colour: colour code 3 of its set.
    static constexpr int kFrameColorIndex = 3;
    static constexpr UInt8 kFrameColor = 17;

    SHRectCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SHRectCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

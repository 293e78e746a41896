#pragma once
// The Insert menu's graphics, each chosen in a graphics dialog on a working copy of the new
// site: Graphic (the graphics dialog), Graphic Border and Graphic Background (the dialog of
// borders and backgrounds, its help topic from the command's 'hSeq' resource, the site then
// covering the panel), and Basic Shapes (the basic-shapes browser). Cancel inserts nothing.

#include "GUI/InsertCommands/GraphicCommands/SInsertSiteCommandAttachment.h"

class SGraphicCommandAttachment : public SInsertSiteCommandAttachment {
public:
    SGraphicCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SGraphicCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

class SGraphicBorderCommandAttachment : public SInsertSiteCommandAttachment {
public:
    SGraphicBorderCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SGraphicBorderCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

class SGraphicBackCommandAttachment : public SInsertSiteCommandAttachment {
public:
    // A background stands one unit wider than the panel, this far left of its centre.
    static constexpr SInt16 kLeftOfCentre = 3;

    SGraphicBackCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SGraphicBackCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

class SBasicShapesCommandAttachment : public SInsertSiteCommandAttachment {
public:
    static constexpr UInt16 kBasicShapesCategory = 24;

    SBasicShapesCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SBasicShapesCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;
};

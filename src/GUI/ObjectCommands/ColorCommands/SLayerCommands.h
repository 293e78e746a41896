#pragma once
// The layer commands of project windows. Select Layer (4100) answers the number of layers of
// the current site in its mark, and item 4100 + n makes layer n - 1 the one being coloured
// (not undoable). Layer Colour (4200) answers the current layer's drawing colour in its mark,
// and item 4201 + c colours that layer with drawing colour c as one undoable step.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class SQuilloryPane;

// The base of both: a range of commands, attached to the pane for every message.
class SLayerRangeCommandAttachment : public SMenuCommandAttachment {
public:
    // Adds itself to the pane's attachments, which own it.
    SLayerRangeCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID,
                                 CommandT last);

    SQuilloryPane* GetPane() const { return mPane; }
    bool HandlesCommand(CommandT command) const override;

private:
    SQuilloryPane* mPane;
    CommandT mLast;
};

class SSelectLayerCommandAttachment : public SLayerRangeCommandAttachment {
public:
    static constexpr CommandT cmd_LastSelectLayer = 4199;

    SSelectLayerCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;
};

class SLayerColorCommandAttachment : public SLayerRangeCommandAttachment {
public:
    static constexpr CommandT cmd_LastLayerColor = 4456;

    SLayerColorCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID);

    void FindCommandStatus(SCommandStatus& status) override;
    // A gradient's outline, start or end takes the palette colour; any other site gets the
    // current site's colour list with the current layer's entry set to the colour, so every
    // selected site ends with the same list.
    void ExecuteCommandNumber(CommandT command, void* param) override;
};

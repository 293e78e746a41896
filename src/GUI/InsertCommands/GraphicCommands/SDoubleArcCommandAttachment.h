#pragma once
// Double Arc: a text written in the message dialog, set once along a counter-clockwise arc and
// once along a clockwise one, grouped, as one undoable step. The text's height is half the
// insert width less 32 (never below 0) and its pivot stands half that height lower than the
// insert pivot. The project's custom colour class is -99 from the start, whatever the
// dialog's end.

#include "GUI/InsertCommands/GraphicCommands/SInsertSiteCommandAttachment.h"

class SDoubleArcCommandAttachment : public SInsertSiteCommandAttachment {
public:
    static constexpr SInt16 kHeightMargin = 32;

    SDoubleArcCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SDoubleArcCommandAttachment() override;

    void ExecuteCommand(SInt32 param) override;

protected:
    // An SInsertDoubleArcAction.
    std::unique_ptr<SEditSitesAction> MakeAction(const HORef<SSite>& site,
                                                 InvalidateType redraw) override;
};

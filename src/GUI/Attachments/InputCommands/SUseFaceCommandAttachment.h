#pragma once
// A face command of the canvas: it shows one face of the project (or, for the face menu as a
// whole, stands for the menu). Its status is named from the command's string list: item 1,
// or for a face of a fold item 2 (side folds, card types 0, 2 and 4) or item 3 (top folds, 1,
// 3 and 5); it is enabled only in a project of several faces that has the face, the face
// shown carrying the check mark. Showing another face ends the undo of what came before.

#include "GUI/Attachments/SCommandAttachment.h"

class SUseFaceCommandAttachment : public SCommandAttachment {
public:
    // The face of the face menu as a whole.
    static constexpr unsigned kFaceMenu = 256;
    static constexpr UInt16 kShownMark = 18;

    SUseFaceCommandAttachment(SQuilloryPane* pane, long command, unsigned face);

    unsigned GetFace() const { return mFace; }

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    unsigned mFace;
};

#pragma once
// Edit Selection: opens the editor that fits the selected site on a working copy of it and
// applies the result to the selection as one undoable step: the Customize dialog for a fill,
// the message dialog for a text, the graphics, borders-and-backgrounds or basic-shapes dialog
// for a graphic or symbol. A group gets a note that it cannot be edited. Disabled when
// nothing is selected or the selection mixes kinds; its item names what it edits.

#include "GUI/Attachments/SCommandAttachment.h"

class SSite;

class SEditSelectionCommandAttachment : public SCommandAttachment {
public:
    // String list 1233: the undo texts, the item's texts and the group note's text.
    enum : SInt16 {
        str_PlainItem = 3,
        str_GraphicItem = 4,
        str_TextItem = 5,
        str_FillItem = 6,
        str_GroupNote = 7,
    };
    static constexpr ResIDT kGroupAlertID = 1233;
    static constexpr ResIDT kCustomizeLayoutID = 10700;

    SEditSelectionCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SEditSelectionCommandAttachment() override;

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    void EditFill(SSite& selected);
    void EditText(SSite& selected);
    void EditGraphic(SSite& selected);
    void ShowGroupNote();
};

#pragma once
// A new page size and label layout for every face of a project, one undoable step: a face whose
// size changes has its sites adapted to the new size (resized with it or kept as they are), and
// every face takes the label layout; the pane is zoomed to fit. Undo and redo swap the saved
// panels with the model's. Construct it (the change is made at once) and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"
#include "GUI/Sites/LabelSpecFormat.h"

class SChangeDimensionsAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SChangeDimensionsAction(SInt16 resID, SQuilloryPane* pane, UInt16 width, UInt16 height,
                            const LabelSpecFormat& labels, unsigned char resizeObjects);
    ~SChangeDimensionsAction() override;
};

// Another card type for a folded card, one undoable step. Construct it and post it.
class SChangeCardFoldAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SChangeCardFoldAction(SInt16 resID, SQuilloryPane* pane, SQuilloryModel::CardType cardType);
    ~SChangeCardFoldAction() override;
};

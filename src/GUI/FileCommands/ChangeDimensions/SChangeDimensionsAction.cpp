/*
 * Two edits that make their whole change in the constructor, once the base class is set up with
 * the pane. Each marks the model as changed, alters it and then has the pane show the result.
 */
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SPanel.h"

SChangeDimensionsAction::SChangeDimensionsAction(SInt16 resID, SQuilloryPane* pane, UInt16 width,
                                                 UInt16 height, const LabelSpecFormat& labels,
                                                 unsigned char resizeObjects)
    : SEditLayoutAction(resID, pane, kInvalidateAll, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    model->SetChangesMade(1);
    for (UInt16 index = 0; index < model->FaceCount(); ++index) {
        HORef<SPanel> panel = model->GetPanel(model->IndexToFace(index));
        if (panel == nullptr) continue;
        // One differing side is enough: 300 by 200 becoming 300 by 250 resizes the panel. The
        // source map follows the new size, with the model's margin. A panel already of that size
        // skips both steps and takes only the labels.
        if (panel->LayoutWidth() != width || panel->LayoutHeight() != height) {
            panel->SetSourceSize(width, height, resizeObjects);
            panel->SetSourceMap(model->GetDocMargin());
        }
        panel->SetLabelSpec(labels);
    }
    pane->ZoomToFit();
}

SChangeDimensionsAction::~SChangeDimensionsAction() = default;

SChangeCardFoldAction::SChangeCardFoldAction(SInt16 resID, SQuilloryPane* pane,
                                             SQuilloryModel::CardType cardType)
    : SEditLayoutAction(resID, pane, kInvalidateAll, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    model->SetChangesMade(1);
    model->SetCardType(cardType);
    pane->Refresh();
}

SChangeCardFoldAction::~SChangeCardFoldAction() = default;

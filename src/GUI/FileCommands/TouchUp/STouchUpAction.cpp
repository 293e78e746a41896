/*
 * Does its work during construction: once the base class is set up, the collection touches up the
 * site, then the pane reports and the model is marked as changed.
 */
#include "GUI/FileCommands/TouchUp/STouchUpAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

STouchUpAction::STouchUpAction(SInt16 resId, SQuilloryPane* pane, HORef<SSite> site,
                               const AEDesc& editor)
    : SEditLayoutAction(resId, pane, kInvalidateTargetIndexes, kStringIndex, true) {
    SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    if (collection == nullptr || site == nullptr) return;
    collection->TouchUpGraphic(*site, editor);
    pane->ReportDescription();
    pane->Model()->SetChangesMade(1);
}

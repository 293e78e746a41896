/*
 * Reports the state of a face command and carries it out on the pane's model, which both methods
 * fetch afresh and accept as null. The status pass names, enables and marks the item. Execution
 * tests the face again for itself, so a command sent without a status pass cannot show a face the
 * project lacks.
 */
#include "GUI/Attachments/InputCommands/SUseFaceCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Resources/MacResources.h"

namespace {

enum : SInt16 { kPlainName = 1, kSideFoldName = 2, kTopFoldName = 3 };
constexpr SQuilloryModel::CardType kLastFoldType = 5;

// Up to type 5 the parity decides: 4 gives item 2 and 5 gives item 3, while 6 gets the plain name.
SInt16 NameItem(SQuilloryModel::CardType cardType) {
    if (cardType > kLastFoldType) return kPlainName;
    return cardType % 2 != 0 ? kTopFoldName : kSideFoldName;
}

} // namespace

SUseFaceCommandAttachment::SUseFaceCommandAttachment(SQuilloryPane* pane, long command,
                                                     unsigned face)
    : SCommandAttachment(pane, CommandT(command)), mFace(face) {}

void SUseFaceCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.name != nullptr) GetIndString(status.name, GetResID(), kPlainName);
    const HORef<SQuilloryModel> model = GetPane()->Model();
    if (model == nullptr || model->FaceCount() <= 1) return;
    // A face the project lacks stays disabled, whatever its number: showing it would do nothing.
    if (!model->HasFace(mFace)) return;
    *status.enabled = true;
    // A face number equal to the face count leaves here enabled, unmarked and with the plain name
    // set above.
    if (mFace == model->FaceCount()) return;
    *status.usesMark = true;
    *status.mark = mFace == model->GetCardFace() ? kShownMark : UInt16(noMark);
    if (status.name != nullptr)
        GetIndString(status.name, GetResID(), NameItem(model->GetCardType()));
}

void SUseFaceCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane& pane = *GetPane();
    const HORef<SQuilloryModel> model = pane.Model();
    if (model == nullptr || !model->HasFace(mFace)) return;
    // The zoom rectangle is read before the switch and put back after it, so the switch leaves it
    // unchanged.
    const MRect zoom = pane.GetZoomRect();
    pane.ClearAllSelections();
    model->SetCardFace(mFace);
    pane.ClearAllSelections();
    pane.SetZoomRect(zoom);
    // A change of face ends the undo of the actions before it.
    pane.PostAction(nullptr);
    pane.Refresh();
}

/*
 * Works out which card types fit a model's panel and lets the user choose among them. One static
 * test fills an array of flags from the size resource; both the dialog and the correction of a
 * model with an unfit type start from it. The dialog combines fold, orientation and style into a
 * 3-bit index into a table of card types. It sets nothing in the model: the caller reads the
 * chosen type after Run answers true.
 */
#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/UtilityClasses/StHandleLocker.h"

namespace {

constexpr SInt32 kCardSizeBytes = 4;

Handle LoadCardSizes(SInt16 resID, UInt32 resType) {
    Handle sizes = GetResource(resType, resID);
    // GetResource can answer a handle whose data is not in memory when resource loading is off, so
    // the load is asked for before the one error check. The handle stays the Resource Manager's.
    if (sizes != nullptr) LoadResource(sizes);
    const OSErr err = ResError();
    if (sizes == nullptr || err != noErr)
        throw LException(err != noErr ? ExceptionCode(err) : ExceptionCode(resNotFound));
    return sizes;
}

} // namespace

SCardFoldDialog::CardType SCardFoldDialog::GetLegalFolds(unsigned char* legal,
                                                         const SQuilloryModel* model, SInt16 resID,
                                                         UInt32 resType) {
    LException::ThrowIfNil(legal);
    LException::ThrowIfNil(model);
    Handle sizes = LoadCardSizes(resID, resType);
    // The aspect test gets a bare pointer into the block, so the handle must stay locked through
    // the loop.
    StHandleLocker lock(sizes);
    const SInt32 count = GetHandleSize(sizes) / kCardSizeBytes;
    // The aspect test only reads the model.
    SQuilloryModel& tested = const_cast<SQuilloryModel&>(*model);
    CardType lowest = kNoCardType;
    // Counting down from 5 to 0 leaves the lowest legal type: with 2 and 4 legal, lowest becomes
    // 4, then 2.
    for (CardType type = kCardTypeCount; type-- > 0;) {
        legal[type] = tested.ValidAspectRatio(*sizes, count, type) ? 1 : 0;
        if (legal[type] != 0) lowest = type;
    }
    return lowest;
}

void SCardFoldDialog::KeepToLegalFold(SQuilloryModel& model, SInt16 resID, UInt32 resType) {
    unsigned char legal[kCardTypeCount] = {};
    const CardType lowest = GetLegalFolds(legal, &model, resID, resType);
    const CardType chosen = model.GetCardType();
    // The range is tested first, since kNoCardType (6) would read past the six flags.
    const bool allowed = chosen < kCardTypeCount && legal[chosen] != 0;
    if (!allowed && lowest != kNoCardType) model.SetCardType(lowest);
}

// Index 3 (top, wide, quarter-fold) gives type 3 and index 7 (top, wide, half-fold) type 5.
// Indexes 5 (tall half-fold, top) and 6 (wide half-fold, side) have no card type.
const SInt32 SCardFoldDialog::sFolds[8] = {0, 1, 2, 3, 4, 6, 6, 5};

namespace {

constexpr PaneIDT pane_Fold = FourCC("fold");
constexpr PaneIDT pane_Style = FourCC("fols");
constexpr SInt32 kTopBit = 1, kWideBit = 2, kHalfBit = 4;
constexpr SInt16 kWide = 1, kTall = 2;

} // namespace

SCardFoldDialog::SCardFoldDialog(ResIDT layoutID, LCommander* super, const SQuilloryModel* model)
    : SDialogHandler(layoutID, super, kAllEvents, GetDefaultResFile()), mModel(model),
      mCardType(model != nullptr ? model->GetCardType() : kNoCardType) {
    LException::ThrowIfNil(model);
    mFoldPopup = dynamic_cast<LControl*>(FindPaneByID(pane_Fold));
    mStylePopup = dynamic_cast<LControl*>(FindPaneByID(pane_Style));
    mOrientation = kWide;
    SInt32 fold = GetLegalFolds(mLegal, mModel, kCardSizesID, kCardSizesType);
    if (IsLegal(mModel->GetCardType())) fold = mModel->GetCardType();
    // No legal card type: the combination of index 5, which is none.
    SInt32 index = 5;
    for (SInt32 i = 0; i < 8; ++i)
        if (sFolds[i] == fold) {
            index = i;
            break;
        }
    mOrientation = (index & kWideBit) != 0 ? kWide : kTall;
    if (mFoldPopup != nullptr) mFoldPopup->SetValue((index & kTopBit) != 0 ? 1 : 2);
    if (mStylePopup != nullptr) mStylePopup->SetValue((index & kHalfBit) != 0 ? 1 : 2);
    // Setting the popups told the dialog; that is no choice of the user's.
    SetMessage(msg_Nothing);
    // Needs the flags, the orientation and the popup values set above. With no legal type it
    // returns early and mCardType stays the model's.
    OnFoldChanged();
}

bool SCardFoldDialog::IsLegal(SInt32 type) const {
    return type >= 0 && type < SInt32(kCardTypeCount) && mLegal[type] != 0;
}

void SCardFoldDialog::OnFoldChanged() {
    const SInt32 index = (mFoldPopup != nullptr && mFoldPopup->GetValue() == 1 ? kTopBit : 0) +
                         (mOrientation == kWide ? kWideBit : 0) +
                         (mStylePopup != nullptr && mStylePopup->GetValue() == 1 ? kHalfBit : 0);
    const SInt32 type = sFolds[index];
    if (!IsLegal(type)) return;
    mCardType = CardType(type);
    // Flipping one bit gives a popup's other choice. From index 7 the other fold is index 6, no
    // card type, so the fold popup is hidden; the other style is index 3, shown if type 3 is
    // legal.
    ShowPaneByID(pane_Fold, IsLegal(sFolds[index ^ kTopBit]));
    ShowPaneByID(pane_Style, IsLegal(sFolds[index ^ kHalfBit]));
}

bool SCardFoldDialog::Run() {
    RestorePosition(true);
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return false;
        if (message == msg_FoldChanged) OnFoldChanged();
        if (message == msg_CardFoldOK) return true;
    }
}

#pragma once
// The card fold of a folded card project: which of the six card types fit the project's
// panels against the program's table of card sizes.
//
// Card types (SQuilloryModel::CardType): 0 quarter-fold tall, fold at the side; 1 quarter-fold
// tall, fold at the top; 2 quarter-fold wide, fold at the side; 3 quarter-fold wide, fold at the
// top; 4 half-fold tall; 5 half-fold wide. kNoCardType (6) stands for none and is never legal:
// it is no card type a model can take, so a caller that gets it keeps the model's own.
//
// The card sizes are a resource of 4-byte records, each a big-endian unsigned 16-bit width and
// height in layout units; callers pass kCardSizesID and kCardSizesType.
//
// The dialog (layout 11020) offers the legal card types of the model's orientation (wide or
// tall, fixed by the model's card type) through two popups: the fold ('fold': 1 at the top, 2 at
// the side) and the style ('fols': 1 half-fold, 2 quarter-fold). A popup is shown only when its
// other choice is legal too; a combination that is not legal keeps the card type chosen before.

#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SDialogHandler.h"

class LControl;

class SCardFoldDialog : public SDialogHandler {
public:
    using CardType = SQuilloryModel::CardType;

    static constexpr CardType kCardTypeCount = 6;
    static constexpr CardType kNoCardType = 6;
    static constexpr SInt16 kCardSizesID = 2000;
    static constexpr UInt32 kCardSizesType = FourCC("WRT#");

    // Fills legal[0] to legal[5] with 1 for each card type some card size passes the project
    // type's aspect test for (against the model's first panel), 0 for the others, and answers
    // the lowest legal card type, or kNoCardType when none is legal. Only whole records count:
    // a trailing partial one is ignored. A missing resource throws the resource error
    // (LException, resNotFound when the Resource Manager reports none); a null model or flag
    // array throws err_NilPointer.
    static CardType GetLegalFolds(unsigned char* legal, const SQuilloryModel* model, SInt16 resID,
                                  UInt32 resType);
    // A card type the model's first panel does not allow gives way to the lowest one it
    // allows; with none allowed the model keeps its card type, the only one it can have.
    // Throws what GetLegalFolds throws.
    static void KeepToLegalFold(SQuilloryModel& model, SInt16 resID, UInt32 resType);

    static constexpr ResIDT ppob_CardFoldDialog = 11020;
    static constexpr MessageT msg_CardFoldOK = -11020;
    static constexpr MessageT msg_FoldChanged = -11021;
    // The card type of each choice: bit 0 fold at the top, bit 1 wide, bit 2 half-fold.
    static const SInt32 sFolds[8];

    // Throws what opening the layout and GetLegalFolds throw.
    SCardFoldDialog(ResIDT layoutID, LCommander* super, const SQuilloryModel* model);

    // Takes the popups' combination when it is a legal card type, and shows each popup only
    // when its other choice is legal.
    virtual void OnFoldChanged();
    // True on OK, false on Cancel or the close box.
    virtual bool Run();

    CardType GetCardType() const { return mCardType; }

private:
    const SQuilloryModel* mModel;
    CardType mCardType;
    LControl* mFoldPopup = nullptr;
    LControl* mStylePopup = nullptr;
    unsigned char mLegal[kCardTypeCount] = {};
    SInt16 mOrientation = 1;

    bool IsLegal(SInt32 type) const;
};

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

#include "GUI/Sites/SQuilloryModel.h"

class SCardFoldDialog {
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
};

#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/UtilityClasses/StHandleLocker.h"

namespace {

constexpr SInt32 kCardSizeBytes = 4;

Handle LoadCardSizes(SInt16 resID, UInt32 resType) {
    Handle sizes = GetResource(resType, resID);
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
    StHandleLocker lock(sizes);
    const SInt32 count = GetHandleSize(sizes) / kCardSizeBytes;
    // The aspect test only reads the model.
    SQuilloryModel& tested = const_cast<SQuilloryModel&>(*model);
    CardType lowest = kNoCardType;
    for (CardType type = kCardTypeCount; type-- > 0;) {
        legal[type] = tested.ValidAspectRatio(*sizes, count, type) ? 1 : 0;
        if (legal[type] != 0) lowest = type;
    }
    return lowest;
}

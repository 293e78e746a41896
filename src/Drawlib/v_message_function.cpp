/*
 * Answers questions about single characters of the bound text by index, and passes other commands
 * to the font's foundry with the character code in place of the index. InstallMessageFunction
 * registers this function in the table of type object functions.
 */
#include "Drawlib/v_message_function.h"

#include "Drawlib/v_half_kerns.h"
#include "Drawlib/v_mac2foundry.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typemessage.h"

namespace {

constexpr UInt16 kNoText = 7;

UInt8 CharacterAt(SInt16 index) {
    return UInt8(foundryMessage[index]);
}

// Writes the answer through the caller's pointer as a 32-bit value; a null pointer gives 7, the
// same result as an unbound text or a negative index.
UInt16 Answer(void* answer, SInt32 value) {
    if (answer == nullptr) return kNoText;
    *static_cast<SInt32*>(answer) = value;
    return 0;
}

// 0x80 when the character half-kerns, by its code in the library's character foundry.
SInt32 CharacterHalfKerns(UInt8 character) {
    return FoundryCharacterHalfKerns(Mac2Foundry(character));
}

} // namespace

UInt16 VextypeMessageFunction(FoundryCommand command, void* answer, SInt16 index,
                              SInt16 secondIndex, UInt16 firstValue, UInt16 secondValue) {
    if (foundryMessage == nullptr || index < 0 || secondIndex < 0) return kNoText;
    const UInt8 character = CharacterAt(index);
    switch (command) {
    case kFoundryIsSpace:
        return Answer(answer, character == 0x20);
    case kFoundryIsReturn:
        return Answer(answer, character == 0x0D);
    case kFoundryHalfKerns:
        return Answer(answer, CharacterHalfKerns(character));
    case kFoundryCompare:
        // The result is 0 for equal characters, otherwise the signed difference of the unsigned
        // codes: 'C' against 'A' gives 2.
        return Answer(answer, SInt32(character) - CharacterAt(secondIndex));
    default:
        // Without a font foundry the command is reported as not served, so the caller can tell
        // this from a missing text.
        if (foundryFunction == nullptr) return kFoundryNotServed;
        return foundryFunction(command, answer, foundryFont, character, firstValue, secondValue);
    }
}

void InstallMessageFunction() {
    installedTypeObjectFunctions.messageFunction = &VextypeMessageFunction;
}

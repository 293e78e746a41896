#include "Toolbox/MAEDescOperators.h"

void AEValue<unsigned char*>::Create(unsigned char* const& string, AEDesc* result) {
    // The bytes themselves, not the string's address: the descriptor stays valid when the
    // string goes away, and nothing reads through a stale pointer.
    LException::ThrowIfNil(string);
    MAEDesc::CheckOSErr(AECreateDesc(Type, string, 1 + SInt32(string[0]), result));
}

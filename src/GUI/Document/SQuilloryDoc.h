#pragma once
// The project document. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc {
public:
    // The card fold as scripting exchanges it (a four-character code).
    enum AECardFold : UInt32 {};
};

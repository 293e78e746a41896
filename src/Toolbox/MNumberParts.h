#pragma once
// A number parts table of the text utilities, held by value.

#include "Platform/Text/NumberFormatting.h"

class MNumberParts {
public:
    // The table of a script (-1 the system script); LException(err_NilPointer) when the script
    // has none.
    explicit MNumberParts(SInt16 script);
    // The table stored in a resource; LException with the Resource Manager's result (resNotFound
    // when it reports none) when it is missing, paramErr when it is too short for a table.
    MNumberParts(SInt16 resourceID, ResType resourceType);

    operator const NumberParts&() const { return mParts; }

    static void CheckOSErr(OSErr err);

private:
    NumberParts mParts;
};

static_assert(sizeof(MNumberParts) == sizeof(NumberParts));

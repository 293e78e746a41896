#pragma once
// What the File Manager reports of a volume's attributes; the constructor throws LException
// on failure.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

class MVolParms {
public:
    explicit MVolParms(SInt16 vRefNum);

    const GetVolParmsInfoBuffer& Parms() const { return mParms; }

private:
    static constexpr SInt32 kAskedLength = 32;

    GetVolParmsInfoBuffer mParms{};
};

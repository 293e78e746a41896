#pragma once
// The text records of a text site's message handle, as a list. In the handle the records follow
// one another, each ended by a tab except the last, which is ended by a NUL; a handle of one
// empty record (or of none) is no handle at all, and a null handle reads as one empty record.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <vector>

class SLabelTextTable {
public:
    // The records of the handle; a block without its NUL ends at its last byte.
    explicit SLabelTextTable(Handle message);

    // A new block holding the records (the caller owns it), or null for one empty record. A
    // block that cannot be had is thrown as memFullErr.
    operator Handle() const;

    std::vector<std::string>& Records() { return mRecords; }
    const std::vector<std::string>& Records() const { return mRecords; }

private:
    std::vector<std::string> mRecords;
};

// The text of a message block up to its first NUL, never past the block's end.
size_t MessageTextLength(Handle message);

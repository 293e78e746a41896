#pragma once
// A document's mail-merge information: the merge field names (in field order) that text sites
// substitute when they are laid out. Only the empty information and its field names exist so
// far; the merge sources that fill them come with mail merge.

#include "Toolbox/Includes/HORef.h"

#include <string>
#include <vector>

// The field names (or the current record's values), each a shared string.
using MergeFieldList = std::vector<HORef<std::string>>;

class SMergeInfo {
public:
    SMergeInfo() = default;

    MergeFieldList* GetFieldNames() { return &mFieldNames; }
    const MergeFieldList* GetFieldNames() const { return &mFieldNames; }

private:
    MergeFieldList mFieldNames;
};

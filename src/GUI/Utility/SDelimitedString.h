#pragma once
// One line of a mail-merge data file split into its fields at a delimiter character: n
// delimiters give n + 1 fields, neighbouring delimiters an empty field between them, an empty
// text one empty field. There is no quoting and no trimming.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

#include <string>
#include <vector>

class SDelimitedString {
public:
    using FieldList = std::vector<HORef<std::string>>;

    SDelimitedString(const char* text, SInt32 length, char delimiter);
    ~SDelimitedString() = default;

    const FieldList& Fields() const { return mFields; }
    FieldList& Fields() { return mFields; }

private:
    FieldList mFields;
};

#pragma once
// A status text from a string list: item (base index + IndexOffset()) of the list; a missing
// list or item gives an empty text.

#include "GUI/Attachments/Status/SStatusAttachment.h"

class SStringStatusAttachment : public SStatusAttachment {
public:
    SStringStatusAttachment(SInt16 stringListID, SInt16 index);

    unsigned char* GetStatusText(unsigned char* buffer) override;
    // What is added to the base index; 0 here.
    virtual SInt16 IndexOffset() const;

protected:
    SInt16 mStringListID;
    SInt16 mIndex;
};

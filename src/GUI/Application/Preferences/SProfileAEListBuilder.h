#pragma once
// Adds the names of the installed colour profiles of a class (0: every class) to a descriptor
// as texts, as the framework adds items: into an empty descriptor the first name goes as plain
// text, the second makes it a list of both, later ones are appended.

#include "GUI/Printing/MCMProfileIterate.h"

#include "Platform/AppleEvents/AEDataModel.h"

class SProfileAEListBuilder : public MCMProfileIterate {
public:
    SProfileAEListBuilder(AEDesc& descriptor, OSType profileClass);

    OSErr OnProfileIterate(CMProfileIterateData& data) override;

    // Adds the text to the descriptor in that way; failures are thrown.
    static void AddText(AEDesc& descriptor, ConstStr255Param text);

private:
    AEDesc& mDescriptor;
    OSType mProfileClass;
};

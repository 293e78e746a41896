#pragma once
// Lets the user choose a project's mail-merge data file: the merge file chooser, titled and
// labelled from string list 11060 (items 6 and 5), its kinds from the 'NavM' 11060 list. A
// choice gives the document its delimiter and then the file; a cancel changes nothing.

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc;

struct SChooseSourceDialog {
    static constexpr SInt16 kStringsID = 11060;
    enum : SInt16 { kActionLabelIndex = 5, kTitleIndex = 6 };
    static constexpr ResType kKindsType = FourCC("NavM");
    static constexpr SInt16 kKindsID = 11060;

    // The document may be null: the file is chosen and nothing is kept. A chosen item that is
    // no file specification throws its error.
    static void ChooseSource(SQuilloryDoc* document);
};

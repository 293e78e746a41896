#pragma once
// What a paste of text or of a clipboard site list would bring into a project, checked before
// anything is pasted. A refusal is the stop alert the paste shows instead of pasting.

#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/d_types.h"

namespace PastedContent {

enum Refusal : SInt16 {
    kAccepted = 0,
    // The content uses more merge fields than the project has.
    kTooManyMergeFields = 1213,
    // The text is longer than a message takes.
    kTextTooLong = 1214,
};

// The longest text a paste takes, in bytes.
constexpr SInt32 kLongestText = 255;

// Whether the merge fields of the flattened site list's sites fit the project's fields. A
// damaged list throws as the clipboard site parser does.
Refusal CheckSiteList(SQuilloryModel& model, Handle list);

// The text site a paste of the text inserts at the pivot with the size and the project's
// current font, its text shown on all labels or one record a line as the project type keeps
// labels; null with the refusal when the text is too long or its merge fields do not fit.
Refusal MakeTextSite(SQuilloryModel& model, Handle text, APoint pivot, APoint size,
                     HORef<SSite>& site);

} // namespace PastedContent

/*
 * Checks clipboard content against the project's limits and answers with a refusal code, so the
 * caller can stop before the panel changes. Both checks compare the highest merge field used with
 * the project's field count.
 */
#include "GUI/EditCommands/Actions/PastedContent.h"

#include "GUI/EditCommands/Actions/SPasteTextAction.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "Platform/Memory/MacMemory.h"

namespace PastedContent {

namespace {

// The project's merge field count, as a signed 16-bit count.
SInt16 FieldCount(SQuilloryModel& model) {
    return SInt16(model.MergeInfo()->GetFieldCount());
}

} // namespace

Refusal CheckSiteList(SQuilloryModel& model, Handle list) {
    SInt16 highest = -2;
    // Equal passes: with 3 fields in the project, a highest of 3 is accepted and 4 is refused.
    if (SClipboardSiteParser::GetMergeInfo(list, highest) && FieldCount(model) < highest)
        return kTooManyMergeFields;
    return kAccepted;
}

Refusal MakeTextSite(SQuilloryModel& model, Handle text, APoint pivot, APoint size,
                     HORef<SSite>& site) {
    site = nullptr;
    // A null text skips the length check; 255 bytes pass, 256 do not.
    if (text != nullptr && GetHandleSize(text) > kLongestText) return kTextTooLong;
    HORef<SSite> made =
        new SSite(kTextSite, 0, pivot, UInt16(size.x), UInt16(size.y), 1, model.GetCurrentFont());
    // The text has to be in the site before the site can be asked for its merge fields.
    SPasteTextAction::PasteTextIntoSite(*made, text, model.GetDocType()->UsesLabelInfo());
    SInt16 highest = -2;
    if (made->GetMergeInfo(highest) && FieldCount(model) < highest) return kTooManyMergeFields;
    site = made;
    return kAccepted;
}

} // namespace PastedContent

/*
 * Holds a site's text as one block of records and edits it record by record. Changes to the text
 * go through AdoptMiscMessage, which takes ownership of the new block, frees the old one, drops
 * the chart and brings the record count, current record and length into line. Replacing or
 * resetting text follows that with a full redo where the shown record is concerned. GetMergeInfo
 * only scans the text for merge fields.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SVexMessage.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// A new block holding the bytes and a NUL.
Handle NewTextBlock(const char* text, size_t length) {
    Handle block = GlobalAlloc(0, SInt32(length + 1));
    if (block == nullptr) LException::Throw(memFullErr);
    std::memcpy(*block, text, length);
    return block;
}

// A hexadecimal digit's value; a character that is none counts 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // toupper is undefined for negative values other than EOF, so a char above 127 has to pass
    // through unsigned char.
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : 0;
}

} // namespace

// The copy belongs to the caller. SetMiscMessage hands it on to AdoptMiscMessage, so the handle it
// was given itself stays with its own caller.
Handle SSite::DuplicateMessage(Handle message) {
    if (message == nullptr) return nullptr;
    const size_t length = MessageTextLength(message);
    return NewTextBlock(*message != nullptr ? *message : "", length);
}

void SSite::AdoptMiscMessage(Handle message) {
    if (!IsText()) return;
    SiteTextFields& text = Text();
    // If the block given is the one already stored, freeing it would leave the site holding a dead
    // handle.
    if (text.miscMessage != message) GlobalFree(text.miscMessage);
    GlobalFree(text.chart);
    text.chart = nullptr;
    text.miscMessageLength = 0;
    text.miscMessage = message;
    text.numRecords = text.allLabels != 0 ? 1 : SVexMessage::CountTextRecords(message);
    // A current record past the end moves to the last one: with current record 4 and only 3
    // records left, it becomes 2.
    if (text.currentRecord >= text.numRecords) text.currentRecord = text.numRecords - 1;
    if (message != nullptr) text.miscMessageLength = UInt16(MessageTextLength(message));
}

void SSite::SetMiscMessage(Handle message) {
    if (IsText()) AdoptMiscMessage(DuplicateMessage(message));
}

void SSite::SetCurrentText(const char* newText) {
    if (!IsText()) return;
    // With allLabels set the whole text counts as a single record, so the new text replaces all of
    // it, and null leaves no text. Otherwise only the current record is replaced.
    if (Text().allLabels == 0)
        AdoptMiscMessage(
            SVexMessage::ReplaceTextRecord(Text().miscMessage, Text().currentRecord, newText));
    else
        AdoptMiscMessage(newText != nullptr ? NewTextBlock(newText, std::strlen(newText))
                                            : nullptr);
    mSite.doLevel = kRedoAll;
}

Handle SSite::OrphanCurrentText() const {
    if (!IsText()) return nullptr;
    return SVexMessage::OrphanTextRecord(Text().miscMessage, Text().currentRecord);
}

bool SSite::SetCurrentRecord(UInt16 record) {
    if (!IsText()) return false;
    // At least 1, so the remainder below never divides by zero. Record numbers wrap: 4 in a text
    // of 3 records becomes 1.
    const UInt16 count = std::max<UInt16>(Text().numRecords, 1);
    record = UInt16(record % count);
    if (record == Text().currentRecord) return false;
    Text().currentRecord = record;
    // The chart goes with the record it showed; RemoveChart also asks for a full redo.
    RemoveChart();
    return true;
}

void SSite::InsertTextRecord(UInt16 record, const char* newText) {
    if (!IsText() || Text().allLabels != 0) return;
    AdoptMiscMessage(SVexMessage::InsertTextRecord(Text().miscMessage, record, newText));
    if (record == Text().currentRecord) mSite.doLevel = kRedoAll;
}

void SSite::DeleteTextRecord(UInt16 record) {
    if (!IsText() || Text().allLabels != 0) return;
    AdoptMiscMessage(SVexMessage::DeleteTextRecord(Text().miscMessage, record));
    if (record == Text().currentRecord) mSite.doLevel = kRedoAll;
}

void SSite::ResetTextRecord(UInt16 record) {
    if (!IsText() || Text().allLabels != 0) return;
    // A separate copy of record 0, owned here. Only its characters are passed on, so it has to be
    // freed both after success and when the replacement throws.
    Handle first = SVexMessage::OrphanTextRecord(Text().miscMessage, 0);
    try {
        AdoptMiscMessage(SVexMessage::ReplaceTextRecord(Text().miscMessage, record,
                                                        first != nullptr ? *first : nullptr));
    } catch (...) {
        GlobalFree(first);
        throw;
    }
    GlobalFree(first);
    if (record == Text().currentRecord) mSite.doLevel = kRedoAll;
}

void SSite::SetNumRecords(UInt16 count) {
    if (IsText()) AdoptMiscMessage(SVexMessage::SetNumTextRecords(Text().miscMessage, count));
}

void SSite::RemoveChart() {
    if (!IsText()) return;
    GlobalFree(Text().chart);
    Text().chart = nullptr;
    mSite.doLevel = kRedoAll;
}

bool SSite::GetMergeInfo(SInt16& highestField) const {
    if (!IsText()) {
        // -2 marks a site that is no text, against -1 for a text without merge fields.
        highestField = -2;
        return false;
    }
    const Handle message = Text().miscMessage;
    const size_t length = MessageTextLength(message);
    const char* text = length > 0 ? *message : "";
    SInt16 highest = -1;
    bool found = false;
    size_t i = 0;
    while (i < length) {
        // An escape as the last character has no code after it and is skipped. A character that is
        // no escape moves the scan on by one.
        if (text[i++] != SVexMessage::sFieldEscape || i >= length) continue;
        const char code = text[i];
        if (code == 'M') {
            // A field cut short by the end of the text is no field.
            if (i + 2 >= length) break;
            // Two hexadecimal digits follow the M: "1A" gives 16 * 1 + 10 = 26.
            const SInt16 number = SInt16(16 * HexValue(text[i + 1]) + HexValue(text[i + 2]));
            highest = std::max(highest, number);
            found = true;
            // Steps over the M and both digits, so they are not scanned again as text.
            i += 3;
        } else if (code == 'D' || code == 'S' || code == 'V') {
            // These codes are stepped over by their letter alone. An unknown code is not, so the
            // next turn looks at it as an ordinary character or a new escape.
            ++i;
        }
    }
    highestField = highest;
    return found;
}

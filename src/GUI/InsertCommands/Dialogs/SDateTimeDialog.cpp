/*
 * Shows the current date and time in a list of formats and writes the chosen one on request. Table
 * entries, template strings and list rows are matched by position, so the table and the string
 * list must keep the same order. The table is loaded afresh for each use, and GetText formats its
 * entry through the same helper as the rows, with a new clock reading.
 */
#include "GUI/InsertCommands/Dialogs/SDateTimeDialog.h"

#include "Toolbox/PlaceholderText.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/DateTimeUtils.h"

#include <cstring>
#include <vector>

namespace {

struct FormatEntry {
    DateForm date;
    bool seconds;
};

// The entries of the format table, checked against the table's size.
std::vector<FormatEntry> LoadFormatTable() {
    Handle table = GetResource(SDateTimeDialog::kFormatTableType, SDateTimeDialog::kFormatTableID);
    if (table == nullptr || *table == nullptr) {
        const OSErr err = ResError();
        LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(resNotFound));
    }
    const size_t size = size_t(GetHandleSize(table));
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*table);
    const size_t count = size >= 2 ? ReadBE16(bytes) : 0;
    // The count takes 2 bytes and an entry 2 more, so a count of 3 needs 8 bytes: 7 throws, while
    // extra bytes are ignored. The size is tested before the count is read, so a table under 2
    // bytes is not read at all.
    if (size < 2 || size < 2 + 2 * count) {
        ReleaseResource(table);
        LException::Throw(inputOutOfBounds, "a date and time format table shorter than its count");
    }
    std::vector<FormatEntry> entries;
    // Entry i has its date form at byte 2 + 2i and its seconds flag at the next, so entry 1 lies
    // at bytes 4 and 5.
    for (size_t i = 0; i < count; ++i)
        entries.push_back({DateForm(bytes[2 + 2 * i]), bytes[3 + 2 * i] != 0});
    // Released after the loop, because bytes points into the resource.
    ReleaseResource(table);
    return entries;
}

std::string Text(const Str255 text) {
    // A Str255 keeps its length in byte 0 and its characters from byte 1.
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string EntryText(const FormatEntry& entry, size_t index, UInt32 dateTime) {
    Str255 form, date, time;
    // String lists count from 1, so entry 0 uses string 1.
    GetIndString(form, SDateTimeDialog::kTemplateListID, SInt16(index + 1));
    DateString(SInt32(dateTime), entry.date, date, nullptr);
    TimeString(SInt32(dateTime), entry.seconds, time, nullptr);
    return PlaceholderText::Fill(Text(form), {Text(date), Text(time)});
}

} // namespace

SDateTimeDialog::SDateTimeDialog(LCommander* commander)
    : SDialogHandler(ppob_DateTimeDialog, commander, kAllEvents, GetDefaultResFile()) {
    mFormatList = dynamic_cast<LListBox*>(FindPaneByID(pane_FormatList));
    if (mFormatList == nullptr) LException::Throw(err_BadLayout, "no format list");
    TableIndexT rows = 0, columns = 0;
    mFormatList->GetTableSize(rows, columns);
    // Clears whatever cells the layout gave the list, then adds the single column the items need.
    mFormatList->RemoveRows(rows, 1);
    mFormatList->RemoveCols(columns, 1);
    mFormatList->InsertCols(1, 0);
    UInt32 now = 0;
    GetDateTime(&now);
    const std::vector<FormatEntry> entries = LoadFormatTable();
    for (size_t i = 0; i < entries.size(); ++i)
        mFormatList->AddItem(EntryText(entries[i], i, now));
    // Cells count from 1. An empty table leaves no row selected, and GetText then throws.
    if (!entries.empty()) mFormatList->SelectCell({1, 1});
    mFormatList->AddListener(this);
    RestorePosition(true);
}

SDateTimeDialog::~SDateTimeDialog() = default;

Boolean SDateTimeDialog::Run() {
    return RunUntil(msg_DateTimeFormatOK);
}

std::string SDateTimeDialog::FormatText(size_t index, UInt32 dateTime) {
    const std::vector<FormatEntry> entries = LoadFormatTable();
    if (index >= entries.size())
        LException::Throw(inputOutOfBounds, "no such date and time format");
    return EntryText(entries[index], index, dateTime);
}

Handle SDateTimeDialog::GetText() const {
    UInt32 now = 0;
    GetDateTime(&now);
    const TableIndexT row = mFormatList->GetSelectedRow();
    // Row 0 means no selection. Rows count from 1 and entries from 0, so row 3 is entry 2.
    if (row == 0) LException::Throw(inputOutOfBounds, "no date and time format selected");
    const std::string text = FormatText(row - 1, now);
    Handle block = NewHandle(SInt32(text.size()));
    if (block == nullptr) LException::Throw(memFullErr);
    if (!text.empty()) std::memcpy(*block, text.data(), text.size());
    return block;
}

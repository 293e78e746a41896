/*
 * Loads a record range into the dialog's panes, keeps it within the record count and runs the
 * dialog until an answer comes. After construction the panes hold the current choice, while mAll,
 * mFirst and mLast keep the starting values for OnRevert. Run passes each message to Respond,
 * whose result either ends the loop or lets it go on.
 */
#include "GUI/FileCommands/MailMergeSettings/SMailMergeSettings.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <string>

SMailMergeSettings::SMailMergeSettings(ResIDT layoutID, LCommander* super, bool all,
                                       SInt32 recordCount, SInt32 first, SInt32 last)
    : SDialogHandler(layoutID, super, kAllEvents, GetDefaultResFile()), mAll(all),
      mRecordCount(recordCount), mFirst(first), mLast(last == 0 ? recordCount : last) {
    ShowRecordCount();
    OnRevert();
    ValidateRange();
}

void SMailMergeSettings::ShowRecordCount() {
    LPane* caption = FindPaneByID(kCountPaneID);
    if (caption == nullptr) return;
    StringHandle text = GetString(STR_RecordCount);
    if (text == nullptr || *text == nullptr) return;
    std::string shown(reinterpret_cast<const char*>(*text + 1), (*text)[0]);
    const std::size_t at = shown.find("^0");
    // The two characters of the placeholder give way to the number: "^0 records" with 250 becomes
    // "250 records".
    if (at != std::string::npos) shown.replace(at, 2, std::to_string(mRecordCount));
    // The caption takes a short string.
    shown.resize(std::min<std::size_t>(shown.size(), 31));
    Str255 descriptor;
    descriptor[0] = UInt8(shown.size());
    std::memcpy(descriptor + 1, shown.data(), shown.size());
    caption->SetDescriptor(descriptor);
}

Boolean SMailMergeSettings::Run() {
    RestorePosition(true);
    for (;;) {
        const int answer = Respond(DoDialog());
        // Respond's 1 becomes true and its -1 false; 0 asks for the next message.
        if (answer != 0) return answer > 0;
    }
}

int SMailMergeSettings::Respond(MessageT message) {
    switch (message) {
    case msg_OK:
    case msg_MergeOK:
        return 1;
    case msg_Cancel:
    case cmd_Close:
        return -1;
    case msg_FirstChanged:
    case msg_LastChanged:
        ValidateRange();
        UpdateButtons();
        return 0;
    case msg_AllChoice:
    case msg_RangeChoice:
        UpdateButtons();
        return 0;
    case msg_Revert:
        OnRevert();
        return 0;
    default:
        return 0;
    }
}

void SMailMergeSettings::ValidateRange() {
    SInt32 start = GetStart();
    SInt32 end = GetEnd();
    const SInt32 oldStart = start;
    const SInt32 oldEnd = end;
    // Records are numbered from 1: a range from 0 would print a record that does not exist.
    if (start < 1) start = 1;
    // The first record is settled before the last is compared with it. With 10 records, 0 to 25
    // becomes 1 to 10, and 8 to 3 becomes 8 to 8. With no records both ends become 0.
    if (start > mRecordCount) start = mRecordCount;
    if (end < start) end = start;
    if (end > mRecordCount) end = mRecordCount;
    // Only a corrected end is written back, so a good entry is left as typed.
    if (start != oldStart) SetPaneValueByID(kFirstPaneID, start);
    if (end != oldEnd) SetPaneValueByID(kLastPaneID, end);
}

void SMailMergeSettings::UpdateButtons() {
    const bool range = GetPaneValueByID(kAllPaneID) == 0;
    EnablePaneByID(kFirstPaneID, range);
    EnablePaneByID(kLastPaneID, range);
    EnablePaneByID(kOKPaneID, FieldsAreValid());
}

void SMailMergeSettings::OnRevert() {
    SetPaneValueByID(kFirstPaneID, mFirst);
    SetPaneValueByID(kLastPaneID, mLast);
    SetPaneValueByID(kAllPaneID, mAll ? 1 : 0);
    // This comes after the all choice is set, because UpdateButtons reads that pane to enable or
    // disable the range fields.
    UpdateButtons();
}

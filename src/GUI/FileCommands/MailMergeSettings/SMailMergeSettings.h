#pragma once
// The merge range dialog: before a merged project is previewed the user chooses to print all of
// its records or a range of them. Panes: 'all ' the all-records choice (non-zero: all), 'mrgb'
// and 'mrge' the first and last record of the range, 'recs' a caption with the record count
// (optional), 'ok  ' the OK button. Records are numbered from 1, so the range lies within 1 and
// the record count.

#include "GUI/Utility/SDialogHandler.h"

class SMailMergeSettings : public SDialogHandler {
public:
    static constexpr ResIDT PPob_MailMergeSettings = 10230;
    // The caption's text: "^0" stands for the record count.
    static constexpr ResIDT STR_RecordCount = 10232;

    static constexpr PaneIDT kAllPaneID = FourCC("all ");
    static constexpr PaneIDT kFirstPaneID = FourCC("mrgb");
    static constexpr PaneIDT kLastPaneID = FourCC("mrge");
    static constexpr PaneIDT kCountPaneID = FourCC("recs");
    static constexpr PaneIDT kOKPaneID = FourCC("ok  ");

    // The messages of the layout's controls besides OK and Cancel.
    static constexpr MessageT msg_MergeOK = MessageT(-10230);
    static constexpr MessageT msg_Revert = MessageT(-10232);
    static constexpr MessageT msg_RangeChoice = MessageT(-10234);
    static constexpr MessageT msg_AllChoice = MessageT(-10236);
    static constexpr MessageT msg_LastChanged = MessageT(-10238);
    static constexpr MessageT msg_FirstChanged = MessageT(-10239);

    // The dialog of the layout, set from the all flag and the range (a last of 0 means the
    // record count), the range clamped, the count shown.
    SMailMergeSettings(ResIDT layoutID, LCommander* super, bool all, SInt32 recordCount,
                       SInt32 first, SInt32 last);

    // Shows the dialog at its saved place and runs it: true for OK, false for Cancel or the
    // close box.
    virtual Boolean Run();
    // What the message does: 1 ends the dialog with OK, -1 with Cancel, 0 goes on.
    int Respond(MessageT message);

    bool GetAll() const { return GetPaneValueByID(kAllPaneID) != 0; }
    SInt32 GetStart() const { return GetPaneValueByID(kFirstPaneID); }
    SInt32 GetEnd() const { return GetPaneValueByID(kLastPaneID); }

    // Keeps the range within 1 and the record count, the last at least the first.
    void ValidateRange();
    // The range fields take input only while a range is chosen.
    void UpdateButtons();
    // The values the dialog was made with.
    void OnRevert();
    // Any range the fields hold is one that ValidateRange makes good.
    bool FieldsAreValid() const { return true; }

private:
    void ShowRecordCount();

    bool mAll;
    SInt32 mRecordCount;
    SInt32 mFirst;
    SInt32 mLast;
};

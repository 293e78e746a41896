#pragma once
// The dialog in which the user picks how the date and time are written: one row per entry of
// the format table 'DTF#' 11050, each the entry's template of string list 11050 with every
// "^0" replaced by the date in the entry's date form and every "^1" by the time, with or
// without its seconds, as the clock reads when the dialog opens. The first row starts
// selected. GetText writes the selected format again with the clock as it reads then.

#include "GUI/Utility/SDialogHandler.h"

#include <string>

class LListBox;

class SDateTimeDialog : public SDialogHandler {
public:
    static constexpr ResIDT ppob_DateTimeDialog = 11050;
    static constexpr ResIDT kFormatTableID = 11050;
    static constexpr ResIDT kTemplateListID = 11050;
    static constexpr ResType kFormatTableType = FourCC("DTF#");
    static constexpr MessageT msg_DateTimeFormatOK = -11050;
    static constexpr PaneIDT pane_FormatList = FourCC("flst");

    // The dialog of layout 11050 under the commander, its list filled and shown at its saved
    // position. Throws what building the window throws, resNotFound without the format table
    // and inputOutOfBounds for a table shorter than its count; the layout must hold the list.
    explicit SDateTimeDialog(LCommander* commander);
    ~SDateTimeDialog() override;

    // True on msg_DateTimeFormatOK; false on Cancel or the close box. Other messages go by.
    virtual Boolean Run();
    // A new block, the caller's, with the selected format written with the clock as it reads
    // now; not NUL-terminated. Throws memFullErr when the block cannot be made and
    // inputOutOfBounds when no row is selected.
    Handle GetText() const;

    // The format of entry index (from 0) written with the time (seconds since 1904, local).
    static std::string FormatText(size_t index, UInt32 dateTime);

private:
    LListBox* mFormatList = nullptr;
};

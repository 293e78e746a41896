#pragma once
// The small dialog in which the user types a text to insert (special characters, say): one
// text field, which has the keyboard from the start. Run answers whether the user accepted;
// GetText then gives what the field holds.

#include "GUI/Utility/SDialogHandler.h"

class LPane;

class SSpecialDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 10350;
    static constexpr MessageT msg_SpecialOK = -10350;
    static constexpr PaneIDT pane_SpecialEdit = FourCC("text");

    // The dialog of layout 10350 under the commander, shown at its saved position. Throws
    // what building the window throws.
    explicit SSpecialDialog(LCommander* commander);
    ~SSpecialDialog() override;

    // True on msg_SpecialOK; false on Cancel or the close box. Other messages go by.
    Boolean Run();
    // The field's text as a length-byte string of at most 255 characters (empty without the
    // field).
    void GetText(unsigned char* text) const;

private:
    LPane* mText = nullptr;
};

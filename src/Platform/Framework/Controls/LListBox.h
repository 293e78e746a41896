#pragma once
// A list box: one column of texts, one of which may be selected; a double click broadcasts the
// double-click message with the list box, and the up and down arrows move the selection while
// the list box is the target.
//
// From a layout: the pane record, then the double-click message (32-bit), the text traits id
// (16-bit), the number of items (16-bit) and the items (a length-byte string each).

#include "Platform/Framework/Controls/LTableView.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LCommander.h"

#include <string>
#include <vector>

class LListBox : public LTableView, public LCommander, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("lbox");

    explicit LListBox(LStream* stream);

    void AddItem(const std::string& text);
    // The item's text (1-based); empty for a row that is not there.
    std::string GetItem(TableIndexT row) const;
    // The selected row, 0 for none.
    TableIndexT GetSelectedRow() const;
    // The selected item's text.
    StringPtr GetDescriptor(Str255 outDescriptor) const override;

    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    Boolean HandleKeyPress(const EventRecord& keyEvent) override;

protected:
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;

private:
    MessageT mDoubleClickMessage = msg_Nothing;
    SInt16 mTextTraitsID = 0;
    std::vector<std::string> mItems;
};

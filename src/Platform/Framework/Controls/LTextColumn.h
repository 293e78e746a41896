#pragma once
// A one-column list of texts that takes part in drag and drop: each row's text is its cell
// data, drawn in the column's text traits; a double click broadcasts the double-click message
// (when it has one) with the column as parameter, and every change of the selection the value
// message (when it has one) with a pointer to the column's value (GetValue, 32-bit). Any number
// of rows may be selected. As a drop area it accepts nothing (subclasses say which flavors they
// take).
//
// From a layout: the table view's records (rows, columns, row height, column width), then the
// text traits id (16-bit) and the double-click message (32-bit). The column is as wide as the
// frame. The drop area belongs to the window being built (the default view's).

#include "Platform/Framework/Controls/LTableView.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/Panes/LDragAndDrop.h"

#include <string>
#include <vector>

class LTextColumn : public LTableView, public LDragAndDrop, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("txcl");

    explicit LTextColumn(LStream* stream);

    void SetCellData(const STableCell& cell, const std::string& text);
    std::string GetCellData(const STableCell& cell) const;
    SInt16 GetTextTraitsID() const { return mTextTraitsID; }
    void SetTextTraitsID(SInt16 id);
    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    void SetDoubleClickMessage(MessageT message) { mDoubleClickMessage = message; }
    MessageT GetValueMessage() const { return mValueMessage; }
    void SetValueMessage(MessageT message) { mValueMessage = message; }

    void SelectionChanged() override;

    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;

protected:
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;

private:
    SInt16 mTextTraitsID = 0;
    MessageT mDoubleClickMessage = msg_Nothing;
    MessageT mValueMessage = msg_Nothing;
    std::vector<std::string> mTexts;
};

#pragma once
// A sheet of labels: the grid of the project's label sheet specification, run on over as many
// sheets as the labels (or the merge records) take, each cell showing its own label's texts
// or merge record. One framework panel is one sheet.

#include "GUI/Printing/LayoutEngines/STiledPrinter.h"

#include "GUI/Sites/LabelSpecFormat.h"

#include <memory>

// The merge records a label sheet is filled from, as the document holds them.
class LabelMergeRecords {
public:
    virtual ~LabelMergeRecords() = default;
    virtual bool HasData() const = 0;
    virtual SInt32 First() const = 0;
    virtual SInt32 Last() const = 0;
    virtual void SetCurrent(SInt32 record) = 0;
};

class SLabelPrinter : public STiledPrinter {
public:
    SLabelPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                  unsigned char reportIntoSession);
    ~SLabelPrinter() override;

    void DrawSelf() override;
    // One across per sheet, one down.
    void CountPanels(UInt32& across, UInt32& down) override;
    // Prepares the sheet: its first label and the merge records before it.
    Boolean ScrollToPanel(const PanelSpec& panel) override;
    // At the paper's top left, cut to the paper: the sheet's margins are the specification's.
    void ApplyMargins(STypeRect& rect, const STypeRect& paper) override;
    bool CountTiles(SInt32& first, SInt32& last) override;
    SInt16 CellToIndex(const SInt16& column, const SInt16& row) override;
    void IndexToCell(SInt16 index, SInt16& column, SInt16& row) override;

    virtual SInt16 LabelsThisPage();
    // The place of the cell of the running index on its sheet.
    virtual void OffsetLabel(const STypeRect& firstLabel, SInt16 index, MRect& cell);
    // The running cell indexes of the whole job; always true.
    virtual bool TileRange(SInt32& first, SInt32& last);
    // One label's exact size in printer pixels (a panel fitted to the page keeps the values).
    virtual void GetFloatingSize(double& height, double& width);
    // The merge records chosen, or the project's labels.
    virtual SInt32 GetLabelCount();

    // The sheet's grid: the specification's columns and rows, each 0 taken from the page.
    UInt16 Columns();
    UInt16 Rows();
    SInt16 SheetFirstLabel() const { return mSheetFirstLabel; }
    // The project's label sheet specification (its margins and gaps in layout units).
    const LabelSpecFormat& LabelSpec() const { return mLabelSpec; }

protected:
    // Construction's last step over the project: the specification taken and the rotation
    // decided again with this class's operations.
    void TakeLabelSheet();
    bool HasMergeData() const { return mMerge != nullptr && mMerge->HasData(); }

    SInt16 mSheetFirstLabel = 0;
    SInt32 mMergeOffset = 0;
    LabelSpecFormat mLabelSpec{};
    std::unique_ptr<LabelMergeRecords> mMerge;
};

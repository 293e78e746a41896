#pragma once
// A card folded twice: its four faces on one side of the sheet, each in the quarter and with
// the quarter turns that the card type's entries of the greeting layout give, inside the
// margins of its quarter.

#include "GUI/Printing/SPrintingPane.h"

// The place of one face: the half of the sheet across (0 left, 1 right) and down (0 top,
// 1 bottom), and the quarter turns it is drawn with (0 upright, 2 upside down).
struct PLACEPANEL {
    UInt16 column;
    UInt16 row;
    UInt16 turns;
};

// Four entries a card type (0 to 3), by face index.
extern const PLACEPANEL gaGreetingLayout[16];

class SQuadFoldPrinter : public SPrintingPane {
public:
    SQuadFoldPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                     unsigned char reportIntoSession);
    ~SQuadFoldPrinter() override;

    void DrawSelf() override;
    void GetLayoutRect(STypeRect& rect) override;
    void ApplyRotation(STypeRect& rect) override;
    // Turns the printout only for the four quarter-fold card types.
    void RotatePrintout(STypeRect& rect) override;

    // The face's rectangle within its quarter's margins.
    virtual void GetBestRectP(STypeRect& rect, PLACEPANEL* place);
    // A turned printout moves each quarter one step clockwise.
    virtual void ApplyRotationToQuad(UInt16& column, UInt16& row);
    virtual void ApplyMarginsP(STypeRect& rect, const STypeRect& paper, PLACEPANEL* place);
    virtual void CustomMarginsP(STypeRect& rect, const STypeRect& paper, PLACEPANEL* place);
    // Places the rectangle at the quarter's top left, cut to the quarter, inset by the margins
    // in 1/(unit × 256) inch; an upside-down face takes each margin from the opposite side.
    virtual void DoCustomMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec,
                                 UInt16 unit, UInt16 left, UInt16 top, UInt16 right, UInt16 bottom,
                                 PLACEPANEL* place);
    // Cuts the sheet rectangle to the face's quarter.
    virtual void PageToQuad(STypeRect& quarter, PLACEPANEL* place);

protected:
    // Construction's last step over the project: the rotation decided afresh by this class.
    void DecideQuadRotation();
};

#pragma once
// The geometry of a sheet that carries two faces of a card: the two-face spread next to each
// other (a panel taller than wide) or one above the other, its place on the sheet and the
// decision to turn the printout. On its own it prints the front and the back.

#include "GUI/Printing/SPrintingPane.h"

class SPostcardPrinter : public SPrintingPane {
public:
    SPostcardPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                     unsigned char reportIntoSession);
    ~SPostcardPrinter() override;

    void DrawSelf() override;
    // The rectangle of the first face: the spread placed by the margins mode, cut to the face
    // at the spread's top left.
    void GetBestRect(STypeRect& rect) override;
    void GetLayoutRect(STypeRect& rect) override;
    // The two-face spread is taller than wide.
    bool PortraitLayout() override;
    void ApplyRotation(STypeRect& rect) override;

protected:
    // Construction's last step over the project: the rotation decided afresh by this class.
    void DecideSpreadRotation();
    // The panel itself is taller than wide: its two faces lie side by side in the spread.
    bool TallPanel();
    // The faces lie one above the other on the sheet (a turned printout exchanges the ways).
    bool FacesStacked();
    // Draws the two faces, the second one face further along the spread; a failure ends the
    // sheet.
    void DrawFaces(UInt32 first, UInt32 second, UInt16 firstTurns, UInt16 secondTurns);
};

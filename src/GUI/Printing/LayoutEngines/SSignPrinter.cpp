// One panel a sheet: the sign's face 0, or the page of a multi-page project that the print
// loop is printing.

#include "GUI/Printing/LayoutEngines/SSignPrinter.h"

#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Core/LException.h"

SSignPrinter::~SSignPrinter() = default;

void SSignPrinter::DrawFace(UInt32 face) {
    try {
        HORef<SPanel> panel = mModel->GetPanel(face);
        if (panel == nullptr) return;
        STypeRect rect(0, 0, 0, 0);
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        DrawPanel(panel, rect, 0);
    } catch (const LException& failure) {
        ReportSheetFailure(*this, failure.GetErrorCode());
    }
}

void SSignPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    UInt32 face = 0;
    // Pages count from 1, one a sheet.
    if (mModel->IsMultiPageType() && GetPrintPanel().pageNumber > 0)
        face = GetPrintPanel().pageNumber - 1;
    DrawFace(face);
}

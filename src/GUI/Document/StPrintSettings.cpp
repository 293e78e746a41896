/*
 * Reads a document's print settings at construction, lets the preview override them and writes the
 * kept values back in the destructor.
 */
#include "GUI/Document/StPrintSettings.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

bool gForceDraftMode = true;

StPrintSettings::StPrintSettings(SQuilloryDoc& doc)
    : mDoc(doc), mPanel(doc.GetPane()->Model()->GetPanel(0)),
      mDraftMode(doc.GetPane()->Model()->DraftMode()), mPrintingFlags(mPanel->PrintingFlags()),
      mVRes(doc.PrintRec()->VRes()), mHRes(doc.PrintRec()->HRes()) {}

StPrintSettings::~StPrintSettings() {
    mPanel->SetPrintingFlags(mPrintingFlags);
    mDoc.GetPane()->Model()->SetDraftMode(mDraftMode);
    mDoc.PrintRec()->SetVHRes(mVRes, mHRes);
}

void StPrintSettings::ForceDraftMode() {
    mDoc.GetPane()->Model()->SetDraftMode(1);
    mDoc.PrintRec()->SetVHRes(72, 72);
}

// Starts from the kept flags, not the panel's present ones: kept flags of 0x1003 give 0x0003,
// whatever was set in between.
void StPrintSettings::TurnOffReverse() {
    mPanel->SetPrintingFlags(UInt16(mPrintingFlags & ~kReversePrinting));
}

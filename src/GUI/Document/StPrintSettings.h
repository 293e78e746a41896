#pragma once
// The print settings the print preview changes, kept for its length: the project's draft mode,
// the first panel's printing flags and the print record's resolution, all put back when the
// guard goes, however the preview ends.

#include "GUI/Sites/SPanel.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc;

// While true the print preview draws in draft mode at 72 × 72 dots per inch.
extern bool gForceDraftMode;

class StPrintSettings {
public:
    static constexpr UInt16 kReversePrinting = 0x1000;

    // Keeps the settings; the print record's resolution is read from the Printing Manager
    // (its failure is thrown).
    explicit StPrintSettings(SQuilloryDoc& doc);
    virtual ~StPrintSettings();
    StPrintSettings(const StPrintSettings&) = delete;
    StPrintSettings& operator=(const StPrintSettings&) = delete;

    // Draft mode on and the resolution 72 × 72.
    void ForceDraftMode();
    // The first panel's kept printing flags without reverse printing.
    void TurnOffReverse();

private:
    SQuilloryDoc& mDoc;
    HORef<SPanel> mPanel;
    UInt8 mDraftMode;
    UInt16 mPrintingFlags;
    SInt16 mVRes;
    SInt16 mHRes;
};

#pragma once
// Printing is on for the length of a block (a print job or print preview being drawn); the
// state found is put back at the end, so guards nest.

class StPrintingState {
public:
    StPrintingState();
    ~StPrintingState();
    StPrintingState(const StPrintingState&) = delete;
    StPrintingState& operator=(const StPrintingState&) = delete;

private:
    bool mSaved;
};

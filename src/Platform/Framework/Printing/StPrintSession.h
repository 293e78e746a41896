#pragma once
// Keeps a print specification in a print session for the length of a block. When the
// specification is in one already, the block uses it and leaves it open.

class LPrintSpec;

class StPrintSession {
public:
    explicit StPrintSession(LPrintSpec& spec);
    ~StPrintSession();
    StPrintSession(const StPrintSession&) = delete;
    StPrintSession& operator=(const StPrintSession&) = delete;

private:
    LPrintSpec& mSpec;
    bool mOpened = false;
};

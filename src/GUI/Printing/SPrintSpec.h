#pragma once
// The print specification of a print job, the document's print record among them: the
// framework's page format and print settings with what printing reads and sets of them. The
// calls that need a print session open one for their own length when the specification is not
// in one. Printing Manager failures of the page and job calls are thrown as LException with
// their code.

#include "GUI/Printing/STypeRect.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/Printing/LPrintSpec.h"
#include "Platform/Printing/PMCore.h"

struct OpaqueWindowPtr;

class SPrintSpec : public LPrintSpec {
public:
    SPrintSpec();
    // Copies take the other's page format and print settings through their flattened bytes,
    // and its destination.
    SPrintSpec(SPrintSpec& other);
    SPrintSpec& operator=(SPrintSpec& other);
    ~SPrintSpec() override;

    // The page format's resolution, truncated toward zero.
    SInt16 HRes();
    SInt16 VRes();
    // Sets the page format's resolution; the Printing Manager's result.
    OSStatus SetVHRes(SInt16 vertical, SInt16 horizontal);

    // The print settings' first and last page: the low 16 bits.
    SInt16 FirstPage();
    SInt16 LastPage();
    void SetFirstPage(SInt16 page);
    void SetLastPage(SInt16 page);
    void SetJobName(unsigned char* name);
    // The open session's error; nothing without a session.
    void SetPrintError(long code);

    // The session's default page format and print settings; failures are not reported.
    void SetToSysDefault();
    // Validates the page format and, when that succeeds, the print settings; changed tells
    // whether what was validated changed. The first failure's code, else 0.
    SInt16 Validate(unsigned char& changed);
    // Whether both describe the same job: equal flattened page formats and print settings.
    bool Compare(SPrintSpec* other);

    // The whole sheet (its top left usually negative) and the imageable area (its top left the
    // page origin), in dots, truncated toward zero; coordinates past 16 bits are clamped.
    virtual void GetPaperRect(Rect& outRect);
    virtual void GetPageRect(Rect& outRect);
    // The same in 32-bit coordinates.
    STypeRect PaperRect();
    STypeRect PageRect();

    // The sheet dialogs' callback; does nothing.
    static void PMSheetDoneProc(OpaquePMPrintSession* session, OpaqueWindowPtr* window,
                                unsigned char accepted);

private:
    void CopyFrom(SPrintSpec& other);
    PMRect AdjustedRect(bool paper);

    PMResolution mResolution = {0, 0};
};

#pragma once
// EPS pictures, drawn by running their file through the PostScript interpreter every time. An
// object lives for one import, one drawing or one measurement: built from a file it makes the
// file's memento (and owns it until MakeMemento hands it over); built on a stored memento it
// measures the memento's bounds in place when they were never measured, and never owns it.
// Start-up tells the interpreter its resource folder once; the interpreter itself is started
// and stopped around every run.

#include "Drawlib/d_abort.h"
#include "GUI/FileCommands/EPS/EPSMemento.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MDisposeHandle.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MRect.h"

#include <string>

class SProgressCallback;
struct Placement;
struct Typegraphic;
struct VexGraphic;

class SEps {
public:
    // Imports the file: its memento, measured now unless the drawing library is in preview
    // mode. The category is not used. The memory error when the memento cannot be made.
    SEps(const MFileSpec& file, unsigned long value, unsigned short category,
         SProgressCallback* progress);
    // Wraps a stored memento of size bytes (null: empty bounds). One that is cut short or
    // names a file with a name longer than 63 bytes is not read: it names no file and draws
    // nothing.
    SEps(char* memento, size_t size, SProgressCallback* progress, Typegraphic* record);
    // Wraps the record's memento (its graphic data and size); without a record the memento is
    // taken as whole.
    SEps(char* memento, SProgressCallback* progress, Typegraphic* record);
    virtual ~SEps() = default;
    SEps(const SEps&) = delete;
    SEps& operator=(const SEps&) = delete;

    // The memento the object made; the caller owns it from then on (null when there is none).
    Handle MakeMemento();
    // The object owns the handle as its memento and forgets the memento it was built on.
    void SetMemento(char** memento);
    // Builds the memento of the object's file.
    void ReadEPSFile(bool lookForPict);
    // True when the memento's file has a PICT preview, its id and frame put into the memento.
    bool GetPict(EPSMementoHeaderT* memento);
    // Measures the file at the path into the memento: the declared bounds at offset 76 (the
    // observed ones taken into PostScript space when it declares none), the observed bounds at 86
    // (empty when it draws nothing), and the measured flag 1. With a skew it is measured sheared.
    void ParseForBounds(const char* path, EPSMementoHeaderT* memento, SInt16 skew);

    MRect GetObservedBounds() const { return mObservedBounds; }
    MRect GetPSBounds() const { return mPSBounds; }
    const MFileSpec& FileSpec() const { return mFile; }
    SInt16 PictID() const { return mPictID; }
    UInt32 Value() const { return mValue; }

    // Runs the PostScript text (a handle) on the object's file: 0 drawn, 1 stopped by the hook,
    // 7 failed (also when the file cannot be named).
    SInt16 Draw(char** text, DrawAbortProc hook);
    // Starts recording a picture of the frame, draws, and answers the picture with the
    // recording still open (the caller closes it).
    PicHandle GeneratePict(const Rect& frame, char** text, DrawAbortProc hook);

    // 18 for an index above 0, 12 for a file that does not exist (or a specification naming
    // none), else the file's name into the buffer (64 bytes at least) and 0.
    static SInt16 VerifyFile(char* name, unsigned long* unused, const MFileSpec& file, long index,
                             unsigned short category);
    // Whether a file begins as PostScript or as a DOS EPS file.
    static bool IsEPSFile(const MFileSpec& file);

    // Hands the interpreter the POSIX path of its resource folder, followed by "/". A folder
    // that cannot be named (it does not exist) is written to the error log and leaves the
    // interpreter without a resource folder, so EPS runs fail rather than start start-up over.
    // Installs the EPS drawer in the drawing library.
    static void Setup_PSI_Engine(const MFileSpec& resourceFolder);

    // The PICT-preview mode, used only while sPICTPreview is set.
    static bool AbleToPictPreview(Typegraphic* record);
    static bool DoPictPreview(Typegraphic* record);
    // The PostScript and observed bounds for a skew: for 0 the object's own; otherwise those
    // of a copy of the record's memento measured sheared (the stored memento is unchanged).
    static void GetBoundsDependingOnSkew(SInt16 skew, Typegraphic* record, const char* path,
                                         SEps& eps, MRect& psBounds, MRect& observedBounds);
    // Records the placement's outline into the region.
    static void Placement2Rgn(const Placement& placement, RgnHandle region);

    // EPS pictures show their PICT preview instead of being interpreted: 0 or 1, a preference.
    static unsigned char sPICTPreview;

private:
    void Wrap(char* memento, size_t size, SProgressCallback* progress, Typegraphic* record);
    // The POSIX path of the memento's file, empty when it cannot be named.
    static std::string PathOf(const EPSMementoHeaderT& memento);

    MFileSpec mFile;
    UInt32 mValue = 0;
    MRect mPSBounds;
    MRect mObservedBounds;
    HORef<MDisposeHandle<char**>> mMemento{nullptr};
    char* mWrapped = nullptr;
    SInt16 mPictID = 0;
    SProgressCallback* mProgress = nullptr;
};

// Draws an EPS graphic (category 200) on the drawing library's current device within the clip:
// 0, 1 or 7 as Draw answers; 7 for a memento that cannot be read, 0 for a picture that draws
// nothing (its placement left as it was).
UInt16 DrawEPSGraphic(Typegraphic* record, VexGraphic* graphic, RgnHandle clip);
// Draws the file's PICT preview fitted to the placement; 7 on any failure.
SInt16 DrawPreviewPict(SEps& eps, Typegraphic* record, RgnHandle clip);
// Runs the text under an error guard, without a file or hook.
SInt16 SendPSI(const char* text);
// Puts DrawEPSGraphic into the drawing library's EPS drawer slot.
void InstallEPSDrawing();

// Holds the drawing library's direct-colour switch and drawing colour as they were, and puts
// them back when it goes.
class StDrawlibDirectColor {
public:
    StDrawlibDirectColor();
    explicit StDrawlibDirectColor(unsigned char on);
    virtual ~StDrawlibDirectColor();
    StDrawlibDirectColor(const StDrawlibDirectColor&) = delete;
    StDrawlibDirectColor& operator=(const StDrawlibDirectColor&) = delete;

private:
    UInt8 mDirectColor;
    UInt32 mColor;
};

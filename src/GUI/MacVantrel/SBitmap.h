#pragma once
// A user's picture held as bitmap data (the header of SBitmapHeader.h and its pixel rows),
// brought back to life for one drawing or measuring call, or made by an importer. It expands
// its rows into an offscreen world with its colour table, flips and colour effects, and draws
// that world into the current port. The class also holds the drawing state that every bitmap
// path shares: the colour model of the current drawing, the default colour profile and the
// seed of the drawing library's colour table.

#include "Drawlib/d_abort.h"
#include "GUI/MacVantrel/ImportBitmapSpec.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MDisposeHandle.h"
#include "Toolbox/MRect.h"

#include <optional>

class LGWorld;
class MCMProfileRef;
class MFileSpec;
class SProgressCallback;

class SBitmap;

// The picture importers, which live above this module, install how a bitmap of their kinds is
// made: over stored data (kinds 239, 241, 242: graphics importers; 244: PICT) and again from
// its source file, and how a PICT file is checked. A null entry leaves those kinds unserved.
struct SBitmapImporters {
    SBitmap* (*fromData)(SInt16 kind, char* data, ImportBitmapSpec& spec,
                         SProgressCallback* callback);
    SBitmap* (*fromFile)(SInt16 kind, const MFileSpec& file, UInt32 sourceValue,
                         ImportBitmapSpec& spec);
    SInt16 (*verifyPict)(char* data, UInt32* outValue, const MFileSpec& file, SInt32 index,
                         UInt16 kind);
};

class SBitmap {
public:
    // The colour model of the current drawing, the values of the project's colour model:
    // 1 full colour, 0 reduced (draft) colour.
    using ColorModel = UInt32;

    // For importers that read a file: empty bounds, kind 253, no data. The 16-bit value is
    // not used.
    SBitmap(const MFileSpec& file, UInt32 sourceValue, UInt16 unused, SProgressCallback* callback);
    // Over stored data: spec.dataSize bytes at data (the header is read at once).
    SBitmap(char* data, ImportBitmapSpec& spec, SProgressCallback* callback);
    virtual ~SBitmap();
    SBitmap(const SBitmap&) = delete;
    SBitmap& operator=(const SBitmap&) = delete;

    virtual void ReadFile() {}
    virtual void ParseFile(DrawAbortProc) {}
    // The bounds of the memento being read, else of the object's own memento (an importer's
    // pixels once converted), else empty.
    virtual void GetBounds(Rect& bounds);
    // Hands the memento's handle to the caller, who then owns the data; LException nilP
    // without one.
    virtual Handle MakeMemento();
    virtual HORef<MCMProfileRef> GetBitmapProfile() const;

    // Takes kind, bounds, second word, source value and file from the data's header. Without
    // data, or with a block too short for a header, the bounds are empty (kind 253).
    void SetupFromHeaderInPimento();
    // Takes ownership of the handle (releasing any earlier one) and clears the data pointer,
    // so that expansions lock the memento instead.
    void SetMemento(Handle memento);
    Handle GetMemento() const;
    CTabHandle GetImageClut() const { return mImageClut; }
    // The importers set the colour table of pictures that bring their own; the bitmap owns it.
    void SetImageClut(CTabHandle table);

    SInt16 Kind() const { return mKind; }
    SInt16 SecondWord() const { return mSecondWord; }
    UInt32 SourceValue() const { return mSourceValue; }
    const FSSpec& FileSpec() const { return mFile; }
    const ImportBitmapSpec& Spec() const { return mSpec; }

    // Builds the offscreen world of the bitmap. 0 done, 1 aborted, 7 no world (no data, a
    // kind that holds no pixels, rows the data does not hold), 13 out of memory, or the
    // code of another failure.
    SInt16 Expand(HORef<LGWorld>& world, MRect& bounds, MRect& crop, DrawAbortProc abort,
                  SInt16 mode);
    // Makes the world and copies the rows into it: 0, 1 when aborted, or a failure's code.
    // The angle is cleared: the device turns rotated bitmaps when they are drawn.
    SInt16 RotateGWorld(HORef<LGWorld>& world, DrawAbortProc abort, SInt16 mode);
    void GetRotatedCrop(Rect& crop);
    // Draws into the current port, fitted and centred in destination: 0, 2 when the pixels
    // cannot be locked, or the result of Expand.
    SInt16 Draw(Rect& destination, SInt16 transferMode, RgnHandle clip, DrawAbortProc abort);

    // A new world of the rectangle, depth and colour table; in temporary memory at once, or
    // there only when the application's memory is full.
    static LGWorld* MakeEmptyGWorld(const Rect& bounds, CTabHandle table, SInt16 depth,
                                    bool temporaryOnly);
    // Shrinks destination to the largest rectangle of the source's proportions, centred.
    static void MungeDestRect(const MRect& source, MRect& destination);

    static void SetKolorModel(ColorModel model) { sKolorModel = model; }
    static ColorModel KolorModel() { return sKolorModel; }
    static void SetDefaultProfile(const HORef<MCMProfileRef>& profile);
    static HORef<MCMProfileRef> GetDefaultProfile();
    // A new copy of the drawing library's colour table (caller disposes), seeded with
    // sDrawLibSeed; null when the library has no palette. LException when out of memory.
    static CTabHandle GetDrawLibCTable();
    static bool DirectColor();
    // Whether stored pixels suit the current output.
    static bool SameFlavor(const char* data, size_t size, bool exact);
    // A new object for stored data (caller owns it): an importer of the data's kind when the
    // pixels suit the output, one that reads the picture again from its file otherwise; a
    // plain bitmap for other kinds. LException 7 for an importer's kind that none serves.
    static SBitmap* ResurrectBitmap(char* data, ImportBitmapSpec& spec, bool exact,
                                    SProgressCallback* callback, DrawAbortProc abort);
    // A new image (caller releases it) read again from the data's source file by the file's
    // real format; null when there is none or it cannot be read (logged).
    static CGImageRef ResurrectCGBitmap(char* data, ImportBitmapSpec& spec, bool exact,
                                        SProgressCallback* callback, DrawAbortProc abort);
    static SInt16 VerifyFile(char* data, UInt32* outValue, const MFileSpec& file, SInt32 index,
                             UInt16 kind);

    // Installs the importers; the previous table is returned.
    static SBitmapImporters SetImporters(const SBitmapImporters& importers);

    // Test support: the class-wide state as at program load.
    static void ResetClassState();

protected:
    // Converts the object's own memento as a stored one is (ParseFile over it as the memento
    // being read). When ParseFile gives the object no new memento, the one it read stays the
    // object's; the object reads none afterwards.
    void ParseOwnMemento(DrawAbortProc abort);

    FSSpec mFile{};
    UInt32 mSourceValue = 0;
    MRect mBounds;
    char* mData = nullptr;
    // The bytes at mData: nothing past them is read.
    size_t mDataSize = 0;
    SInt16 mKind = BitmapHeader::kNoKind;
    SInt16 mSecondWord = 0;
    HORef<MDisposeHandle<Handle>> mMemento;
    ImportBitmapSpec mSpec{};
    SProgressCallback* mCallback = nullptr;
    CTabHandle mImageClut = nullptr;

    static HORef<MCMProfileRef> sDefaultProfile;
    static SInt32 sDrawLibSeed;
    static UInt32 sAlwaysUseDirectColor;
    static ColorModel sKolorModel;

private:
    // Nothing when the world's pixels cannot be reached.
    std::optional<SInt16> CopyRows(LGWorld& world, const BitmapHeaderFields& header,
                                   DrawAbortProc abort, SInt16 mode);
};

#pragma once
// The image size dialog of a JPEG save (layout 2250): width and height in inches, centimetres
// or pixels, or one of three screen sizes; whether to keep the face's proportions; the
// resolution per inch or per centimetre. Its Options button runs the options dialog (format,
// quality, live preview). On OK it writes the choices into the options record (see
// SJPEGOptions for the keys; 'Bmxc' is left to the caller).
//
// The chosen format and quality are kept for the rest of the program's run.

#include "GUI/FileCommands/JPEGDialog/SEditDimensionFieldMM.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SEditDimensionField.h"
#include "Platform/Files/FileRecords.h"
#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <memory>

class LCommander;
class MAERecord;

class SJPEGDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 2250;
    static constexpr ResIDT kStringListID = 2250;
    static constexpr ResIDT kRangeAlertID = 2250;

    // Unit indexes: 1 inches, 2 centimetres, 3 pixels (sizes); 4 pixels per centimetre, 5 pixels
    // per inch (resolution).
    static OSType gFormat;
    static SInt16 gQuality;
    static const UInt16 gUnits[6];
    static const double gUnitsInInches[6];
    static const double gUnitsInPixels[4];

    // doc: the document whose face is saved (the dialog's commander, and the object the
    // preview's save event names); record: filled on OK; numberFormat: the fields' number
    // format (item 1 of string list 2250); layoutUnit: layout steps per inch (or centimetre);
    // width, height: the face's size in layout steps; file: the file being saved, or null;
    // name: the preview files' base name when there is no file, or null.
    SJPEGDialog(LCommander* doc, MAERecord& record, const unsigned char* numberFormat,
                double layoutUnit, UInt16 width, UInt16 height, FSSpec* file,
                unsigned char (*name)[256]);
    // Deletes the preview files.
    ~SJPEGDialog() override;

    // Shows the dialog and runs it: true when the user confirmed and the record was filled.
    bool Run();
    void LoadProperties(MAERecord& record);
    // Validates width, height and resolution in that order; the first out-of-range field shows
    // alert 2250 and is selected.
    bool IsEverythingValid();
    // Deletes this dialog's preview files from the temporary items folder; failures are logged.
    void CleanUpFiles();

    OSType GetFormat() const { return gFormat; }
    void SetFormat(OSType format) { gFormat = format; }
    SInt16 GetQuality() const { return gQuality; }
    void SetQuality(SInt16 quality) { gQuality = quality; }

    void ListenToMessage(MessageT message, void* ioParam) override;

    // The preview file of a quality choice (items 5 to 9 of string list 2250; any other choice
    // the suffix of choice 3) in the temporary items folder. Throws 805 without a base name,
    // 812 with an empty one.
    FSSpec PreviewFile(SInt16 quality) const;
    LCommander* GetDocument() const { return mDocument; }

    void SetFieldUnits(SInt16 index, SEditDimensionField& field, SInt16& current);
    void SetScreenSize(SInt32 choice);
    void SetUseScreenSize(bool on);
    void SetMaintainAspectRatio(bool on);
    void AdjustForAspectRatio(SEditDimensionField& changed, UInt16 a0, UInt16 b0,
                              SEditDimensionField& other);
    bool ValidateField(SEditDimensionField& field);

    SEditDimensionField& WidthField() { return *mWidth; }
    SEditDimensionField& HeightField() { return *mHeight; }
    SEditDimensionFieldMM& ResolutionField() { return *mResolution; }

private:
    // The base of the preview files' names: the target file's name, else the base name.
    // Throws noFileErrCode without either and emptyNameErrCode with an empty one.
    void PreviewBase(Str255 base, SInt32 noFileErrCode, SInt32 emptyNameErrCode) const;

    LCommander* mDocument;
    MAERecord* mRecord;
    double mLayoutUnit;
    MNumberParts mNumberParts;
    MNumFormatString mFormat;
    std::unique_ptr<SEditDimensionField> mWidth;
    std::unique_ptr<SEditDimensionField> mHeight;
    std::unique_ptr<SEditDimensionFieldMM> mResolution;
    SInt16 mWidthUnits = 1;
    SInt16 mHeightUnits = 1;
    SInt16 mResolutionUnits = 1;
    UInt16 mInitialWidth;
    UInt16 mInitialHeight;
    SInt16 mDepth = 32;
    FSSpec* mFile;
    unsigned char (*mName)[256];
};

#pragma once
// A project type: one static object per kind of paper project, which answers what the rest of
// the program asks about every project of that kind. Types are not copied; the registry and the
// models point to them.

#include "GUI/Sites/SPanel.h"

#include "Toolbox/MRect.h"

#include "Platform/QuickDraw/QDPorts.h"

class SPrintingPane;
class SPrintSpec;
class SQuilloryDoc;
class SQuilloryPane;

class SModelType {
public:
    // The fold and orientation variant of a project, interpreted only by the project type.
    using CardType = UInt32;

    SModelType(const SModelType&) = delete;
    SModelType& operator=(const SModelType&) = delete;
    virtual ~SModelType();

    virtual OSType GetFileType() const { return mFileType; }
    // The file type with its first character replaced by 's'.
    virtual OSType GetStationeryType() const;
    virtual SInt32 GetDefaultSubCategory() const { return mDefaultSubCategory; }
    virtual UInt16 GetMask() const { return mMask; }
    virtual SInt16 GetMargin() const { return mMargin; }
    // The blank panel code of new documents' panels: the type's, 67 higher in metric units,
    // plus the index.
    virtual SPanel::BlankPanelCode GetPanelType(UInt32 index, CardType cardType) const;
    // The type's printing flags with the print registry's defaults applied.
    virtual UInt16 GetDefaultPrintingFlags() const;
    virtual bool CanOverlap() const { return mCanOverlap; }
    virtual bool CanStretch() const { return true; }
    virtual bool IsMultiPage() const { return false; }
    virtual bool CanPublish() const { return false; }
    virtual double GetCardRatio(UInt16 width, UInt16 height, CardType cardType) const;
    virtual UInt32 GetFaceCount() const { return 1; }
    virtual bool ValidAspectRatio(UInt16 width, UInt16 height, double layoutWidth,
                                  double layoutHeight, CardType cardType) const;
    virtual SInt32 GetLayoutScale(CardType cardType) const;
    virtual bool HasSentiments() const { return false; }
    virtual bool IsCalendar() const { return false; }
    virtual bool UsesLabelInfo() const { return false; }
    virtual bool UsesPrintMargins() const { return true; }
    virtual SInt16 GetPreviewBackground() const { return 0; }
    virtual RgnHandle GetPreviewClipRgn() const { return nullptr; }
    virtual void GetPreviewClipRgnBounds(MRect& bounds) const;
    virtual bool WarnIfReversePrintingNotSet() const { return true; }
    virtual bool WarnIfMultiplePages() const { return false; }
    // A new printing pane of the type's print layout engine for the document, owned by the
    // caller: printing true for a print job, false for the preview; the face to start at. None
    // for a type without an engine, or while no engines are installed.
    virtual SPrintingPane* MakePrintingPane(SQuilloryDoc*, SQuilloryPane*, SPrintSpec*, GrafPtr,
                                            bool, CardType, unsigned) const {
        return nullptr;
    }

    // The print layout engines the types make. The engines stand above the project types, so
    // their layer installs the maker that builds them, as the program starts.
    enum class PrintingEngine { sign, envelope, labels, halfFold, quadFold };
    using PrintingEngineMaker = SPrintingPane* (*)(PrintingEngine, SQuilloryDoc*, SQuilloryPane*,
                                                   SPrintSpec*, GrafPtr, bool printing,
                                                   unsigned startFace);
    static void InstallPrintingEngines(PrintingEngineMaker maker);

    // The kind's file name extension (at most three characters), or null.
    const char* GetFileExtension() const { return mFileExtension; }
    // The first extension of the application's document type whose first file type is the
    // file type; empty when none is.
    static std::string GetFileExtensionFromType(OSType fileType);

protected:
    // The installed engine of the kind, or none.
    static SPrintingPane* MakeEngine(PrintingEngine engine, SQuilloryDoc* doc, SQuilloryPane* pane,
                                     SPrintSpec* spec, GrafPtr port, bool printing,
                                     unsigned startFace);

    SModelType(OSType fileType, UInt16 mask, SInt16 margin, SPanel::BlankPanelCode panelCode,
               UInt16 printingFlags, bool canOverlap, SInt32 defaultSubCategory);

private:
    OSType mFileType;
    UInt16 mMask;
    SInt16 mMargin;
    SPanel::BlankPanelCode mPanelCode;
    UInt16 mPrintingFlags;
    bool mCanOverlap;
    SInt32 mDefaultSubCategory;
    char* mFileExtension = nullptr; // owned
};

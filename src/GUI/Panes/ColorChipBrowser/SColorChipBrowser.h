#pragma once
// The colour chip grid of the text inspector: 14 columns by 17 rows of chips, one per colour
// code of the drawing library's palette, numbered down each column ((column - 1) x 17 + row -
// 1). Chip 0 stands for no colour and is a crossed white cell; codes 238 to 255 have no chip.
// A chip is drawn in the palette entry of its code's swatch (the colour registry's map). A
// click on a chip other than the last one chosen has the current target process the layer
// colour command of its swatch (4201 + swatch); a space typed while the grid has the focus
// clicks its focus part. A view class of its own, registered once, so interface files can hold it.

#include "GUI/Panes/ColorChipBrowser/SHITableView.h"

#include "Drawlib/d_settings.h"
#include "Platform/Framework/FrameworkTypes.h"

#include <map>

class SColorChipBrowser : public SHITableView {
public:
    static constexpr char kClassID[] = "com.halvane.SColorChipBrowser";
    static constexpr OSType kKind = 'ClrP';
    static constexpr SInt32 kColumns = 14;
    static constexpr SInt32 kRows = 17;
    static constexpr CommandT kFirstLayerColorCommand = 4201;
    static constexpr CommandT kLastLayerColorCommand = 4456;

    ~SColorChipBrowser() override;

    // The browser initialised last, or null once it is gone.
    static SColorChipBrowser* Registry() { return sRegistry; }
    // Registers the view class, once per process.
    static OSStatus RegisterClass();
    // A new browser (not in a window); the status of its creation.
    static OSStatus Create(ControlRef* outControl);
    static OSStatus Construct(HIObjectRef object, TObject** outInstance);

    // Selects the chip of the swatch (the first chip whose code shows it, chip 0 when none
    // does) without issuing a command; false when there is no such chip.
    bool SelectSwatchIndex(unsigned long swatch);
    UInt8 GetLastChip() const { return mLastChip; }
    // Records the fill style, answering the one recorded before; the drawing ignores it.
    FillStyle SetGradientType(FillStyle style);
    FillStyle GetGradientType() const { return mGradientType; }

    ControlKind GetKind() override { return {kKind, kKind}; }

protected:
    explicit SColorChipBrowser(HIViewRef view);

    OSStatus Initialize(TCarbonEvent& event) override;
    // White under the chips, each inset by 1, the selected one outlined in black; at alpha 0.6
    // while disabled.
    void Draw(RgnHandle limit, CGContextRef context) override;
    // Selects the chip under the point and issues its command; always part 0.
    ControlPartCode HitTest(const HIPoint& where) override;
    // A space clicks the focus part; anything else is not handled.
    OSStatus TextInput(TCarbonEvent& event) override;

private:
    void SetWidthandHeight();
    // Sets both the stroke and the fill colour to the palette's entry at the alpha; nothing
    // without a context or for an entry beyond the palette.
    static void SetRGBColor(CGContextRef context, UInt32 index, float alpha);

    static inline SColorChipBrowser* sRegistry = nullptr;
    static inline bool sRegistered = false;

    FillStyle mGradientType = 0;
    std::map<UInt8, STableCell> mCodeMap;
    UInt8 mLastChip = 0;
};

// The plain interface of the inspector and the interface-file loader.
OSStatus SColorChipBrowserRegister();
OSStatus SColorChipBrowserCreate(ControlRef* outControl);
// No name: null.
CFStringRef SColorChipBrowserGetMapName(ControlRef control);
CFStringRef SColorChipBrowserGetSelectedName(ControlRef control);

/*
 * Reads a panel as a sign layout does, then snaps it to the first envelope size that matches its
 * rounded width and height. A panel that matches none keeps its size.
 */
#include "GUI/Serialization/SEnvelopeLayoutParser.h"

namespace {

constexpr UInt16 kFirstEnvelope = 7018;
constexpr UInt16 kLastEnvelope = 7024;

// The nearest multiple of 4, halves rounded up.
UInt32 RoundedToFour(UInt16 value) {
    // Adding 2 and clearing the low two bits turns 1233 into 1232, and 1234 into 1236.
    return (UInt32(value) + 2) & ~UInt32(3);
}

} // namespace

HORef<SPanel> SEnvelopeLayoutParser::ParsePanel(SQuilloryModel& model, UInt16 flags) {
    HORef<SPanel> panel = SSignLayoutParser::ParsePanel(model, flags);
    const UInt32 width = RoundedToFour(panel->LayoutWidth());
    const UInt32 height = RoundedToFour(panel->LayoutHeight());
    for (UInt16 code = kFirstEnvelope; code <= kLastEnvelope; ++code) {
        const int entry = code - SPanel::kFirstBlankPanel;
        // Both sides must match the same entry; the rounded values serve only for this comparison.
        if (SPanel::sBlankWidths[entry] == width && SPanel::sBlankHeights[entry] == height) {
            panel->SetSourceSize(SPanel::sBlankWidths[entry], SPanel::sBlankHeights[entry], 1);
            break;
        }
    }
    // Set after the loop, so the map follows the size just taken.
    panel->SetSourceMap(model.GetDocMargin());
    return panel;
}

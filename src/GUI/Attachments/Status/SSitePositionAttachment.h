#pragma once
// The position caption of a project window: shows where the site being moved is, or the size
// and angles of the one being sized, in the units of new documents, each time the canvas
// broadcasts one; a change of units shows the last of them again in the new unit. The
// attachment is owned by the caption and never runs as an attachment; it only listens.
//
// The string list: item 1 the text of nothing shown; 2, 3 and 4 the number formats of
// positions, sizes and angles, written with the symbols of 'NoPt' 200; 5 and 6 the position
// templates for inches and centimetres, 7 and 8 the size templates; items 9 to 12 the keys the
// templates hold for the numbers, in their order (x and y; width, height, angle and arc).

#include "Drawlib/d_types.h"

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LListener.h"
#include "Toolbox/MNumberParts.h"
#include "Toolbox/MStr.h"

class LPane;

class SSitePositionAttachment : public LAttachment, public LListener {
public:
    // The canvas's broadcasts: a site positioned (APoint*, in 1/256 inch, or null) and a site
    // sized (Placement*, or null).
    static constexpr MessageT msg_SitePositioned = 2202;
    static constexpr MessageT msg_SiteSized = 2203;
    // The string list of the project window's position caption.
    static constexpr SInt16 kPositionStringsID = 2204;
    enum : SInt16 {
        kNothingIndex = 1,
        kPositionFormatIndex,
        kSizeFormatIndex,
        kAngleFormatIndex,
        kInchPositionIndex,
        kMetricPositionIndex,
        kInchSizeIndex,
        kMetricSizeIndex,
        kFirstKeyIndex,
    };

    // Attaches itself to the caption, which owns it, and listens to the units registry.
    SSitePositionAttachment(LPane* caption, SInt16 stringListID);
    ~SSitePositionAttachment() override;

    void ListenToMessage(MessageT message, void* ioParam) override;
    // Shows the point's x and y; null shows item 1. A changed text is drawn at once.
    void UpdatePosition(const APoint* point);
    // Shows the placement's width, height, rotation and arc angle; null shows item 1. A changed
    // text is drawn at once.
    void UpdateDimensions(const Placement* placement);
    // The value in the number format of the item formatIndex, written with the system's number
    // parts; empty when the format is missing or cannot show the value.
    void FormatDouble(unsigned char* out, double value, SInt16 formatIndex);
    // Sets the caption's text when it differs from the one shown; answers whether it did.
    bool SetPaneDescriptor(const MStr<unsigned char[256]>& text);

    // The angles as the caption shows them, in degrees.
    static double ShownRotation(UInt16 baselineAngle);
    static double ShownArc(UInt16 arc);

private:
    using Text = MStr<unsigned char[256]>;
    // The template of the item with its keys replaced by the numbers, each in its format.
    Text Fill(SInt16 templateIndex, const double* numbers, const SInt16* formats, int count);
    void ShowNothing();

    LPane* mCaption;
    SInt16 mStringListID;
    MNumberParts mNumberParts;
    // 0 nothing shown, else the message of what was shown last.
    MessageT mLastKind = 0;
    APoint mLastPoint{};
    Placement mLastPlacement{};
};

#include "GUI/Attachments/Status/SSitePositionAttachment.h"

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MNumFormatString.h"

#include <cstring>

namespace {

constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");
constexpr double kDegreesPerTurn = 360.0;
constexpr double kAngleUnitsPerTurn = 65536.0;

bool Metric() {
    return SQuilloryModel::NewDocUnits() == SQuilloryModel::Centimetres;
}

// An angle that shows as less than a degree either way shows as 0.
double Settled(double degrees) {
    return degrees > -1.0 && degrees < 1.0 ? 0.0 : degrees;
}

// Draws the pane's frame at once through the top of its view tree, so what lies above the
// caption is drawn too.
void DrawThroughTopView(LPane& pane) {
    LPane* top = &pane;
    while (top->GetSuperView() != nullptr)
        top = top->GetSuperView();
    Rect frame;
    if (!pane.CalcPortFrameRect(frame)) return;
    QDOwnedRgn region(NewRgn());
    if (region == nullptr) return;
    RectRgn(region.get(), &frame);
    top->Draw(region.get());
}

} // namespace

SSitePositionAttachment::SSitePositionAttachment(LPane* caption, SInt16 stringListID)
    : LAttachment(msg_Nothing), mCaption(caption), mStringListID(stringListID),
      mNumberParts(smCurrentScript) {
    SUnitsRegistry::RegisterClient(this);
    if (caption != nullptr) caption->AddAttachment(this, nullptr, true);
}

SSitePositionAttachment::~SSitePositionAttachment() {
    SUnitsRegistry::UnregisterClient(this);
}

void SSitePositionAttachment::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_SitePositioned:
        UpdatePosition(static_cast<const APoint*>(ioParam));
        break;
    case msg_SiteSized:
        UpdateDimensions(static_cast<const Placement*>(ioParam));
        break;
    case msg_UnitsChanged:
        if (mLastKind == msg_SitePositioned) {
            const APoint point = mLastPoint;
            UpdatePosition(&point);
        } else if (mLastKind == msg_SiteSized) {
            const Placement placement = mLastPlacement;
            UpdateDimensions(&placement);
        }
        break;
    default:
        break;
    }
}

void SSitePositionAttachment::UpdatePosition(const APoint* point) {
    if (mCaption == nullptr) return;
    if (point == nullptr) return ShowNothing();
    mLastPoint = *point;
    mLastKind = msg_SitePositioned;
    const double unit = SQuilloryModel::GetLayoutUnit();
    const double numbers[] = {point->x / unit, point->y / unit};
    const SInt16 formats[] = {kPositionFormatIndex, kPositionFormatIndex};
    const Text text =
        Fill(Metric() ? kMetricPositionIndex : kInchPositionIndex, numbers, formats, 2);
    if (SetPaneDescriptor(text)) DrawThroughTopView(*mCaption);
}

void SSitePositionAttachment::UpdateDimensions(const Placement* placement) {
    if (mCaption == nullptr) return;
    if (placement == nullptr) return ShowNothing();
    mLastPlacement = *placement;
    mLastKind = msg_SiteSized;
    const double unit = SQuilloryModel::GetLayoutUnit();
    const double numbers[] = {placement->length / unit, placement->breadth / unit,
                              ShownRotation(placement->baselineAngle), ShownArc(placement->skew)};
    const SInt16 formats[] = {kSizeFormatIndex, kSizeFormatIndex, kAngleFormatIndex,
                              kAngleFormatIndex};
    const Text text = Fill(Metric() ? kMetricSizeIndex : kInchSizeIndex, numbers, formats, 4);
    // Drawn through the top view as a position is: a caption does not erase its frame, so
    // drawn alone the new text would lie over the old one.
    if (SetPaneDescriptor(text)) {
        DrawThroughTopView(*mCaption);
        mCaption->DontRefresh();
    }
}

// Turns to the left show as negative: a quarter turn is -90, three quarters 90.
double SSitePositionAttachment::ShownRotation(UInt16 baselineAngle) {
    const double degrees = baselineAngle * kDegreesPerTurn / kAngleUnitsPerTurn;
    double shown = 0.0;
    if (degrees >= 180.0)
        shown = kDegreesPerTurn - degrees;
    else if (degrees != 0.0)
        shown = -degrees < -179.0 ? 180.0 : -degrees;
    return Settled(shown);
}

double SSitePositionAttachment::ShownArc(UInt16 arc) {
    const double degrees = arc * kDegreesPerTurn / kAngleUnitsPerTurn;
    return Settled(degrees > 180.0 ? degrees - kDegreesPerTurn : degrees);
}

void SSitePositionAttachment::FormatDouble(unsigned char* out, double value, SInt16 formatIndex) {
    out[0] = 0;
    Str255 format = {};
    GetIndString(format, mStringListID, formatIndex);
    if (format[0] == 0) return;
    const NumberParts& parts = mNumberParts;
    const MNumFormatString formatted(format, parts, kNotationPartsID, kNumberPartsType);
    Float80 extended;
    MNumFormatString::DoubleToExtended(value, extended);
    if (formatted.ExtendedToString(extended, parts, out) != fFormatOK) out[0] = 0;
}

bool SSitePositionAttachment::SetPaneDescriptor(const MStr<unsigned char[256]>& text) {
    if (mCaption == nullptr) return false;
    Str255 shown = {};
    mCaption->GetDescriptor(shown);
    const unsigned char* wanted = text.AsPascalString();
    if (shown[0] == wanted[0] && std::memcmp(shown + 1, wanted + 1, shown[0]) == 0) return false;
    mCaption->SetDescriptor(wanted);
    return true;
}

SSitePositionAttachment::Text SSitePositionAttachment::Fill(SInt16 templateIndex,
                                                            const double* numbers,
                                                            const SInt16* formats, int count) {
    Text text(mStringListID, templateIndex);
    for (int i = 0; i < count; ++i) {
        const Text key(mStringListID, SInt16(kFirstKeyIndex + i));
        if (key.Length() == 0) continue;
        Str255 number = {};
        FormatDouble(number, numbers[i], formats[i]);
        try {
            text.Replace(number, key);
        } catch (const MString::OverflowErr&) {
            // A text past 255 characters has been emptied; the caption shows no text.
            break;
        }
    }
    return text;
}

void SSitePositionAttachment::ShowNothing() {
    mLastKind = 0;
    SetPaneDescriptor(Text(mStringListID, kNothingIndex));
}

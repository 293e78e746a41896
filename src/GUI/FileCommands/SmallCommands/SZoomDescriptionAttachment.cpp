/*
 * Turns a broadcast zoom factor into caption text. The message's pointer goes to the update, which
 * fetches the format string, formats the number and compares the result with what the caption
 * shows. A step that yields nothing usable ends the update early with the caption untouched.
 */
#include "GUI/FileCommands/SmallCommands/SZoomDescriptionAttachment.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MNumFormatString.h"

#include <cstring>

namespace {

constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");

// The length bytes are compared first, so memcmp runs only over characters that both strings have.
bool SameText(const unsigned char* a, const unsigned char* b) {
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

} // namespace

SZoomDescriptionAttachment::SZoomDescriptionAttachment(LPane* caption, SInt16 stringListID)
    : LAttachment(msg_Nothing), mCaption(caption), mStringListID(stringListID),
      mNumberParts(smCurrentScript) {
    // Without a caption the object is attached to nothing, and UpdateDescription returns at once.
    if (caption != nullptr) caption->AddAttachment(this, nullptr, true);
}

void SZoomDescriptionAttachment::ListenToMessage(MessageT message, void* ioParam) {
    if (message == msg_PanelZoomed) UpdateDescription(static_cast<const double*>(ioParam));
}

void SZoomDescriptionAttachment::UpdateDescription(const double* zoom) {
    if (zoom == nullptr || mCaption == nullptr) return;
    Str255 format = {};
    GetIndString(format, mStringListID, kFormatIndex);
    // GetIndString gives an empty string for a missing list or index, so the length byte tells
    // whether there is a format.
    if (format[0] == 0) return;
    const NumberParts& parts = mNumberParts;
    const MNumFormatString formatted(format, parts, kNotationPartsID, kNumberPartsType);
    Float80 value;
    MNumFormatString::DoubleToExtended(*zoom, value);
    Str255 text = {};
    if (formatted.ExtendedToString(value, parts, text) != fFormatOK) return;
    Str255 shown = {};
    mCaption->GetDescriptor(shown);
    if (!SameText(shown, text)) mCaption->SetDescriptor(text);
}

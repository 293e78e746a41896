/*
 * Moves four properties of a model object into text fields and back, driven by one table. The
 * constructor reads each property as text into its pane; Run loops over the dialog's messages, and
 * OK passes the pane texts to the model object through OnOK. Cancelling writes nothing, since the
 * properties are set only there.
 */
#include "GUI/GraphicsTable/VexResDialog/SVexResDialog.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

// Each field, the entry's property it shows and the type it is asked for.
struct Field {
    PaneIDT pane;
    DescType property;
    DescType requested;
};

// The order matters: OnOK sets the properties in it, so a refused type leaves the name already
// changed.
constexpr Field kFields[] = {
    {FourCC("name"), FourCC("pnam"), typeChar},
    {FourCC("type"), FourCC("VxRt"), typeMagnitude},
    {FourCC("cate"), FourCC("VxRc"), typeMagnitude},
    {FourCC("mask"), FourCC("VxRm"), typeMagnitude},
};

// The property's value as text, of which the field shows the first 255 characters.
void PropertyText(const LModelObject& model, const Field& field, Str255 outText) {
    StAEDescriptor value, text;
    const AEDesc requested{field.requested, nullptr};
    model.GetAEProperty(field.property, requested, value);
    // Numbers become their digits here: a magnitude of 12 gives the text "12".
    LException::ThrowIfOSErr(AECoerceDesc(&value.Get(), typeChar, &text));
    Size size = AEGetDescDataSize(&text.Get());
    // The length must fit one byte: without the limit, 256 characters would be stored as length 0.
    if (size > 255) size = 255;
    LException::ThrowIfOSErr(AEGetDescData(&text.Get(), outText + 1, size));
    outText[0] = UInt8(size);
}

} // namespace

SVexResDialog::SVexResDialog(LCommander* super, LModelObject* modelObject)
    : SDialogHandler(kLayoutID, super, kAllEvents, GetDefaultResFile()), mModelObject(modelObject) {
    LException::ThrowIfNil(mModelObject);
    for (const Field& field : kFields) {
        LPane* pane = FindPaneByID(field.pane);
        if (pane == nullptr) continue;
        Str255 text;
        PropertyText(*mModelObject, field, text);
        pane->SetDescriptor(text);
    }
    RestorePosition(true);
}

SVexResDialog::~SVexResDialog() = default;

Boolean SVexResDialog::Run() {
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return false;
        // Other messages go round the loop again, so the dialog stays open.
        if (message == msg_OK) return OnOK();
    }
}

Boolean SVexResDialog::OnOK() {
    for (const Field& field : kFields) {
        LPane* pane = FindPaneByID(field.pane);
        if (pane == nullptr) continue;
        Str255 text;
        pane->GetDescriptor(text);
        StAEDescriptor value, reply;
        // The numeric fields are sent as characters too; the model object does the conversion.
        LException::ThrowIfOSErr(AECreateDesc(typeChar, text + 1, text[0], &value.Get()));
        mModelObject->SetAEProperty(field.property, value, reply);
    }
    return true;
}

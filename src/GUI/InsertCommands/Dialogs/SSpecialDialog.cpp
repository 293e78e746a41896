#include "GUI/InsertCommands/Dialogs/SSpecialDialog.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace {

// Before its host draws, paints the host's frame with the normal pen in the port's current
// background colour, so the field draws on the dialog's own colour.
class SBackgroundPaintAttachment : public LAttachment {
public:
    SBackgroundPaintAttachment() : LAttachment(msg_DrawOrPrint, true) {}

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override {
        if (message != msg_DrawOrPrint || ioParam == nullptr) return;
        RGBColor back;
        GetBackColor(&back);
        StColorPenState saved;
        PenNormal();
        RGBForeColor(&back);
        PaintRect(static_cast<const Rect*>(ioParam));
    }
};

} // namespace

SSpecialDialog::SSpecialDialog(LCommander* commander)
    : SDialogHandler(kLayoutID, commander, kAllEvents, GetDefaultResFile()) {
    mText = FindPaneByID(pane_SpecialEdit);
    if (auto* field = dynamic_cast<LCommander*>(mText)) GetDialog()->SetLatentSub(field);
    if (mText != nullptr) mText->AddAttachment(new SBackgroundPaintAttachment);
    RestorePosition(true);
}

SSpecialDialog::~SSpecialDialog() = default;

Boolean SSpecialDialog::Run() {
    return RunUntil(msg_SpecialOK);
}

void SSpecialDialog::GetText(unsigned char* text) const {
    text[0] = 0;
    if (mText != nullptr) mText->GetDescriptor(text);
}

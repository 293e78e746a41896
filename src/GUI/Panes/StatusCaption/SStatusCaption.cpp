/*
 * Passes each status text it hears on to the caption's descriptor; the constructors only hand
 * their arguments to the framework's caption.
 */
#include "GUI/Panes/StatusCaption/SStatusCaption.h"

SStatusCaption::SStatusCaption() : LCaption(SPaneInfo{}, nullptr) {}

SStatusCaption::SStatusCaption(const SPaneInfo& info, ConstStr255Param text, ResIDT textTraitsID)
    : LCaption(info, text, textTraitsID) {}

SStatusCaption::SStatusCaption(LStream* stream) : LCaption(stream) {}

void SStatusCaption::RecieveStatusText(const unsigned char* text) {
    SetDescriptor(text);
}

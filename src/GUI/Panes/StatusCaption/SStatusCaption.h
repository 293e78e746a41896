#pragma once
// A caption that shows a window's status line: it hears the status texts of the panes under
// the mouse and shows each one it is sent, and nothing when it is sent none.
//
// From a layout: the caption's data; nothing of its own.

#include "GUI/Attachments/Status/SStatusListener.h"
#include "Platform/Framework/Panes/LCaption.h"

class SStatusCaption : public LCaption, public SStatusListener {
public:
    static constexpr ClassIDT class_ID = FourCC("sscp");

    SStatusCaption();
    SStatusCaption(const SPaneInfo& info, ConstStr255Param text, ResIDT textTraitsID);
    explicit SStatusCaption(LStream* stream);
    // A pane belongs to one place in one pane tree, so a caption is not copied.
    SStatusCaption(const SStatusCaption&) = delete;
    SStatusCaption& operator=(const SStatusCaption&) = delete;

    // Shows the text (which redraws the caption).
    void RecieveStatusText(const unsigned char* text) override;
};

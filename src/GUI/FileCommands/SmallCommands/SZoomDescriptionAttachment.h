#pragma once
// The zoom caption of a project window: shows the canvas's zoom factor, formatted with the
// number format of its string list, each time the canvas broadcasts a new zoom. The attachment
// is owned by the caption and never runs as an attachment (its message is msg_Nothing); it
// only listens.

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LListener.h"
#include "Toolbox/MNumberParts.h"

class LPane;

class SZoomDescriptionAttachment : public LAttachment, public LListener {
public:
    // The canvas's broadcast of a new zoom; the parameter points to the factor (a double,
    // 1.0 for actual size).
    static constexpr MessageT msg_PanelZoomed = 2204;
    // The string list of the project window's zoom caption.
    static constexpr SInt16 kZoomStringsID = 2205;
    // The number format's index in the string list; it is written in the notation of the
    // number parts 'NoPt' 200 and shown with the user's parts.
    static constexpr SInt16 kFormatIndex = 1;

    // Attaches itself to the caption, which owns it.
    SZoomDescriptionAttachment(LPane* caption, SInt16 stringListID);

    void ListenToMessage(MessageT message, void* ioParam) override;
    // Sets the caption's text to the formatted factor, only when that text differs from the
    // caption's; a format that is missing or can't show the factor leaves the caption as it is.
    void UpdateDescription(const double* zoom);

private:
    LPane* mCaption;
    SInt16 mStringListID;
    MNumberParts mNumberParts;
};

#pragma once
// The text engine kit's pane: an editable styled text view on the program's text engine, made
// from a layout with the view's records, the text-attribute word and the text traits id.

#include "Platform/Framework/TextEngine/TextEngineView.h"

class CWASTEEdit : public TextEngineView {
public:
    static constexpr ClassIDT class_ID = FourCC("WASE");

    explicit CWASTEEdit(LStream* stream) : TextEngineView(stream) {}
    CWASTEEdit(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, UInt16 textAttributes,
               SInt16 textTraitsID)
        : TextEngineView(paneInfo, viewInfo, textAttributes, textTraitsID) {}
};

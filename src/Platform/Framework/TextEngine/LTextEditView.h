#pragma once
// The framework's text edit view: a view of editable text on the program's text engine, made
// from a layout with the view's records, the text-attribute word and the text traits id.

#include "Platform/Framework/TextEngine/TextEngineView.h"

class LTextEditView : public TextEngineView {
public:
    static constexpr ClassIDT class_ID = FourCC("txtv");

    explicit LTextEditView(LStream* stream) : TextEngineView(stream) {}
    LTextEditView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, UInt16 textAttributes,
                  SInt16 textTraitsID)
        : TextEngineView(paneInfo, viewInfo, textAttributes, textTraitsID) {}
};

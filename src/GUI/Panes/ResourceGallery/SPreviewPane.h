#pragma once
// A pane that layouts place to mark a rectangle; it draws nothing of its own.
//
// From a layout: the pane's data.

#include "Platform/Framework/Panes/LPane.h"

class SPreviewPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("prev");

    explicit SPreviewPane(LStream* stream) : LPane(stream) {}
};

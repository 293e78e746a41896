#pragma once
// Keeps the update events of windows that have no framework window object (those the dialog
// bundle makes) from coming back forever: such a window's update is begun and ended at once,
// which empties its update region. It looks at every message and always lets the host go on.

#include "Platform/Framework/LAttachment.h"

class SForeignWindowAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("Sfwa");

    SForeignWindowAttachment();
    explicit SForeignWindowAttachment(LStream* stream);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};

#pragma once
// The base of a pane command that a subclass carries out: it only ties the command number to
// the canvas pane, whose dispatcher owns it.

#include "GUI/Attachments/SCommandAttachment.h"

class SPointerCommandAttachment : public SCommandAttachment {
public:
    SPointerCommandAttachment(SQuilloryPane* pane, CommandT command)
        : SCommandAttachment(pane, command) {}
};

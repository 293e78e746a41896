/*
 * Ties a command to the commander that owns it, and turns the untyped parameter of an execution
 * into the 32-bit value that subclasses receive in ExecuteCommand.
 */
#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

#include "Platform/Framework/LCommander.h"

SAppCommandAttachment::SAppCommandAttachment(CommandT command, LCommander* commander)
    : SMenuCommandAttachment(command, ResIDT(command)), mCommander(commander) {
    if (commander != nullptr) commander->AddAttachment(this, nullptr, true);
}

void SAppCommandAttachment::ExecuteCommandNumber(CommandT, void* param) {
    ExecuteCommand(CommandValue(param));
}

void SAppCommandAttachment::ExecuteCommand(SInt32) {}

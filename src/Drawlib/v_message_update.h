#pragma once
// The update comparison of a text message after an edit: how much of it must be redrawn (its
// do-level), left in the new message. Text bytes and the font are compared by the caller.

#include "Drawlib/v_typemessage.h"

UInt16 UpdateMessage(Typemessage* newMessage, const Typemessage* oldMessage);

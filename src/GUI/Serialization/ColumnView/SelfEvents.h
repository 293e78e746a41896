#pragma once
// Apple events that the lists of model objects send the program itself.

#include "Platform/AppleEvents/AppleEvents.h"

#include <initializer_list>
#include <utility>

class LModelObject;

// Sends the event with the parameters to this process and waits for its reply; the Apple
// Event Manager's errors are thrown.
void SendToSelf(AEEventClass eventClass, AEEventID eventID,
                std::initializer_list<std::pair<AEKeyword, const AEDesc*>> parameters);

// An insertion location ('insl') of the object's specifier at the position.
void MakeInsertionLocation(const LModelObject& object, DescType position, AEDesc& outLocation);

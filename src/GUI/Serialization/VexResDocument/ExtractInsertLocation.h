#pragma once
// Where an event's insertion location ('insh', optional, of any type) points:
//   none, or a null descriptor      the position 'bgng', no target, no container
//   an insertion location ('insl')  its position ('kpos'); the target is the object it names
//                                   ('kobj'); the container is that object for 'bgng' and
//                                   'end ', else the object's super model
//   any other descriptor            an object specifier: the target is the object, the position
//                                   'rplc', the container its super model (or the default
//                                   model when it has none)
// Answers the container. Resolution failures are thrown.

#include "Platform/AppleEvents/AppleEvents.h"

class LModelObject;

LModelObject* ExtractInsertLocation(const AppleEvent& event, DescType& outPosition,
                                    LModelObject*& outTarget);

#pragma once
// The failures of the document and panel levels of project and layout streams.

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

// A stream that ends inside a record, or whose counts the bytes cannot hold: the number of a
// malformed container, as the site records use it.
constexpr ExceptionCode kDamagedProjectStream = 512;
// A panel of more sites than a reader takes; the save is refused before a byte is written.
constexpr ExceptionCode kTooManySites = paramErr;
// The most sites a panel reader takes.
constexpr UInt16 kMostPanelSites = 8000;

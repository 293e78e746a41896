#pragma once
// The files the desktop hand-over gave to other applications, watched while the program runs:
// when one changes on disk (written in place, or written under another name and moved into its
// place, as editors save), the program is sent its own event naming that file, so that what
// shows the file can take it back.

#include "Platform/AppleEvents/AppleEvents.h"

#include <string>

namespace LaunchServices {

// Settle time: the changes to one file within it are announced once, after it.
constexpr unsigned kChangeSettleMilliseconds = 200;

// Turns the watching on: each change goes to the current process as the event of this class
// and id, its direct object a list holding the file. Class 0 turns it off (the watches stay,
// silent).
void AnnounceHandedOverChanges(AEEventClass eventClass, AEEventID eventID);

// Watches the file at the path while watching is on; a file handed over again is watched anew
// (one watch each, its pending announcement dropped).
void WatchHandedOverFile(const std::string& path);

} // namespace LaunchServices

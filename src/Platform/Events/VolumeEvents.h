#pragma once
// Disk events: the kernel signals each change of its mount table (poll's POLLPRI on
// /proc/self/mountinfo), and every volume that has appeared since the last look posts a disk
// event with 0, a mount without error, in the upper 16 bits of its message. A volume that
// went away posts nothing: whoever keeps a list of volumes finds that on its next scan.

// Starts watching the mount table through the GLib main context (the pump's); calling it again
// does nothing. False when the table cannot be watched.
bool EventsWatchVolumes();

// Looks at the volumes mounted now and posts a disk event for each that was not there at the
// last look (the first look only takes note). The watch calls it when the kernel signals a
// change; tests that name their own mount points call it after changing them.
void EventsCheckVolumes();

#pragma once
// The Script Manager's access to a script's international tables. Only the Roman script
// exists: the system script and the current script are Roman.

#include "Platform/Core/MacTypes.h"

enum : ScriptCode {
    smCurrentScript = -2,
    smSystemScript = -1,
    smRoman = 0,
};

enum : SInt16 {
    smWordSelectTable = 0,
    smWordWrapTable = 1,
    smNumberPartsTable = 2,
    smUnTokenTable = 3,
    smWhiteSpaceList = 4,
};

// Gives the handle that holds a script's table, the table's offset in it and its length. Only
// the number parts table (a NumberParts record) is offered; for any other table or script
// *itlHandle is null. The handle belongs to the system: callers copy what they need and never
// dispose of it.
//
// The Roman number parts follow the C library's current numeric locale: its decimal point and
// thousands separator (as Mac Roman; a separator Mac Roman lacks, such as a narrow blank,
// becomes the non-breaking space 0xCA; without one, ',' or '.' where ',' is the decimal
// point). The other symbols are the usual ones: ' ' quotes, ^ # 0 placeholders, a blank
// leader, % + - ; \ and E+ E-.
void GetIntlResourceTable(ScriptCode script, SInt16 tableCode, Handle* itlHandle, SInt32* offset,
                          SInt32* length);

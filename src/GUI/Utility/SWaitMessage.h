#pragma once
// The watch cursor and, when a pane is given, a message in it while something long runs; the
// pane is emptied and the arrow comes back at the end.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/StUseCursor.h"

class LPane;

class SWaitMessage {
public:
    // The pane may be null: then only the cursor changes. The text has a length byte.
    SWaitMessage(LPane* pane, ConstStr255Param message);
    ~SWaitMessage();
    SWaitMessage(const SWaitMessage&) = delete;
    SWaitMessage& operator=(const SWaitMessage&) = delete;

    // Shows the text in the pane at once.
    void SetMessage(ConstStr255Param message);

private:
    StUseCursor mCursor;
    LPane* mPane;
};

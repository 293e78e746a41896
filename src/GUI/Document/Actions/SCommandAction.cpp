#include "GUI/Document/Actions/SCommandAction.h"

SCommandAction::SCommandAction(SInt16 stringList, SQuilloryPane* pane, SInt16 stringIndex,
                               bool alreadyDone)
    : LAction(ResIDT(stringList), stringIndex, alreadyDone), mPane(pane) {}

#pragma once
// The undoable change of the selected and current sites of the current panel to the look of
// a model site: its kind, graphic, colours, effect, gradient and picture (a text takes only a
// text's, a graphic only a graphic's). Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SEditGraphicAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SEditGraphicAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& model);
};

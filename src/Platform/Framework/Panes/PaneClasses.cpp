/*
 * Makes one registrar call per class, so that a layout read afterwards can have these objects made
 * from the ids it names. RegisterClasses must therefore run before the first layout that uses any
 * of them is read. A class left off the list is not registered here, even if its header is
 * included.
 */
#include "Platform/Framework/Panes/PaneClasses.h"

#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LPicture.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"

void PaneClasses::RegisterClasses() {
    TRegistrar<LPane>::Register();
    TRegistrar<LView>::Register();
    TRegistrar<LWindow>::Register();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LScrollBar>::Register();
    TRegistrar<LScroller>::Register();
    TRegistrar<LScrollerView>::Register();
    TRegistrar<LPlaceHolder>::Register();
    TRegistrar<LGrafPortView>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LPicture>::Register();
    TRegistrar<LMultiPanelView>::Register();
}

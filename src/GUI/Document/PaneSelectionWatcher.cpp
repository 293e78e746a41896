/*
 * Keeps one watcher for the whole program and passes it each pane's reports; a callback left null
 * is skipped.
 */
#include "GUI/Document/PaneSelectionWatcher.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"

namespace {

PaneSelectionWatcher sWatcher;

} // namespace

void InstallPaneSelectionWatcher(const PaneSelectionWatcher& watcher) {
    sWatcher = watcher;
}

// Without a model the site is null, and that is still reported. The toolbar is told after the
// watcher, even when no watcher is installed.
void TellPaneSelection(SQuilloryPane& pane) {
    const HORef<SQuilloryModel> model = pane.Model();
    const HORef<SSite> site = model != nullptr ? model->SelectedSite() : nullptr;
    if (sWatcher.selectionChanged != nullptr) sWatcher.selectionChanged(site, &pane);
    // The window's toolbar hears of it too.
    if (SQuilloryDoc* document = pane.GetDocPtr())
        if (SMainToolbar* toolbar = document->GetToolbar()) toolbar->SelectionChanged(site, &pane);
}

void TellPaneGone(SQuilloryPane* pane) {
    if (sWatcher.paneGone != nullptr) sWatcher.paneGone(pane);
}

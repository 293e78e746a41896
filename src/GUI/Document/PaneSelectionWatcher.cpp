#include "GUI/Document/PaneSelectionWatcher.h"

#include "GUI/Document/SQuilloryPane.h"

namespace {

PaneSelectionWatcher sWatcher;

} // namespace

void InstallPaneSelectionWatcher(const PaneSelectionWatcher& watcher) {
    sWatcher = watcher;
}

void TellPaneSelection(SQuilloryPane& pane) {
    if (sWatcher.selectionChanged == nullptr) return;
    const HORef<SQuilloryModel> model = pane.Model();
    sWatcher.selectionChanged(model != nullptr ? model->SelectedSite() : nullptr, &pane);
}

void TellPaneGone(SQuilloryPane* pane) {
    if (sWatcher.paneGone != nullptr) sWatcher.paneGone(pane);
}

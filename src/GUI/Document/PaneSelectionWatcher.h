#pragma once
// The one watcher that hears of every canvas's selection beside the canvas's own broadcasts:
// the text inspector, once the application makes it; the canvas's document's toolbar hears of
// it as well. Each canvas tells it the model's selected
// site (possibly none) and itself when its selection changes and when it is activated or
// deactivated, and tells it of its own going, so that nothing keeps a destroyed canvas.

#include "Toolbox/Includes/HORef.h"

class SQuilloryPane;
class SSite;

struct PaneSelectionWatcher {
    void (*selectionChanged)(const HORef<SSite>& site, SQuilloryPane* pane) = nullptr;
    void (*paneGone)(SQuilloryPane* pane) = nullptr;
};

// Replaces the watcher; an empty one stops the reports.
void InstallPaneSelectionWatcher(const PaneSelectionWatcher& watcher);
// Reports the pane's selected site (none without a model) to the watcher, if any.
void TellPaneSelection(SQuilloryPane& pane);
void TellPaneGone(SQuilloryPane* pane);

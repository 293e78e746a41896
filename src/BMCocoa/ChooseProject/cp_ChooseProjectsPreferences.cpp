// The chooser's remembered settings: the window's frame and the zoom in the user defaults,
// the path of the selected category in the volatile domain for the run.

#include "BMCocoa/ChooseProject/cp_ChooseProjectsController.h"

#include "BMCocoa/ChooseProject/cp_UserDefaults.h"
#include "BMCocoa/ChooseProject/cp_WindowFrame.h"

#include <vector>

namespace {

constexpr const char* kWindowKey = "ChooseProject.Window";
constexpr const char* kZoomKey = "ChooseProject.Zoom";
constexpr const char* kDomainName = "ChooseProjectDomainName";
constexpr const char* kSelectionPathKey = "ChooseProject.SelectionPath.";

} // namespace

std::string cp_ChooseProjectsController::SelectionPathKey() {
    const auto root = mCategoryDataSource->name();
    return kSelectionPathKey + root.value_or("(null)");
}

void cp_ChooseProjectsController::registerPreferences() {
    cp_UserDefaults& defaults = cp_UserDefaults::Standard();
    if (mWindow != nullptr) {
        cp_CenterWindow(mWindow);
        defaults.registerDefault(kWindowKey, cp_FrameText(cp_WindowFrame(mWindow)));
    }
    if (mZoomSlider != nullptr)
        defaults.registerDefault(kZoomKey, cp_ZoomText(gtk_range_get_value(mZoomSlider)));
}

void cp_ChooseProjectsController::loadPreferences() {
    cp_UserDefaults& defaults = cp_UserDefaults::Standard();
    if (mWindow != nullptr)
        if (const auto text = defaults.stringForKey(kWindowKey))
            if (const auto frame = cp_ParseFrame(*text)) cp_SetWindowFrame(mWindow, *frame);
    if (mZoomSlider != nullptr) {
        // A zoom that is not a number keeps the slider's own value (the slider holds the
        // others within its range).
        const auto text = defaults.stringForKey(kZoomKey);
        if (const auto zoom = cp_ParseZoom(text.value_or("")))
            gtk_range_set_value(mZoomSlider, *zoom);
        onZoom();
    }
    if (!mCategoryView) return;
    const auto domain = defaults.volatileDomainForName(kDomainName);
    if (!domain) return;
    const auto path = domain->find(SelectionPathKey());
    if (path == domain->end()) return;
    // From the top-level category down to the selected one, each found among the rows after
    // the one matched before it.
    int matched = -1;
    for (auto name = path->second.rbegin(); name != path->second.rend(); ++name) {
        int found = -1;
        for (int row = matched + 1; row < mCategoryView->numberOfRows() && found < 0; ++row) {
            cp_BrowseCategory* item = mCategoryView->itemAtRow(row);
            if (item != nullptr && item->name() == *name) {
                mCategoryView->expandItem(item);
                found = row;
            }
        }
        if (found < 0) break;
        matched = found;
    }
    if (matched >= 0) mCategoryView->selectRow(matched);
}

void cp_ChooseProjectsController::savePreferences() {
    cp_UserDefaults& defaults = cp_UserDefaults::Standard();
    if (mWindow != nullptr) {
        const bool shown = gtk_widget_get_visible(GTK_WIDGET(mWindow));
        defaults.setString(kWindowKey, shown || mClosedFrame.empty()
                                           ? cp_FrameText(cp_WindowFrame(mWindow))
                                           : mClosedFrame);
    }
    if (mZoomSlider != nullptr)
        defaults.setString(kZoomKey, cp_ZoomText(gtk_range_get_value(mZoomSlider)));
    if (!mCategoryView) return;
    std::vector<std::string> names;
    std::shared_ptr<cp_BrowseCategory> held;
    for (cp_BrowseCategory* item = mCategoryView->itemAtRow(mCategoryView->selectedRow());
         item != nullptr; item = held.get()) {
        names.push_back(item->name().value_or(""));
        held = item->parent();
    }
    if (names.size() < 2) return;
    names.pop_back(); // the root's
    defaults.setVolatileDomain(kDomainName, {{SelectionPathKey(), names}});
}

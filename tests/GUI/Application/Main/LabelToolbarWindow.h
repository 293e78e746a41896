#pragma once
// For the process tests of the label toolbar: a label project of texts, one per label, in its
// one text site; and the toolbar window of the program while it is shown.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <string>
#include <vector>

namespace LabelToolbarWindow {

// The Window menu's place on the menu bar; the toggle is its first item.
constexpr int kWindowMenu = 8;
// The toolbar's content size (its layout's).
constexpr int kToolbarWidth = 556, kToolbarHeight = 56;

inline HORef<SQuilloryModel> Labels(const std::vector<std::string>& texts) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    HORef<SSite> site = new SSite(kTextSite, 0, {0, 0}, 300, 80, 1, "Times");
    site->SetAllLabels(0);
    HORef<SPanel> panel = new SPanel(model->Panel()->GetPanel(), SiteList{site});
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    model->SetLabelCount(UInt16(texts.size()));
    for (UInt16 label = 0; label < texts.size(); ++label) {
        site->SetCurrentRecord(label);
        site->SetCurrentText(texts[label].c_str());
    }
    site->SetCurrentRecord(0);
    return model;
}

// The toolbar while it is shown: the program's window of its size without a title, or 0.
inline Window Toolbar(Display* x) {
    using namespace ProgramProcess;
    for (Window window : ProgramWindows(x)) {
        const Geometry g = GeometryOf(x, window);
        if (TitleOf(x, window).empty() && g.width == kToolbarWidth && g.height == kToolbarHeight)
            return window;
    }
    return 0;
}

} // namespace LabelToolbarWindow

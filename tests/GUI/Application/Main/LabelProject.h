#pragma once
// For the process tests of label sheets: a label project of as many labels as texts, its one
// text site holding each label's own text.

#include "GUI/Document/DocumentTestSupport.h"

#include <string>
#include <vector>

namespace LabelProject {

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

} // namespace LabelProject

#pragma once
// The signs the save tests write: a panel of every kind of site, eight times over, varied by a
// seed, so a file read back tells whose sign it holds.

#include "GUI/Serialization/ProjectTestSupport.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <memory>
#include <string>

namespace SavedSigns {

constexpr int kRepeats = 8;

inline std::unique_ptr<SQuilloryModel> Sign(int seed) {
    auto model = std::make_unique<SQuilloryModel>(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    for (int i = 0; i < kRepeats; ++i)
        for (const HORef<SSite>& site : ProjectTest::EveryKindOfSite(seed))
            sites.push_back(site);
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

inline std::unique_ptr<SQuilloryModel> Empty() {
    return std::make_unique<SQuilloryModel>(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
}

// Whether the model holds the sign of the seed.
inline bool IsSign(SQuilloryModel& model, int seed) {
    const SiteList& sites = model.GetPanel(0)->GetSiteList();
    const std::size_t expected = kRepeats * ProjectTest::EveryKindOfSite(seed).size();
    return sites.size() == expected &&
           ProjectTest::TextOf(*sites.front()) == "Hello " + std::to_string(seed);
}

} // namespace SavedSigns

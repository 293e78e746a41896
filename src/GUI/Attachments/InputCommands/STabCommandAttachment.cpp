/*
 * Moves the selection from unit to unit on the Tab key, or backward with Shift. ExecuteSelf finds
 * the selected site, clears the selections and chooses a direction; the Select methods list where
 * the units start, step round them with Walk and pass the site they reach to MakeSiteFoundCurrent.
 * They hold iterators into the panel's list, so its sites must stay in place meanwhile.
 */
#include "GUI/Attachments/InputCommands/STabCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Events/Events.h"

#include <vector>

namespace {

// The first site of every unit of the list (a group and its members are one unit), in order.
std::vector<SiteList::iterator> UnitStarts(SPanel& panel) {
    std::vector<SiteList::iterator> starts;
    // FindGroupEnd gives the last member of the unit, not the place after it, so one more step
    // reaches the next unit.
    for (auto site = panel.begin(); site != panel.end();
         site = std::next(panel.FindGroupEnd(site, false)))
        starts.push_back(site);
    return starts;
}

// The place of the unit that holds the site, or the count when none does.
size_t UnitOf(SPanel& panel, const std::vector<SiteList::iterator>& starts,
              SiteList::iterator site) {
    for (size_t unit = 0; unit < starts.size(); ++unit)
        for (auto member = starts[unit];; ++member) {
            // Compared before the test for the end, so that the unit's last member is found as
            // well.
            if (member == site) return unit;
            if (member == panel.FindGroupEnd(starts[unit], false)) break;
        }
    return starts.size();
}

// From the unit, going by the step (1 or count - 1) round the list once: the first unit not
// hidden, ending with the unit itself; the count when every one is hidden.
size_t Walk(const std::vector<SiteList::iterator>& starts, size_t from, size_t step) {
    const size_t count = starts.size();
    for (size_t taken = 1; taken <= count; ++taken) {
        // A step of count - 1 goes backward through the remainder: with 4 units, from unit 0, it
        // visits 3, 2, 1 and then 0. An empty list never gets here, so there is no division by
        // zero.
        const size_t unit = (from + taken * step) % count;
        if (!(*starts[unit])->Hidden()) return unit;
    }
    return count;
}

} // namespace

STabCommandAttachment::STabCommandAttachment(SQuilloryPane* pane)
    : LAttachment(msg_AnyMessage, true), mPane(pane) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

void STabCommandAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    if (message != msg_KeyPress || ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    if (SInt16(event.message & charCodeMask) != kTabKey) return;
    // From here on the Tab key is used up, even when the pane is inactive or has no panel.
    SetExecuteHost(false);
    if (!mPane->IsActive()) return;
    const HORef<SQuilloryModel> model = mPane->Model();
    const HORef<SPanel> panel = model != nullptr ? model->Panel() : HORef<SPanel>(nullptr);
    if (panel == nullptr) return;
    const HORef<SSite> selectedSite = model->SelectedSite();
    SiteList::iterator selected = panel->end();
    for (auto site = panel->begin(); site != panel->end(); ++site)
        if (*site == selectedSite) selected = site;
    // The old selection is not put back: when every unit is hidden, nothing is selected in its
    // place.
    mPane->ClearAllSelections();
    if (selected == panel->end())
        SelectFirst(*panel);
    else if ((event.modifiers & shiftKey) != 0)
        SelectPrevious(*panel, selected);
    else
        SelectNext(*panel, selected);
    mPane->HiliteGrabs();
}

bool STabCommandAttachment::SelectFirst(SPanel& panel) {
    const std::vector<SiteList::iterator> starts = UnitStarts(panel);
    if (starts.empty()) return false;
    // Starting at the last unit makes the first step land on unit 0. The list must not be empty
    // here, or the subtraction would wrap round.
    const size_t unit = Walk(starts, starts.size() - 1, 1);
    if (unit == starts.size()) return false;
    MakeSiteFoundCurrent(panel, starts[unit]);
    return true;
}

bool STabCommandAttachment::SelectNext(SPanel& panel, SiteList::iterator selected) {
    const std::vector<SiteList::iterator> starts = UnitStarts(panel);
    const size_t from = UnitOf(panel, starts, selected);
    // A site that belongs to no unit gives no place to step from, so the walk begins at the front.
    if (from == starts.size()) return SelectFirst(panel);
    const size_t unit = Walk(starts, from, 1);
    if (unit == starts.size()) return false;
    MakeSiteFoundCurrent(panel, starts[unit]);
    return true;
}

bool STabCommandAttachment::SelectPrevious(SPanel& panel, SiteList::iterator selected) {
    const std::vector<SiteList::iterator> starts = UnitStarts(panel);
    const size_t from = UnitOf(panel, starts, selected);
    if (from == starts.size()) return SelectFirst(panel);
    const size_t unit = Walk(starts, from, starts.size() - 1);
    if (unit == starts.size()) return false;
    MakeSiteFoundCurrent(panel, starts[unit]);
    return true;
}

void STabCommandAttachment::MakeSiteFoundCurrent(SPanel& panel, SiteList::iterator site) {
    mPane->Model()->SetSelectedSite(*site);
    (*site)->SetCurrent();
    (*site)->SetSelected();
    panel.ToggleSubSelections(site);
    if (mPane->WireFrame() != 0)
        mPane->InvalidateSite(mPane->Model()->Panel(), site, true, nullptr);
    // Comes last, when the model's selected site, the site's own flags and the sub-selections have
    // all been updated.
    mPane->OnSelectionChanged();
}

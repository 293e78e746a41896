#pragma once
// The tab key of the canvas: it selects the next site of the panel shown (Shift-tab the one
// before), a group with its members being one step, hidden sites passed over, wrapping at the
// ends of the list. Each walk goes round the list at most once: when every other site is
// hidden the selected site stays selected (or nothing is, when it is hidden too).

#include "GUI/Sites/SPanel.h"

#include "Platform/Framework/LAttachment.h"

class SQuilloryPane;

class STabCommandAttachment : public LAttachment {
public:
    static constexpr SInt16 kTabKey = 9;

    // Attaches itself to the pane (which owns it); it looks at every message for key presses.
    explicit STabCommandAttachment(SQuilloryPane* pane);

    SQuilloryPane* GetPane() const { return mPane; }

    // Each makes the site it finds current and answers whether it found one: the first site
    // not hidden; the next one after the unit holding the site; the last one before it.
    bool SelectFirst(SPanel& panel);
    bool SelectNext(SPanel& panel, SiteList::iterator selected);
    bool SelectPrevious(SPanel& panel, SiteList::iterator selected);
    // Makes the site the model's selected site, current and selected, its group's members
    // sub-selected, and tells the canvas.
    void MakeSiteFoundCurrent(SPanel& panel, SiteList::iterator site);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    SQuilloryPane* mPane;
};

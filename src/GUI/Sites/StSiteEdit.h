#pragma once
// Brackets one change of a site between BeginEdit and EndEdit, so that the site's drawing
// structure and invalidation always follow the change, even when it fails half way: the edit
// is ended on every way out of the block.

#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SSiteMemento.h"

class StSiteEdit {
public:
    // Begins the edit; when that throws there is nothing to end.
    StSiteEdit(SSite& site, const MergeFieldList* fields, Handle graphicData)
        : mSite(site), mFields(fields) {
        mSite.BeginEdit(mMemento, fields, graphicData);
    }
    StSiteEdit(const StSiteEdit&) = delete;
    StSiteEdit& operator=(const StSiteEdit&) = delete;
    // Ends an edit still open. A failure to end it here cannot be passed on, so the site is
    // left to be rebuilt from its data when next drawn.
    ~StSiteEdit() {
        if (!mOpen) return;
        mOpen = false;
        try {
            mSite.EndEdit(mMemento, mFields);
        } catch (...) {
            mSite.SetDoLevel(kRedoAll);
        }
    }

    // Ends the edit now, passing a failure on; the edit counts as ended either way.
    void End() {
        if (!mOpen) return;
        mOpen = false;
        mSite.EndEdit(mMemento, mFields);
    }

private:
    SSite& mSite;
    const MergeFieldList* mFields;
    SSiteMemento mMemento;
    bool mOpen = true;
};

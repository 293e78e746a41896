#pragma once
// The base of properties of a site as objects of their own: it reaches the site object it is a
// property of and what that object stands for. A super model of another class gives null (or an
// empty reference).

#include "GUI/Application/ScriptingObjects/SModelProperty.h"
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"

class SSiteModelProperty : public SModelProperty {
public:
    using SModelProperty::SModelProperty;

    SSiteModelObject* GetSiteModel() const {
        return dynamic_cast<SSiteModelObject*>(GetSuperModel());
    }
    HORef<SSite> GetSite() const {
        return GetSiteModel() != nullptr ? GetSiteModel()->GetSite() : HORef<SSite>(nullptr);
    }
    HORef<SPanel> GetPanel() const {
        return GetSiteModel() != nullptr ? GetSiteModel()->GetPanel() : HORef<SPanel>(nullptr);
    }
    SQuilloryPane* GetPane() const {
        return GetSiteModel() != nullptr ? GetSiteModel()->GetPane() : nullptr;
    }
};

#pragma once
// The base of properties of a panel as objects of their own: it reaches the panel object it is
// a property of and that object's document. A super model of another class gives null.

#include "GUI/Application/ScriptingObjects/SModelProperty.h"
#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"

class SPanelModelProperty : public SModelProperty {
public:
    using SModelProperty::SModelProperty;

    SPanelModelObject* GetPanelModel() const {
        return dynamic_cast<SPanelModelObject*>(GetSuperModel());
    }
    SQuilloryDoc* GetDocModel() const {
        return GetPanelModel() != nullptr ? GetPanelModel()->GetDocModel() : nullptr;
    }
};

#pragma once
// The base of the properties of a panel's selection as objects of their own: it reaches the
// selection object it is a property of and that selection's document. A super model of another
// class gives null.

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"

class SPanelSelectionModelProperty : public SModelProperty {
public:
    using SModelProperty::SModelProperty;

    SPanelSelectionModelObject* GetSelectionModel() const {
        return dynamic_cast<SPanelSelectionModelObject*>(GetSuperModel());
    }
    SQuilloryDoc* GetDocModel() const {
        return GetSelectionModel() != nullptr ? GetSelectionModel()->GetDocModel() : nullptr;
    }
};

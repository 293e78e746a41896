#pragma once
// An open instance of a component, closed when the object goes.

#include "Platform/Components/Components.h"

class MComponentInstance {
public:
    // The component, or the default component of the type and subtype; a component that does
    // not open throws the framework's nil-pointer error.
    explicit MComponentInstance(ComponentRecord* component);
    MComponentInstance(OSType type, OSType subtype);
    virtual ~MComponentInstance();
    MComponentInstance(const MComponentInstance&) = delete;
    MComponentInstance& operator=(const MComponentInstance&) = delete;

    operator ComponentInstance() const { return mInstance; }

private:
    ComponentInstance mInstance;
};

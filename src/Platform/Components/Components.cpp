/*
 * Keeps two process-wide lists, the registered components and the open instances, and passes calls
 * on an instance to its component's routine. An instance shares ownership of its component, so
 * unregistering stops new opens while the instances already open go on working. Closing and
 * calling first look the instance up by address, so a pointer that is not in the list is answered
 * with an error and not followed.
 */
#include "Platform/Components/Components.h"

#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <memory>
#include <vector>

struct ComponentRecord {
    ComponentDescription description;
    ComponentRoutineUPP routine;
    bool registered = true;
};

struct ComponentInstanceRecord {
    std::shared_ptr<ComponentRecord> component;
};

namespace {

// Registered components, and the instances open; a component stays alive while an instance
// of it is open.
std::vector<std::shared_ptr<ComponentRecord>>& Registered() {
    static std::vector<std::shared_ptr<ComponentRecord>> components;
    return components;
}

std::vector<ComponentInstance>& OpenInstances() {
    static std::vector<ComponentInstance> instances;
    return instances;
}

// The wildcard works one way: a component registered with subtype 0 is found only by a request for
// 0.
bool Matches(OSType wanted, OSType given) {
    return wanted == 0 || wanted == given;
}

bool IsOpen(ComponentInstance instance) {
    const auto& open = OpenInstances();
    return instance != nullptr && std::find(open.begin(), open.end(), instance) != open.end();
}

} // namespace

// The list owns the record and the caller gets a bare pointer. Registering the same description
// twice makes two components.
Component RegisterComponent(const ComponentDescription* description, ComponentRoutineUPP routine,
                            SInt16, Handle, Handle, Handle) {
    if (description == nullptr || routine == nullptr) return nullptr;
    auto component = std::make_shared<ComponentRecord>(ComponentRecord{*description, routine});
    Registered().push_back(component);
    return component.get();
}

OSErr UnregisterComponent(Component component) {
    auto& registered = Registered();
    auto found = std::find_if(registered.begin(), registered.end(),
                              [&](const auto& c) { return c.get() == component; });
    if (found == registered.end()) return invalidComponentID;
    (*found)->registered = false;
    registered.erase(found);
    return noErr;
}

namespace {

// The instance is listed before its routine runs, so the routine can already use CallComponent on
// it while opening.
ComponentInstance Open(const std::shared_ptr<ComponentRecord>& component) {
    auto* instance = new ComponentInstanceRecord{component};
    OpenInstances().push_back(instance);
    ComponentParameters open{kComponentOpenSelect, nullptr};
    if (component->routine(&open, instance) == noErr) return instance;
    OpenInstances().pop_back();
    delete instance;
    return nullptr;
}

} // namespace

ComponentInstance OpenComponent(Component component) {
    for (const auto& registered : Registered())
        if (registered.get() == component) return Open(registered);
    return nullptr;
}

ComponentInstance OpenDefaultComponent(OSType componentType, OSType componentSubType) {
    // The search ends at the first match: if that one refuses to open, later matches are not
    // tried.
    for (const auto& component : Registered()) {
        const ComponentDescription& d = component->description;
        if (Matches(componentType, d.componentType) &&
            Matches(componentSubType, d.componentSubType))
            return Open(component);
    }
    return nullptr;
}

ComponentResult CloseComponent(ComponentInstance instance) {
    if (!IsOpen(instance)) return badComponentInstance;
    ComponentParameters close{kComponentCloseSelect, nullptr};
    // The routine's answer is not looked at; the instance goes either way.
    instance->component->routine(&close, instance);
    auto& open = OpenInstances();
    // Searched for only after the routine has run, since a routine that opens or closes other
    // instances changes the list.
    open.erase(std::find(open.begin(), open.end(), instance));
    delete instance;
    return noErr;
}

ComponentResult CallComponent(ComponentInstance instance, SInt16 selector, void* arguments) {
    if (!IsOpen(instance)) return badComponentInstance;
    ComponentParameters params{selector, arguments};
    return instance->component->routine(&params, instance);
}

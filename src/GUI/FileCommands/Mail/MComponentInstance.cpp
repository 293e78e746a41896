/*
 * Opens a component in either constructor and closes it in the destructor; a failed open throws
 * before construction completes, so the destructor never meets a null instance.
 */
#include "GUI/FileCommands/Mail/MComponentInstance.h"

#include "Platform/Core/LException.h"

MComponentInstance::MComponentInstance(ComponentRecord* component)
    : mInstance(OpenComponent(component)) {
    if (mInstance == nullptr) LException::Throw(err_NilPointer);
}

MComponentInstance::MComponentInstance(OSType type, OSType subtype)
    : mInstance(OpenDefaultComponent(type, subtype)) {
    if (mInstance == nullptr) LException::Throw(err_NilPointer);
}

MComponentInstance::~MComponentInstance() {
    CloseComponent(mInstance);
}

#include "Platform/Framework/URegistrar.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/UReanimator.h"

#include <map>
#include <string>

namespace {

std::map<ClassIDT, ClassCreatorFunc>& ClassTable() {
    static std::map<ClassIDT, ClassCreatorFunc> table;
    return table;
}

} // namespace

void URegistrar::RegisterClass(ClassIDT classID, ClassCreatorFunc creator) {
    ClassTable()[classID] = creator;
}

bool URegistrar::ClassIsRegistered(ClassIDT classID) {
    return ClassTable().count(classID) != 0;
}

SLayoutObject URegistrar::CreateObject(ClassIDT classID, LStream* stream) {
    auto found = ClassTable().find(classID);
    if (found == ClassTable().end()) {
        std::string id;
        for (int shift = 24; shift >= 0; shift -= 8)
            id += char(classID >> shift);
        LException::Throw(err_UnknownClass, ("no class registered for '" + id + "'").c_str());
    }
    return found->second(stream);
}

void URegistrar::DisposeClassTable() {
    ClassTable().clear();
}

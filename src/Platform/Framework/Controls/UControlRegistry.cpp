#include "Platform/Framework/UControlRegistry.h"

#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/TRegistrar.h"

void UControlRegistry::RegisterClasses() {
    TRegistrar<LPopupButton>::Register();
    TRegistrar<LEditText>::Register();
}

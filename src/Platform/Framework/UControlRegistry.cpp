#include "Platform/Framework/UControlRegistry.h"

void UControlRegistry::RegisterClasses() {}

#include "IXJProjectContainer.h"

namespace {
IXJProjectContainerFactory* Installed = nullptr;
}

void SetProjectContainerFactory(IXJProjectContainerFactory* Value) { Installed = Value; }
IXJProjectContainerFactory* GetProjectContainerFactory() { return Installed; }

/*
 * Keeps the installed project container factory in one non-owning pointer, returned unchanged by
 * the getter.
 */
#include "IXJProjectContainer.h"

namespace {
IXJProjectContainerFactory* Installed = nullptr;
}   // namespace

void SetProjectContainerFactory(IXJProjectContainerFactory* Value) { Installed = Value; }
IXJProjectContainerFactory* GetProjectContainerFactory() { return Installed; }

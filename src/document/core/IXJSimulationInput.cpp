/*
 * Keeps the installed simulation input in one non-owning pointer; the plain getter may return
 * nullptr, while the require accessor throws instead.
 */
#include "IXJSimulationInput.h"

#include "XJ.EE.KAL.Types.h"

namespace {
IXJSimulationInput* Installed = nullptr;
}   // namespace

void SetSimulationInput(IXJSimulationInput* Value) { Installed = Value; }
IXJSimulationInput* GetSimulationInput() { return Installed; }

IXJSimulationInput& RequireSimulationInput()
{
    // Checked on each call, so after detaching with nullptr, later calls throw again.
    if (!Installed) throw eKALException("La conversion du projet pour la simulation n'est pas disponible.");
    return *Installed;
}

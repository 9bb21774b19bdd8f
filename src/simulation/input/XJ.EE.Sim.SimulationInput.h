#pragma once
// The conversion between the family's project document and the simulation model, as the project services
// ask for it; installed at start-up.

// Installs the conversion (SetSimulationInput); the uninstall detaches it.
void InstallSimulationInput();
void UninstallSimulationInput();

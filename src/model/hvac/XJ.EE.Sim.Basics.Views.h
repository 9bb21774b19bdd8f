#pragma once
// Reading the plant and plant-assignment views of the variable library for the defaults of the plant model.
// A view that is not loaded reads like a library that lacks every variable: -1 for a number, an empty text.
#include <string>

#include "XJ.EE.Sim.Types.h"

class TXJvarFile;

const TXJvarFile* XJPlantView();
const TXJvarFile* XJPlantAssignmentView();
int XJViewI(const TXJvarFile* View, const std::string& Name, int Index = 0);
double XJViewF(const TXJvarFile* View, const std::string& Name, int Index = 0);
std::string XJViewS(const TXJvarFile* View, const std::string& Name, int Index = 0);
// The index of the text of Name in the DOE-2 pump start-and-stop keywords (case ignored), undefined when absent.
TXJStartStopPumpControlType XJViewPumpControl(const TXJvarFile* View, const std::string& Name);

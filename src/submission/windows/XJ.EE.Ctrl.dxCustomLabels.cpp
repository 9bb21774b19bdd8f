#include "XJ.EE.Ctrl.dxCustomLabels.h"

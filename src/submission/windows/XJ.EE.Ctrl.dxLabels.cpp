#include "XJ.EE.Ctrl.dxLabels.h"

#include "TXMLEC_Plant.h"

#include "TXMLEC_Building.h"

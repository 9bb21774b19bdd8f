#include "TXMLEC_CVC.h"

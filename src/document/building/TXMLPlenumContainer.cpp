#include "TXMLPlenumContainer.h"

#include "XJ.EE.XML.Records.h"

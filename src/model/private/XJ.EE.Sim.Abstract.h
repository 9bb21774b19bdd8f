#pragma once
// Operations of the model whose behaviour the building description, HVAC and engine-adapter units supply:
// until they do, a call raises the abstract-call error naming the class and the operation.
#include "Plat.Exceptions.h"

#define XJ_ABSTRACT(cls, op) plat::RaiseAbstractError(#cls, #op)

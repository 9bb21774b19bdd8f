#include "Plat.Exceptions.h"

namespace plat {

void RaiseAbstractError(const char* className, const char* method)
{
    throw EAbstractError(std::string("Erreur abstraite : ") + className + "." + method);
}

}   // namespace plat

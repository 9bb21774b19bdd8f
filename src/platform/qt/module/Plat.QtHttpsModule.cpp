// The module of the https transport, loaded on first use by TQtHttpsOnDemand.
#include "Plat.QtHttps.h"

extern "C" __attribute__((visibility("default"))) plat::IHttpsTransport* MorCreateHttpsTransport(int TimeoutMs)
{
    return new TQtHttpsTransport(TimeoutMs);
}

extern "C" __attribute__((visibility("default"))) void MorDestroyHttpsTransport(plat::IHttpsTransport* Transport)
{
    delete Transport;
}

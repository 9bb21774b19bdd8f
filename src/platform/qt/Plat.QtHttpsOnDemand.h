#pragma once
// The https transport loaded on its first use from a module beside the program: Qt's network library and
// those it brings (TLS, proxies, Kerberos) stay out of the program's start, which rarely downloads.
// The module exports MorCreateHttpsTransport (a TQtHttpsTransport) and MorDestroyHttpsTransport.
#include <string>

#include "Plat.Download.h"

class TQtHttpsOnDemand : public plat::IHttpsTransport {
public:
    // ModuleFile: the module's absolute path (never searched for).
    explicit TQtHttpsOnDemand(std::string ModuleFile, int TimeoutMs = 30000);
    ~TQtHttpsOnDemand() override;
    TQtHttpsOnDemand(const TQtHttpsOnDemand&) = delete;
    TQtHttpsOnDemand& operator=(const TQtHttpsOnDemand&) = delete;
    // A module that cannot be loaded fails the download with its reason.
    bool Get(const std::string& Url, std::string& Bytes, std::string& Error) override;

private:
    std::string FModuleFile;
    int FTimeoutMs;
    plat::IHttpsTransport* FInner = nullptr;
    void (*FDestroy)(plat::IHttpsTransport*) = nullptr;
};

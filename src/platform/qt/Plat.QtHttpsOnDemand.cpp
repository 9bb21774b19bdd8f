/*
 * Waits until the first download to load the Qt transport module. Get opens the module, resolves
 * its create and destroy functions, and keeps the transport created there, forwarding every later
 * call to it. The destructor hands that transport back to the module's destroy function.
 */
#include "Plat.QtHttpsOnDemand.h"

#include <dlfcn.h>

#include <utility>

TQtHttpsOnDemand::TQtHttpsOnDemand(std::string ModuleFile, int TimeoutMs)
    : FModuleFile(std::move(ModuleFile)), FTimeoutMs(TimeoutMs)
{}

// The module stays loaded to the end of the process: Qt's libraries are not made to be unloaded.
TQtHttpsOnDemand::~TQtHttpsOnDemand()
{
    if (FInner && FDestroy) FDestroy(FInner);
}

bool TQtHttpsOnDemand::Get(const std::string& Url, std::string& Bytes, std::string& Error)
{
    if (!FInner) {
        Bytes.clear();
        // Only an absolute path is opened; an empty or relative one never reaches dlopen, so no
        // library search path is used.
        void* module = FModuleFile.empty() || FModuleFile[0] != '/'
            ? nullptr
            : ::dlopen(FModuleFile.c_str(), RTLD_NOW | RTLD_LOCAL);
        using TCreate = plat::IHttpsTransport* (*)(int);
        using TDestroy = void (*)(plat::IHttpsTransport*);
        auto create = module ? reinterpret_cast<TCreate>(::dlsym(module, "MorCreateHttpsTransport")) : nullptr;
        FDestroy = module ? reinterpret_cast<TDestroy>(::dlsym(module, "MorDestroyHttpsTransport")) : nullptr;
        // The transport is created only when both functions are found, so the destructor has the
        // matching destroy function whenever there is a transport.
        FInner = create && FDestroy ? create(FTimeoutMs) : nullptr;
        // On failure no transport is kept, so the next Get tries to load again; a dlerror reason
        // is added only when the module itself did not open.
        if (!FInner) {
            const char* why = module ? nullptr : ::dlerror();
            Error = "Le module de téléchargement « " + FModuleFile + " » n'a pas pu être chargé" +
                (why ? std::string(" : ") + why : std::string("."));
            return false;
        }
    }
    return FInner->Get(Url, Bytes, Error);
}

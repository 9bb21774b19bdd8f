#pragma once
// The https transport of plat::DownloadUrl on Qt Network: one GET at a time, waited for in a local event
// loop. Redirects may not leave https; answers other than 2xx fail; a transfer that stalls for
// TimeoutMs fails. Needs a QCoreApplication.
#include "Plat.Download.h"

class TQtHttpsTransport : public plat::IHttpsTransport {
public:
    explicit TQtHttpsTransport(int TimeoutMs = 30000) : FTimeoutMs(TimeoutMs) {}
    bool Get(const std::string& Url, std::string& Bytes, std::string& Error) override;

private:
    int FTimeoutMs;
};

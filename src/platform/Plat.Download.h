#pragma once
// Downloads of a whole resource into memory. Only https:// goes over the network, through the transport the
// application installs (SetHttpsTransport; the Qt one in the program); file:// reads a local file; every
// other scheme, plain http:// first of all, is refused.
#include <string>

namespace plat {

class IHttpsTransport {
public:
    virtual ~IHttpsTransport() = default;
    // The body of a successful answer into Bytes; false with a French message in Error otherwise.
    virtual bool Get(const std::string& Url, std::string& Bytes, std::string& Error) = 0;
};

// Non-owning; nullptr removes it (https downloads then fail).
void SetHttpsTransport(IHttpsTransport* Transport);
IHttpsTransport* HttpsTransport();

// True with the bytes; false with a French message in Error (refused scheme, missing file, network).
bool DownloadUrl(const std::string& Url, std::string& Bytes, std::string& Error);

// The local file name of a file:// address ("file:///tmp/a%20b" gives "/tmp/a b"); "" when it is not one
// or names another host.
std::string FileUrlToPath(const std::string& Url);

}   // namespace plat

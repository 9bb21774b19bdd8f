/*
 * Dispatches a download on the address scheme. An https address goes to the transport held in one
 * process-wide atomic pointer. A file address is turned into a local path by FileUrlToPath and
 * read whole. Any other address is refused with a French message. The transport is not owned, so
 * it must stay alive while any download that loaded it runs.
 */
#include "Plat.Download.h"

#include <atomic>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"

namespace plat {

namespace {

std::atomic<IHttpsTransport*> gTransport{nullptr};

// An escape whose two following characters are not both hex digits is kept literally: "a%20b"
// gives "a b", "a%zz" stays "a%zz".
std::string PercentDecode(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int h = HexDigitValue(s[i + 1]);
            const int l = HexDigitValue(s[i + 2]);
            if (h >= 0 && l >= 0) {
                out += char(h * 16 + l);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}   // namespace

void SetHttpsTransport(IHttpsTransport* Transport) { gTransport.store(Transport); }

IHttpsTransport* HttpsTransport() { return gTransport.load(); }

std::string FileUrlToPath(const std::string& Url)
{
    if (!StartsText("file://", Url)) return std::string();
    std::string rest = Url.substr(7);
    // "file:///path" (empty host) or "file://localhost/path"; another host is not a local file.
    if (StartsText("localhost/", rest)) rest = rest.substr(9);
    if (rest.empty() || rest[0] != '/') return std::string();
    const std::size_t q = rest.find_first_of("?#");
    // The query and fragment are cut before decoding, so an encoded "%23" inside the path survives
    // as a "#" in the name.
    if (q != std::string::npos) rest.resize(q);
    return PercentDecode(rest);
}

bool DownloadUrl(const std::string& Url, std::string& Bytes, std::string& Error)
{
    Bytes.clear();
    Error.clear();
    if (StartsText("https://", Url)) {
        IHttpsTransport* t = gTransport.load();
        if (!t) {
            Error = "Aucun accès https n'est disponible pour télécharger « " + Url + " ».";
            return false;
        }
        try {
            // An exception from the transport becomes its message. Any partial body is dropped
            // below, and a transport that failed without a message gets a generic one.
            if (t->Get(Url, Bytes, Error)) return true;
        } catch (const std::exception& e) {
            Error = e.what();
        }
        Bytes.clear();
        if (Error.empty()) Error = "Le téléchargement de « " + Url + " » a échoué.";
        return false;
    }
    if (StartsText("file://", Url)) {
        const std::string path = FileUrlToPath(Url);
        if (path.empty() || !FileExists(path)) {
            Error = "Le fichier de l'adresse « " + Url + " » est introuvable.";
            return false;
        }
        try {
            // ReadFileBytes throws the file exceptions, which derive from std::exception, so a
            // read failure ends up as the message.
            Bytes = ReadFileBytes(path);
            return true;
        } catch (const std::exception& e) {
            Error = e.what();
            return false;
        }
    }
    if (StartsText("http://", Url))
        Error =
            "Adresse refusée : « " + Url + " » n'est pas chiffrée (http). Seules les adresses https sont acceptées.";
    else
        Error = "Adresse refusée : « " + Url + " » n'est pas une adresse https.";
    return false;
}

}   // namespace plat

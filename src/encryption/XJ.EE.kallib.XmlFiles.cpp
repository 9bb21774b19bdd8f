#include "XJ.EE.kallib.XmlFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.EncryptionLib.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

const IXJEncryptionKeySource* GKeySource = nullptr;

constexpr std::size_t kProbeBytes = 11;

constexpr const char* DiskAdvice = "\n\nVeuillez vérifier l'espace disque disponible ainsi que vos droits d'accès.";

// A refusal of the disk or the system, which the advice on space and rights may mend.
bool DiskRefused(const std::exception& E)
{
    return dynamic_cast<const plat::EFileError*>(&E) && !dynamic_cast<const EXJFileReadOnlyError*>(&E) &&
        !dynamic_cast<const EXJFileLockedError*>(&E);
}

bool ProbeFindsEncrypted(std::string_view head)
{
    head = head.substr(0, kProbeBytes);
    if (const std::size_t zero = head.find('\0'); zero != std::string_view::npos) head = head.substr(0, zero);
    return plat::UpperCase(head).find("?XML") == std::string::npos;
}

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool HasUtf16Mark(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

// True when text, the start of a text (or, whole, the text itself), can begin a document that the XML document
// reads: UTF-16 with its mark; otherwise no zero byte, an optional UTF-8 mark, blanks, then "<" opening a tag
// (a name, "?" or "!"): the parser refuses any other text before the root element.
bool StartsXmlText(std::string_view text, bool whole)
{
    if (HasUtf16Mark(text)) return true;
    if (text.find('\0') != std::string_view::npos) return false;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < text.size() && IsXmlBlank(text[i])) ++i;
    if (i == text.size()) return !whole;
    if (text[i] != '<') return false;
    if (++i == text.size()) return !whole;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return c == '?' || c == '!' || c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        c >= 0x80;
}

// Whether end, the end of a text without a UTF-16 mark (its very end when last), can end a document that the XML
// document reads; nothing when it holds only blanks and NULs, so the text before it tells. The parser sets the
// text's very last byte aside, refusing it only when it is "<", and before it allows only blanks, comments and
// instructions after the root element: the text ends with ">", or, that byte set aside, its last byte that is
// neither a blank nor a NUL is ">" (a NUL itself is refused later, with its position). A UTF-16 text is not
// judged by its end: the parser stops at its first NUL character and drops a last byte or unit that makes no
// whole character, so anything may follow.
std::optional<bool> EndsXmlText(std::string_view end, bool last)
{
    if (last && !end.empty()) {
        if (end.back() == '>' || end.back() == '<') return end.back() == '>';
        end.remove_suffix(1);
    }
    for (std::size_t i = end.size(); i-- > 0;)
        if (!IsXmlBlank(end[i]) && end[i] != '\0') return end[i] == '>';
    return std::nullopt;
}

constexpr std::size_t kCipherBlock = 8;
// How much of a CAST-128 form's end is deciphered at a time, while it holds only blanks and NULs.
constexpr std::size_t kEndRange = std::size_t(64) << 10;

// Whether a CAST-128 form deciphered with the key can be a document, told from its first block and its end
// (EndsXmlText) alone: a damaged file, a document's first blocks then anything, is not deciphered whole for
// nothing. A long blank end is read backwards range by range, in bounded memory.
bool Cast128EndsXml(std::string_view stream, const std::string& key)
{
    std::string text;
    // The first block (a shorter form whole) deciphers as in the whole form, and tells a UTF-16 text.
    if (!DecryptStreamCast128(stream.substr(0, std::min(stream.size(), kCipherBlock)), text, key)) return false;
    if (HasUtf16Mark(text)) return true;
    for (std::size_t end = stream.size(); end > 0; end -= text.size()) {
        TailCast128(stream.substr(0, end), key, kEndRange, text);   // ends at a block's end after the first
        if (const std::optional<bool> ends = EndsXmlText(text, end == stream.size())) return *ends;
    }
    return false;   // blanks and NULs only
}

// The cipher forms in which the reader's text for a file that begins with head, deciphered with the key, can
// begin a document. A whole file is deciphered as the reader does (a Blowfish padding that does not check
// gives nothing); the start of a longer one block by block, as both forms allow.
TVeltaEncryptTypes DecipheredStartsXml(std::string_view head, bool whole, const std::string& key)
{
    TVeltaEncryptTypes forms;
    std::string text;
    if ((whole ? DecryptStreamBlowfish(head, text, key) : BlocksBlowfish(head, key, text)) &&
        StartsXmlText(text, whole))
        forms.Include(etKAL4);
    if (DecryptStreamCast128(head, text, key) && StartsXmlText(text, whole)) forms.Include(etKAL1);
    return forms;
}

// The reader tries the second client's key for its member, after the key it is given.
bool ReadsSecondClient()
{
    return GKeySource && GKeySource->Client() == vakNUV && GKeySource->IsClientSupported(vakPLIM_TIV);
}

TXJDecipherWatch GDecipherWatch = nullptr;

// Blowfish first, CAST-128 only when that gives no XML. A form whose padding (Blowfish) or end (CAST-128) does
// not check gives nothing, before anything is deciphered whole; so does a form not among forms.
void DecipherInForms(std::string_view stream, const std::string& key, TVeltaEncryptTypes forms, std::string& text)
{
    text.clear();
    if (forms.Contains(etKAL4) && HeadBlowfish(stream, key, 0, text)) {
        if (GDecipherWatch) GDecipherWatch(etKAL4);
        DecryptStreamBlowfish(stream, text, key);
    }
    if (!IsStreamEncrypted(text)) return;
    text.clear();
    if (forms.Contains(etKAL1) && Cast128EndsXml(stream, key)) {
        if (GDecipherWatch) GDecipherWatch(etKAL1);
        DecryptStreamCast128(stream, text, key);
    }
}

// The first bytes of a file, read without a lock of any kind.
std::string ReadHead(const std::string& fileName)
{
    plat::TFileHandle fd;
    int err;
    do {
        fd = plat::TFileHandle(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        err = errno;
    } while (!fd.Valid() && err == EINTR);
    struct stat st;
    if (fd.Valid() && (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode))) fd.Reset();
    if (!fd.Valid()) return plat::ReadFileBytes(fileName);   // raises the platform's open error
    char buf[kProbeBytes];
    std::size_t got = 0;
    while (got < kProbeBytes) {
        const ssize_t n = ::read(fd.Get(), buf + got, kProbeBytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    return std::string(buf, got);
}

std::size_t KeyCharsNeeded(TVeltaEncryptType type) { return type == etKAL1 ? 4 : 16; }

void CheckSavingKey(const std::string& key, TVeltaEncryptType type)
{
    if (key.empty())
        throw plat::EArgumentError("Enregistrement refusé : aucune clé de chiffrement n'est définie pour ce fichier.");
    if (plat::CharLength(key) < KeyCharsNeeded(type))
        throw plat::EArgumentError("Enregistrement refusé : la clé de chiffrement est trop courte.");
}

}   // namespace

void SetEncryptionKeySource(const IXJEncryptionKeySource* source) { GKeySource = source; }
const IXJEncryptionKeySource* GetEncryptionKeySource() { return GKeySource; }

std::string ResolveEncryptionKey(const std::string& key)
{
    if (plat::SameText(key, UseApplicationKey)) return GKeySource ? GKeySource->EncryptionKey() : std::string();
    return key;
}

TVeltaEncryptType ClientEncryptType(TVeltaApplicationClient client)
{
    switch (client) {
    case vakNUV:
    case vakPLIM_WOB:
    case vakKORVANT: return etKAL1;
    case vakPLIM_TIV:
    case vakPLIM_RAX: break;
    }
    return etKAL4;
}

bool IsStreamEncrypted(std::string_view stream) { return ProbeFindsEncrypted(stream); }

bool IsFileEncrypted(const std::string& fileName) { return ProbeFindsEncrypted(ReadHead(fileName)); }

std::vector<TXJStartedForms> DocumentStartForms(std::string_view head, std::span<const std::string> keys)
{
    const bool whole = head.size() < DocumentStartBytes;
    head = head.substr(0, DocumentStartBytes - 1);
    TXJStartedForms common;
    if (StartsXmlText(head, whole)) common.Own.Include(etNone);
    if (ReadsSecondClient())
        common.SecondClient = DecipheredStartsXml(head, whole, GKeySource->GetEncryptionKey(vakPLIM_TIV));
    std::vector<TXJStartedForms> forms(keys.size(), common);
    for (std::size_t i = 0; i < keys.size(); ++i)
        forms[i].Own += DecipheredStartsXml(head, whole, ResolveEncryptionKey(keys[i]));
    return forms;
}

bool IsDocumentStart(std::string_view head, std::span<const std::string> keys)
{
    return std::ranges::any_of(DocumentStartForms(head, keys), &TXJStartedForms::Any);
}

void SetDecipherWatch(TXJDecipherWatch watch) { GDecipherWatch = watch; }

void DecryptStreamToString(std::string_view stream, const std::string& key, std::string& text)
{
    DecryptStreamToString(stream, key, AllStartedForms, text);
}

void DecryptStreamToString(std::string_view stream, const std::string& key, const TXJStartedForms& forms,
                           std::string& text)
{
    if (!IsStreamEncrypted(stream)) {
        text.clear();
        if (forms.Own.Contains(etNone)) CopyPlainStream(stream, text);
        return;
    }
    // Fixed order: the key's own forms, then the second client's key.
    DecipherInForms(stream, ResolveEncryptionKey(key), forms.Own, text);
    if (ReadsSecondClient() && IsStreamEncrypted(text))
        DecipherInForms(stream, GKeySource->GetEncryptionKey(vakPLIM_TIV), forms.SecondClient, text);
}

void DecryptStreamInPlace(std::string& bytes, const std::string& key)
{
    DecryptStreamInPlace(bytes, key, AllStartedForms);
}

void DecryptStreamInPlace(std::string& bytes, const std::string& key, const TXJStartedForms& forms)
{
    if (!IsStreamEncrypted(bytes)) {
        if (!forms.Own.Contains(etNone)) bytes.clear();
        return;
    }
    // The usual file, Blowfish with the given key: told from its first and last blocks, then deciphered where
    // it lies. Anything else takes the general way, in the same order.
    std::string head;
    const std::string k = ResolveEncryptionKey(key);
    if (forms.Own.Contains(etKAL4) && bytes.size() >= kProbeBytes + 8 && HeadBlowfish(bytes, k, kProbeBytes, head) &&
        !IsStreamEncrypted(head)) {
        if (GDecipherWatch) GDecipherWatch(etKAL4);
        DecryptBlowfishInPlace(bytes, k);
        return;
    }
    std::string text;
    DecryptStreamToString(bytes, key, forms, text);
    bytes = std::move(text);
}

void DecryptFileToString(const std::string& fileName, const std::string& key, std::string& text)
{
    const std::string bytes = plat::ReadFileBytes(fileName);
    DecryptStreamToString(bytes, key, text);
}

void LoadEncryptedXMLStream(std::string_view stream, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc)
{
    LoadEncryptedXMLStream(stream, key, AllStartedForms, doc);
}

void LoadEncryptedXMLStream(std::string&& stream, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc)
{
    LoadEncryptedXMLStream(std::move(stream), key, AllStartedForms, doc);
}

void LoadEncryptedXMLStream(std::string_view stream, const std::string& key, const TXJStartedForms& forms,
                            std::shared_ptr<plat::XmlDocument>& doc)
{
    std::string text;
    DecryptStreamToString(stream, key, forms, text);
    auto fresh = std::make_shared<plat::XmlDocument>();
    fresh->LoadFromBytes(std::move(text));
    doc = std::move(fresh);
}

void LoadEncryptedXMLStream(std::string&& stream, const std::string& key, const TXJStartedForms& forms,
                            std::shared_ptr<plat::XmlDocument>& doc)
{
    DecryptStreamInPlace(stream, key, forms);
    auto fresh = std::make_shared<plat::XmlDocument>();
    fresh->LoadFromBytes(std::move(stream));
    doc = std::move(fresh);
}

void LoadEncryptedXMLFile(const std::string& fileName, const std::string& key, std::shared_ptr<plat::XmlDocument>& doc)
{
    const std::string bytes = plat::ReadFileBytes(fileName);
    LoadEncryptedXMLStream(bytes, key, doc);
}

void LoadEncryptedXMLInto(const std::string& fileName, plat::XmlDocument& doc, const std::string& key)
{
    std::string text;
    DecryptFileToString(fileName, key, text);
    doc.LoadFromBytes(std::move(text));
}

void SaveXMLStreamAs(std::string& stream, const plat::XmlDocument& doc, TVeltaEncryptType type, const std::string& key)
{
    stream.clear();
    switch (type) {
    case etNone:
        doc.SaveToBytes(stream, false);   // project documents are written without automatic indentation
        return;
    case etKAL1:
    case etKAL4: {
        const std::string k = ResolveEncryptionKey(key);
        CheckSavingKey(k, type);
        std::string plain;
        doc.SaveToBytes(plain, false);
        if (type == etKAL1) {
            EncryptStreamCast128(plain, stream, k);
        } else {
            EncryptBlowfishInPlace(plain, k);
            stream = std::move(plain);
        }
        return;
    }
    }
    throw plat::EArgumentError("SaveToStream - Invalid Type");
}

namespace {

// The content of a saved file, once everything that can refuse the save has been checked. The Blowfish form
// is made as it is written (a large document's text and its enciphered form are never held whole); the
// others are made first, into `bytes`.
plat::TFileContent StoredContent(const plat::XmlDocument& doc, TVeltaEncryptType type, const std::string& key,
                                 std::string& bytes)
{
    if (type != etKAL4) {
        SaveXMLStreamAs(bytes, doc, type, key);
        return [&bytes](const plat::TFileWriter& write) { write(bytes); };
    }
    std::string k = ResolveEncryptionKey(key);
    CheckSavingKey(k, type);
    return [&doc, k = std::move(k)](const plat::TFileWriter& write) {
        TBlowfishWriter out(k, write);
        doc.SaveTo([&out](std::string_view part) { out.Add(part); }, false);
        out.Finish();
    };
}

}   // namespace

void SaveXMLFileAs(const std::string& fileName, const plat::XmlDocument& doc, TVeltaEncryptType type,
                   const std::string& key)
{
    // Everything that can fail before the disk is touched comes first, so a refused save changes nothing.
    std::string bytes;
    const plat::TFileContent content = StoredContent(doc, type, key, bytes);
    // The renamed new file would not carry a lock held on the old one: a held file is not replaced.
    if (LockedFiles().IsHeld(fileName) || TXJLockedFiles::IsLockedOnDisk(fileName))
        throw plat::EFCreateError("Impossible de créer le fichier \"" + fileName + "\". Le fichier est verrouillé.");
    // Nor is a file nobody may write, as a save over it is refused (the rename alone would replace it).
    struct stat st;
    if (::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & 0222) == 0 || ::access(fileName.c_str(), W_OK) != 0))
        throw EXJFileReadOnlyError(ReadOnlyFileMessage(fileName));
    plat::AtomicWriteFileHeld(fileName, content, true);
}

void SaveEncryptedXMLStream(std::string& stream, const plat::XmlDocument& doc, const std::string& key)
{
    SaveXMLStreamAs(stream, doc, ClientEncryptType(GKeySource ? GKeySource->Client() : vakPLIM_TIV), key);
}

void SaveEncryptedXMLFile(const std::string& fileName, const plat::XmlDocument& doc, const std::string& key)
{
    SaveXMLFileAs(fileName, doc, ClientEncryptType(GKeySource ? GKeySource->Client() : vakPLIM_TIV), key);
}

void SaveEncryptedXMLFileHeld(const std::string& fileName, const plat::XmlDocument& doc, const std::string& key)
{
    // Everything that can fail before the disk is touched comes first, so a refused save changes nothing.
    std::string bytes;
    const plat::TFileContent content =
        StoredContent(doc, ClientEncryptType(GKeySource ? GKeySource->Client() : vakPLIM_TIV), key, bytes);
    LockedFiles().WriteAndHoldFile(fileName, content);
}

std::string SaveFailedMessage(const plat::Exception& E)
{
    if (!E.Cause()) return "Impossible d'enregister le fichier.\n\n" + E.Message() + (DiskRefused(E) ? DiskAdvice : "");
    // The advice follows the first error of the chain, the one the disk or a check gave.
    bool disk = false;
    try {
        std::rethrow_exception(plat::RootCause(E.Cause()));
    } catch (const std::exception& root) {
        disk = DiskRefused(root);
    } catch (...) {
    }
    return "Impossible d'enregister le fichier.\n\n" + plat::ExceptionText(E.Cause()) + (disk ? DiskAdvice : "");
}

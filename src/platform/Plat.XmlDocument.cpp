#include "Plat.XmlDocument.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include <pugixml.hpp>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.Native.h"

namespace plat {

struct XmlDocument::Impl {
    pugi::xml_document doc;
    // The text parsed in place: the tree points into it, so it lives as long as the tree (heap-held so that
    // moves never relocate it).
    std::unique_ptr<std::string> buffer;
    XmlBindingState* bindings = nullptr;   // owned; detached and freed before the tree goes
    std::atomic<int> calculations{0};   // TXmlCalculationGuard nesting
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { XmlBindingStateDelete(bindings); }
};

namespace {

// Fragment mode keeps text found outside the document element, so that it can be refused below. A text of
// blanks that is an element's only content is kept (a value of blanks), the blanks between elements are not.
constexpr unsigned kParseOptions = pugi::parse_full | pugi::parse_fragment | pugi::parse_ws_pcdata_single;

bool StartsWithBytes(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && std::memcmp(s.data(), prefix.data(), prefix.size()) == 0;
}

// The encoding named by the XML declaration at the head of the bytes, "" when there is none.
std::string DeclaredEncoding(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    if (bytes.size() - i < 5 || !SameText(bytes.substr(i, 5), "<?xml")) return {};
    const std::size_t end = bytes.find("?>", i);
    if (end == std::string_view::npos) return {};
    const std::string_view decl = bytes.substr(i, end - i);
    const std::size_t at = LowerCase(decl).find("encoding");
    if (at == std::string::npos) return {};
    std::size_t p = at + 8;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '\t' || decl[p] == '\r' || decl[p] == '\n')) ++p;
    if (p >= decl.size() || decl[p] != '=') return {};
    ++p;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '\t' || decl[p] == '\r' || decl[p] == '\n')) ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\'')) return {};
    const char quote = decl[p++];
    const std::size_t q = decl.find(quote, p);
    if (q == std::string_view::npos) return {};
    return std::string(decl.substr(p, q - p));
}

// Valid UTF-8 when every run of non-ASCII bytes is (a sequence never holds an ASCII byte), so the ASCII
// text in between, most of a document, is skipped eight bytes at a time.
bool IsUtf8Text(std::string_view s)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        for (std::uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, s.data() + i, 8);
            if (w & 0x8080808080808080ULL) break;
        }
        while (i < n && static_cast<unsigned char>(s[i]) < 0x80) ++i;
        std::size_t j = i;
        while (j < n && static_cast<unsigned char>(s[j]) >= 0x80) ++j;
        if (j > i && !IsValidUtf8(s.substr(i, j - i))) return false;
        i = j;
    }
    return true;
}

bool IsWindows1252Name(std::string_view name)
{
    static constexpr std::string_view kNames[] = {"windows-1252", "cp1252",  "iso-8859-1", "iso8859-1",
                                                  "latin1",       "latin-1", "iso_8859-1"};
    for (auto n : kNames)
        if (SameText(n, name)) return true;
    return false;
}

const char* StatusText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return "mémoire insuffisante";
    case pugi::status_unrecognized_tag: return "balise non reconnue";
    case pugi::status_bad_pi: return "déclaration ou instruction de traitement invalide";
    case pugi::status_bad_comment: return "commentaire invalide";
    case pugi::status_bad_cdata: return "section CDATA invalide";
    case pugi::status_bad_doctype: return "déclaration de type de document invalide";
    case pugi::status_bad_pcdata: return "texte invalide";
    case pugi::status_bad_start_element: return "balise ouvrante invalide";
    case pugi::status_bad_attribute: return "attribut invalide";
    case pugi::status_bad_end_element: return "balise fermante invalide";
    case pugi::status_end_element_mismatch: return "balise fermante sans balise ouvrante correspondante";
    case pugi::status_no_document_element: return "aucun élément racine";
    default: return "erreur de lecture";
    }
}

// The position of the first NUL the parser would make, from a NUL byte or a character reference to NUL
// ("&#0;", "&#x00;"...), outside comments, CDATA sections and instructions; npos when there is none. The
// parser would cut the text there.
std::size_t FindNul(std::string_view s)
{
    if (const void* z = std::memchr(s.data(), 0, s.size()))
        return static_cast<std::size_t>(static_cast<const char*>(z) - s.data());
    std::size_t at = s.find("&#");
    while (at != std::string_view::npos) {
        std::size_t p = at + 2;
        const bool hex = p < s.size() && (s[p] == 'x' || s[p] == 'X');
        if (hex) ++p;
        const std::size_t digits = p;
        while (p < s.size() && s[p] == '0') ++p;
        if (p > digits && p < s.size() && s[p] == ';') {
            // Literal text inside a comment, a CDATA section or an instruction: skip what is inside one.
            bool literal = false;
            for (const auto& [open, close] :
                 {std::pair<std::string_view, std::string_view>{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
                const std::size_t o = s.rfind(open, at);
                if (o != std::string_view::npos) {
                    const std::size_t c = s.find(close, o + open.size());
                    if (c == std::string_view::npos || c > at) literal = true;
                }
            }
            if (!literal) return at;
        }
        at = s.find("&#", at + 2);
    }
    return std::string_view::npos;
}

// What one read of a text found: whether it is valid UTF-8, and whether it may hold a NUL (a NUL byte or a
// "&#" reference, which FindNul then examines).
struct TextScan {
    bool utf8 = true;
    bool maybeNul = false;
};

// Tests the text by blocks small enough to stay in the cache while the tests run (and appends each block to
// `copy` when given): a large document is read from memory once, not once per test. A block ends before an
// ASCII byte, so no UTF-8 sequence is cut.
TextScan ScanText(std::string_view s, std::string* copy)
{
    constexpr std::size_t kBlock = std::size_t(32) << 10;
    TextScan r;
    for (std::size_t b = 0; b < s.size();) {
        std::size_t e = std::min(s.size(), b + kBlock);
        while (e < s.size() && static_cast<unsigned char>(s[e]) >= 0x80) ++e;
        const std::string_view block = s.substr(b, e - b);
        if (r.utf8 && !IsUtf8Text(block)) r.utf8 = false;
        if (!r.maybeNul) {
            if (std::memchr(block.data(), 0, block.size())) r.maybeNul = true;
            for (const char *p = block.data(), *end = p + block.size(); !r.maybeNul && p < end; ++p) {
                p = static_cast<const char*>(std::memchr(p, '&', static_cast<std::size_t>(end - p)));
                if (!p) break;
                const std::size_t at = static_cast<std::size_t>(p - s.data());
                if (at + 1 < s.size() && s[at + 1] == '#') r.maybeNul = true;
            }
        }
        if (copy) copy->append(block);
        b = e;
    }
    return r;
}

[[noreturn]] void RaiseNul(std::size_t offset)
{
    throw EXmlError("Document XML mal formé : caractère nul interdit (position " + std::to_string(offset) + ").");
}

[[noreturn]] void RaiseParseError(pugi::xml_parse_status status, std::ptrdiff_t offset)
{
    throw EXmlError("Document XML mal formé : " + std::string(StatusText(status)) + " (position " +
                    std::to_string(offset) + ").");
}

struct StringWriter final : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& o) : out(o) {}
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

struct SinkWriter final : pugi::xml_writer {
    const std::function<void(std::string_view)>& sink;
    explicit SinkWriter(const std::function<void(std::string_view)>& s) : sink(s) {}
    void write(const void* data, std::size_t size) override { sink({static_cast<const char*>(data), size}); }
};

}   // namespace

struct XmlDocumentAccess {
    static XmlDocument::Impl& ImplOf(XmlDocument& d) { return *d.FImpl; }
    static const XmlDocument::Impl& ImplOf(const XmlDocument& d) { return *d.FImpl; }
    static void Adopt(XmlDocument::Impl& impl, pugi::xml_document& parsed, const pugi::xml_parse_result& result,
                      std::unique_ptr<std::string> buffer);
    static void Parse(XmlDocument::Impl& impl, std::unique_ptr<std::string> buffer, std::size_t skip, TextScan scan);
    static void ParseInPlace(XmlDocument::Impl& impl, std::string&& bytes);
};

XmlDocument::XmlDocument() : FImpl(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&& other) noexcept : FImpl(std::move(other.FImpl))
{
    if (FImpl) XmlBindingStateSetDocument(FImpl->bindings, *this);
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    // Replacing a document under a running calculation is a fault of the caller; Clear and LoadFromBytes
    // are the refusing ways to close or reload.
    if (this != &other) {
        FImpl = std::move(other.FImpl);
        if (FImpl) XmlBindingStateSetDocument(FImpl->bindings, *this);
    }
    return *this;
}

void XmlDocument::LoadFromBytes(std::string_view bytes)
{
    RefuseDuringCalculation();
    if (StartsWithBytes(bytes, "\xFF\xFE") || StartsWithBytes(bytes, "\xFE\xFF")) {
        // UTF-16 with its mark: brought to UTF-8 by the parser, then read as UTF-8 text. The mark without one
        // whole character after it is an empty document; the parser would take it for UTF-8 and give it back.
        if (bytes.size() < 4) RaiseParseError(pugi::status_no_document_element, 0);
        pugi::xml_document probe;
        const pugi::xml_parse_result r =
            probe.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
        if (!r) RaiseParseError(r.status, r.offset);
        std::string utf8;
        StringWriter w(utf8);
        probe.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        // The conversion would hide a NUL reference: look for it in the UTF-16 text as well.
        std::string narrow;
        narrow.reserve(bytes.size() / 2);
        const bool le = bytes[0] == '\xFF';
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned char lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
            const unsigned char hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
            narrow.push_back(hi == 0 && lo < 0x80 && lo != 0 ? char(lo) : '?');
        }
        if (const std::size_t z = FindNul(narrow); z != std::string::npos) RaiseNul(z);
        // Read as UTF-8 whatever its first bytes: never converted twice.
        XmlDocumentAccess::ParseInPlace(*FImpl, std::move(utf8));
        return;
    }
    // The copy is made block by block as the text is tested.
    auto buffer = std::make_unique<std::string>();
    buffer->reserve(bytes.size());
    const std::size_t skip = StartsWithBytes(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    buffer->append(bytes.substr(0, skip));
    const TextScan scan = ScanText(bytes.substr(skip), buffer.get());
    XmlDocumentAccess::Parse(*FImpl, std::move(buffer), skip, scan);
}

void XmlDocument::LoadFromBytes(std::string&& bytes)
{
    RefuseDuringCalculation();
    if (StartsWithBytes(bytes, "\xFF\xFE") || StartsWithBytes(bytes, "\xFE\xFF")) {
        LoadFromBytes(std::string_view(bytes));
        return;
    }
    XmlDocumentAccess::ParseInPlace(*FImpl, std::move(bytes));
}

void XmlDocumentAccess::ParseInPlace(XmlDocument::Impl& impl, std::string&& bytes)
{
    auto buffer = std::make_unique<std::string>(std::move(bytes));
    const std::size_t skip = StartsWithBytes(*buffer, "\xEF\xBB\xBF") ? 3 : 0;
    const TextScan scan = ScanText(std::string_view(*buffer).substr(skip), nullptr);
    Parse(impl, std::move(buffer), skip, scan);
}

void XmlDocumentAccess::Parse(XmlDocument::Impl& impl, std::unique_ptr<std::string> buffer, std::size_t skip,
                              TextScan scan)
{
    const std::string_view body = std::string_view(*buffer).substr(skip);
    // Before any conversion, which makes no NUL and no "&#": a refused text is not converted for nothing, and
    // the position is the one in the text as read.
    if (scan.maybeNul)
        if (const std::size_t z = FindNul(body); z != std::string::npos) RaiseNul(z);
    if (IsWindows1252Name(DeclaredEncoding(body.substr(0, 1024))) || !scan.utf8) {
        *buffer = Cp1252ToUtf8(body);
        skip = 0;
    }
    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        parsed.load_buffer_inplace(buffer->data() + skip, buffer->size() - skip, kParseOptions, pugi::encoding_utf8);
    Adopt(impl, parsed, result, std::move(buffer));
}

void XmlDocumentAccess::Adopt(XmlDocument::Impl& impl, pugi::xml_document& parsed, const pugi::xml_parse_result& result,
                              std::unique_ptr<std::string> buffer)
{
    if (!result) RaiseParseError(result.status, result.offset);
    int roots = 0;
    for (pugi::xml_node n = parsed.first_child(); n; n = n.next_sibling()) {
        switch (n.type()) {
        case pugi::node_element: ++roots; break;
        case pugi::node_pcdata:
        case pugi::node_cdata: throw EXmlError("Document XML mal formé : texte hors de l'élément racine.");
        case pugi::node_declaration:
            if (n != parsed.first_child())
                throw EXmlError("Document XML mal formé : la déclaration XML n'est pas en tête du document.");
            break;
        default: break;
        }
    }
    if (roots == 0) RaiseParseError(pugi::status_no_document_element, 0);
    if (roots > 1) throw EXmlError("Document XML mal formé : plusieurs éléments racine.");
    XmlBindingStateDetachAll(impl.bindings);
    impl.doc = std::move(parsed);
    impl.buffer = std::move(buffer);
}

XmlDocument XmlDocument::FromBytes(std::string_view bytes)
{
    XmlDocument d;
    d.LoadFromBytes(bytes);
    return d;
}

void XmlDocument::SaveToBytes(std::string& out) const { SaveToBytes(out, true); }

void XmlDocument::SaveToBytes(std::string& out, bool indent) const
{
    out.clear();
    SaveTo([&out](std::string_view part) { out.append(part); }, indent);
}

void XmlDocument::SaveTo(const std::function<void(std::string_view part)>& sink, bool indent) const
{
    // The declaration is written here so it always comes first and names the encoding actually written.
    std::string version = "1.0";
    std::string standalone;
    const pugi::xml_document& doc = FImpl->doc;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_declaration) continue;
        if (const char* v = n.attribute("version").value(); *v) version = v;
        standalone = n.attribute("standalone").value();
        break;
    }
    std::string declaration = "<?xml version=\"" + version + "\" encoding=\"UTF-8\"";
    if (!standalone.empty()) declaration += " standalone=\"" + standalone + "\"";
    sink(declaration + "?>\n");
    SinkWriter writer(sink);
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_declaration) continue;
        if (indent)
            n.print(writer, "\t", pugi::format_default, pugi::encoding_utf8);
        else
            n.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    }
}

std::string XmlDocument::SaveToBytes() const
{
    std::string out;
    SaveToBytes(out);
    return out;
}

bool XmlDocument::HasDocumentElement() const { return static_cast<bool>(FImpl->doc.document_element()); }

std::string XmlDocument::DocumentElementName() const { return FImpl->doc.document_element().name(); }

bool XmlDocument::InCalculation() const { return FImpl && FImpl->calculations.load() > 0; }

void XmlDocument::RefuseDuringCalculation() const
{
    if (InCalculation()) throw EXmlError("Le document ne peut pas être fermé ni rechargé pendant un calcul.");
}

TXmlCalculationGuard::TXmlCalculationGuard(XmlDocument& doc) : FDoc(doc) { ++FDoc.FImpl->calculations; }
TXmlCalculationGuard::~TXmlCalculationGuard() { --FDoc.FImpl->calculations; }

void XmlDocument::Clear()
{
    RefuseDuringCalculation();
    XmlBindingStateDetachAll(FImpl->bindings);
    FImpl->doc.reset();
    FImpl->buffer.reset();
}

pugi::xml_document& XmlNative(XmlDocument& doc) { return XmlDocumentAccess::ImplOf(doc).doc; }

XmlBindingState& XmlBindingsOf(XmlDocument& doc)
{
    auto& impl = XmlDocumentAccess::ImplOf(doc);
    if (!impl.bindings) impl.bindings = XmlBindingStateNew(doc);
    return *impl.bindings;
}
const pugi::xml_document& XmlNative(const XmlDocument& doc) { return XmlDocumentAccess::ImplOf(doc).doc; }

}   // namespace plat

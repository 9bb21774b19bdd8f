#pragma once
// An XML document held in memory, handed around by the file routines and the binding layer. Text inside is
// UTF-8. Loading takes UTF-8 (with or without byte-order mark), UTF-16 with byte-order mark, and Windows-1252
// (declared so, or bytes that are not valid UTF-8), transcoded to UTF-8 before parsing. Saving always writes
// UTF-8 without byte-order mark, the declaration first: <?xml version="1.0" encoding="UTF-8"?>.
// The parser's own tree is reached through Plat.XmlDocument.Native.h, so this header stays light.
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_parse_result;
}

namespace plat {

class XmlDocument {
public:
    XmlDocument();   // empty: no declaration, no element
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content. Raises EXmlError (French message with the position) on malformed XML, an empty
    // text or more than one document element; the previous content then stays.
    void LoadFromBytes(std::string_view bytes);
    void LoadFromBytes(std::string&& bytes);   // the same, parsing the given text in place
    void LoadFromBytes(const char* bytes) { LoadFromBytes(std::string_view(bytes)); }
    void LoadFromBytes(const std::string& bytes) { LoadFromBytes(std::string_view(bytes)); }
    static XmlDocument FromBytes(std::string_view bytes);

    // The document as UTF-8 bytes, indented, declaration first (made or brought to UTF-8 when needed).
    std::string SaveToBytes() const;
    void SaveToBytes(std::string& out) const;
    // The same, indented or written as it stands (no whitespace added).
    void SaveToBytes(std::string& out, bool indent) const;

    bool HasDocumentElement() const;
    std::string DocumentElementName() const;   // "" when there is none
    // Empties the document; its binding objects are detached (as when the content is replaced or the
    // document destroyed).
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    void Adopt(pugi::xml_document& parsed, const pugi::xml_parse_result& result, std::unique_ptr<std::string> buffer);
    friend pugi::xml_document& XmlNative(XmlDocument& doc);
    friend const pugi::xml_document& XmlNative(const XmlDocument& doc);
    friend struct XmlBindingState& XmlBindingsOf(XmlDocument& doc);
};

} // namespace plat

#pragma once
// An XML document held in memory, handed around by the file routines and the binding layer. Text inside is
// UTF-8. Loading takes UTF-8 (with or without byte-order mark), UTF-16 with byte-order mark, and Windows-1252
// (declared so, or bytes that are not valid UTF-8), transcoded to UTF-8 before parsing. Saving always writes
// UTF-8 without byte-order mark, the declaration first: <?xml version="1.0" encoding="UTF-8"?>.
// The parser's own tree is reached through Plat.XmlDocument.Native.h, in the platform's private folder for the
// binding layer only, so the parser stays invisible outside the platform.
//
// Values survive a save and a reload: a text of blanks stays blanks, and a character reference to NUL
// (which would cut the text) is refused as malformed XML.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

struct XmlDocumentAccess;

class XmlDocument {
public:
    XmlDocument();   // empty: no declaration, no element
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content. Raises EXmlError (French message with the position) on malformed XML, an empty
    // text or more than one document element, or while a calculation runs; the previous content then stays.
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
    // The same bytes handed to `sink` in parts, in order, for a writer that never holds them whole.
    void SaveTo(const std::function<void(std::string_view part)>& sink, bool indent) const;

    bool HasDocumentElement() const;
    std::string DocumentElementName() const;   // "" when there is none
    // Empties the document; its binding objects are detached (as when the content is replaced or the
    // document destroyed). Raises EXmlError while a calculation runs.
    void Clear();

    // True while a TXmlCalculationGuard holds the document: closing or reloading it is then refused.
    bool InCalculation() const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    friend struct XmlDocumentAccess;
    friend class TXmlCalculationGuard;
    void RefuseDuringCalculation() const;
};

// Set by a calculation for its whole course over a document: clearing or reloading the document raises
// meanwhile (the calculation keeps pointers into it). Guards nest.
class TXmlCalculationGuard {
public:
    explicit TXmlCalculationGuard(XmlDocument& doc);
    ~TXmlCalculationGuard();
    TXmlCalculationGuard(const TXmlCalculationGuard&) = delete;
    TXmlCalculationGuard& operator=(const TXmlCalculationGuard&) = delete;

private:
    XmlDocument& FDoc;
};

}   // namespace plat

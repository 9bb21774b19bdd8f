#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.XmlDocument.Native.h"
#include "Plat.XmlDocument.h"

using plat::XmlDocument;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct LoadCase {
    const char* name;
    std::string bytes;
    std::string saved;   // expected bytes of SaveToBytes after loading
};

TEST(XmlDocument, LoadsEveryEncodingAndSavesUtf8WithDeclarationFirst)
{
    const std::string eAcute = "\xC3\xA9";   // é in UTF-8
    const std::vector<LoadCase> cases = {
        {"utf-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"" + eAcute + "\"/>",
         kDecl + "<r a=\"" + eAcute + "\" />\n"},
        {"utf-8 with byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><r>" + eAcute + "</r>",
         kDecl + "<r>" + eAcute + "</r>\n"},
        {"windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\xE9\x80</r>",
         kDecl + "<r>" + eAcute + "\xE2\x82\xAC</r>\n"},
        {"iso-8859-1 declared, single quotes", "<?xml version='1.0' encoding='ISO-8859-1'?><r>caf\xE9</r>",
         kDecl + "<r>caf" + eAcute + "</r>\n"},
        {"undeclared bytes that are not utf-8", "<r>caf\xE9</r>", kDecl + "<r>caf" + eAcute + "</r>\n"},
        {"utf-8 declared but not utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r>caf\xE9</r>",
         kDecl + "<r>caf" + eAcute + "</r>\n"},
        {"no declaration", "<r><c/></r>", kDecl + "<r>\n\t<c />\n</r>\n"},
        {"declaration in capitals", "<?XML VERSION=\"1.0\"?><r/>", kDecl + "<r />\n"},
        {"standalone kept", "<?xml version=\"1.0\" standalone=\"yes\"?><r/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<r />\n"},
        {"utf-16 with byte-order mark", std::string("\xFF\xFE<\0r\0/\0>\0", 10), kDecl + "<r />\n"},
        {"comments, instructions and cdata kept", "<!--c--><r><?pi x?><![CDATA[a<b]]></r>",
         kDecl + "<!--c-->\n<r>\n\t<?pi x?><![CDATA[a<b]]></r>\n"},   // mixed content stays on its line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XmlDocument doc;
        doc.LoadFromBytes(c.bytes);
        EXPECT_EQ(doc.DocumentElementName(), "r");
        const std::string saved = doc.SaveToBytes();
        EXPECT_EQ(saved, c.saved);
        // What was saved reads back to the same bytes.
        EXPECT_EQ(XmlDocument::FromBytes(saved).SaveToBytes(), saved);
    }
}

TEST(XmlDocument, MalformedTextRaisesFrenchErrorAndKeepsContent)
{
    const std::vector<std::string> bad = {
        "",         "   \n",        "<r>",         "<r></s>",   "<r/><s/>", "pas du XML",
        "<r a=1/>", "<r><!-- </r>", "\x89PNG\r\n", "<r/>reste", "x<r/>",    "<!--c--><?xml version=\"1.0\"?><r/>"};
    XmlDocument doc;
    doc.LoadFromBytes("<garde/>");
    for (const auto& b : bad) {
        SCOPED_TRACE(b);
        try {
            doc.LoadFromBytes(b);
            ADD_FAILURE() << "no error";
        } catch (const plat::EXmlError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Document XML mal formé", 0), 0u) << e.what();
        }
        EXPECT_EQ(doc.DocumentElementName(), "garde");
    }
}

// A UTF-16 mark without a whole character after it is an empty document: refused like any malformed text,
// whichever way it comes in, and the previous content stays.
TEST(XmlDocument, AByteOrderMarkWithoutACharacterIsRefused)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte", "\xFF"},
        {"FF FE", "\xFF\xFE"},
        {"FE FF", "\xFE\xFF"},
        {"FF FE and one byte", "\xFF\xFE<"},
        {"FE FF and one byte", std::string("\xFE\xFF\0", 3)},
        {"FE FF and a byte that is no ASCII", "\xFE\xFF\xE9"},
    };
    XmlDocument doc;
    doc.LoadFromBytes("<garde/>");
    for (const auto& [name, bytes] : cases) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(name) + ", way " + std::to_string(way));
            try {
                if (way == 0) doc.LoadFromBytes(std::string_view(bytes));
                if (way == 1) doc.LoadFromBytes(std::string(bytes));
                if (way == 2) XmlDocument::FromBytes(bytes);
                ADD_FAILURE() << "no error";
            } catch (const plat::EXmlError& e) {
                EXPECT_EQ(std::string(e.what()).rfind("Document XML mal formé", 0), 0u) << e.what();
            }
            EXPECT_EQ(doc.DocumentElementName(), "garde");
        }
    }
}

TEST(XmlDocument, EmptyAndClearedDocumentsSaveOnlyTheDeclaration)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.HasDocumentElement());
    EXPECT_EQ(doc.DocumentElementName(), "");
    EXPECT_EQ(doc.SaveToBytes(), kDecl);
    doc.LoadFromBytes("<r/>");
    EXPECT_TRUE(doc.HasDocumentElement());
    doc.Clear();
    EXPECT_FALSE(doc.HasDocumentElement());
}

TEST(XmlDocument, NativeTreeIsTheDocumentThatIsSaved)
{
    XmlDocument doc;
    doc.LoadFromBytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?><Vocation/>");
    pugi::xml_document& native = plat::XmlNative(doc);
    native.document_element().append_child("Projet").append_attribute("Nom") = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(doc.SaveToBytes(), kDecl + "<Vocation>\n\t<Projet Nom=\"\xC3\xA9t\xC3\xA9\" />\n</Vocation>\n");

    XmlDocument moved = std::move(doc);
    EXPECT_EQ(moved.DocumentElementName(), "Vocation");
    EXPECT_EQ(&plat::XmlNative(moved), &native);   // moving keeps the tree, so bindings stay valid
}

}   // namespace

namespace {

std::string Saved(const XmlDocument& doc)
{
    std::string out;
    doc.SaveToBytes(out, false);
    return out;
}

// What was written comes back after a save and a reload, indented or not.
TEST(XmlDocumentValues, BlanksSurviveASaveAndAReload)
{
    XmlDocument doc;
    doc.LoadFromBytes("<r><v>   </v><t> a </t><e></e>\n  <w>\n</w></r>");
    for (bool indent : {false, true}) {
        std::string bytes;
        doc.SaveToBytes(bytes, indent);
        XmlDocument again;
        again.LoadFromBytes(bytes);
        EXPECT_EQ(Saved(again), kDecl + "<r><v>   </v><t> a </t><e/><w>\n</w></r>") << indent;
    }
}

TEST(XmlDocumentValues, ACharacterReferenceToNulIsRefused)
{
    XmlDocument doc;
    doc.LoadFromBytes("<r>gardé</r>");
    // The position is the one in the text as read, before any conversion from Windows-1252.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"<r>avant&#0;après</r>", 8},
        {"<r a=\"x&#x0000;y\"/>", 7},
        {"<r>&#00;</r>", 3},
        {std::string("<r>a\0b</r>", 10), 4},
        {std::string("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\xE9t\xE9\0</r>", 56), 51},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80\x80&#0;</r>", 50},
        {std::string("<r>caf\xE9\0</r>", 12), 7},   // not UTF-8
    };
    for (const auto& [bad, position] : cases) {
        try {
            doc.LoadFromBytes(bad);
            ADD_FAILURE() << bad;
        } catch (const plat::EXmlError& e) {
            EXPECT_NE(std::string(e.what()).find("caractère nul interdit (position " + std::to_string(position) + ")"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(Saved(doc), kDecl + "<r>gardé</r>");   // the previous content stays
    // Literal text of a CDATA section or a comment, and other references, are fine.
    doc.LoadFromBytes("<r><![CDATA[&#0;]]><!-- &#0; -->&#10;&#x41;&#100;</r>");
    EXPECT_EQ(Saved(doc), kDecl + "<r><![CDATA[&#0;]]><!-- &#0; -->\nAd</r>");
    // UTF-16: the reference is found before the conversion.
    const std::string utf16 = std::string("\xFF\xFE<\0r\0>\0&\0#\0"
                                          "0\0;\0<\0/\0r\0>\0",
                                          24);
    EXPECT_THROW(doc.LoadFromBytes(utf16), plat::EXmlError);
}

// A large text is looked through by blocks: what straddles two blocks (a UTF-8 sequence, a "&#" reference)
// is read as in a small one, whether the text is copied or handed over.
TEST(XmlDocumentValues, LargeTextsReadAcrossTheirBlocks)
{
    const std::string head = "<r>";
    const auto at = [&](std::size_t offset, const std::string& piece, const std::string& tail) {
        std::string s = head + std::string(offset - head.size(), 'x') + piece + tail + "</r>";
        return s;
    };
    for (std::size_t boundary : {std::size_t(32) << 10, std::size_t(64) << 10}) {
        for (bool handed : {false, true}) {
            const auto load = [&](XmlDocument& d, std::string bytes) {
                if (handed)
                    d.LoadFromBytes(std::move(bytes));
                else
                    d.LoadFromBytes(std::string_view(bytes));
            };
            XmlDocument doc;
            // "é" cut by the boundary stays UTF-8.
            load(doc, at(boundary - 1, "\xC3\xA9", "fin"));
            EXPECT_NE(Saved(doc).find("x\xC3\xA9"
                                      "fin"),
                      std::string::npos)
                << boundary << handed;
            // A NUL reference whose "&" ends a block is refused, and the content stays.
            EXPECT_THROW(load(doc, at(boundary - 1, "&#0;", "")), plat::EXmlError) << boundary << handed;
            EXPECT_NE(Saved(doc).find("x\xC3\xA9"
                                      "fin"),
                      std::string::npos);
            // A byte that is not UTF-8 far in the text makes it Windows-1252, from its start.
            load(doc, at(boundary + 100, "\xE9", "\xC3"));
            EXPECT_NE(Saved(doc).find("x\xC3\xA9\xC3\x83</r>"), std::string::npos) << boundary << handed;
        }
    }
}

}   // namespace

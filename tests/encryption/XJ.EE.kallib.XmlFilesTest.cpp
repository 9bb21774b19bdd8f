#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Enciphered.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.EncryptionLib.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.KeyTable.h"

namespace {

// The application object as these routines see it, with the test key table.
class FakeApplication : public IXJEncryptionKeySource {
public:
    TXJKeyTable table;
    TVeltaApplicationClient client = vakPLIM_TIV;
    TVeltaApplicationClients clients;
    std::string key;
    std::string EncryptionKey() const override { return key; }
    TVeltaApplicationClient Client() const override { return client; }
    bool IsClientSupported(TVeltaApplicationClient c) const override { return clients.Contains(c); }
    std::string GetEncryptionKey(TVeltaApplicationClient c) const override
    {
        return table.GetEncryptionKey(c, vaaTIV_Evoluation_MOR, 2);
    }
};

class XmlFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.table.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini");
        app.key = app.table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2);
        SetEncryptionKeySource(&app);
        dir = plat::CreateUniqueTempFolder("xmlfiles");
        doc.LoadFromBytes("<?xml version=\"1.0\"?><Vocation Nom=\"\xC3\xA9t\xC3\xA9\"><Projet Id=\"1\"/></Vocation>");
        doc.SaveToBytes(plain, false);   // as stored: no automatic indentation
    }
    void TearDown() override
    {
        SetEncryptionKeySource(nullptr);
        FinalizeLockedFiles();
        plat::DeleteTree(dir);
    }
    std::string Saved(TVeltaEncryptType type, const std::string& key = UseApplicationKey)
    {
        std::string out;
        SaveXMLStreamAs(out, doc, type, key);
        return out;
    }
    FakeApplication app;
    std::string dir;
    plat::XmlDocument doc;
    std::string plain;
};

std::string Unindented(const plat::XmlDocument& d)
{
    std::string out;
    d.SaveToBytes(out, false);
    return out;
}

TEST_F(XmlFiles, ProbeLooksForXmlInTheFirstElevenBytes)
{
    struct Case {
        std::string head;
        bool encrypted;
    };
    const std::vector<Case> cases = {
        {"<?xml version=\"1.0\"?><a/>", false},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", false},
        {"<?XML VERSION=\"1.0\"?>", false},
        {"<?XmL", false},
        {"      <?xml", false},   // "?xml" ends at byte 11
        {"       <?xml", true},   // one byte too far
        {"<!-- c --><?xml", true},
        {"<a/>", true},   // no declaration
        {std::string("<\0?\0x\0m\0l\0", 10), true},   // UTF-16: stops at the first zero byte
        {std::string("ab\0?xml", 7), true},
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(IsStreamEncrypted(c.head), c.encrypted);
        plat::AtomicWriteFile(dir + "probe", c.head);
        EXPECT_EQ(IsFileEncrypted(dir + "probe"), c.encrypted);
    }
    EXPECT_TRUE(IsStreamEncrypted(Saved(etKAL4)));
    EXPECT_TRUE(IsStreamEncrypted(Saved(etKAL1)));
    EXPECT_THROW(IsFileEncrypted(dir + "absent"), plat::EFOpenError);
    EXPECT_THROW(IsFileEncrypted(dir), plat::EFOpenError);
}

TEST_F(XmlFiles, PlainBlowfishAndCastFilesOfOneDocumentReadTheSame)
{
    for (TVeltaEncryptType type : {etNone, etKAL1, etKAL4}) {
        SCOPED_TRACE(int(type));
        const std::string file = dir + "projet.xjicc";
        SaveXMLFileAs(file, doc, type, UseApplicationKey);
        EXPECT_EQ(IsFileEncrypted(file), type != etNone);
        std::shared_ptr<plat::XmlDocument> loaded;
        LoadEncryptedXMLFile(file, UseApplicationKey, loaded);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Unindented(*loaded), plain);
        std::string text;
        DecryptFileToString(file, app.key, text);
        EXPECT_EQ(text, plain);
        plat::XmlDocument into;
        LoadEncryptedXMLInto(file, into, UseApplicationKey);
        EXPECT_EQ(Unindented(into), plain);
    }
}

TEST_F(XmlFiles, StoredFormsAreExactAndRepeatable)
{
    std::string expected;
    EncryptStreamBlowfish(plain, expected, app.key);
    EXPECT_EQ(Saved(etKAL4), expected);
    EXPECT_EQ(Saved(etKAL4), Saved(etKAL4, app.key));   // the application's key, named or not
    EXPECT_EQ(Saved(etKAL4), Saved(etKAL4));   // no random vector
    EncryptStreamCast128(plain, expected, app.key);
    EXPECT_EQ(Saved(etKAL1), expected);
    EXPECT_EQ(Saved(etKAL1).size(), plain.size());
    EXPECT_EQ(Saved(etNone), plain);
}

// A document larger than the writer's buffer is written in parts: the file holds exactly the stored form, and
// reads back; held or not.
TEST_F(XmlFiles, LargeDocumentIsWrittenInItsStoredForm)
{
    std::string big = "<Vocation>";
    for (int i = 0; i < 30000; ++i)
        big += "<Zone Id=\"" + std::to_string(i) + "\">Zone n\xC2\xB0" + std::to_string(i) + "</Zone>";
    doc.LoadFromBytes(big + "</Vocation>");
    doc.SaveToBytes(plain, false);
    ASSERT_GT(plain.size(), 3u * 256 * 1024);
    const std::string file = dir + "grand.xjicc", held = dir + "tenu.xjicc";
    SaveXMLFileAs(file, doc, etKAL4, UseApplicationKey);
    EXPECT_EQ(plat::ReadFileBytes(file), Saved(etKAL4));
    SaveEncryptedXMLFileHeld(held, doc, UseApplicationKey);
    EXPECT_EQ(LockedFiles().ReadHeldFile(held), Saved(etKAL4));
    std::shared_ptr<plat::XmlDocument> loaded;
    LoadEncryptedXMLFile(file, UseApplicationKey, loaded);
    EXPECT_EQ(Unindented(*loaded), plain);
}

TEST_F(XmlFiles, ClientChoosesTheWrittenForm)
{
    struct Case {
        TVeltaApplicationClient client;
        TVeltaEncryptType type;
    };
    const std::vector<Case> cases = {
        {vakPLIM_TIV, etKAL4}, {vakPLIM_RAX, etKAL4}, {vakNUV, etKAL1}, {vakPLIM_WOB, etKAL1}, {vakKORVANT, etKAL1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.client));
        app.client = c.client;
        EXPECT_EQ(ClientEncryptType(c.client), c.type);
        std::string out;
        SaveEncryptedXMLStream(out, doc, UseApplicationKey);
        EXPECT_EQ(out, Saved(c.type));
        SaveEncryptedXMLFile(dir + "f", doc, UseApplicationKey);
        EXPECT_EQ(plat::ReadFileBytes(dir + "f"), out);
    }
}

TEST_F(XmlFiles, CastFileIsReadAfterBlowfishFailsEvenWhenItsLengthIsWholeBlocks)
{
    // Grow the document until its CAST-128 form is a multiple of 8, so Blowfish gets a real try first.
    for (int i = 0; Saved(etKAL1).size() % 8 != 0; ++i)
        doc.LoadFromBytes("<Vocation Pad=\"" + std::string(i, 'x') + "\"/>");
    doc.SaveToBytes(plain, false);
    std::shared_ptr<plat::XmlDocument> loaded;
    LoadEncryptedXMLStream(Saved(etKAL1), UseApplicationKey, loaded);
    EXPECT_EQ(Unindented(*loaded), plain);
}

// Deciphering in the bytes' own memory gives what the copying way gives, whatever the bytes: plain, either
// form, the CAST-128 form in whole blocks (Blowfish tried first), a wrong key, damage, a form too short for
// the head probe, and a Blowfish form of a text that is not XML (the CAST-128 way runs after it).
TEST_F(XmlFiles, DecipheringInPlaceGivesWhatTheCopyGives)
{
    std::string wholeBlocks;
    for (int i = 0; wholeBlocks.empty() || wholeBlocks.size() % 8 != 0; ++i)
        EncryptStreamCast128(plain + std::string(std::size_t(i), ' '), wholeBlocks, app.key);
    std::string damaged = Saved(etKAL4), notXml, tiny;
    damaged[3] = char(damaged[3] ^ 0x55);
    EncryptStreamBlowfish("ceci n'est pas du XML, mais assez long", notXml, app.key);
    EncryptStreamBlowfish("<?xml?>", tiny, app.key);
    std::string wrongKey;
    EncryptStreamBlowfish(plain, wrongKey, app.table.Entry(1));
    const std::vector<std::string> streams = {
        plain, Saved(etKAL4), Saved(etKAL1), wholeBlocks, wrongKey, damaged, notXml, tiny, std::string("\x01\x02")};
    for (std::size_t i = 0; i < streams.size(); ++i) {
        SCOPED_TRACE(i);
        std::string copied, inPlace = streams[i];
        DecryptStreamToString(streams[i], UseApplicationKey, copied);
        DecryptStreamInPlace(inPlace, UseApplicationKey);
        EXPECT_EQ(inPlace, copied);
    }
    std::string kal4 = Saved(etKAL4), kal1 = wholeBlocks;   // and not because both gave nothing
    DecryptStreamInPlace(kal4, UseApplicationKey);
    DecryptStreamInPlace(kal1, UseApplicationKey);
    EXPECT_EQ(kal4, plain);
    EXPECT_EQ(kal1.substr(0, plain.size()), plain);
}

TEST_F(XmlFiles, WrongKeyOrDamagedFileGivesTheParserError)
{
    const std::string otherKey = app.table.Entry(1);
    for (TVeltaEncryptType type : {etKAL1, etKAL4}) {
        SCOPED_TRACE(int(type));
        std::shared_ptr<plat::XmlDocument> loaded;
        EXPECT_THROW(LoadEncryptedXMLStream(Saved(type), otherKey, loaded), plat::EXmlError);
        EXPECT_FALSE(loaded);   // the out document is only set on success
        std::string damaged = Saved(type);
        damaged[3] = char(damaged[3] ^ 0x55);
        EXPECT_THROW(LoadEncryptedXMLStream(damaged, UseApplicationKey, loaded), plat::EXmlError);
    }
    // No file: the platform's open error; a plain file that is not XML: the parser's.
    std::shared_ptr<plat::XmlDocument> loaded;
    EXPECT_THROW(LoadEncryptedXMLFile(dir + "absent", UseApplicationKey, loaded), plat::EFOpenError);
    plat::AtomicWriteFile(dir + "utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    EXPECT_THROW(LoadEncryptedXMLFile(dir + "utf16", UseApplicationKey, loaded), plat::EXmlError);
}

TEST_F(XmlFiles, SecondClientKeyIsTriedOnlyForItsMember)
{
    const std::string tivForm = Saved(etKAL4);   // written by the vakPLIM_TIV member
    app.client = vakNUV;
    app.key = app.table.GetEncryptionKey(vakNUV, vaaNUV_TORVA, 0);
    std::shared_ptr<plat::XmlDocument> loaded;
    EXPECT_THROW(LoadEncryptedXMLStream(tivForm, UseApplicationKey, loaded), plat::EXmlError);
    app.clients.Include(vakPLIM_TIV);
    LoadEncryptedXMLStream(tivForm, UseApplicationKey, loaded);
    EXPECT_EQ(Unindented(*loaded), plain);
    // The same for a CAST-128 form of the second client.
    std::string castForm;
    EncryptStreamCast128(plain, castForm, app.table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2));
    loaded.reset();
    LoadEncryptedXMLStream(castForm, UseApplicationKey, loaded);
    EXPECT_EQ(Unindented(*loaded), plain);
}

// A file is told from its first bytes: every one that the reader turns into a document with one of the keys
// starts one (plain, either form, short or long, an earlier key among them, UTF-16 with its mark), and one
// that starts none is read by none of them either.
TEST_F(XmlFiles, FirstBytesTellAFileThatHoldsNoDocument)
{
    const std::string earlier = app.table.Entry(4);
    std::string wholeBlocks;   // a CAST-128 form that Blowfish tries first
    for (int i = 0; wholeBlocks.empty() || wholeBlocks.size() % 8 != 0; ++i)
        wholeBlocks = Cast128Of(plain + std::string(std::size_t(i), ' '), app.key);
    const std::string utf16("\xFF\xFE<\0a\0/\0>\0", 10);
    struct Case {
        const char* what;
        std::string bytes;
        bool start;
    };
    const std::vector<Case> cases = {
        {"plain", plain, true},
        {"plain with a byte-order mark", "\xEF\xBB\xBF" + plain, true},
        {"plain after blank lines", "\r\n\n" + plain, true},
        {"Blowfish", Saved(etKAL4), true},
        {"CAST-128", Saved(etKAL1), true},
        {"CAST-128 in whole blocks", wholeBlocks, true},
        {"Blowfish, earlier key", BlowfishOf(plain, earlier), true},
        {"CAST-128, earlier key", Cast128Of(plain, earlier), true},
        {"Blowfish of one block", BlowfishOf("<a/>", app.key), true},
        {"CAST-128 under a block", Cast128Of("<a/>", app.key), true},
        {"CAST-128 of 13 bytes", Cast128Of("<Vocation/>  ", app.key), true},
        {"CAST-128 of two blocks", Cast128Of("<Vocation   />  ", app.key), true},
        {"CAST-128 of two blocks and one byte", Cast128Of("<Vocation    />  ", app.key), true},
        {"CAST-128 opening with a comment", Cast128Of("<!-- c --><Vocation/>", app.key), true},
        {"CAST-128 of UTF-16", Cast128Of(utf16, app.key), true},
        {"zeros", std::string(4096, '\0'), false},
        {"two blocks of zeros", std::string(16, '\0'), false},
        {"nothing", "", false},
        {"blanks", "   ", false},
        {"text", "pas un projet", false},
        {"text before the root", "x<Vocation/>", false},
        {"rubbish", std::string(40, '\x7f'), false},
        {"Blowfish, another key", BlowfishOf(plain, app.table.Entry(1)), false},
        {"CAST-128, another key", Cast128Of(plain, app.table.Entry(1)), false},
        {"Blowfish of text", BlowfishOf("ceci n'est pas du XML, mais assez long", app.key), false},
        {"UTF-16 without its mark", utf16.substr(2), false},
        {"Blowfish, then zeros", Saved(etKAL4) + std::string(4096, '\0'), true},
        {"CAST-128, then zeros", Saved(etKAL1) + std::string(4096, '\0'), true},
    };
    const std::vector<std::string> keys = {UseApplicationKey, earlier};
    const auto reads = [](const std::string& Bytes, const std::string& Key, const TXJStartedForms* Forms) {
        std::shared_ptr<plat::XmlDocument> loaded;
        try {
            if (Forms)
                LoadEncryptedXMLStream(std::string_view(Bytes), Key, *Forms, loaded);
            else
                LoadEncryptedXMLStream(Bytes, Key, loaded);
            return true;
        } catch (const plat::EXmlError&) {
            return false;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string_view head = std::string_view(c.bytes).substr(0, DocumentStartBytes);
        EXPECT_EQ(IsDocumentStart(head, keys), c.start);
        const std::vector<TXJStartedForms> started = DocumentStartForms(head, keys);
        ASSERT_EQ(started.size(), keys.size());
        EXPECT_EQ(std::ranges::any_of(started, &TXJStartedForms::Any), c.start);
        bool read = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Read in the forms that started it, a file reads as in every form.
            const bool whole = reads(c.bytes, keys[i], nullptr);
            EXPECT_EQ(reads(c.bytes, keys[i], &started[i]), whole) << "key " << i;
            read = read || whole;
        }
        EXPECT_TRUE(c.start || !read) << "read, yet refused at its first bytes";
    }
    // Without the earlier key, its files start nothing; with the second client's key, that member reads them.
    EXPECT_FALSE(IsDocumentStart(Cast128Of(plain, earlier), std::vector<std::string>{UseApplicationKey}));
    const std::string tivForm = Saved(etKAL4);
    app.client = vakNUV;
    app.key = app.table.GetEncryptionKey(vakNUV, vaaNUV_TORVA, 0);
    EXPECT_FALSE(IsDocumentStart(tivForm, std::vector<std::string>{UseApplicationKey}));
    app.clients.Include(vakPLIM_TIV);
    EXPECT_TRUE(IsDocumentStart(tivForm, std::vector<std::string>{UseApplicationKey}));
}

std::vector<TVeltaEncryptType> GDeciphered;
void NoteDeciphered(TVeltaEncryptType Form) { GDeciphered.push_back(Form); }

// A text in UTF-16 with its mark, little- or big-endian.
std::string Utf16Of(const std::string& Utf8, bool LittleEndian)
{
    std::string out = LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t c : plat::Utf8ToUtf16(Utf8)) {
        const char lo = char(c & 0xFF), hi = char(c >> 8);
        out += LittleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}

// A file is deciphered whole in the forms, and with the keys, that started it only, and only when its last
// blocks check in that form: a damaged one (a document's first blocks, then zeros or rubbish) not at all, where
// every form would take two passes per key. Every document still reads, whatever its length and its end.
TEST_F(XmlFiles, AFileIsDecipheredWholeOnlyInTheFormsThatStartedIt)
{
    const std::string earlier = app.table.Entry(4);
    const std::string zeros(std::size_t(1) << 20, '\0');
    std::string rubbish(std::size_t(1) << 20, '\0');
    for (std::size_t i = 0; i < rubbish.size(); ++i) rubbish[i] = char((i * 2654435761u) >> 13);
    std::string earlierCast;
    EncryptStreamCast128(plain, earlierCast, earlier);
    std::string tivCast;
    EncryptStreamCast128(plain, tivCast, app.table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2));
    const TVeltaEncryptTypes none;
    struct Case {
        std::string what;
        std::string bytes;
        bool nuv;   // read by the vakNUV member, which tries the second client's key too
        std::vector<TVeltaEncryptTypes> own;   // for the application's key, then the earlier key
        TVeltaEncryptTypes second;
        std::vector<std::vector<TVeltaEncryptType>> deciphered;   // with each key, reading as started
        std::vector<bool> read;   // with each key
        std::string document = {};   // what is read, when not the fixture's document
    };
    std::vector<Case> cases = {
        {"plain", plain, false, {{etNone}, {etNone}}, none, {{}, {}}, {true, true}},
        {"Blowfish", Saved(etKAL4), false, {{etKAL4}, none}, none, {{etKAL4}, {}}, {true, false}},
        {"CAST-128", Saved(etKAL1), false, {{etKAL1}, none}, none, {{etKAL1}, {}}, {true, false}},
        {"CAST-128, earlier key", earlierCast, false, {none, {etKAL1}}, none, {{}, {etKAL1}}, {false, true}},
        // Their padding, or their end, does not check.
        {"damaged Blowfish", Saved(etKAL4) + zeros, false, {{etKAL4}, none}, none, {{}, {}}, {false, false}},
        {"damaged CAST-128", Saved(etKAL1) + zeros, false, {{etKAL1}, none}, none, {{}, {}}, {false, false}},
        {"CAST-128, then rubbish", Saved(etKAL1) + rubbish, false, {{etKAL1}, none}, none, {{}, {}}, {false, false}},
        // Tried after each key's own forms.
        {"second client's key", tivCast, true, {none, none}, {etKAL1}, {{etKAL1}, {etKAL1}}, {true, true}},
    };
    const std::vector<std::string> keys = {UseApplicationKey, earlier};
    // Documents of every length about the blocks, a blank end longer than the range read at a time, UTF-16
    // (whose parser stops at a NUL character, so anything may follow one), and ends after the root that the
    // parser reads or refuses (it sets the last byte aside), with each key, in CAST-128 and, for a text with a
    // declaration in its first bytes (the only one they read), plain and in Blowfish: each form reads what the
    // parser reads, and the CAST-128 form of what it refuses is not deciphered whole.
    std::string crlf;
    for (int i = 0; i < 50000; ++i) crlf += "\r\n";
    // The letter ends a block, and a range of blanks follows it: the end is read in two ranges, split after it.
    std::string letterAtRangeEnd = plain;
    while ((letterAtRangeEnd.size() + 1) % 8 != 0) letterAtRangeEnd += ' ';
    letterAtRangeEnd += "x" + std::string(std::size_t(64) << 10, ' ');
    struct Document {
        std::string what, text;
        bool declared;
        bool opens = true;
    };
    std::vector<Document> documents = {
        {"under a block", "<a/>", false},
        {"one block", "<a/>    ", false},
        {"two blocks", "<?xml?><a/>     ", true},
        {"two blocks, then blanks", "<?xml?><a/>     " + crlf, true},
        {"UTF-16 LE", Utf16Of(plain, true), false},
        {"UTF-16 BE", Utf16Of(plain + "\r\n", false), false},
        {"UTF-16 LE, then NULs", Utf16Of(plain, true) + std::string(7, '\0'), false},
        {"UTF-16 LE, a NUL character, text", Utf16Of(plain, true) + std::string("\0\0x\0", 4), false},
        {"UTF-16 BE, a NUL character, text", Utf16Of(plain, false) + std::string("\0\0\0x", 4), false},
        {"UTF-16 LE, a last odd byte", Utf16Of(plain, true) + "x", false},
        {"then Ctrl-Z", plain + "\x1A", true},
        {"then a form feed", plain + "\f", true},
        {"then a letter", plain + "x", true},
        {"then a blank and a letter", plain + " x", true},
        {"then a line end and Ctrl-Z", plain + "\r\n\x1A", true},
        {"then a long blank end and Ctrl-Z", plain + crlf + "\x1A", true},
        {"then a line of text", plain + "\nfin", true, false},
        {"then <", plain + "<", true, false},
        {"then a letter and a blank", plain + "x ", true, false},
        {"then two letters", plain + "xy", true, false},
        {"then two letters after a long blank end", plain + crlf + "xy", true, false},
        // Only the text's very last byte is set aside, not the last of each range deciphered.
        {"then a letter closing the range before a blank range", letterAtRangeEnd, true, false},
    };
    for (std::size_t n = 0; n < 8; ++n) {
        documents.push_back({std::to_string(n) + " blanks", plain + std::string(n, ' '), true});
        documents.push_back(
            {"a long blank end and " + std::to_string(n) + " blanks", plain + crlf + std::string(n, ' '), true});
    }
    for (const Document& d : documents) {
        if (!d.declared) continue;   // one plain form for both keys
        cases.push_back({d.what + ", plain",
                         d.text,
                         false,
                         {{etNone}, {etNone}},
                         none,
                         {{}, {}},
                         {d.opens, d.opens},
                         d.opens ? Unindented(plat::XmlDocument::FromBytes(d.text)) : ""});
    }
    for (std::size_t k = 0; k < keys.size(); ++k)
        for (TVeltaEncryptType type : {etKAL1, etKAL4})
            for (const Document& d : documents) {
                if (type == etKAL4 && !d.declared) continue;
                const std::string key = k == 0 ? app.key : earlier;
                Case c{d.what + (type == etKAL1 ? ", CAST-128" : ", Blowfish") + ", key " + std::to_string(k),
                       type == etKAL1 ? Cast128Of(d.text, key) : BlowfishOf(d.text, key),
                       false,
                       {none, none},
                       none,
                       {{}, {}},
                       {false, false},
                       d.opens ? Unindented(plat::XmlDocument::FromBytes(d.text)) : ""};
                c.own[k].Include(type);
                // Blowfish is told by its padding alone; the parser then refuses what it refuses.
                if (d.opens || type == etKAL4) c.deciphered[k] = {type};
                c.read[k] = d.opens;
                cases.push_back(std::move(c));
            }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.nuv) {
            app.client = vakNUV;
            app.key = app.table.GetEncryptionKey(vakNUV, vaaNUV_TORVA, 0);
            app.clients.Include(vakPLIM_TIV);
        }
        const std::vector<TXJStartedForms> started =
            DocumentStartForms(std::string_view(c.bytes).substr(0, DocumentStartBytes), keys);
        ASSERT_EQ(started.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(started[i].Own.ToBits(), c.own[i].ToBits());
            EXPECT_EQ(started[i].SecondClient.ToBits(), c.second.ToBits());
            // In place, as an opening reads, and from the bytes as they stand, as a read that tries other keys.
            for (bool inPlace : {true, false}) {
                GDeciphered.clear();
                SetDecipherWatch(NoteDeciphered);
                std::shared_ptr<plat::XmlDocument> loaded;
                try {
                    if (inPlace)
                        LoadEncryptedXMLStream(std::string(c.bytes), keys[i], started[i], loaded);
                    else
                        LoadEncryptedXMLStream(std::string_view(c.bytes), keys[i], started[i], loaded);
                } catch (const plat::EXmlError&) {
                }
                SetDecipherWatch(nullptr);
                EXPECT_EQ(GDeciphered, c.deciphered[i]) << inPlace;
                EXPECT_EQ(loaded != nullptr, c.read[i]) << inPlace;
                if (loaded) {
                    EXPECT_EQ(Unindented(*loaded), c.document.empty() ? plain : c.document);
                }
            }
        }
        app.client = vakPLIM_TIV;
        app.key = app.table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2);
        app.clients = {};
    }
    // Without a look at its first bytes, a file is deciphered whole in each form whose last blocks check, though
    // it starts no document: a Blowfish form damaged in its first block in Blowfish (its padding checks; as
    // no XML comes out, CAST-128 is tried, where the end of that form gives no ">"), and a CAST-128 form whose
    // length is no whole number of blocks, damaged in its first block, in CAST-128 (Blowfish refuses its length,
    // its end checks).
    std::string blowfish = Saved(etKAL4), cast = Cast128Of(plain + " ", app.key);
    ASSERT_NE(cast.size() % 8, 0u);
    blowfish[3] = char(blowfish[3] ^ 0x55);
    cast[3] = char(cast[3] ^ 0x55);
    for (const auto& [bytes, form] : {std::pair{blowfish, etKAL4}, std::pair{cast, etKAL1}}) {
        SCOPED_TRACE(int(form));
        EXPECT_FALSE(IsDocumentStart(std::string_view(bytes).substr(0, DocumentStartBytes), keys));
        GDeciphered.clear();
        SetDecipherWatch(NoteDeciphered);
        std::shared_ptr<plat::XmlDocument> loaded;
        EXPECT_THROW(LoadEncryptedXMLStream(std::string_view(bytes), UseApplicationKey, loaded), plat::EXmlError);
        SetDecipherWatch(nullptr);
        EXPECT_EQ(GDeciphered, std::vector<TVeltaEncryptType>{form});
    }
}

// Whatever follows the root element, each form reads what the parser reads of the plain text: every byte
// alone, every pair of bytes the parser tells apart after it (blanks, NUL, ">", "<", Ctrl-Z, a letter, a byte
// that starts no ASCII character), and each pair after a blank end longer than the range deciphered at a time.
TEST_F(XmlFiles, EveryFormReadsTheEndsThePlainTextReads)
{
    std::vector<std::string> ends;
    for (int b = 0; b < 256; ++b) ends.emplace_back(1, char(b));
    const std::string some(" \n\0><\x1Ax\xE9", 8);
    std::string crlf;
    for (int i = 0; i < 40000; ++i) crlf += "\r\n";
    for (const char a : some)
        for (const char b : some) {
            ends.push_back({a, b});
            ends.push_back(crlf + a + b);
        }
    const auto reads = [](const std::string& Bytes) {
        std::shared_ptr<plat::XmlDocument> loaded;
        try {
            LoadEncryptedXMLStream(std::string_view(Bytes), UseApplicationKey, loaded);
        } catch (const plat::EXmlError&) {
        }
        return loaded != nullptr;
    };
    for (const std::string& end : ends) {
        std::string shown = end.size() > 2 ? "a long blank end," : "";
        for (const char c : end.substr(end.size() > 2 ? end.size() - 2 : 0))
            shown += " " + std::to_string(int(c & 0xFF));
        SCOPED_TRACE(shown);
        const std::string text = plain + end;
        bool parses = true;
        try {
            plat::XmlDocument::FromBytes(text);
        } catch (const plat::EXmlError&) {
            parses = false;
        }
        EXPECT_EQ(reads(text), parses) << "plain";
        EXPECT_EQ(reads(BlowfishOf(text, app.key)), parses) << "Blowfish";
        EXPECT_EQ(reads(Cast128Of(text, app.key)), parses) << "CAST-128";
    }
}

TEST_F(XmlFiles, RefusedSavesLeaveStreamEmptyAndFileIntact)
{
    const std::string file = dir + "projet.xjicc";
    SaveXMLFileAs(file, doc, etKAL4, UseApplicationKey);
    const std::string before = plat::ReadFileBytes(file);
    plat::XmlDocument other;
    other.LoadFromBytes("<Autre/>");

    struct Case {
        const char* name;
        TVeltaEncryptType type;
        std::string key;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"invalid type", static_cast<TVeltaEncryptType>(3), UseApplicationKey, "SaveToStream - Invalid Type"},
        {"empty key", etKAL4, "", "Enregistrement refusé : aucune clé de chiffrement"},
        {"short Blowfish key", etKAL4, "0123456789", "Enregistrement refusé : la clé de chiffrement est trop courte"},
        {"short CAST-128 key", etKAL1, "012", "Enregistrement refusé : la clé de chiffrement est trop courte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stream = "old content";
        try {
            SaveXMLStreamAs(stream, other, c.type, c.key);
            ADD_FAILURE();
        } catch (const plat::Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_EQ(stream, "");
        EXPECT_THROW(SaveXMLFileAs(file, other, c.type, c.key), plat::Exception);
        EXPECT_EQ(plat::ReadFileBytes(file), before);
    }
    // The application's key missing altogether: the same refusal.
    app.key.clear();
    EXPECT_THROW(SaveEncryptedXMLFile(file, other, UseApplicationKey), plat::EArgumentError);
    SetEncryptionKeySource(nullptr);
    EXPECT_THROW(SaveEncryptedXMLFile(file, other, UseApplicationKey), plat::EArgumentError);
    EXPECT_EQ(plat::ReadFileBytes(file), before);
}

TEST_F(XmlFiles, FailedWritesLeaveThePreviousFile)
{
    // A target that is a folder, and a target whose folder is missing.
    plat::ForceDirectories(dir + "dossier.xjicc");
    EXPECT_THROW(SaveXMLFileAs(dir + "dossier.xjicc", doc, etKAL4, UseApplicationKey), plat::EFCreateError);
    EXPECT_TRUE(plat::DirectoryExists(dir + "dossier.xjicc"));
    EXPECT_THROW(SaveXMLFileAs(dir + "absent/projet.xjicc", doc, etKAL4, UseApplicationKey), plat::EFCreateError);
    EXPECT_FALSE(plat::DirectoryExists(dir + "absent"));
    // A folder that refuses new files: the old file stays whole and nothing else is left behind.
    const std::string file = dir + "projet.xjicc";
    SaveXMLFileAs(file, doc, etKAL4, UseApplicationKey);
    const std::string before = plat::ReadFileBytes(file);
    plat::XmlDocument other;
    other.LoadFromBytes("<Autre/>");
    std::string big = "<Autre>";
    for (int i = 0; i < 2000; ++i) big += "<Ligne Numero=\"" + std::to_string(i) + "\"/>";
    other.LoadFromBytes(big + "</Autre>");
    const std::vector<std::string> filesBefore = plat::FindFiles(dir, "*", plat::fkAll);
    // A disk that fills up during the write: the size limit cuts the write of the new file short.
    {
        struct rlimit old;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_THROW(SaveXMLFileAs(file, other, etKAL4, UseApplicationKey), plat::EFCreateError);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(plat::ReadFileBytes(file), before);
    // A folder that refuses new files (permissions do not stop root).
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(dir.c_str(), 0500), 0);
        EXPECT_THROW(SaveXMLFileAs(file, other, etKAL4, UseApplicationKey), plat::EFCreateError);
        ::chmod(dir.c_str(), 0700);
        EXPECT_EQ(plat::ReadFileBytes(file), before);
    }
    EXPECT_EQ(plat::FindFiles(dir, "*", plat::fkAll), filesBefore);   // no temporary file left behind
}

TEST_F(XmlFiles, HeldFilesAreReadButNotReplaced)
{
    const std::string file = dir + "projet.xjicc";
    SaveXMLFileAs(file, doc, etKAL4, UseApplicationKey);
    const std::string before = plat::ReadFileBytes(file);
    plat::XmlDocument other;
    other.LoadFromBytes("<Autre/>");

    ASSERT_TRUE(LockFile(file));
    EXPECT_TRUE(IsFileEncrypted(file));
    std::shared_ptr<plat::XmlDocument> loaded;
    LoadEncryptedXMLFile(file, UseApplicationKey, loaded);
    EXPECT_EQ(Unindented(*loaded), plain);
    EXPECT_THROW(SaveEncryptedXMLFile(file, other, UseApplicationKey), plat::EFCreateError);
    EXPECT_EQ(plat::ReadFileBytes(file), before);

    // Held by another holder (another instance would hold it the same way).
    ASSERT_TRUE(UnlockFile(file));
    {
        TXJLockedFiles otherInstance;
        ASSERT_TRUE(otherInstance.LockFile(file));
        EXPECT_THROW(SaveEncryptedXMLFile(file, other, UseApplicationKey), plat::EFCreateError);
        EXPECT_EQ(plat::ReadFileBytes(file), before);
    }
    // Callers unlock, save, and lock again.
    SaveEncryptedXMLFile(file, other, UseApplicationKey);
    ASSERT_TRUE(LockFile(file));
    LoadEncryptedXMLFile(file, UseApplicationKey, loaded);
    EXPECT_EQ(loaded->DocumentElementName(), "Autre");
}

}   // namespace

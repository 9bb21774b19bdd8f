// One open of a document file: what is refused before it is read, while it is read and while its document is
// made; a refused file is told why in French, left as it was and not held.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <future>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "Enciphered.h"
#include "FailingReads.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TestKeySource.h"
#include "XJ.EE.EncryptionLib.h"
#include "XJ.EE.kallib.DocumentFile.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

const std::string InUse = "utilisé ailleurs";
const std::string Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Projet/>";

// Further disks that fail once the file is read whole, and a reader with a fault of its own.
std::string StringTooLong(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(std::length_error("basic_string::_M_create")));
}
std::string DiskFails(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(std::system_error(EIO, std::generic_category())));
}
std::string FolderFound(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(plat::EFReadError("dossier", EISDIR)));
}
std::string ShareGone(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(plat::EFReadError("partage", ESTALE)));
}
std::string UnknownFailure(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(plat::EFReadError("inconnue", EBADMSG)));
}
std::string SystemMemoryRunsOut(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(plat::EFReadError("mémoire", ENOMEM)));
}
std::string ProgramFault(int Fd, const std::string& Name, std::size_t Max)
{
    return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(std::logic_error("défaut du programme")));
}

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = plat::CreateUniqueTempFolder("ouverture");
        InitializeLockedFiles();
        previous = plat::SetDebugSink([](const std::string&) {});   // every refusal is logged
    }
    void TearDown() override
    {
        plat::SetDebugSink(previous);
        FinalizeLockedFiles();
        plat::DeleteTree(dir);
    }
    // A file of Size bytes that starts with Text, the rest a hole: no disk space whatever its size.
    std::string Sparse(const std::string& Name, std::int64_t Size, const std::string& Text = Head)
    {
        const std::string file = dir + Name;
        plat::AtomicWriteFile(file, Text);
        EXPECT_EQ(::truncate(file.c_str(), off_t(Size)), 0);
        return file;
    }
    std::string Key(int Entry) const { return keys.table.Entry(Entry); }

    TestKeySource keys;
    std::string dir;
    plat::TDebugSink previous;
};

TEST_F(DocumentFileTest, FilesThatCannotBeReadAreRefusedWithTheirCause)
{
    const std::string zeros = dir + "zeros.xjicc";
    plat::AtomicWriteFile(zeros, std::string(std::size_t(4) << 20, '\0'));
    const std::string memory = dir + "x.xjicc";   // read at address 0, which is not mapped: EIO
    ASSERT_EQ(::symlink("/proc/self/mem", memory.c_str()), 0);
    const std::string plain = dir + "clair.xjicc";
    plat::AtomicWriteFile(plain, Head);
    const auto name = [](const std::string& File) { return "Le fichier « " + File + " »"; };
    struct Case {
        const char* what;
        std::string file;
        TXJLockedFiles::TReader reader;
        TXJOpeningRefusal refusal;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"one byte past the bound", Sparse("grand.xjicc", MaxDocumentFileSize + 1), nullptr, orTooLarge,
         name(dir + "grand.xjicc") +
             " est trop volumineux (513 Mo) pour être un fichier de projet : il ne peut pas être ouvert."},
        {"gigabytes", Sparse("enorme.xjicc", std::int64_t(5) << 29), nullptr, orTooLarge,
         name(dir + "enorme.xjicc") +
             " est trop volumineux (2,5 Go) pour être un fichier de projet : il ne peut pas être ouvert."},
        {"ten gigabytes", Sparse("immense.xjicc", std::int64_t(10) << 30), nullptr, orTooLarge,
         name(dir + "immense.xjicc") +
             " est trop volumineux (10 Go) pour être un fichier de projet : il ne peut pas être ouvert."},
        {"zeros", zeros, nullptr, orUnknownFormat, "Le format de ce fichier est inconnu !"},
        {"a failing disk", memory, nullptr, orSystemError,
         name(memory) +
             " ne peut pas être lu : erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant (erreur "
             "du système n° 5)."},
        {"memory runs out", plain, MemoryRunsOut, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"too long for a string", plain, StringTooLong, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"the system's memory runs out", plain, SystemMemoryRunsOut, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"a system error", plain, DiskFails, orSystemError,
         name(plain) +
             " ne peut pas être lu : erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant (erreur "
             "du système n° 5)."},
        {"a network share gone", plain, ShareGone, orSystemError,
         name(plain) +
             " ne peut pas être lu : le fichier n'est plus accessible sur le partage réseau (erreur du "
             "système n° " +
             std::to_string(ESTALE) + ")."},
        {"an error without words", plain, UnknownFailure, orSystemError,
         name(plain) + " ne peut pas être lu (erreur du système n° " + std::to_string(EBADMSG) + ")."},
        {"a folder in its place", plain, FolderFound, orNotRegularFile,
         "« " + plain + " » n'est pas un fichier de projet ordinaire : il ne peut pas être ouvert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t size = plat::FileSize(c.file);
        LockedFiles().SetReader(c.reader);
        {
            TXJFileOpening opening(c.file, std::vector<std::string>{UseApplicationKey});
            EXPECT_FALSE(opening.Opened());
            EXPECT_EQ(int(opening.Refusal()), int(c.refusal));
            EXPECT_EQ(opening.RefusalMessage(InUse), c.message);
            EXPECT_TRUE(opening.Bytes().empty());
            // Released at once, not at the end of the opening.
            EXPECT_EQ(LockedFiles().Count(), 0);
            EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(c.file));
        }
        LockedFiles().SetReader(nullptr);
        EXPECT_EQ(plat::FileSize(c.file), size);
    }
    EXPECT_EQ(plat::ReadFileBytes(plain), Head);
}

// The bound itself is no refusal: a file of exactly that size is read.
TEST_F(DocumentFileTest, AFileOfTheBoundIsRead)
{
    const std::string file = Sparse("borne.xjicc", MaxDocumentFileSize);
    TXJFileOpening opening(file, std::vector<std::string>{UseApplicationKey});
    ASSERT_TRUE(opening.Opened()) << opening.RefusalMessage(InUse);
    EXPECT_EQ(std::int64_t(opening.Bytes().size()), MaxDocumentFileSize);
    EXPECT_EQ(opening.Bytes().substr(0, Head.size()), Head);
    EXPECT_TRUE(LockedFiles().IsHeld(file));
}

// Every form of document opens with the keys it was written with, and only with them; its bytes are read with
// the key that started them, in the form that did, and with no other key. A damaged file that starts a
// document is read, but gives none.
TEST_F(DocumentFileTest, DocumentsOpenWithTheirKeysOnly)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(Head);
    std::string text;
    doc.SaveToBytes(text, false);
    const std::string tiv = keys.EncryptionKey();
    std::string utf16 = "\xFF\xFE";   // the text in UTF-16, with its mark
    for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Projet/>")) utf16 += {c, '\0'};
    const std::string zeros(std::size_t(64) << 10, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> keys;   // opened with
        bool opened;
        int readBy;   // the index of the key that reads a document, or -1
        TVeltaApplicationClient client = vakPLIM_TIV;
    };
    const std::vector<Case> cases = {
        {"plain", text, {UseApplicationKey}, true, 0},
        {"Blowfish", BlowfishOf(text, tiv), {UseApplicationKey}, true, 0},
        {"CAST-128", Cast128Of(text, tiv), {UseApplicationKey}, true, 0},
        {"CAST-128 of UTF-16", Cast128Of(utf16, tiv), {UseApplicationKey}, true, 0},
        {"Blowfish, an earlier key", BlowfishOf(text, Key(4)), {UseApplicationKey, Key(4)}, true, 1},
        {"CAST-128, an earlier key", Cast128Of(text, Key(5)), {UseApplicationKey, Key(4), Key(5)}, true, 2},
        {"an earlier key not given", Cast128Of(text, Key(4)), {UseApplicationKey}, false, -1},
        {"the second client's key, for its member", BlowfishOf(text, tiv), {UseApplicationKey}, true, 0, vakNUV},
        {"CAST-128 of the second client's key", Cast128Of(text, tiv), {UseApplicationKey}, true, 0, vakNUV},
        {"damaged", BlowfishOf(text, tiv) + zeros, {UseApplicationKey, Key(4)}, true, -1},
        {"damaged, CAST-128", Cast128Of(text, tiv) + zeros, {UseApplicationKey, Key(4)}, true, -1},
        // After the root, the parser reads one stray byte (it sets the last aside), not two.
        {"CAST-128, then Ctrl-Z", Cast128Of(text + "\x1A", tiv), {UseApplicationKey}, true, 0},
        {"CAST-128, then two letters", Cast128Of(text + "xy", tiv), {UseApplicationKey}, true, -1},
    };
    const std::string file = dir + "projet.xjicc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keys.client = c.client;
        plat::AtomicWriteFile(file, c.bytes);
        // Each key once, each with an opening of its own: a parse uses the bytes up.
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            SCOPED_TRACE(i);
            TXJFileOpening opening(file, c.keys);
            EXPECT_EQ(opening.Opened(), c.opened);
            EXPECT_EQ(LockedFiles().IsHeld(file), c.opened);
            if (!c.opened) {
                EXPECT_EQ(opening.RefusalMessage(InUse), "Le format de ce fichier est inconnu !");
                continue;
            }
            EXPECT_EQ(opening.Bytes(), c.bytes);
            ASSERT_EQ(opening.StartedForms().size(), c.keys.size());
            // A key that started nothing is not tried by the readers; any other reads as it started.
            if (int(i) == c.readBy) {
                EXPECT_TRUE(opening.StartedForms()[i].Any());
            }
            if (!opening.StartedForms()[i].Any()) continue;
            std::shared_ptr<plat::XmlDocument> parsed;
            try {
                parsed = opening.Parse(i);
            } catch (const plat::EXmlError&) {
            }
            EXPECT_EQ(parsed != nullptr, int(i) == c.readBy);
            if (parsed) {
                EXPECT_EQ(parsed->DocumentElementName(), "Projet");
            }
            EXPECT_TRUE(opening.Bytes().empty());
        }
        keys.client = vakPLIM_TIV;
    }
}

// The refusal of a file that the system could not read says the cause in words, its number kept; an error
// without words keeps the number alone.
TEST(SystemErrorMessageTest, NamesTheCauseAndKeepsTheNumber)
{
    const std::string lu = "Le fichier « /p/x.xjicc » ne peut pas être lu";
    const auto number = [](int Error) { return " (erreur du système n° " + std::to_string(Error) + ")."; };
    const std::vector<std::pair<int, std::string>> cases = {
        {EIO, lu + " : erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant" + number(EIO)},
        {ENOMEM, lu + " : la mémoire manque" + number(ENOMEM)},
        {ESTALE, lu + " : le fichier n'est plus accessible sur le partage réseau" + number(ESTALE)},
        {ETIMEDOUT, lu + " : le délai d'attente du partage réseau est dépassé" + number(ETIMEDOUT)},
        {ENOTCONN, lu + " : le partage réseau n'est plus connecté" + number(ENOTCONN)},
        {EHOSTDOWN, lu + " : la machine du partage réseau ne répond pas" + number(EHOSTDOWN)},
        {EHOSTUNREACH, lu + " : la machine du partage réseau est injoignable" + number(EHOSTUNREACH)},
        {ENETDOWN, lu + " : le réseau est inaccessible" + number(ENETDOWN)},
        {ENETUNREACH, lu + " : le réseau est inaccessible" + number(ENETUNREACH)},
        {ECONNRESET, lu + " : la connexion au partage réseau a été coupée" + number(ECONNRESET)},
        {ECONNABORTED, lu + " : la connexion au partage réseau a été coupée" + number(ECONNABORTED)},
        {ENXIO, lu + " : le périphérique qui porte le fichier n'est plus disponible" + number(ENXIO)},
        {ENODEV, lu + " : le périphérique qui porte le fichier n'est plus disponible" + number(ENODEV)},
        {ELOOP, lu + number(ELOOP)},
        {EBADMSG, lu + number(EBADMSG)},
        {0, lu + number(0)},
        {-7, lu + number(-7)},
        {99999, lu + number(99999)},
    };
    for (const auto& [error, message] : cases) EXPECT_EQ(SystemErrorMessage("/p/x.xjicc", error), message) << error;
}

// A fault of the program while the file is read is no refusal: it passes on, the file released.
TEST_F(DocumentFileTest, AFaultOfTheProgramPassesOnAndReleasesTheFile)
{
    const std::string file = dir + "projet.xjicc";
    plat::AtomicWriteFile(file, Head);
    LockedFiles().SetReader(ProgramFault);
    EXPECT_THROW(TXJFileOpening(file, std::vector<std::string>{UseApplicationKey}), std::logic_error);
    LockedFiles().SetReader(nullptr);
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(file));
}

// A step of the open on the bytes that runs the memory out, or that the system refuses, refuses the file; any
// other failure is the caller's to pass on, the open going on.
TEST_F(DocumentFileTest, AStepThatRunsTheMemoryOutRefusesTheFile)
{
    const std::string file = dir + "projet.xjicc";
    plat::AtomicWriteFile(file, Head);
    struct Case {
        const char* what;
        std::exception_ptr failure;
        bool refused;
        std::string message;
    };
    const std::string noMemory =
        "Le fichier « " + file + " » ne peut pas être ouvert : la mémoire manque pour le lire.";
    const std::vector<Case> cases = {
        {"bad_alloc", std::make_exception_ptr(std::bad_alloc()), true, noMemory},
        {"bad_array_new_length", std::make_exception_ptr(std::bad_array_new_length()), true, noMemory},
        {"length_error", std::make_exception_ptr(std::length_error("trop long")), true, noMemory},
        {"system error", std::make_exception_ptr(std::system_error(EIO, std::system_category())), true,
         "Le fichier « " + file +
             " » ne peut pas être lu : erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant "
             "(erreur du système n° 5)."},
        {"parse error", std::make_exception_ptr(plat::EXmlError("mal formé")), false, ""},
        {"another category",
         std::make_exception_ptr(std::system_error(std::make_error_code(std::future_errc::no_state))), false, ""},
        {"not an exception of the library", std::make_exception_ptr(42), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TXJFileOpening opening(file, std::vector<std::string>{UseApplicationKey});
        ASSERT_TRUE(opening.Opened());
        EXPECT_EQ(opening.Refuse(c.failure), c.refused);
        EXPECT_EQ(opening.Opened(), !c.refused);
        EXPECT_EQ(opening.RefusalMessage(InUse), c.message);
        EXPECT_EQ(LockedFiles().IsHeld(file), !c.refused);
        EXPECT_EQ(opening.Bytes().empty(), c.refused);
    }
    EXPECT_EQ(LockedFiles().Count(), 0);
}

}   // namespace

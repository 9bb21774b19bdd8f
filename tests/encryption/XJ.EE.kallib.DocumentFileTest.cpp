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
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "FailingReads.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TestKeySource.h"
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
         name(memory) + " ne peut pas être lu (erreur du système n° 5)."},
        {"memory runs out", plain, MemoryRunsOut, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"too long for a string", plain, StringTooLong, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"the system's memory runs out", plain, SystemMemoryRunsOut, orNoMemory,
         name(plain) + " ne peut pas être ouvert : la mémoire manque pour le lire."},
        {"a system error", plain, DiskFails, orSystemError,
         name(plain) + " ne peut pas être lu (erreur du système n° 5)."},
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

// Every form of document opens with the keys it was written with, and only with them.
TEST_F(DocumentFileTest, DocumentsOpenWithTheirKeysOnly)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(Head);
    struct Case {
        const char* what;
        TVeltaEncryptType type;
        std::string key;   // written with
        std::vector<std::string> keys;   // opened with
        bool opened;
    };
    const std::vector<Case> cases = {
        {"plain", etNone, UseApplicationKey, {UseApplicationKey}, true},
        {"Blowfish", etKAL4, UseApplicationKey, {UseApplicationKey}, true},
        {"CAST-128", etKAL1, UseApplicationKey, {UseApplicationKey}, true},
        {"an earlier key", etKAL4, Key(4), {UseApplicationKey, Key(4)}, true},
        {"an earlier key not given", etKAL1, Key(4), {UseApplicationKey}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir + "projet.xjicc";
        SaveXMLFileAs(file, doc, c.type, c.key);
        TXJFileOpening opening(file, c.keys);
        EXPECT_EQ(opening.Opened(), c.opened);
        EXPECT_EQ(LockedFiles().IsHeld(file), c.opened);
        if (c.opened) {
            EXPECT_EQ(opening.Bytes(), plat::ReadFileBytes(file));
        } else {
            EXPECT_EQ(opening.RefusalMessage(InUse), "Le format de ce fichier est inconnu !");
        }
    }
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
         "Le fichier « " + file + " » ne peut pas être lu (erreur du système n° 5)."},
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

// Attached files: attach and extract round trips (bytes and times), re-attaching under another case,
// lookups and deletion, and the records that cannot be extracted: nothing is created, an earlier file stays.
#include <gtest/gtest.h>

#include <sstream>

#include "Brel.Base64.h"
#include "Plat.Clock.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "RecordsTestSupport.h"
#include "TempDir.h"
#include "XJ.EE.XML.Files.h"
#include "XJ.EE.kallib.h"

using records_test::TDoc;
using records_test::TUserLocale;

namespace {

// With 10,000,000 ticks per second, the Tolerance below comes to 10,000 ticks.
constexpr std::int64_t Second = 10000000;
constexpr std::int64_t Tolerance = Second / 1000;   // the stored number keeps about a microsecond
// 2024-03-05 12:00:00 UTC and 2023-11-14 08:30:00 UTC as file times.
constexpr std::int64_t Access2024 = (1709640000LL + 11644473600LL) * Second;
// The access and write constants differ, so swapping them in Make would show in the checks.
constexpr std::int64_t Write2023 = (1699950600LL + 11644473600LL) * Second;

// Returns the File list under Root/Files. The tests also call it on a bare <Root/> before
// attaching.
std::shared_ptr<IXMLFileList> Files(TDoc& d) { return d.Root->Get_Files()->Get_File(); }

// Creates the parent folders, writes the bytes, sets both times, and returns the path, so the
// result can go straight to AddFromFile.
std::string Make(const std::string& Path, const std::string& Bytes, std::int64_t Access, std::int64_t Write)
{
    plat::ForceDirectories(plat::ExtractFilePath(Path));
    plat::AtomicWriteFile(Path, Bytes);
    EXPECT_TRUE(plat::SetFileTimes(Path, Access, Write));
    return Path;
}

}   // namespace

TEST(AttachedFiles, AttachAndExtractRoundTripBytesAndTimes)
{
    TUserLocale locale("fr_CA");
    // A fixed clock makes the record's TimeStamp predictable. It is cleared again at the end of
    // the test.
    plat::FixedClock clock(45356.5);
    plat::SetClock(&clock);
    TempDir dir{"recfiles"};
    std::string bytes;
    // Multiples of 7 truncated to char give 1000 bytes that include zero and high byte values.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
    const std::string source = Make(dir / "in/plan.pdf", bytes, Access2024, Write2023);

    TDoc d("<Root/>");
    auto files = Files(d);
    // The record keeps the base name, the content as one line of Base64, the user name, the
    // clock's time, and times written with "." even under fr_CA.
    auto record = files->AddFromFile(source);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Get_FileName(), "plan.pdf");
    EXPECT_EQ(record->Get_FileData().find('\n'), std::string::npos);   // one line
    EXPECT_EQ(record->Get_Logonname(), GetWindowsUserName());
    EXPECT_EQ(record->Get_TimeStamp(), 45356.5);
    EXPECT_EQ(record->FindChildNode("AccessTime")->Text().find(','), std::string::npos);   // "." under fr_CA
    EXPECT_NEAR(static_cast<double>(record->Get_AccessTime()), static_cast<double>(Access2024), Tolerance);
    const std::string firstId = record->Get_ID();
    EXPECT_FALSE(firstId.empty());

    const std::string out = dir / "out/plan.pdf";
    plat::ForceDirectories(dir / "out");
    // Extraction finds the record by name regardless of case, so "PLAN.pdf" matches "plan.pdf".
    ASSERT_TRUE(files->ExtractToFile("PLAN.pdf", out));
    plat::TFileTimes t;   // before reading the content, which may move the access time
    ASSERT_TRUE(plat::GetFileTimes(out, t));
    EXPECT_NEAR(static_cast<double>(t.LastAccess), static_cast<double>(Access2024), Tolerance);
    EXPECT_NEAR(static_cast<double>(t.LastWrite), static_cast<double>(Write2023), Tolerance);
    EXPECT_EQ(plat::ReadFileBytes(out), bytes);

    // The same name from another folder, in capitals: one record, the stored name kept, new content and ID.
    const std::string other = Make(dir / "autre/PLAN.PDF", "v2", Write2023, Access2024);
    // A base name equal to a stored one apart from case replaces that record in place: the same
    // node and count 1, the stored spelling kept, and new content and ID.
    auto again = files->AddFromFile(other);
    EXPECT_TRUE(plat::SameNode(again.get(), record.get()));
    EXPECT_EQ(files->Count(), 1);
    EXPECT_EQ(record->Get_FileName(), "plan.pdf");
    EXPECT_NE(record->Get_ID(), firstId);
    EXPECT_EQ(Base64Decode(record->Get_FileData()), "v2");
    EXPECT_NEAR(static_cast<double>(record->Get_WriteTime()), static_cast<double>(Access2024), Tolerance);
    plat::SetClock(nullptr);
}

TEST(AttachedFiles, EmptyFilesMissingNamesAndStoredNamesThatArePaths)
{
    TUserLocale locale("fr_CA");
    TempDir dir{"recfiles"};
    TDoc d("<Root/>");
    auto files = Files(d);

    // An empty file is attached with empty FileData and extracted as a zero-length file with its
    // write time restored.
    auto empty = files->AddFromFile(Make(dir / "vide.txt", "", Access2024, Write2023));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Get_FileData(), "");
    ASSERT_TRUE(files->ExtractToFile("vide.txt", dir / "vide-extrait.txt"));
    EXPECT_EQ(plat::FileSize(dir / "vide-extrait.txt"), 0);
    plat::TFileTimes t;
    ASSERT_TRUE(plat::GetFileTimes(dir / "vide-extrait.txt", t));
    EXPECT_NEAR(static_cast<double>(t.LastWrite), static_cast<double>(Write2023), Tolerance);

    // A missing path or a folder gives nullptr and leaves the count at 1.
    EXPECT_EQ(files->AddFromFile(dir / "absent.pdf"), nullptr);
    EXPECT_EQ(files->AddFromFile(dir.Path()), nullptr);   // a folder is not attached
    EXPECT_EQ(files->Count(), 1);
    // An unknown name returns false and creates no file.
    EXPECT_FALSE(files->ExtractToFile("inconnu.pdf", dir / "inconnu.pdf"));
    EXPECT_FALSE(plat::FileExists(dir / "inconnu.pdf"));

    // Stored names are never paths.
    Make(dir / "x.pdf", "x", Access2024, Write2023);
    plat::ForceDirectories(dir / "sous");
    // The stored name is only the final component, so "sous/../x.pdf" is stored as "x.pdf", and a
    // name holding backslashes is cut at the last one, which gives "y.pdf".
    EXPECT_EQ(files->AddFromFile(dir / "sous/../x.pdf")->Get_FileName(), "x.pdf");
    EXPECT_EQ(files->AddFromFile(Make(dir / "C:\\dossier\\y.pdf", "y", Access2024, Write2023))->Get_FileName(),
              "y.pdf");
    // The three records are vide.txt, x.pdf and y.pdf.
    EXPECT_EQ(files->Count(), 3);
    EXPECT_EQ(AttachedFileBaseName("../x.pdf"), "x.pdf");
    EXPECT_EQ(AttachedFileBaseName("C:\\dossier\\x.pdf"), "x.pdf");
    // Only the base name is joined to the folder, so "../../etc/x.pdf" still resolves inside dir.
    EXPECT_EQ(AttachedFilePathIn(dir.Path(), "../../etc/x.pdf"), dir / "x.pdf");
    EXPECT_EQ(AttachedFilePathIn(dir.Path(), "C:\\dossier\\x.pdf"), dir / "x.pdf");
    // Names with no usable base name, or with a newline, throw EFCreateError instead of producing
    // a path.
    for (const char* bad : {"", ".", "..", "dossier/..", "a\nb.pdf", "x/"})
        EXPECT_THROW(AttachedFilePathIn(dir.Path(), bad), plat::EFCreateError) << bad;
}

TEST(AttachedFiles, LookupsAndDeletion)
{
    TDoc d("<Root><Files>"
           "<File><ID>abc</ID><FileName>Écart.pdf</FileName></File>"
           "<File><ID>def</ID><FileName>plan.pdf</FileName></File>"
           "<File><ID>ghi</ID><FileName>plan.pdf</FileName></File>"
           "</Files></Root>");
    auto files = Files(d);
    // FindByFileName ignores case, accented letters included, and so does FindByID. Both return
    // the first match.
    EXPECT_EQ(files->FindByFileName("écart.PDF")->Get_ID(), "abc");
    EXPECT_EQ(files->FindByID("DEF")->Get_FileName(), "plan.pdf");
    EXPECT_EQ(files->FindByFileName("plan.pdf")->Get_ID(), "def");   // the first
    EXPECT_EQ(files->FindByID("x"), nullptr);

    // DeleteByFileName compares case-sensitively: "PLAN.PDF" deletes nothing. "plan.pdf" removes
    // the later of the two records, which leaves "def".
    EXPECT_FALSE(files->DeleteByFileName("PLAN.PDF"));
    EXPECT_EQ(files->Count(), 3);
    EXPECT_TRUE(files->DeleteByFileName("plan.pdf"));
    ASSERT_EQ(files->Count(), 2);
    EXPECT_EQ(files->Get_Item(1)->Get_ID(), "def");   // the later one went
    // A record can also take itself out of its list.
    files->Get_Item(0)->RemoveFromList();
    EXPECT_EQ(files->Count(), 1);
}

TEST(AttachedFiles, BadRecordsCreateNothingAndKeepTheTarget)
{
    TUserLocale locale("fr_CA");
    TempDir dir{"recfiles"};
    // The target holds "ancien", so a failed write that truncates or overwrites it would show.
    const std::string target = Make(dir / "cible.pdf", "ancien", Access2024, Write2023);
    const std::string good = Base64Encode("nouveau");
    // The cases cover undecodable Base64, an empty access time, and non-numeric write and creation
    // times.
    struct Case {
        const char* Name;
        std::string Data, Created, Access, Write;
    } cases[] = {
        {"bad base64", "@@@@", "45000.5", "45000.5", "45000.5"},
        {"empty time", good, "45000.5", "", "45000.5"},
        {"bad time", good, "45000.5", "45000.5", "hier"},
        {"bad creation", good, "x", "45000.5", "45000.5"},
    };
    for (const Case& c : cases) {
        TDoc d("<Root><Files><File><FileName>cible.pdf</FileName><FileData>" + c.Data + "</FileData><CreatedTime>" +
               c.Created + "</CreatedTime><AccessTime>" + c.Access + "</AccessTime><WriteTime>" + c.Write +
               "</WriteTime></File></Files></Root>");
        auto file = Files(d)->Get_Item(0);
        // Each case throws EConvertError before any file is touched. An existing target keeps its
        // bytes, and a new path is never created.
        EXPECT_THROW(file->WriteToFile(target), plat::EConvertError) << c.Name;
        EXPECT_THROW(file->WriteToFile(dir / "nouveau.pdf"), plat::EConvertError) << c.Name;
        EXPECT_EQ(plat::ReadFileBytes(target), "ancien") << c.Name;
        EXPECT_FALSE(plat::FileExists(dir / "nouveau.pdf")) << c.Name;
    }

    // An older document wrote its times with the user's comma; they still read.
    TDoc comma("<Root><Files><File><FileName>cible.pdf</FileName><FileData>" + good +
               "</FileData><CreatedTime>45000,5</CreatedTime><AccessTime>45000,5</AccessTime>"
               "<WriteTime>45000,25</WriteTime></File></Files></Root>");
    auto file = Files(comma)->Get_Item(0);
    std::int64_t expected = 0;
    DateTimeToFileTime(expected, 45000.25);
    EXPECT_EQ(file->Get_WriteTime(), expected);
    // A valid record overwrites the existing target.
    ASSERT_TRUE(file->WriteToFile(target));
    EXPECT_EQ(plat::ReadFileBytes(target), "nouveau");

    std::ostringstream stream;
    // DecodeToStream writes the decoded bytes and returns false for a null stream.
    EXPECT_TRUE(file->DecodeToStream(&stream));
    EXPECT_EQ(stream.str(), "nouveau");
    EXPECT_FALSE(file->DecodeToStream(nullptr));
    // With undecodable data, DecodeToStream returns false and leaves the stream empty.
    file->Set_FileData("@@@@");
    std::ostringstream bad;
    EXPECT_FALSE(bad.str().size() || file->DecodeToStream(&bad));
    EXPECT_EQ(bad.str(), "");
}

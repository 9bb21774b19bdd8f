// The weather archive: an archive built here opens and binds; dates with and without their format; formats
// found by type; weather files extracted by copy or by decoding, never from outside the archive's folder;
// embedded data round trips; broken, foreign and oversized archives are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <utility>

#include "Brel.Base64.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TempDir.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Meteo.h"
#include "ZipTestSupport.h"

namespace {

// The three values are pasted in without escaping, so they must be text that is already valid
// inside XML.
std::string FormatXml(const std::string& Type, const std::string& Name, const std::string& Data)
{
    return "<Format><Type>" + Type + "</Type><NomFichier>" + Name + "</NomFichier><Data>" + Data + "</Data></Format>";
}

// The fixed parts give the binding test its cases: Debut has no Format attribute, Fin has
// dd/mm/yyyy, Generation's Date has an empty Format, and Longitude holds a word.
std::string Description(const std::string& Formats)
{
    return "<?xml version=\"1.0\"?>\n<TorvaMeteo>"
           "<Periode><Debut>2010.01.01</Debut><Fin Format=\"dd/mm/yyyy\">01/02/2010</Fin></Periode>"
           "<Generation><Date Format=\"\">2012.03.04</Date><Par>Service météo</Par><NomOriginal>mtl.csv</NomOriginal>"
           "</Generation><Formats>" +
        Formats +
        "</Formats><Station><Nom>Montréal</Nom><Coordonnees><Latitude>45.47</Latitude>"
        "<Longitude>ouest</Longitude></Coordonnees></Station></TorvaMeteo>";
}

class TMeteoTest : public ::testing::Test {
protected:
    // The archive "meteo.twdf" in the test's folder, its description holding these formats.
    std::shared_ptr<IXMLMeteoTorva> Open(const std::string& Formats)
    {
        // Each call rewrites the archive: TorvaInfo.xml holding the description, next to an
        // unrelated readme entry.
        WriteZipArchive(Archive(), {{"readme.txt", "essai"}, {"TorvaInfo.xml", Description(Formats)}});
        // Doc keeps the loaded document for the rest of the test, and a later test saves it from
        // here.
        Doc = LoadWeatherArchive(Archive());
        return GetTorvaMeteo(*Doc);
    }
    std::string Archive() const { return Dir / "meteo.twdf"; }

    TempDir Dir{"meteo"};
    std::unique_ptr<plat::XmlDocument> Doc;
};

TEST_F(TMeteoTest, ArchiveOpensAndBinds)
{
    auto torva = Open(FormatXml("2", "", Base64Encode("doe2")) + FormatXml("5", "", Base64Encode("h")));
    auto periode = torva->Get_Periode();
    // With no Format attribute the date reports "yyyy.mm.dd".
    EXPECT_EQ(periode->Get_Debut()->Get_Format(), "yyyy.mm.dd");
    EXPECT_EQ(periode->Get_Debut()->GetAsDate(), plat::EncodeDate(2010, 1, 1));
    EXPECT_EQ(periode->Get_Fin()->Get_Format(), "dd/mm/yyyy");
    EXPECT_EQ(periode->Get_Fin()->GetAsDate(), plat::EncodeDate(2010, 2, 1));
    auto generation = torva->Get_Generation();
    EXPECT_EQ(generation->Get_Date()->GetAsDate(), plat::EncodeDate(2012, 3, 4));   // empty format: the default
    EXPECT_EQ(generation->Get_Par(), "Service météo");
    EXPECT_EQ(generation->Get_NomOriginal(), "mtl.csv");
    auto station = torva->Get_Station();
    EXPECT_EQ(station->Get_Nom(), "Montréal");
    EXPECT_DOUBLE_EQ(station->Get_Coordonnees()->Get_Latitude(), 45.47);
    EXPECT_EQ(station->Get_Coordonnees()->Get_Longitude(), 0);   // not a number
    auto formats = torva->Get_Formats();
    ASSERT_EQ(formats->Count(), 2);
    // Get_Format counts from 0, so index 2 of two formats raises EListError.
    EXPECT_EQ(formats->Get_Format(1)->Get_Type(), 5);
    EXPECT_THROW(formats->Get_Format(2), plat::EListError);
}

TEST_F(TMeteoTest, DatesWrittenAndReadWithTheirFormat)
{
    auto date = Open("")->Get_Generation()->Get_Date();
    date->Set_Format("dd-mm-yyyy");
    date->SetAsDate(plat::EncodeDate(2011, 3, 4));
    EXPECT_EQ(date->Text(), "04-03-2011");
    EXPECT_EQ(date->GetAsDate(), plat::EncodeDate(2011, 3, 4));
    date->Set_Format("yyyymmdd");   // no separator in the format: "."
    // Text with dots is read even though the format has no separator.
    date->SetText("2011.03.05");
    EXPECT_EQ(date->GetAsDate(), plat::EncodeDate(2011, 3, 5));
    date->Set_Format("dd/mm/yyyy");
    date->SetText("hier");
    // Text that does not fit the format raises EConvertError rather than giving a default date.
    EXPECT_THROW(date->GetAsDate(), plat::EConvertError);
}

TEST_F(TMeteoTest, FormatsFoundByTypeTheFirstOneWins)
{
    auto formats =
        Open(FormatXml("4", "a.epw", "") + FormatXml("4", "b.epw", "") + FormatXml("2", "c.bin", ""))->Get_Formats();
    EXPECT_EQ(formats->FindFormat(4)->Get_NomFichier(), "a.epw");
    EXPECT_EQ(formats->FindFormat(2)->Get_NomFichier(), "c.bin");
    try {
        formats->FindFormat(5);
        FAIL() << "a missing type must raise";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Format introuvable!");
    }
    // Add appends a fourth format. FindFormat(5) must then return that same node; SameNode
    // compares nodes, not wrappers.
    auto added = formats->Add();
    added->Set_Type(5);
    EXPECT_EQ(formats->Count(), 4);
    EXPECT_TRUE(plat::SameNode(formats->FindFormat(5).get(), added.get()));
}

TEST_F(TMeteoTest, TypeOutsideOneToSixReadsZero)
{
    auto format = Open(FormatXml("1", "", ""))->Get_Formats()->Get_Format(0);
    // Only integer text from 1 to 6 reads as its value, surrounding spaces allowed. Zero,
    // out-of-range, fractional, wordy and empty text all read 0.
    const std::pair<const char*, int> cases[] = {{"1", 1},  {" 6 ", 6}, {"0", 0},    {"7", 0},
                                                 {"-2", 0}, {"2.5", 0}, {"deux", 0}, {"", 0}};
    for (const auto& [text, type] : cases) {
        // The same format is edited in place for each case.
        format->SetChildValue("Type", std::string(text));
        EXPECT_EQ(format->Get_Type(), type) << text;
    }
}

TEST_F(TMeteoTest, ArchivesThatCannotBeOpenedOrRead)
{
    // A file that is not a zip and a file that does not exist give the same message.
    plat::AtomicWriteFile(Archive(), "<TorvaMeteo/>");   // a description, not a zip
    for (const std::string& file : {Archive(), Dir / "absent.twdf"}) {
        try {
            LoadWeatherArchive(file);
            FAIL() << file;
        } catch (const plat::Exception& e) {
            EXPECT_EQ(e.Message(), "Fichier TWDF corrompu!");
        }
    }
    // A zip without TorvaInfo.xml raises EFOpenError; one whose description is unclosed XML raises
    // EXmlError.
    WriteZipArchive(Archive(), {{"autre.xml", "<TorvaMeteo/>"}});
    EXPECT_THROW(LoadWeatherArchive(Archive()), plat::EFOpenError);
    WriteZipArchive(Archive(), {{"TorvaInfo.xml", "<TorvaMeteo>"}});
    EXPECT_THROW(LoadWeatherArchive(Archive()), plat::EXmlError);
}

// A description of a UTF-16 mark and nothing more is malformed XML, said in French.
TEST_F(TMeteoTest, ADescriptionThatIsAByteOrderMarkAloneIsMalformed)
{
    const std::pair<const char*, std::string> cases[] = {
        {"FF FE", "\xFF\xFE"}, {"FE FF", "\xFE\xFF"}, {"FF FE and one byte", "\xFF\xFE<"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteZipArchive(Archive(), {{"TorvaInfo.xml", text}});
        try {
            LoadWeatherArchive(Archive());
            FAIL() << "a description without a character must be refused";
        } catch (const plat::EXmlError& e) {
            // rfind with position 0 tests that the message starts with the text.
            EXPECT_EQ(e.Message().rfind("Document XML mal formé", 0), 0u) << e.Message();
        }
    }
}

TEST_F(TMeteoTest, OversizedEntryAndDataAreRefused)
{
    // One byte over MeteoMaxBytes, yet well-formed XML, so only its size can get it refused.
    std::string big(MeteoMaxBytes + 1, ' ');
    big.replace(0, 12, "<TorvaMeteo>");
    big.replace(big.size() - 13, 13, "</TorvaMeteo>");
    WriteZipArchive(Archive(), {{"TorvaInfo.xml", big}});
    try {
        LoadWeatherArchive(Archive());
        FAIL() << "an oversized entry must be refused";
    } catch (const plat::EFOpenError& e) {
        // The message names the limit, "64 Mio".
        EXPECT_NE(e.Message().find("64 Mio"), std::string::npos) << e.Message();
    }
    auto format = Open(FormatXml("4", "", ""))->Get_Formats()->Get_Format(0);
    // The same limit applies to data set from a stream, and refused data leave the format's data
    // empty.
    EXPECT_THROW(format->SetDataFromStream(std::string_view(big.data(), big.size())), plat::EFOpenError);
    EXPECT_EQ(format->GetDataStream(), "");
}

TEST_F(TMeteoTest, DataRoundTripAndDesignDayLines)
{
    // CRLF and LF both end a line, giving three lines.
    auto formats = Open(FormatXml("5", "", Base64Encode("ligne 1\r\nligne 2\nligne 3")))->Get_Formats();
    plat::TStringList lines;
    formats->FindFormat(5)->LoadDataInto(lines);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Get(1), "ligne 2");

    auto format = formats->Add();
    // The explicit length keeps the leading NUL in the 13 bytes.
    const std::string bytes("\0\x01\xff\xfe binaire\r\n", 13);
    format->SetDataFromStream(bytes);
    EXPECT_EQ(format->GetDataStream(), bytes);
    // The Data element holds the Base64 text of the bytes.
    EXPECT_EQ(VarToStringDef(format->ChildValue("Data"), std::string()), Base64Encode(bytes));
    // Saved and read again, the data are the same.
    auto again = plat::XmlDocument::FromBytes(Doc->SaveToBytes());
    EXPECT_EQ(GetTorvaMeteo(again)->Get_Formats()->Get_Format(1)->GetDataStream(), bytes);
}

TEST_F(TMeteoTest, ExtractionByCopyOrByDecoding)
{
    plat::AtomicWriteFile(Dir / "voisin.epw", "fichier voisin");
    auto formats =
        Open(FormatXml("4", "voisin.epw", Base64Encode("intégré")) + FormatXml("2", "", Base64Encode("intégré 2")) +
             FormatXml("5", "absent.txt", Base64Encode("intégré 5")))
            ->Get_Formats();
    plat::ForceDirectories(Dir / "calcul");
    const std::string target = Dir / "calcul/WCUSTOM.EPW";
    plat::AtomicWriteFile(target, "ancien");
    // voisin.epw exists in the folder, so the file is copied instead of the embedded data being
    // decoded, and the target's old content is replaced.
    EXPECT_TRUE(formats->FindFormat(4)->ExtractToFile(target, Dir.Path()));
    EXPECT_EQ(plat::ReadFileBytes(target), "fichier voisin");
    // With no file name the embedded data are decoded.
    EXPECT_TRUE(formats->FindFormat(2)->ExtractToFile(target, Dir.Path()));
    EXPECT_EQ(plat::ReadFileBytes(target), "intégré 2");
    // absent.txt does not exist, so the embedded data are used; a folder ending in "/" works as
    // well.
    EXPECT_TRUE(formats->FindFormat(5)->ExtractToFile(target, Dir.Path() + "/"));
    EXPECT_EQ(plat::ReadFileBytes(target), "intégré 5");
}

TEST_F(TMeteoTest, NamesLeadingOutOfTheArchiveFolderAreNeverCopied)
{
    plat::ForceDirectories(Dir / "archive");
    plat::ForceDirectories(Dir / "ailleurs");
    plat::AtomicWriteFile(Dir / "x", "secret");
    plat::AtomicWriteFile(Dir / "ailleurs/y", "secret");
    // A link inside the archive folder that points to a file outside it.
    ASSERT_EQ(::symlink((Dir / "ailleurs/y").c_str(), (Dir / "archive/lien").c_str()), 0);
    const std::string folder = Dir / "archive";
    const std::string target = Dir / "sortie.bin";
    // A relative path going up, an absolute path, the link, ".." alone and the backslash form each
    // fall back to the embedded data, and the call still returns true.
    for (const std::string& name :
         {std::string("../x"), Dir / "x", std::string("lien"), std::string(".."), std::string("..\\x")}) {
        plat::DeleteFile(target);
        auto format = Open(FormatXml("2", name, Base64Encode("intégré")))->Get_Formats()->Get_Format(0);
        EXPECT_TRUE(format->ExtractToFile(target, folder)) << name;
        EXPECT_EQ(plat::ReadFileBytes(target), "intégré") << name;
    }
}

TEST_F(TMeteoTest, BadBase64RaisesAndLeavesTheTargetAlone)
{
    auto format = Open(FormatXml("2", "", "pas du base64 !"))->Get_Formats()->Get_Format(0);
    const std::string target = Dir / "WCUSTOM.BIN";
    // Bad Base64 raises EConvertError and does not create the target.
    EXPECT_THROW(format->ExtractToFile(target, Dir.Path()), plat::EConvertError);
    EXPECT_FALSE(plat::FileExists(target));
    plat::AtomicWriteFile(target, "ancien");
    // An existing target keeps its old content when decoding fails.
    EXPECT_THROW(format->ExtractToFile(target, Dir.Path()), plat::EConvertError);
    EXPECT_EQ(plat::ReadFileBytes(target), "ancien");
    EXPECT_THROW(format->GetDataStream(), plat::EConvertError);
}

}   // namespace

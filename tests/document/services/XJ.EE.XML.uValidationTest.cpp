/*
 * Tests for loading, reading and saving a validation document. The fixture loads a test XML file
 * in SetUp and keeps its validation file, which each TEST_F reads from. The tests cover templates
 * and their defaults, statistics lists looked up by vocation, vocation texts that fail to convert,
 * plain and enciphered exports read back, and broken files that must raise EXJValidationFileError
 * and leave no document.
 */
#include <gtest/gtest.h>

#include <string>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TempDir.h"
#include "TestKeySource.h"
#include "TestSupport.h"
#include "XJ.EE.EncryptionLib.h"
#include "XJ.EE.XML.uValidation.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.KeyTable.h"

namespace {

// The folder comes from the MOR_TEST_FIXTURES macro, so the path is fixed at build time rather
// than taken from the working directory.
std::string Fixture() { return std::string(MOR_TEST_FIXTURES) + "/services/validation.test.xml"; }

class ValidationDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document is returned through the out-parameter. If it comes back null, ASSERT_NE
        // ends SetUp before GetValidationFile is called on it.
        LoadValidationDocument(Fixture(), doc);
        ASSERT_NE(doc, nullptr);
        file = doc->GetValidationFile();
    }
    IXMLValidationDocumentPtr doc;
    IXMLValidationFilePtr file;
};

TEST_F(ValidationDoc, TemplatesReadWithTheirDefaults)
{
    auto list = file->Get_ValidationTemplateContainer()->Get_ValidationTemplate();
    ASSERT_EQ(list->Count(), 2);
    auto v1 = list->GetItem(0);
    EXPECT_EQ(v1->Get_ID(), "V1");
    EXPECT_EQ(v1->Get_Description(), "Vérification de l'enveloppe");
    EXPECT_TRUE(v1->Get_CanBeValidated());   // absent: True
    EXPECT_EQ(v1->Get_MinClass(), 3);
    EXPECT_EQ(v1->Get_Field1()->Get_Caption(), "Murs");
    EXPECT_FALSE(v1->Get_Field1()->Get_ReadOnly());   // absent: False
    EXPECT_TRUE(v1->Get_Field2()->Get_ReadOnly());   // 2
    EXPECT_EQ(v1->Get_Field4()->Get_Caption(), "");

    auto nested = v1->Get_ValidationTemplate();
    ASSERT_EQ(nested->Count(), 1);
    EXPECT_EQ(nested->GetItem(0)->Get_Name(), "Fenêtres");
    EXPECT_FALSE(nested->GetItem(0)->Get_CanBeValidated());   // 0
    EXPECT_TRUE(list->GetItem(1)->Get_CanBeValidated());   // the text "false" is not a number: True

    // Setters write the new values into the document, and the getters then return them instead of
    // the defaults read above.
    v1->Set_CanBeValidated(false);
    v1->Set_MinClass(200);
    EXPECT_FALSE(v1->Get_CanBeValidated());
    EXPECT_EQ(v1->Get_MinClass(), 200);
}

TEST_F(ValidationDoc, StatisticsAreFoundByVocation)
{
    auto perVoc = file->Get_StatsContainer()->Get_StatsPerVoc();
    ASSERT_EQ(perVoc->Count(), 2);
    IXMLStatsListPtr found;
    perVoc->FindByVocation(5, found);   // in both lists: the first wins
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->Get_AllElectricStat(), 250.5);
    EXPECT_DOUBLE_EQ(found->Get_TopMargin(), 15);
    // The found list's vocation text holds 1, 5 and 12 but not 8, which belongs to the second
    // list.
    EXPECT_TRUE(found->ContainsVocation(1));
    EXPECT_TRUE(found->ContainsVocation(12));
    EXPECT_FALSE(found->ContainsVocation(8));
    ASSERT_EQ(found->Count(), 2);
    EXPECT_DOUBLE_EQ(found->GetItem(1)->Get_MinArea(), 1000);
    EXPECT_DOUBLE_EQ(found->GetItem(1)->Get_NotAllElectricStat(), 300);

    perVoc->FindByVocation(8, found);   // a quoted item
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->Get_AllElectricStat(), 100);
    EXPECT_DOUBLE_EQ(found->Get_BottomMargin(), 0);
    perVoc->FindByVocation(99, found);
    EXPECT_EQ(found, nullptr);

    found = perVoc->GetItem(1);
    // Set_Vocations replaces the whole list, so vocation 8 no longer matches. A text with a part
    // that is not a number throws EConvertError and keeps the previous text "42".
    found->Set_Vocations("42");
    EXPECT_TRUE(found->ContainsVocation(42));
    EXPECT_FALSE(found->ContainsVocation(8));
    EXPECT_THROW(found->Set_Vocations("4|x"), plat::EConvertError);
    EXPECT_EQ(found->Get_Vocations(), "42");
}

TEST(ValidationStats, AListWithABadVocationRaisesTheConversionError)
{
    // The three texts fail in different ways: a letter, an empty part between two bars, and an
    // empty part after a trailing bar.
    for (const char* vocations : {"1|x", "1||5", "3|"}) {
        SCOPED_TRACE(vocations);
        IXMLValidationDocumentPtr doc;
        LoadValidationDocumentFromText(std::string("<Root><StatsContainer><StatsPerVoc><StatsList><Vocations>") +
                                           vocations + "</Vocations></StatsList></StatsPerVoc></StatsContainer></Root>",
                                       doc);
        IXMLStatsListPtr found;
        // Loading succeeds. The conversion error is raised only when FindByVocation parses the
        // vocation list.
        EXPECT_THROW(doc->GetValidationFile()->Get_StatsContainer()->Get_StatsPerVoc()->FindByVocation(1, found),
                     plat::EConvertError);
    }
}

TEST_F(ValidationDoc, PlainAndEncipheredExportsReadBackTheSame)
{
    TestKeySource keys;
    TempDir dir;
    // Saving and exporting without encipherment must give byte-for-byte the same file.
    doc->SaveToFile(dir / "a.xml");
    doc->Export(dir / "b.xml", false);
    EXPECT_EQ(plat::ReadFileBytes(dir / "a.xml"), plat::ReadFileBytes(dir / "b.xml"));
    EXPECT_FALSE(IsFileEncrypted(dir / "a.xml"));

    doc->Export(dir / "c.xml", true);
    EXPECT_TRUE(IsFileEncrypted(dir / "c.xml"));
    IXMLValidationDocumentPtr back;
    // Reading c.xml back goes through decipherment, and the result must serialise to the same
    // bytes as the source document.
    LoadValidationDocument(dir / "c.xml", back);
    EXPECT_EQ(back->XMLDocument().SaveToBytes(), doc->XMLDocument().SaveToBytes());

    auto other = std::make_shared<TXMLValidationDocument>();
    other->LoadFromFile(dir / "c.xml");
    EXPECT_EQ(other->XMLDocument().SaveToBytes(), doc->XMLDocument().SaveToBytes());
    // A blank name throws with this message. The assertion after it shows that the failed load
    // also drops the document loaded earlier.
    EXPECT_EQ(ErrorOf([&] { other->LoadFromFile(""); }), "FileName cannot be blank");
    EXPECT_FALSE(other->XMLDocument().HasDocumentElement());
}

TEST(ValidationLoading, ABrokenFileGivesAClearErrorAndNoDocument)
{
    TestKeySource keys;
    TempDir dir;
    // The cases are an unclosed element, a well-formed file whose root is not Root, and an empty
    // file. Below them come an enciphered file with the wrong root and enciphered text that is not
    // XML. absent.xml is never written.
    plat::AtomicWriteFile(dir / "mal.xml", "<?xml version=\"1.0\"?><Root><StatsContainer></Root>");
    plat::AtomicWriteFile(dir / "autre.xml", "<?xml version=\"1.0\"?><Validation/>");
    plat::AtomicWriteFile(dir / "vide.xml", "");
    plat::XmlDocument notRoot;
    notRoot.LoadFromBytes("<Validation/>");
    SaveEncryptedXMLFile(dir / "chiffre-autre.xml", notRoot, UseApplicationKey);
    // Enciphered bytes of a text that is not XML.
    std::string garbage;
    EncryptStreamBlowfish("ceci n'est pas du XML", garbage, keys.EncryptionKey());
    plat::AtomicWriteFile(dir / "chiffre-mal.xml", garbage);

    for (const std::string name :
         {"absent.xml", "mal.xml", "autre.xml", "vide.xml", "chiffre-autre.xml", "chiffre-mal.xml"}) {
        SCOPED_TRACE(name);
        IXMLValidationDocumentPtr doc;
        try {
            LoadValidationDocument(dir / name, doc);
            ADD_FAILURE() << "aucune erreur";
        } catch (const EXJValidationFileError& e) {
            // Calling rfind with position 0 checks that the message starts with this prefix; text
            // after the prefix may vary.
            EXPECT_EQ(e.Message().rfind("Le fichier de validation \"" + (dir / name) + "\" est illisible", 0), 0u)
                << e.Message();
        }
        // A failed load must leave the out-parameter null.
        EXPECT_EQ(doc, nullptr);
    }
}

}   // namespace

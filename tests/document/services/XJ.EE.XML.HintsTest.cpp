/*
 * Exercises the hints document: most tests share the HintsDoc fixture, which opens the test
 * fixture file and activates it before each test, while the others build a document from the
 * installed file, a temporary folder or inline XML. They cover where the file is looked for,
 * number lookups that fill placeholders on a copy, the replacement rule itself, named resource
 * strings and files with their import and export, loading failures, and the help filter that picks
 * files, base addresses, topics, documents and steps for a situation. Nothing is read until
 * SetActive(true), so every lookup here comes after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TempDir.h"
#include "TestKeySource.h"
#include "TestSupport.h"
#include "XJ.EE.HelpLinks.h"
#include "XJ.EE.XML.Hints.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.KeyTable.h"

namespace {

// The fixture that HintsDoc and the loading tests read, found under the MOR_TEST_FIXTURES folder.
std::string Fixture() { return std::string(MOR_TEST_FIXTURES) + "/services/Hints.test.xml"; }

// Each test gets a fresh document, so entries added by ImportStream or ImportFile in one test
// never change the counts or names another test sees.
class HintsDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = std::make_unique<TXMLHintsDoc>(Fixture());
        // Activation is what reads the file; before it Get_HintList is null, as HintsDocPath
        // checks.
        doc->SetActive(true);
    }
    std::unique_ptr<TXMLHintsDoc> doc;
};

// ---------------------------------------------------------------------------------------------------------

TEST(HintsDocPath, DefaultsToTheProgramFolderAndMovesWithChangePath)
{
    TFrameTestInstall install;
    TXMLHintsDoc doc;
    // The expected default is built from install.Folder(), so install has to exist before the
    // check.
    EXPECT_EQ(doc.FileName(), install.Folder() + "Hints.xml");
    EXPECT_FALSE(doc.Active());
    EXPECT_EQ(doc.Get_HintList(), nullptr);   // nothing read before activation

    // A folder with or without its trailing delimiter gives a single delimiter: "/data" and
    // "/data/" both end in "/data/Hints.xml".
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"/data", "/data/Hints.xml"},
        {"/data/", "/data/Hints.xml"},
        {"C:\\Data\\", "C:\\Data\\Hints.xml"},   // a folder written the Windows way keeps its delimiter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        doc.ChangePath(c.folder);
        EXPECT_EQ(doc.FileName(), c.expected);
    }
}

TEST_F(HintsDoc, GetByIDFillsPlaceholdersOfACopyAndKeepsTheDocumentsHint)
{
    IXMLHintPtr hint;
    // Parameters are "Name=value" strings matched to placeholders ignoring case: Value fills both
    // [value] and [VALUE], and Feature fills the English title too.
    ASSERT_TRUE(doc->GetByID(10, hint, {"Value=12", "Feature=la puissance", "MaxValue=99"}));
    EXPECT_EQ(hint->Get_Title(), "Limite de la puissance");
    EXPECT_EQ(hint->Get_Text(), "Valeur 12 hors limite");   // [value]: case ignored
    EXPECT_EQ(hint->Get_EnglishText(), "Value 12 out of range");   // [VALUE]
    EXPECT_EQ(hint->Get_EnglishTitle(), "la puissance limit");
    EXPECT_EQ(hint->Get_Solution(), "Saisir au plus [MaxValue]");   // solutions keep their placeholders
    EXPECT_EQ(hint->Get_EnglishSolution(), "Enter at most [MaxValue]");
    EXPECT_EQ(hint->Get_Status(), 2);
    // The filled hint is a copy outside the document tree, so filling never touches the stored
    // text, as the lookup through the list below shows.
    EXPECT_FALSE(hint->InDocumentTree());

    IXMLHintPtr own;
    ASSERT_TRUE(doc->Get_HintList()->GetID(10, own));
    // GetID on the list hands back the document's own node, which still reads "[value]".
    EXPECT_FALSE(plat::SameNode(own.get(), hint.get()));
    EXPECT_EQ(own->Get_Text(), "Valeur [value] hors limite");
    EXPECT_EQ(doc->GetSolutionByID(10), "Saisir au plus [MaxValue]");
}

TEST_F(HintsDoc, LookupsByNumberTakeTheFirstAndLeaveTheResultWhenAbsent)
{
    IXMLHintPtr hint;
    // The fixture holds more than one hint numbered 20; the one first in document order is
    // returned.
    ASSERT_TRUE(doc->GetByID(20, hint, {}));
    EXPECT_EQ(hint->Get_Title(), "Premier");

    // A failed lookup must leave the out parameter as it was, through GetByID and through the
    // list's GetID alike; GetSolutionByID answers an empty string instead.
    IXMLHintPtr kept = hint;
    EXPECT_FALSE(doc->GetByID(999, hint, {"Value=1"}));
    EXPECT_EQ(hint, kept);
    EXPECT_FALSE(doc->Get_HintList()->GetID(999, hint));
    EXPECT_EQ(hint, kept);
    EXPECT_EQ(doc->GetSolutionByID(999), "");

    // A fractional number is rounded.
    ASSERT_TRUE(doc->GetByID(31, hint, {}));
    EXPECT_EQ(hint->Get_Title(), "Arrondi");
}

TEST(ReplaceHintParameters, FollowsTheFamilysRule)
{
    const struct {
        const char* text;
        THintParams params;
        const char* expected;
    } cases[] = {
        {"Valeur [value] hors limite", {"Value=12"}, "Valeur 12 hors limite"},
        {"[Value]", {"Value=a=b"}, "a=b"},   // split at the first "="
        {"x[]y", {"abc"}, "xabcy"},   // no "=": empty name, whole text as value
        {"[A]", {"A=[B]", "B=x"}, "x"},   // later parameters see earlier replacements
        {"[A]", {"B=x", "A=[B]"}, "[B]"},
        {"[C] reste [c]", {"A=1"}, "[C] reste [c]"},   // no parameter: the placeholder stays
        {"[v]-[V]", {"v="}, "-"},   // empty value
        {"[Value][Value]", {"Value=1", "Value=2"}, "11"},
    };
    // Parameters are applied in order, each replacing all its placeholders in the text as it
    // stands: with "A=[B]" then "B=x", [A] becomes [B] and then x; in the reverse order B finds
    // nothing and [B] is left; with "Value=1" first, both placeholders become 1 and "Value=2"
    // finds none, giving "11".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from "ancien" shows the result replaces the out string instead of appending to
        // it.
        std::string r = "ancien";
        ReplaceHintParameters(c.text, c.params, r);
        EXPECT_EQ(r, c.expected);
    }
}

TEST_F(HintsDoc, NamedTextsAreFoundIgnoringCase)
{
    // FindByName ignores case, and GetResString fills the named text as hints are filled, or
    // empties the result when the name is unknown.
    auto strings = doc->Get_RessourceStrings();
    ASSERT_NE(strings->FindByName("msg_seuil"), nullptr);
    EXPECT_EQ(strings->FindByName("MSG_Inconnu"), nullptr);
    std::string r = "ancien";
    // A value may hold a space: "25 000" comes through whole.
    strings->GetResString("MSG_SEUIL", {"Value=25 000"}, r);
    EXPECT_EQ(r, "Seuil de 25 000 kWh");
    strings->GetResString("MSG_Inconnu", {"Value=1"}, r);
    EXPECT_EQ(r, "");
}

TEST_F(HintsDoc, NamedFilesDecodeAndTurnLineFeedsIntoPairs)
{
    auto files = doc->Get_RessourceFiles();
    // Get_File returns the stored encoded text as written, line break included, while ExportStream
    // writes the decoded bytes after what the stream already holds.
    EXPECT_EQ(files->FindByName("msg_lignes")->Get_File(), "Qm9u\r\nam91cg==");

    std::ostringstream out;
    out << "avant:";
    ASSERT_TRUE(files->ExportStream(&out, "MSG_Lignes"));   // line breaks inside the text are skipped
    EXPECT_EQ(out.str(), "avant:Bonjour");
    EXPECT_FALSE(files->ExportStream(&out, "MSG_Inconnu"));
    // A null stream fails even for a name that exists.
    EXPECT_FALSE(files->ExportStream(nullptr, "MSG_Court"));

    std::ostringstream damaged;
    // A damaged entry raises EConvertError before anything is written to the stream.
    EXPECT_THROW(files->ExportStream(&damaged, "MSG_Abime"), plat::EConvertError);
    EXPECT_EQ(damaged.str(), "");
}

TEST_F(HintsDoc, ImportStreamAppendsFromTheCurrentPositionAndRefusesDuplicates)
{
    auto files = doc->Get_RessourceFiles();
    const int before = files->Count();
    // The length 15 is given so that the embedded NUL and the 0xFF byte stay in the string: 13
    // characters of text plus those two.
    const std::string bytes = std::string("{\\rtf1 texte}\0\xFF", 15);
    std::istringstream in("ENTETE" + bytes);
    // Seeking past "ENTETE" shows the import reads from the stream's current position, not from
    // its start.
    in.seekg(6);
    ASSERT_TRUE(files->ImportStream(&in, "MSG_Nouveau"));
    EXPECT_EQ(files->Count(), before + 1);
    EXPECT_EQ(files->GetItem(before)->Get_Name(), "MSG_Nouveau");
    // The imported bytes are stored encoded on a single line, yet export below gives them back
    // byte for byte.
    EXPECT_EQ(files->GetItem(before)->Get_File().find('\n'), std::string::npos);   // one line

    std::ostringstream out;
    ASSERT_TRUE(files->ExportStream(&out, "msg_nouveau"));
    EXPECT_EQ(out.str(), bytes);

    std::istringstream again("autre");
    // The duplicate check ignores case: MSG_COURT meets the existing MSG_Court and nothing is
    // added.
    EXPECT_FALSE(files->ImportStream(&again, "MSG_COURT"));   // the name exists, in another case
    EXPECT_FALSE(files->ImportStream(nullptr, "MSG_Autre"));
    EXPECT_EQ(files->Count(), before + 1);
}

TEST_F(HintsDoc, FileImportAndExportNeverDamageWhatIsOnDisk)
{
    TempDir dir;
    auto files = doc->Get_RessourceFiles();
    // An absent source and an unknown name both fail without raising, and the failed export
    // creates no file.
    EXPECT_FALSE(files->ImportFile("MSG_X", dir / "absent.rtf"));
    EXPECT_FALSE(files->ExportFile("MSG_Inconnu", dir / "sortie.rtf"));
    EXPECT_FALSE(plat::FileExists(dir / "sortie.rtf"));

    // The file is written with AtomicWriteFile so the import reads it complete.
    plat::AtomicWriteFile(dir / "message.rtf", "{\\rtf1 Bonjour}");
    ASSERT_TRUE(files->ImportFile("MSG_Fichier", dir / "message.rtf"));
    ASSERT_TRUE(files->ExportFile("MSG_Fichier", dir / "copie.rtf"));
    EXPECT_EQ(plat::ReadFileBytes(dir / "copie.rtf"), "{\\rtf1 Bonjour}");

    // A damaged text raises and the file already there stays whole.
    EXPECT_THROW(files->ExportFile("MSG_Abime", dir / "copie.rtf"), plat::EConvertError);
    // After the failed export copy.rtf still holds the earlier bytes, so ExportFile leaves the
    // target alone when decoding fails.
    EXPECT_EQ(plat::ReadFileBytes(dir / "copie.rtf"), "{\\rtf1 Bonjour}");
}

TEST(HintsDocLoading, APlainAndAnEncipheredFileLoadTheSame)
{
    TestKeySource keys;
    TempDir dir;
    plat::XmlDocument source;
    source.LoadFromBytes(plat::ReadFileBytes(Fixture()));
    // The fixture is saved enciphered under the name Hints.xml in dir, so the second document
    // reaches it through ChangePath alone.
    SaveEncryptedXMLFile(dir / "Hints.xml", source, UseApplicationKey);
    ASSERT_TRUE(IsFileEncrypted(dir / "Hints.xml"));

    TXMLHintsDoc plain(Fixture());
    plain.SetActive(true);
    TXMLHintsDoc ciphered;
    ciphered.ChangePath(dir.Path());
    ciphered.SetActive(true);
    // Both documents must serialize to the same bytes, showing the enciphered load yields the same
    // tree as the plain one.
    EXPECT_EQ(ciphered.XMLDocument().SaveToBytes(), plain.XMLDocument().SaveToBytes());
    IXMLHintPtr hint;
    ASSERT_TRUE(ciphered.GetByID(10, hint, {"Value=3"}));
    EXPECT_EQ(hint->Get_Text(), "Valeur 3 hors limite");
}

TEST(HintsDocLoading, ABadFileRaisesAFrenchErrorNamingItAndStaysInactive)
{
    TempDir dir;
    // mal.xml leaves Hints unclosed; autre.xml is well formed but its root is Patch, not Root.
    plat::AtomicWriteFile(dir / "mal.xml", "<?xml version=\"1.0\"?><Root><Hints></Root>");
    plat::AtomicWriteFile(dir / "autre.xml", "<?xml version=\"1.0\"?><Patch><Hints/></Patch>");
    const struct {
        std::string file;
        const char* part;
    } cases[] = {
        {dir / "absent.xml", "Impossible"},
        {dir / "mal.xml", "mal formé"},
        {dir / "autre.xml", "élément racine \"Patch\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TXMLHintsDoc doc(c.file);
        // Every message must name the file and a French reason, and the document stays inactive
        // with no list.
        const std::string message = ErrorOf([&] { doc.SetActive(true); });
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.part), std::string::npos) << message;
        EXPECT_FALSE(doc.Active());
        EXPECT_EQ(doc.Get_HintList(), nullptr);
    }
}

TEST(HintsDocLoading, AFailedReloadKeepsWhatWasLoadedAndFreeingDetachesTheBindings)
{
    TempDir dir;
    plat::CopyFile(Fixture(), dir / "Hints.xml");
    auto doc = std::make_unique<TXMLHintsDoc>(dir / "Hints.xml");
    doc->SetActive(true);
    // The file is spoiled after a good load; Reload raises EXmlError, yet the hints read earlier
    // still answer GetByID.
    plat::AtomicWriteFile(dir / "Hints.xml", "<?xml version=\"1.0\"?><Root>");
    EXPECT_THROW(doc->Reload(), plat::EXmlError);
    IXMLHintPtr hint;
    ASSERT_TRUE(doc->GetByID(10, hint, {}));

    // The list is taken before the document goes, to check what a handed-out binding does once its
    // owner is freed.
    IXMLHintListPtr list = doc->Get_HintList();
    doc.reset();   // the owner frees it: what was handed out raises instead of reaching freed memory
    EXPECT_THROW(list->Count(), plat::EXmlError);
}

// ---------------------------------------------------------------------------------------------------------
// Help

TEST_F(HintsDoc, FindTopicTakesTheFirstTopicOfTheItemThatMatches)
{
    auto help = doc->Get_Help();
    // A default filter matches the new-construction topic, neuf.html; switching the project kind
    // to an existing building selects the other topic.
    THelpFilter f;
    IXMLHelpTopicPtr topic;
    help->FindTopic("TfrmMORMain.edSuperficie", f, topic);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Get_LocalURL(), "neuf.html");

    f.PK = pkExistingBuilding;
    help->FindTopic("TfrmMORMain.edSuperficie", f, topic);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Get_ExternalURL(), "https://aide.example/existant");

    // The value form with the same situation written out gives the same topic as the default
    // filter.
    help->FindTopic("TfrmMORMain.edSuperficie", pkNewConstruction, bkProposed, eepPEBC, seKAL, 0, 0, 4, topic);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Get_LocalURL(), "neuf.html");

    help->FindTopic("tfrmmormain.edsuperficie", f, topic);   // item names keep their case
    EXPECT_EQ(topic, nullptr);
    // An unknown item sets the topic to null, overwriting the result of the previous call.
    help->FindTopic("Inconnu", f, topic);
    EXPECT_EQ(topic, nullptr);
}

TEST_F(HintsDoc, MeasureHelpTestsTheMeasureList)
{
    auto help = doc->Get_Help();
    THelpFilter f;
    IXMLHelpTopicPtr topic;
    // With hftMeasure, measure 12 meets the topic listing it (HelpID 12) while 13 falls to the
    // topic with HelpID 1; a generic filter ignores measures and gets 12.
    const struct {
        THelpFilterType type;
        int measure;
        int helpID;
    } cases[] = {{hftMeasure, 12, 12}, {hftMeasure, 13, 1}, {hftGeneric, 13, 12}};
    for (const auto& c : cases) {
        f.FilterType = c.type;
        f.MeasureID = c.measure;
        help->FindTopic("Mesure", f, topic);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->Get_HelpID(), c.helpID) << c.measure;
    }
}

TEST_F(HintsDoc, FileNamesAndBaseAddressesFollowTheFilterForm)
{
    auto help = doc->Get_Help();
    std::string s;
    // The file name follows the project kind: existing buildings get existant.chm, new
    // constructions general.chm.
    help->GetFileName(pkExistingBuilding, bkReference, eepNARU, seKAL, 0, 0, 1, s);
    EXPECT_EQ(s, "existant.chm");
    help->GetFileName(pkNewConstruction, bkReference, eepNARU, seKAL, 0, 0, 1, s);
    EXPECT_EQ(s, "general.chm");

    // "iie" is an engine only for the record form; an empty "Engines" leaves it out in the value form.
    help->GetBaseURL(pkNewConstruction, bkReference, eepNARU, seIIE, 0, 0, 1, s);
    EXPECT_EQ(s, "");
    THelpFilter f;
    f.SE = seIIE;
    help->GetBaseURL(f, s);
    EXPECT_EQ(s, "https://iie.example/");
    f.SE = seKAL;
    help->GetBaseURL(f, s);
    EXPECT_EQ(s, "https://aide.example/");
    // A negative savings matches no entry, so the file name comes back empty.
    f.Savings = -1;
    help->GetFileName(f, s);
    EXPECT_EQ(s, "");
}

TEST_F(HintsDoc, DocumentsAndStepsAreFilteredInDocumentOrder)
{
    // docs starts with one null entry and ends with exactly the returned count, so GetFiltered
    // replaces the vector's content instead of appending.
    FilteredDocs docs{nullptr};
    EXPECT_EQ(doc->Get_Documents()->GetFiltered(docs, pkNewConstruction, bkReference, eepNARU, seKAL, 0, 0, 3), 3);
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[0]->Get_Name(), "Plans");
    EXPECT_EQ(docs[2]->Get_Caption(), "Fiche d'aréna");
    EXPECT_EQ(doc->Get_Documents()->GetFiltered(docs, pkExistingBuilding, bkReference, eepNARU, seKAL, 0, 0, 5), 1);
    EXPECT_EQ(docs[0]->Get_Name(), "Sommaire");

    FilteredSteps steps;
    // With the engine seIIE no step matches; with seKAL exactly one, Saisie.
    EXPECT_EQ(doc->Get_Steps()->GetFiltered(steps, pkNewConstruction, bkReference, eepNARU, seIIE, 0, 0, 1), 0);
    EXPECT_EQ(doc->Get_Steps()->GetFiltered(steps, pkNewConstruction, bkReference, eepNARU, seKAL, 0, 0, 1), 1);
    EXPECT_EQ(steps[0]->Get_Name(), "Saisie");
}

// One entry per case, written with its filter attributes, asked in both forms.
struct FilterCase {
    // Attribute text pasted as written into a lone File element, so its quotes must be valid XML.
    const char* attrs;
    THelpFilter situation;
    // True asks the positional HelpFilterMatches overload, false the one taking a THelpFilter.
    bool valueForm;
    bool expected;
};

// The defaults, a new construction with zero area and savings, vocation 1 and seKAL, match an
// entry with no attributes in both forms.
THelpFilter Situation(TXJProjectKind pk = pkNewConstruction, double area = 0, double savings = 0, int voc = 1,
                      TXJSimEngine se = seKAL)
{
    THelpFilter f;
    f.PK = pk;
    f.Area = area;
    f.Savings = savings;
    f.Voc = voc;
    f.SE = se;
    return f;
}

// A default situation asked as measure help or generic help for one measure.
THelpFilter MeasureSituation(THelpFilterType type, int measure)
{
    THelpFilter f = Situation();
    f.FilterType = type;
    f.MeasureID = measure;
    return f;
}

TEST(HelpFilter, MatchesAsTheFamilyDecides)
{
    const auto eb = pkExistingBuilding;
    const auto nc = pkNewConstruction;
    const FilterCase cases[] = {
        // No attribute: everything not negative, except seIIE in the value form.
        {"", Situation(), true, true},
        {"", Situation(), false, true},
        {"", Situation(nc, 0, 0, 1, seIIE), true, false},
        {"", Situation(nc, 0, 0, 1, seIIE), false, true},
        {"", Situation(nc, 0, -1), true, false},
        {"", Situation(nc, -1), false, false},
        {"", Situation(static_cast<TXJProjectKind>(9)), false, false},   // beyond the enumeration: in no set
        // One keyword, compared whole and ignoring case.
        {"ProjectType=\"eb\"", Situation(eb), true, true},
        {"ProjectType=\"EB\"", Situation(eb), false, true},
        {"ProjectType=\"eb\"", Situation(nc), true, false},
        {"ProjectType=\"nc eb\"", Situation(nc), true, false},
        {"ProjectType=\"nc|eb\"", Situation(eb), false, false},
        {"ProjectType=\" nc\"", Situation(nc), true, false},
        {"ProjectType=\"  \"", Situation(eb), true, true},   // blank: every kind
        {"Programs=\"pebc\"", Situation(), true, false},
        {"BuildingType=\"rb\"", Situation(), true, true},
        // Bounds: the minimum is included, the maximum excluded, a maximum of 0 is no maximum.
        {"MinArea=\"1000\" MaxArea=\"5000\"", Situation(nc, 1000), true, true},
        {"MinArea=\"1000\" MaxArea=\"5000\"", Situation(nc, 4999.9), false, true},
        {"MinArea=\"1000\" MaxArea=\"5000\"", Situation(nc, 5000), true, false},
        {"MinArea=\"1000\" MaxArea=\"5000\"", Situation(nc, 999.9), false, false},
        {"MinArea=\"1000\" MaxArea=\"0\"", Situation(nc, 1e9), true, true},
        {"MinSavings=\"25000\"", Situation(nc, 0, 24999), true, false},
        {"MaxSavings=\"abc\"", Situation(nc, 0, 1e12), true, true},   // non-numeric reads as 0
        // Vocation lists.
        {"Vocations=\"3|7\"", Situation(nc, 0, 0, 3), true, true},
        {"Vocations=\"3|7\"", Situation(nc, 0, 0, 7), false, true},
        {"Vocations=\"3|7\"", Situation(nc, 0, 0, 5), true, false},
        {"Vocations=\"|\"", Situation(nc, 0, 0, 42), true, true},
        {"Vocations=\"3|x\"", Situation(nc, 0, 0, 0), true, true},
        {"Vocations=\"3|x\"", Situation(nc, 0, 0, 5), false, false},
        {"Vocations=\"3 7\"", Situation(nc, 0, 0, 7), true, true},
        // Engines.
        {"Engines=\"iie\"", Situation(nc, 0, 0, 1, seIIE), false, true},
        {"Engines=\"iie\"", Situation(nc, 0, 0, 1, seIIE), true, false},
        {"Engines=\"WIZ\"", Situation(nc, 0, 0, 1, seWizard), true, true},
        // Measures count for measure help only.
        {"Measures=\"12\"", MeasureSituation(hftMeasure, 12), false, true},
        {"Measures=\"12\"", MeasureSituation(hftMeasure, 13), false, false},
        {"Measures=\"12\"", MeasureSituation(hftGeneric, 13), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attrs) + (c.valueForm ? " (valeurs)" : " (fiche)"));
        plat::XmlDocument xml;
        // Each case builds its own one-entry document, so no case sees another's attributes.
        xml.LoadFromBytes(std::string("<Root><Help><File ") + c.attrs + "/></Help></Root>");
        // Root is bound as TXMLPatch to reach Help, then the first File entry.
        auto root = plat::IntfCast<IXMLPatch>(plat::GetDocBinding(xml, "Root", plat::XmlClass<TXMLPatch>()));
        IXMLHelpFilePtr entry = root->Get_Help()->Get_File()->GetItem(0);
        const THelpFilter& s = c.situation;
        // The positional form takes BK and EEP from the filter's defaults, since Situation sets
        // neither.
        const bool r = c.valueForm ? entry->HelpFilterMatches(s.PK, s.BK, s.EEP, s.SE, s.Area, s.Savings, s.Voc)
                                   : entry->HelpFilterMatches(s);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(HelpFilter, SettersRemoveEmptyBoundsAndLists)
{
    plat::XmlDocument xml;
    xml.LoadFromBytes("<Root><Help><File MinArea=\"5\" Vocations=\"1\"/></Help></Root>");
    auto root = plat::IntfCast<IXMLPatch>(plat::GetDocBinding(xml, "Root", plat::XmlClass<TXMLPatch>()));
    IXMLHelpFilePtr entry = root->Get_Help()->Get_File()->GetItem(0);
    // Zero and negative bounds and an empty list remove their attributes, while a project type is
    // stored as given, leading space included.
    entry->Set_MinArea(0);
    entry->Set_MaxArea(-3);
    entry->Set_Vocations("");
    entry->Set_MaxSavings(100);
    entry->Set_ProjectType(" nc");
    EXPECT_FALSE(entry->HasAttribute("MinArea"));
    EXPECT_FALSE(entry->HasAttribute("MaxArea"));
    EXPECT_FALSE(entry->HasAttribute("Vocations"));
    EXPECT_EQ(entry->Get_MaxSavings(), 100);
    EXPECT_EQ(entry->Get_ProjectType(), " nc");
}

TEST(HelpFilter, IntegerListsDropEmptyItemsAndReadOthersAsZero)
{
    EXPECT_EQ(HelpFilterIntList(""), IntArray{});
    EXPECT_EQ(HelpFilterIntList("|"), IntArray{});
    EXPECT_EQ(HelpFilterIntList("1||5"), (IntArray{1, 5}));
    // "3|x \"7\"" gives three items, so a space separates items as "|" does; x reads as 0 and the
    // quoted 7 as 7.
    EXPECT_EQ(HelpFilterIntList("3|x \"7\""), (IntArray{3, 0, 7}));
}

// ---------------------------------------------------------------------------------------------------------
// The installation's own file

TEST(InstalledHints, LoadsWithPlaceholdersHelpAndRichTextResources)
{
    // The installed file, found under MOR_INSTALL_DIR, is checked as shipped.
    TXMLHintsDoc doc(std::string(MOR_INSTALL_DIR) + "/Hints.xml");
    doc.SetActive(true);
    auto hints = doc.Get_HintList();
    ASSERT_GT(hints->Count(), 0);
    for (int i = 0; i < hints->Count(); ++i) {
        auto h = hints->GetItem(i);
        SCOPED_TRACE(h->Get_ID());
        EXPECT_GT(h->Get_ID(), 0);
        // The numbered hints of the family all carry values; a finding's text carries those its raising site
        // fills, and some fill none (the coverage test holds them to that).
        if (h->Get_ID() < 100000) {
            // Every hint numbered below 100000 must carry at least one placeholder.
            EXPECT_NE(h->Get_Text().find('['), std::string::npos);
        }
        EXPECT_FALSE(h->Get_EnglishText().empty());
    }
    IXMLHintPtr hint;
    // Each HintParam constant is the prefix a value is appended to; with these four the hint reads
    // "La valeur 12 de la hauteur est hors des limites 0 à 10.".
    ASSERT_TRUE(doc.GetByID(1009, hint,
                            {HintParamValue + std::string("12"), HintParamFeature + std::string("la hauteur"),
                             HintParamMinValue + std::string("0"), HintParamMaxValue + std::string("10")}));
    EXPECT_EQ(hint->Get_Text(), "La valeur 12 de la hauteur est hors des limites 0 à 10.");

    auto files = doc.Get_RessourceFiles();
    ASSERT_NE(files->FindByName("MSG_MOR_NEWPRJ_COMMERCIAL"), nullptr);
    for (int i = 0; i < files->Count(); ++i) {
        std::ostringstream out;
        ASSERT_TRUE(files->ExportStream(&out, files->GetItem(i)->Get_Name()));
        // Every exported resource must begin with "{\rtf1".
        EXPECT_EQ(out.str().rfind("{\\rtf1", 0), 0u);
    }

    // Every topic of the installation names something this system may open.
    auto items = doc.Get_Help()->Get_Item();
    ASSERT_GT(items->Count(), 0);
    for (int i = 0; i < items->Count(); ++i) {
        auto topics = items->GetItem(i)->Get_Topic();
        for (int j = 0; j < topics->Count(); ++j) {
            auto t = topics->GetItem(j);
            SCOPED_TRACE(items->GetItem(i)->Get_Name());
            // An external address, when present, must be one IsWebAddress accepts, and each topic
            // must name a local page, an external address or a help number of at least 1.
            EXPECT_TRUE(t->Get_ExternalURL().empty() || IsWebAddress(t->Get_ExternalURL()));
            EXPECT_TRUE(!t->Get_LocalURL().empty() || !t->Get_ExternalURL().empty() || t->Get_HelpID() >= 1);
        }
    }
    IXMLHelpTopicPtr topic;
    // An empty filter must still find a topic for TfrmMORMain.
    doc.Get_Help()->FindTopic("TfrmMORMain", THelpFilter{}, topic);
    EXPECT_NE(topic, nullptr);
}

}   // namespace

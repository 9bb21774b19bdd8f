/*
 * Exercises the caption localizer: the built-in French and English caption tables, lookup by
 * caption handle, composed and proper-cased texts, unit labels, long dates, listeners, and XML
 * import and export. Each test starts from a freshly finalized localizer whose built-in captions
 * InitCaptionsRes registers again. A scripted UI is installed so each case can set the keyboard
 * state the localizer reads. Tests that set an application language set it back to nullptr before
 * ending. CaptionFileTest adds a unique temporary folder that is deleted after each test.
 */
#include "XJ.Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brel.Debug.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TestSupport.h"
#include "XJ.EE.CaptionsRes.h"

namespace {

// Test captions of our own, beside the built-in ones.
const TXJCaption TestSurface{"Surface"};
const TXJCaption TestUnit{"m²"};
const TXJCaption TestTwinA{"Premier"};
const TXJCaption TestTwinB{"Second"};
// Never added to any localizer, so a lookup by this handle must raise EListError.
const TXJCaption TestNeverRegistered{"Jamais"};

// The localizer asks this source for the language on each lookup, so changing Lang after
// SetApplication switches the texts returned.
struct TestLanguage : IXJLanguageSource {
    TBrelLangue Lang = blEN;
    TBrelLangue LanguageID() const override { return Lang; }
};

// Appends its Name to the shared log on each notification; Log must point to a vector before the
// listener is notified.
struct CountingListener : IXJLocalizerListener {
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void LocalizationChanged() override { Log->push_back(Name); }
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Finalizing first drops any localizer left from earlier tests with changed texts,
        // counters, units mode or listeners; InitCaptionsRes then registers the built-in captions
        // into a new one.
        FinalizeLocalization();
        InitCaptionsRes();
        // Keyboard state (scroll lock, shift, ctrl) now comes from UI, so KeyboardDebuggingDisplay
        // can set it per case.
        plat::SetUI(&UI);
    }
    void TearDown() override
    {
        // The UI is uninstalled before finalizing because UI is a fixture member and ends with the
        // fixture.
        plat::SetUI(nullptr);
        FinalizeLocalization();
    }
    // Always read through GetLocalizer, because SetUp and several tests replace the global
    // localizer.
    TVeltaLocalizer& Loc() { return GetLocalizer(); }
    plat::ScriptedUI UI;
};

TEST_F(LocalizationTest, BuiltInTablesAfterStartUp)
{
    // 1092 built-in captions, and each language table holds exactly one line per caption.
    ASSERT_EQ(BuiltInCaptionCount(), 1092);
    for (TBrelLangue lng : {blFR, blEN}) {
        const plat::TStringList& t = Loc().Captions(lng);
        ASSERT_EQ(t.Count(), 1092);
        EXPECT_EQ(t.Get(0), "STRBeta=Beta");
        // Each line is "Name=Text" with the caption handle stored as its object, which is how
        // lookups by handle find their line.
        EXPECT_EQ(t.Objects(0), &STRBeta);
        EXPECT_EQ(t.Names(1), "STRMsgConf_ReinitialiserValeurDefaut");
        EXPECT_EQ(t.Names(1091), "zStrUnit_Dollards");
        EXPECT_EQ(t.Objects(1091), &zStrUnit_Dollards);
        // The two captions of our own sit right after the ones they follow.
        EXPECT_EQ(t.Names(t.IndexOfName("STRVisitez") + 1), "STRAdresseWebKamil");
        EXPECT_EQ(t.Names(t.IndexOfName("STRHumiditRelativeMinimale1") + 1), "STRCopyrightVeltaOstral");
        for (int i = 0; i < t.Count(); ++i) {
            ASSERT_NE(t.Objects(i), nullptr) << t.Get(i);
            // The value of each line equals its handle's Text in both tables, because English
            // starts with the French texts.
            EXPECT_EQ(t.ValueFromIndex(i), static_cast<PXJCaption>(t.Objects(i))->Text) << t.Get(i);
            EXPECT_FALSE(t.ValueFromIndex(i).empty()) << t.Get(i);
        }
    }
    // Every name once: registering again would report each of them.
    std::vector<std::string> debug;
    // Debug output is captured so that duplicate-name warnings from a second registration can be
    // counted; the previous sink is put back right after.
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    FinalizeLocalization();
    InitCaptionsRes();
    plat::SetDebugSink(previous);
    // No warning means no two built-in names collide, even case-insensitively as
    // DuplicatesAndUnknownHandles shows.
    EXPECT_EQ(debug, std::vector<std::string>{});
}

TEST_F(LocalizationTest, EachStartUpRecordsItsOwnUnitLineOnce)
{
    // The unit list lives for the whole process: compare what one start-up adds to it.
    auto count = [](const char* unit) {
        // The unit list is process-wide and never cleared, so the test compares counts before and
        // after rather than absolute numbers.
        const std::string line = UnitVersionLine(unit);
        const plat::TStringList& lines = GetDebugInfo().UnitList();
        int n = 0;
        for (int i = 0; i < lines.Count(); ++i) n += lines[i] == line ? 1 : 0;
        return n;
    };
    const int captions = count("XJ.EE.CaptionsRes.cpp");
    const int localizer = count("XJ.Localization.cpp");
    FinalizeLocalization();
    InitCaptionsRes();
    EXPECT_EQ(count("XJ.EE.CaptionsRes.cpp"), captions + 1);
    // Finalizing and re-registering captions adds the captions line once but leaves the
    // localizer's line alone.
    EXPECT_EQ(count("XJ.Localization.cpp"), localizer);   // creating the localizer logs nothing
    InitializeLocalization();
    // Only InitializeLocalization adds the localizer's own line.
    EXPECT_EQ(count("XJ.Localization.cpp"), localizer + 1);
    EXPECT_EQ(count("XJ.EE.CaptionsRes.cpp"), captions + 1);
}

TEST_F(LocalizationTest, BuiltInTexts)
{
    struct Case {
        PXJCaption caption;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {&STRErreurIdInvalide, "Erreur ID invalide"},
             {&STRNbbitsInvalide, "NbBits invalide"},
             {&STRAucuneAideAdditionnelle, "Aucune aide additionnelle disponbile."},
             {&STRAideSur, "Aide sur : %s    ==> %s"},
             {&STRCeProjetCrDansUne,
              "Ce projet a été créé dans une version antérieure du KAL en utilisant la "
              "vocation de référence %voc."},
             {&STRErreurDurantLaCopieDe, "Erreur durant la copie de \n\n%s\n\n vers \n\n%s"},
             {&STRNonTrait, "NON TRAITÉ"},
             {&STROk, "OK"},
             {&STRAnnuler, "Annuler"},
             {&STRAide1, "Aide..."},
             {&zSTROui, "oui"},
             {&zStrUnit_Dollards, "$"},
             {&zSTRMoisJulShort, "jui"},
             {&zSTRUnitsFormat, "[%s]"},
             {&zStrUnit_Pression_IP, "pouces d'eau"},
             {&zStrUnit_DebitdInfiltration_SI, "l/s /m² de mur extérieur"},
             // Derived from the name: words split at capitals.
             {&STRAccumulateurThermique, "Accumulateur thermique"},
             {&STRControleTemperatureCVC, "Controle temperature CVC"},
             {&STRTempRatureMaximale2, "Temp rature maximale"},
         }) {
        EXPECT_EQ(Loc().GetRessString(c.caption, blFR), c.text);
        // Without an application or an English text set, both languages return the same text.
        EXPECT_EQ(Loc().GetRessString(c.caption, blEN), c.text);   // English starts with the French texts
    }
    // The simulation-time caption is a date-time pattern.
    EXPECT_EQ(plat::FormatDateTime(Loc().GetRessString(&STRTempsDeSimulation), plat::EncodeTime(0, 3, 7, 45),
                                   plat::TFormatSettings::Invariant()),
              "Temps de simulation: 3 minutes, 7 secondes et 45 millisecondes");
}

TEST_F(LocalizationTest, DuplicatesAndUnknownHandles)
{
    // A local localizer apart from the global one, so its tables start empty and hold only the two
    // lines added here.
    TVeltaLocalizer loc;
    std::vector<std::string> debug;
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    loc.AddRessString("Jumeau", &TestTwinA);
    // The names differ only in case; the clash is reported twice, yet both lines are kept in each
    // table.
    loc.AddRessString("jumeau", &TestTwinB);
    plat::SetDebugSink(previous);
    EXPECT_EQ(debug, (std::vector<std::string>{"Ressource : jumeau déjà défini", "Ressource : jumeau déjà défini"}));
    EXPECT_EQ(loc.Captions(blFR).Count(), 2);
    EXPECT_EQ(loc.Captions(blEN).Count(), 2);
    EXPECT_EQ(loc.GetRessString(&TestTwinA), "Premier");
    EXPECT_EQ(loc.GetRessString(&TestTwinB), "Second");
    // By handle, each line keeps its own text.
    loc.SetRessString(blFR, &TestTwinB, "Deuxième");
    EXPECT_EQ(loc.GetRessString(&TestTwinA), "Premier");
    EXPECT_EQ(loc.GetRessString(&TestTwinB), "Deuxième");
    EXPECT_THROW(loc.GetRessString(&TestNeverRegistered), plat::EListError);
}

TEST_F(LocalizationTest, KeyboardDebuggingDisplay)
{
    struct Case {
        bool scroll, shift, ctrl;
        const char* expected;
    };
    // Scroll lock with shift gives an empty text even with ctrl; ctrl otherwise gives the
    // caption's name; any other state gives its text.
    for (const Case& c : std::vector<Case>{{false, false, false, "Erreur"},
                                           {true, false, false, "Erreur"},
                                           {false, true, false, "Erreur"},
                                           {true, true, false, ""},
                                           {true, true, true, ""},
                                           {false, false, true, "STRErreur"},
                                           {true, false, true, "STRErreur"}}) {
        UI.ScrollLockOn = c.scroll;
        UI.ShiftDown = c.shift;
        UI.CtrlDown = c.ctrl;
        EXPECT_EQ(Loc().GetRessString(&STRErreur), c.expected) << c.scroll << c.shift << c.ctrl;
    }
}

TEST_F(LocalizationTest, UseCounter)
{
    // -1 before any lookup; the first lookup sets 0, so two more lookups (English, then with
    // ellipsis) give 2, found under a lower-case name.
    EXPECT_EQ(Loc().GetUsedCounter("STRErreur"), -1);
    Loc().GetRessString(&STRErreur);
    EXPECT_EQ(Loc().GetUsedCounter("STRErreur"), 0);
    Loc().GetRessString(&STRErreur, blEN);
    Loc().GetRessStringWithEllipsis(&STRErreur);
    EXPECT_EQ(Loc().GetUsedCounter("strerreur"), 2);
}

TEST_F(LocalizationTest, ComposedTexts)
{
    Loc().AddRessString("TestSurface", &TestSurface);
    Loc().AddRessString("TestUnit", &TestUnit);
    // The unit text goes in brackets after a space, or after a line break when the third argument
    // is true.
    EXPECT_EQ(Loc().GetRessWithUnit(&TestSurface, &TestUnit), "Surface [m²]");
    EXPECT_EQ(Loc().GetRessWithUnit(&TestSurface, &TestUnit, true), "Surface\n[m²]");
    EXPECT_EQ(Loc().GetRessStringWithEllipsis(&TestSurface), "Surface...");
    EXPECT_EQ(Loc().GetRessStringWithEllipsis(&TestSurface, blEN), "Surface...");
}

TEST_F(LocalizationTest, ProperCase)
{
    const TXJCaption texts[] = {{"RAPPORT DE SAISIE"}, {"mcdonald et fils"}, {"macleod"}, {"jean-pierre"},
                                {"le mcdo"},           {"été chaud"},        {"x"}};
    // Names are "Proper" followed by the text, so each of the seven is distinct.
    for (const TXJCaption& t : texts) Loc().AddRessString(std::string("Proper") + t.Text, &t);
    TestLanguage english;
    struct Case {
        int text;
        TBrelLangue lng;
        // In French, second also capitalizes the words after the first; English capitalizes every
        // word without it.
        bool second;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {0, blFR, false, "Rapport de saisie"},
             {0, blFR, true, "Rapport De Saisie"},
             {0, blEN, false, "Rapport De Saisie"},
             {1, blFR, false, "McDonald et fils"},
             {2, blFR, false, "MacLeod"},
             {3, blFR, false, "Jean-pierre"},
             {3, blFR, true, "Jean-Pierre"},
             {3, blEN, false, "Jean-Pierre"},
             {4, blEN, false, "Le Mcdo"},   // the prefixes count only at the very start
             {5, blFR, false, "éTé chaud"},   // an accent is not a letter: it does not start a word in French
             {5, blEN, false, "éTé Chaud"},
             {6, blFR, false, "X"},
         }) {
        // A null application falls back to French, as GetCurrentLangueID shows in the next test.
        Loc().SetApplication(c.lng == blEN ? &english : nullptr);
        EXPECT_EQ(Loc().GetRessStringProper(&texts[c.text], c.second), c.expected) << texts[c.text].Text;
    }
    Loc().SetApplication(nullptr);
}

TEST_F(LocalizationTest, LanguageOfTheApplicationAndSettingTexts)
{
    TestLanguage app;
    EXPECT_EQ(Loc().GetCurrentLangueID(), blFR);
    Loc().SetRessString(blEN, "STRErreur", "Error");
    // An unknown name is not added: the French table still has 1092 lines below.
    Loc().SetRessString(blEN, "STRInexistant", "Nothing");   // ignored
    EXPECT_EQ(Loc().GetRessString(&STRErreur), "Erreur");
    Loc().SetApplication(&app);
    EXPECT_EQ(Loc().Application(), &app);
    EXPECT_EQ(Loc().GetCurrentLangueID(), blEN);
    EXPECT_EQ(Loc().GetRessString(&STRErreur), "Error");
    app.Lang = blFR;
    EXPECT_EQ(Loc().GetRessString(&STRErreur), "Erreur");
    // An empty text stays a caption.
    Loc().SetRessString(blFR, &STRErreur, "");
    EXPECT_EQ(Loc().GetRessString(&STRErreur), "");
    EXPECT_EQ(Loc().Captions(blFR).Count(), 1092);
    Loc().SetApplication(nullptr);

    plat::TStringList sl;
    sl.Add("avant");
    // Lines are appended after what the list holds: 1 + 1092 = 1093, with the first caption at
    // index 1.
    Loc().SaveToStringList(sl);
    ASSERT_EQ(sl.Count(), 1093);
    EXPECT_EQ(sl.Get(1), "STRBeta=Beta");
}

TEST_F(LocalizationTest, UnitLabels)
{
    struct Case {
        TXJMeasuringUnitsType mut;
        const char* metric;
        const char* imperial;
    };
    for (const Case& c : std::vector<Case>{{xmutSuperficie, "m²", "pi²"},
                                           {xmutTemperature, "°C", "°F"},
                                           {xmutPression, "kPa", "pouces d'eau"},
                                           {xmutChaleurparOccupant, "W / occupant", "BTU/h / occupant"},
                                           {xmutVolumePropane, "l", "l"},
                                           {xmutResitanceThermique, "RSI", "R"}}) {
        EXPECT_EQ(Loc().GetMeasuringUnitString(c.mut, xmumMetric), c.metric);
        EXPECT_EQ(Loc().GetMeasuringUnitString(c.mut, xmumImperial, blEN), c.imperial);
        // With no mode given, the mode set at creation (imperial) is used.
        EXPECT_EQ(Loc().GetMeasuringUnitString(c.mut), c.imperial);   // imperial at creation
    }
    for (TXJMeasuringUnitsType mut : plat::EnumValues<TXJMeasuringUnitsType>())
        for (TXJMeasuringUnitsMode mode : {xmumMetric, xmumImperial})
            EXPECT_FALSE(Loc().GetMeasuringUnitString(mut, mode).empty()) << MeasuringUnitsTypeName(mut);
    // A mode beyond metric and imperial raises with this message.
    EXPECT_EQ(ErrorOf([&] { Loc().GetMeasuringUnitString(xmutDistance, TXJMeasuringUnitsMode(2)); }),
              "UnitsMode non prévue");
    Loc().SetUnitsMode(xmumMetric);
    EXPECT_EQ(Loc().GetMeasuringUnitString(xmutDistance), "m");
}

TEST_F(LocalizationTest, DatesAndMonths)
{
    TestLanguage app;
    const char* english[] = {"January", "February", "March"};
    // The English names are set by name, taking the name at zSTRMoisJan and the two names right
    // after it in the French table.
    for (int m = 0; m < 3; ++m)
        Loc().SetRessString(blEN, Loc().Captions(blFR).Names(Loc().Captions(blFR).IndexOfName("zSTRMoisJan") + m),
                            english[m]);
    struct Case {
        int y, m, d;
        TBrelLangue lng;
        const char* expected;
    };
    // French writes day 1 as "1er"; in these English cases days 1, 2 and 3 take st, nd and rd, and
    // days 21 and 31 take th.
    for (const Case& c : std::vector<Case>{{2013, 1, 1, blFR, "1er janvier 2013"},
                                           {2013, 3, 15, blFR, "15 mars 2013"},
                                           {2013, 2, 2, blFR, "2 février 2013"},
                                           {2013, 1, 1, blEN, "January 1st, 2013"},
                                           {2013, 2, 2, blEN, "February 2nd, 2013"},
                                           {2013, 3, 3, blEN, "March 3rd, 2013"},
                                           {2013, 3, 21, blEN, "March 21th, 2013"},
                                           {2013, 3, 31, blEN, "March 31th, 2013"},
                                           {2013, 8, 11, blFR, "11 août 2013"}}) {
        app.Lang = c.lng;
        Loc().SetApplication(&app);
        EXPECT_EQ(Loc().GetLongDate(plat::EncodeDate(c.y, c.m, c.d)), c.expected);
    }
    // A language other than French and English makes GetLongDate raise.
    app.Lang = TBrelLangue(2);
    EXPECT_EQ(ErrorOf([&] { Loc().GetLongDate(plat::EncodeDate(2013, 1, 1)); }), "Langue inconnu");
    Loc().SetApplication(nullptr);

    // July's short name is "jui", matching the zSTRMoisJulShort caption checked in BuiltInTexts.
    const char* shortNames[] = {"jan", "fév", "mars", "avr", "mai", "juin", "jui", "août", "sep", "oct", "nov", "déc"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(Loc().GetShortMonthName(m), shortNames[m - 1]);
    // Months are 1 to 12; 0, 13 and -1 raise.
    for (int m : {0, 13, -1})
        EXPECT_EQ(ErrorOf([&] { Loc().GetShortMonthName(m); }), "Le month (integer) est invalide !");
    EXPECT_EQ(ErrorOf([&] { Loc().GetLongMonthNames(1); }), "Fonction non implantée !");
    EXPECT_EQ(ErrorOf([&] { Loc().GetLongMonthNames(1, blEN); }), "Fonction non implantée !");
}

TEST_F(LocalizationTest, Listeners)
{
    std::vector<std::string> log;
    CountingListener a, b;
    a.Log = b.Log = &log;
    a.Name = "a";
    b.Name = "b";
    Loc().RegisterLocalizerListener(&a);
    Loc().RegisterLocalizerListener(&b);
    // A listener already registered is not added again, so "a" shows once per notification.
    Loc().RegisterLocalizerListener(&a);   // once only
    // Imperial is the mode at creation, so setting it again changes nothing and nobody is
    // notified.
    Loc().SetUnitsMode(xmumImperial);   // unchanged: nobody told
    EXPECT_TRUE(log.empty());
    Loc().SetUnitsMode(xmumMetric);
    // Listeners are told in the order they were registered.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Loc().UnitsMode(), xmumMetric);
    Loc().UnRegisterLocalizerListener(&a);
    // NotifyListener tells the remaining listeners even though nothing changed.
    Loc().NotifyListener();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

class CaptionFileTest : public LocalizationTest {
protected:
    void SetUp() override
    {
        LocalizationTest::SetUp();
        // The folder is made after the base SetUp and removed before the base TearDown, so each
        // test writes into its own empty folder.
        Folder = plat::CreateUniqueTempFolder("captions");
    }
    void TearDown() override
    {
        plat::DeleteTree(Folder);
        LocalizationTest::TearDown();
    }
    std::string Folder;
};

TEST_F(CaptionFileTest, ExportKeepsWhatTheFileHolds)
{
    const std::string file = Folder + "Captions.xml";
    // The existing file holds a foreign element, an unknown caption and two lines whose names
    // match STRErreur only case-insensitively.
    plat::AtomicWriteFile(file, R"(<?xml version="1.0" encoding="UTF-8"?>
<BrelLocalization><Autre>garder</Autre><CaptionsRes>
<String><Nom>Ancien</Nom><Fr>vieux</Fr></String>
<String><Nom>strerreur</Nom><Fr>premier</Fr></String>
<String><Nom>STRERREUR</Nom><Fr>dernier</Fr><Note>x</Note></String>
</CaptionsRes></BrelLocalization>)");
    Loc().GetRessString(&STROk);
    // Two lookups leave STROk's counter at 1, since the first lookup sets it to 0.
    Loc().GetRessString(&STROk);
    Loc().SetRessString(blEN, "STRErreur", "Error");
    // Saving merges into the existing document instead of replacing it.
    Loc().SaveToXMLFile(file);

    plat::XmlDocument doc = plat::XmlDocument::FromBytes(plat::ReadFileBytes(file));
    const std::shared_ptr<plat::TXMLNode> root = plat::DocumentElement(doc);
    ASSERT_TRUE(root);
    auto text = [](const std::shared_ptr<plat::TXMLNode>& n, const char* child) {
        return n ? std::string(n->FindChildRef(child).Text()) : std::string("<absent>");
    };
    EXPECT_EQ(text(root, "Autre"), "garder");
    const std::shared_ptr<plat::TXMLNode> captions = root->FindChildNode("CaptionsRes");
    ASSERT_TRUE(captions);
    std::vector<std::shared_ptr<plat::TXMLNode>> strings;
    for (int i = 0; i < captions->ChildNodeCount(); ++i)
        if (captions->ChildNodeAt(i)->NodeName() == "String") strings.push_back(captions->ChildNodeAt(i));
    // The 1092 built-in captions plus the two lines the file held that the localizer leaves alone:
    // Ancien and the first strerreur.
    EXPECT_EQ(strings.size(), 1092u + 2u);
    auto find = [&](const char* nom) -> std::shared_ptr<plat::TXMLNode> {
        for (const auto& s : strings)
            if (text(s, "Nom") == nom) return s;
        return nullptr;
    };
    EXPECT_EQ(text(find("Ancien"), "Fr"), "vieux");
    // The earlier line keeps its own text; the last matching line takes the localizer's name,
    // texts and counter, and keeps its Note.
    EXPECT_EQ(text(find("strerreur"), "Fr"), "premier");   // the last of a name takes the texts
    const std::shared_ptr<plat::TXMLNode> err = find("STRErreur");
    ASSERT_TRUE(err);
    EXPECT_EQ(text(err, "Fr"), "Erreur");
    EXPECT_EQ(text(err, "En"), "Error");
    EXPECT_EQ(text(err, "UsedCounter"), "0");
    EXPECT_EQ(text(err, "Note"), "x");
    EXPECT_EQ(text(find("STROk"), "UsedCounter"), "1");
    // Line breaks inside a text survive the XML round trip.
    EXPECT_EQ(text(find("STRErreurDurantLaCopieDe"), "Fr"), "Erreur durant la copie de \n\n%s\n\n vers \n\n%s");

    // A fresh localizer reads it back.
    FinalizeLocalization();
    InitCaptionsRes();
    // Loading into a fresh localizer brings back the English text, which exists only in the file.
    Loc().LoadFromXMLFile(file);
    EXPECT_EQ(Loc().GetRessString(&STRErreur, blEN), "Error");
    EXPECT_EQ(Loc().GetRessString(&STRErreur, blFR), "Erreur");
    EXPECT_EQ(Loc().GetRessString(&STRErreurDurantLaCopieDe), "Erreur durant la copie de \n\n%s\n\n vers \n\n%s");
}

TEST_F(CaptionFileTest, Import)
{
    // An empty Fr leaves the built-in French text; a missing En leaves the English text as it was;
    // unknown and nameless strings are skipped.
    Loc().LoadFromXMLStream(R"(<?xml version="1.0" encoding="UTF-8"?>
<BrelLocalization><CaptionsRes>
<String><Nom>STRErreur</Nom><Fr></Fr><En>Error</En><UsedCounter>9</UsedCounter></String>
<String><Nom>STRAvertissement</Nom><Fr>Attention</Fr></String>
<String><Nom>Inconnu</Nom><Fr>x</Fr><En>y</En></String>
<String><Fr>sans nom</Fr></String>
</CaptionsRes></BrelLocalization>)");
    EXPECT_EQ(Loc().GetRessString(&STRErreur, blEN), "Error");
    EXPECT_EQ(Loc().GetRessString(&STRErreur, blFR), "Erreur");
    EXPECT_EQ(Loc().GetRessString(&STRAvertissement, blFR), "Attention");
    EXPECT_EQ(Loc().GetRessString(&STRAvertissement, blEN), "Avertissement");
    // The file's UsedCounter is ignored: the lookups at the two lines above give 0 then 1.
    EXPECT_EQ(Loc().GetUsedCounter("STRErreur"), 1);   // not read from the file
    EXPECT_EQ(Loc().Captions(blFR).Count(), 1092);

    // A root with no CaptionsRes child reads nothing and raises nothing.
    Loc().LoadFromXMLStream("<Autre/>");   // nothing to read
    EXPECT_THROW(Loc().LoadFromXMLStream("pas du XML"), plat::EXmlError);
    EXPECT_THROW(Loc().LoadFromXMLFile(Folder + "absent.xml"), plat::EFOpenError);

    // A file of another kind is not written over.
    const std::string other = Folder + "autre.xml";
    plat::AtomicWriteFile(other, "<Projet/>");
    // Saving into a file whose root is not BrelLocalization raises, and the file's bytes stay as
    // they were.
    EXPECT_THROW(Loc().SaveToXMLFile(other), plat::EXmlError);
    EXPECT_EQ(plat::ReadFileBytes(other), "<Projet/>");
}

}   // namespace

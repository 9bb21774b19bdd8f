// Calculation messages and the calculation and console tools of the project services: messages filed once
// under the right variant, counted when visible; the console calculation of a mask of project files with its
// return codes and texts, the engine's lock, the engine work files; the file generator's syntax help.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <sstream>

#include "FrameTestInstall.h"
#include "IXJProjectContainer.h"
#include "IXJSimulationInput.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Clock.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.CalculationMessages.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.typesunit.h"

namespace {

// SetUp copies the three project files velta.xml, sansmode.xml and endommage.xml from this folder
// into the per-test folder Files, so every test opens, saves and changes its own copies.
const std::string Fixtures = MOR_TEST_FIXTURES "/rules/";

// The warning list of one variant, kept by the test.
struct TFakeWarning {
    // Hide marks a message that is filed but not shown; CountVisible skips it, while Exists
    // ignores it.
    int ID, SimCalcType, SimBuilding, MessageType;
    std::string Message, Solution;
    bool Hide;
};
// Every message passed to Add is kept in Items in the order it arrived, with no duplicate check of
// its own, so the tests can see whether the code under test asks Exists before it adds.
class TFakeWarnings : public IXJCalculationWarnings {
public:
    // Counts the entries that are not hidden and have the asked type: with entries of types 2, 2
    // (hidden) and 1, CountVisible(2) gives 1.
    int CountVisible(int MessageType) override
    {
        int n = 0;
        // Each bool condition adds 0 or 1 to the count.
        for (const auto& w : Items) n += !w.Hide && w.MessageType == MessageType;
        return n;
    }
    // An entry matches on ID, text, calculation type, building and message type; Hide and Solution
    // play no part, so a hidden copy of a message still counts as existing.
    bool Exists(int ID, const std::string& Message, int SimCalcType, int SimBuilding, int MessageType) override
    {
        for (const auto& w : Items)
            if (w.ID == ID && w.Message == Message && w.SimCalcType == SimCalcType && w.SimBuilding == SimBuilding &&
                w.MessageType == MessageType)
                return true;
        return false;
    }
    void Add(int ID, const std::string& Message, bool Hide, int SimCalcType, int SimBuilding, int MessageType,
             const std::string& Solution) override
    {
        // The braces follow the field order of TFakeWarning (ID, SimCalcType, SimBuilding,
        // MessageType, Message, Solution, Hide), not the order of Add's parameters.
        Items.push_back({ID, SimCalcType, SimBuilding, MessageType, Message, Solution, Hide});
    }
    // Tests clear both lists between cases so that each case sees only its own messages.
    void Clear() override { Items.clear(); }
    std::vector<TFakeWarning> Items;
};

// A project container over a plain XML file; saving writes the document back.
class TPlainContainer : public IXJProjectContainer {
public:
    // If reading, parsing or finding the vocation root throws, the exception is swallowed and FDoc
    // stays null, so an absent or damaged file gives an inactive container instead of an error.
    explicit TPlainContainer(const std::string& FileName)
    {
        auto doc = std::make_shared<plat::XmlDocument>();
        try {
            doc->LoadFromBytes(plat::ReadFileBytes(FileName));
            FRoot = GetVocationRoot(*doc, plat::XmlClass<TXMLVocationContainer>());
            // FDoc is set only after the root was found, so Active() being true means FRoot is set
            // as well.
            FDoc = doc;
        } catch (const std::exception&) {
        }
    }
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return FDoc; }
    bool Active() const override { return FDoc != nullptr; }
    IXMLVocationContainerPtr XMLRoot() const override { return FRoot; }
    std::string FileName() const override { return ""; }
    std::string TempFileName() const override { return ""; }
    TXJSimEngine SimEngine() const override { return seManual; }
    bool MesuresGenerated() const override { return Generated; }
    void SetMesuresGenerated(bool Value) override { Generated = Value; }
    // The reference variant is vocation item 0 and every other kind is item 1; FRoot is
    // dereferenced unchecked, so this may only be called on an active container.
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override
    {
        return FRoot->Get_VocationItem()->Get_Item(Kind == bkReference ? 0 : 1);
    }
    bool IsNew() override { return true; }
    bool IsProjectValidated() override { return false; }
    // Saving only counts the calls per file name in the static map; ConsoleCalculationOfOneFile
    // reads that count back for velta.xml.
    void SaveVocationtoFile(const std::string& FileName) override { ++Saves[FileName]; }
    // Static, so the counts outlive each container and each test; SetUp clears them.
    static inline std::map<std::string, int> Saves;
    // Projects open with their measures generated unless a test says otherwise.
    static inline bool GeneratedAtOpen = true;
    // The default is read when the container is built, so a test must change GeneratedAtOpen
    // before OpenProject for it to apply.
    bool Generated = GeneratedAtOpen;

private:
    std::shared_ptr<plat::XmlDocument> FDoc;
    IXMLVocationContainerPtr FRoot;
};

// Only CreateFromFile yields a container; the template and stream routes return null.
class TPlainFactory : public IXJProjectContainerFactory {
public:
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override { return nullptr; }
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string& FileName, bool, const std::string&,
                                                        bool) override
    {
        return std::make_unique<TPlainContainer>(FileName);
    }
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view, bool, const std::string&, bool) override
    {
        return nullptr;
    }
};

// A finding of the model: its number and values, in a building's error or warning list.
struct TFinding {
    int Code;
    std::vector<std::string> Values;
    bool Warning = false;
};

// The proposed building of the project's first rule, on the engine of the current calculation.
TXJCustomBuilding* ProposedBuilding(TXJProject& Project)
{
    // Picks the calculation whose type is the application's current calculation; the result is
    // null when the project has none of that type, and callers dereference it without a check.
    TXJCustomCalculation* c = Project.Calculations().CalculationOfType(KALApplication().CurrentCalculation());
    return c ? c->Rules().Items(0)->Bproposed() : nullptr;
}

// The cast gives both arms of the conditional the type TXJMsgValidationList&, so one AddError call
// files into the warning list or the error list with the finding's number, its values and an empty
// third argument.
void FileFinding(TXJCustomBuilding& Building, const TFinding& F)
{
    (F.Warning ? static_cast<TXJMsgValidationList&>(Building.Warnings()) : Building.Errors())
        .AddError(F.Code, F.Values, std::string());
}

// The engine's part: a project on the current calculation's engine whose run succeeds or fails as the test
// says, reporting its runs.
class TFakeSimProject : public TXJProject {
public:
    using TXJProject::TXJProject;
    // Valid is what the calculation sees as the project's validity.
    bool GetIsValid() override { return Valid; }
    // A run goes in a fixed order: two pass reports, the project messages, the findings, the raw
    // error entry, the work file, and only then the throw or the run result, so a throwing run has
    // still filed all of these but never calls SetRunOK.
    void Execute() override
    {
        TXJCustomCalculation* c = Calculations().CalculationOfType(KALApplication().CurrentCalculation());
        // Reports pass 1 of 2 and then pass 2 of 2; the console cases look for the text of the
        // second pass, "Passe 2 de".
        for (int i = 1; i <= 2; ++i)
            if (OnCalcRunStart) OnCalcRunStart(c, i, 2);
        // AddMessages of 1 or 2 files one or two messages of type 2 on building 11, which the
        // console turns into "1 erreur" or "2 erreurs".
        if (AddMessages > 0) AddCalculationMessage(11, 5000, false, "Corriger", "Problème", 2);
        if (AddMessages > 1) AddCalculationMessage(11, 5001, false, "Corriger", "Autre problème", 2);
        // Findings of the run land on the proposed building of the first rule, after the project
        // was built.
        for (const TFinding& f : RunFindings) FileFinding(*ProposedBuilding(*this), f);
        // An entry put straight into the building's error list, without the project's handler.
        if (!RunErrorText.empty())
            ProposedBuilding(*this)->Errors().AddObject(RunErrorText, reinterpret_cast<void*>(std::intptr_t{100150}));
        // The work file written here is the one the mask and work-file tests expect to be copied
        // into the output folder.
        if (!EngineFolder.empty()) plat::AtomicWriteFile(EngineFolder + "/Moteur.out", "résultats");
        // The console case of a throwing engine expects this message to reach the progress
        // callback.
        if (Throw) throw plat::EInvalidOperation("Le moteur a échoué");
        // Succeed sets the run's result; the console cases treat false as a failed simulation.
        c->SetRunOK(Succeed);
    }
    bool Valid = true;
    bool Succeed = true;
    bool Throw = false;
    int AddMessages = 0;
    std::vector<TFinding> RunFindings;
    std::string RunErrorText;
    std::string EngineFolder;
};

// Each project is built with the settings the input holds at the moment of building, and
// StoreSimulationResults counts its calls, so a test sets the fields before it calculates and
// reads Stored after.
class TFakeInput : public IXJSimulationInput {
public:
    std::unique_ptr<TXJProject> BuildSimulationProject(const IXMLVocationContainerPtr&, const IXMLVocationContainerPtr&,
                                                       TXJBuildingErrorEvent Handler, TXJRuleTypes RuleTypes) override
    {
        // Records the rule types of the last request; the console case checks that it asked for
        // rtNaru2.
        Rules = RuleTypes;
        // The project always has exactly one calculation, of the application's current type, so
        // ProposedBuilding finds it.
        auto p = XJCreate<TFakeSimProject>(ptNewConstruction, TXJCalcTypes{KALApplication().CurrentCalculation()},
                                           RuleTypes);
        p->OnBuildingError = Handler;
        p->Succeed = Succeed;
        p->Throw = Throw;
        p->AddMessages = AddMessages;
        p->RunFindings = RunFindings;
        p->RunErrorText = RunErrorText;
        p->EngineFolder = EngineFolder;
        // What the conversion finds while it builds the project.
        for (const TFinding& f : Findings) FileFinding(*ProposedBuilding(*p), f);
        return p;
    }
    void LoadEngineLibraries() override {}
    void LoadStudyIntoProject(TXJProject&, const IXMLEtudeContainerPtr&, const IXMLEtudeContainerPtr&) override {}
    void UpdateStudyFinancialAid(TXJProject&, const IXMLVocationContainerPtr&) override {}
    // Stored counts every call; the answer Writes tells the caller whether the document received
    // the results.
    bool StoreSimulationResults(TXJProject&, const IXMLVocationContainerPtr&) override
    {
        ++Stored;
        return Writes;
    }
    TXJRuleTypes Rules;
    bool Succeed = true;
    bool Throw = false;
    int AddMessages = 0;
    std::vector<TFinding> Findings, RunFindings;
    std::string RunErrorText;
    int Stored = 0;
    bool Writes = true;   // the store's answer
    std::string EngineFolder;
};

class TKALCalculationTest : public TKALApplicationTestBase {
protected:
    // Passes "calccfg" to the application test base.
    TKALCalculationTest() : TKALApplicationTestBase("calccfg") {}
    // Starts the application, then installs the fixture's factory, simulation input and warning
    // lists, resets the static state of TPlainContainer and copies the project files.
    void SetUp() override
    {
        TKALApplicationTestBase::SetUp();
        ASSERT_TRUE(StartKALApplication(plat::XmlClass<TXMLVocationContainer>()));
        SetProjectContainerFactory(&Factory);
        SetSimulationInput(&Input);
        // Messages for vocation item 0 of the open project go to Ref and all others to Pro; this
        // needs an open project each time it is called.
        SetCalculationWarningsAccess([this](const IXMLVocationPtr& v) -> IXJCalculationWarningsPtr {
            IXMLVocationContainerPtr root = KALApplication().Project()->XMLRoot();
            return v == root->Get_VocationItem()->Get_Item(0) ? Ref : Pro;
        });
        // These statics outlive a test, so each test starts from no saves and from projects
        // opening with their measures generated.
        TPlainContainer::Saves.clear();
        TPlainContainer::GeneratedAtOpen = true;
        for (const char* f : {"velta.xml", "sansmode.xml", "endommage.xml"})
            plat::CopyFile(Fixtures + f, Files.Path() + "/" + f);
    }
    void TearDown() override
    {
        // The hooks point into this fixture's members, so they are removed before the base tears
        // the application down.
        SetCalculationWarningsAccess(nullptr);
        SetSimulationInput(nullptr);
        SetProjectContainerFactory(nullptr);
        TKALApplicationTestBase::TearDown();
    }

    // The engine is reported present so calculations run without engine programs; the tests of the
    // real check build TXJKALCalculation directly instead.
    TXJKALCalculation Tool(std::vector<std::string> Params = {})
    {
        TXJKALCalculation t(KALApplication(), Console, std::move(Params));
        t.EnginePresent = [] { return true; };
        return t;
    }
    std::string File(const std::string& Name) const { return Files.Path() + "/" + Name; }

    // Runtime is declared before XdgRuntime, so its folder exists when XDG_RUNTIME_DIR is pointed
    // at it; the lock test expects the engine lock file under this folder.
    TempDir Runtime{"calcrun"};
    ScopedEnv XdgRuntime{"XDG_RUNTIME_DIR", Runtime.Path()};
    TempDir Files{"calcfiles"};
    TPlainFactory Factory;
    TFakeInput Input;
    std::shared_ptr<TFakeWarnings> Ref = std::make_shared<TFakeWarnings>();
    std::shared_ptr<TFakeWarnings> Pro = std::make_shared<TFakeWarnings>();
    // Everything the tools write to their console lands here; each test resets it with str("")
    // before it checks.
    std::ostringstream Console;
};

// ---- Calculation messages

TEST_F(TKALCalculationTest, MessagesGoToTheRightVariantOnceWithTheirCodes)
{
    // Each case sets the project kind, files one message twice under building Number and checks
    // which list got it, the building number recorded and whether it was hidden.
    ASSERT_TRUE(KALApplication().OpenProject(File("velta.xml"), false, ""));
    struct Case {
        TXJProjectKind Kind;
        int Number, ID;
        bool ToReference;
        int SimBuilding;
        bool Hidden;
    } cases[] = {
        {pkExistingBuilding, 0, 1, true, 1, false},        {pkExistingBuilding, 11, 2, false, 1, false},
        {pkExistingBuilding, 13, 100060, false, 1, false}, {pkExistingBuilding, 13, 200008, false, 1, true},
        {pkExistingBuilding, 13, 300000, false, 1, false}, {pkExistingBuilding, 14, 3, false, 6, false},
        {pkNewConstruction, 0, 4, false, 1, true},         {pkNewConstruction, 10, 5, false, 1, true},
        {pkNewConstruction, 1, 6, true, 1, false},         {pkNewConstruction, 17, 7, true, 7, false},
    };
    for (const Case& c : cases) {
        Ref->Clear();
        Pro->Clear();
        KALApplication().SetProjectKind(c.Kind);
        // The second identical call must find the first through Exists and add nothing, which is
        // why exactly one entry is expected.
        AddCalculationMessage(c.Number, c.ID, false, "Solution", "Texte", 2);
        AddCalculationMessage(c.Number, c.ID, false, "Solution", "Texte", 2);   // no duplicate
        TFakeWarnings& target = c.ToReference ? *Ref : *Pro;
        ASSERT_EQ(target.Items.size(), 1u) << c.Number << " " << c.ID;
        EXPECT_TRUE((c.ToReference ? Pro : Ref)->Items.empty());
        EXPECT_EQ(target.Items[0].SimBuilding, c.SimBuilding) << c.Number;
        // Every case files its message with calculation type 1.
        EXPECT_EQ(target.Items[0].SimCalcType, 1);
        EXPECT_EQ(target.Items[0].Hide, c.Hidden) << c.Number << " " << c.ID;
        EXPECT_EQ(target.Items[0].Solution, "Solution");
    }
    // A forced hiding wins; the fourth building of a new construction is dropped.
    Ref->Clear();
    Pro->Clear();
    KALApplication().SetProjectKind(pkExistingBuilding);
    // On an existing building, building 1 goes to the proposed list, and here the hide flag of the
    // call makes it hidden.
    AddCalculationMessage(1, 8, true, "", "Caché", 2);
    EXPECT_TRUE(Pro->Items.at(0).Hide);
    KALApplication().SetProjectKind(pkNewConstruction);
    // The total stays 1 because Pro still holds the hidden message filed just before, so building
    // 4 of a new construction was not filed at all, and no exception was raised either.
    AddCalculationMessage(4, 9, false, "", "Jamais", 2);
    EXPECT_EQ(Ref->Items.size() + Pro->Items.size(), 1u);
}

TEST_F(TKALCalculationTest, UnknownBuildingsAndEnginesAreRefused)
{
    ASSERT_TRUE(KALApplication().OpenProject(File("velta.xml"), false, ""));
    // Buildings 8, 9, 18 and -1 are refused with an exception, unlike building 4 of a new
    // construction, which is dropped without a word.
    for (int n : {8, 9, 18, -1}) {
        try {
            AddCalculationMessage(n, 1, false, "", "x", 2);
            ADD_FAILURE() << n;
        } catch (const plat::Exception& e) {
            EXPECT_STREQ(e.what(), "Building Inconnu");
        }
    }
    // With no current calculation the message type cannot be filed, and the refusal names the
    // calculation type.
    KALApplication().SetCurrentCalculation(ctUndefined);
    try {
        AddCalculationMessage(1, 1, false, "", "x", 2);
        ADD_FAILURE();
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "simCalctype Inconnu");
    }
    // Refused calls leave both lists untouched.
    EXPECT_TRUE(Ref->Items.empty() && Pro->Items.empty());
}

TEST_F(TKALCalculationTest, CountIgnoresHiddenMessagesAndOtherTypes)
{
    ASSERT_TRUE(KALApplication().OpenProject(File("velta.xml"), false, ""));
    KALApplication().SetProjectKind(pkExistingBuilding);
    // On an existing building 0 goes to Ref and 1 to Pro; of the four, "c" is hidden and "d" has
    // type 1, so only "a" and "b" are counted: 2.
    AddCalculationMessage(0, 1, false, "", "a", 2);
    AddCalculationMessage(1, 2, false, "", "b", 2);
    AddCalculationMessage(1, 3, true, "", "c", 2);
    AddCalculationMessage(1, 4, false, "", "d", 1);
    EXPECT_EQ(CountCalculationMessages(), 2);
}

// ---- Calculation

TEST_F(TKALCalculationTest, CalculateNeedsACalculationMode)
{
    ASSERT_TRUE(KALApplication().OpenProject(File("sansmode.xml"), false, ""));
    TXJKALCalculation t = Tool();
    IXMLVocationContainerPtr root = KALApplication().Project()->XMLRoot();
    // With neither a calculation mode in the project nor rule types given, both overloads throw,
    // including the one given an empty set of rule types.
    EXPECT_THROW(t.Calculate(root, nullptr), eKALException);
    EXPECT_THROW(t.Calculate(root, nullptr, TXJRuleTypes{}), eKALException);

    std::vector<std::string> progress;
    // A throwing engine does not make Calculate throw: its message goes to the progress callback,
    // a project is still returned and no results are stored.
    Input.Throw = true;
    auto project = t.Calculate(
        root, [&](const std::string& s) { progress.push_back(s); }, TXJRuleTypes{rtNaru});
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(progress, std::vector<std::string>{"Le moteur a échoué"});
    EXPECT_EQ(Input.Stored, 0);
    Input.Throw = false;
    // Without the throw the same call stores results once.
    project = t.Calculate(root, nullptr, TXJRuleTypes{rtNaru});
    EXPECT_EQ(Input.Stored, 1);
    EXPECT_TRUE(KALApplication().CalculateAndQuit());
}

TEST_F(TKALCalculationTest, MeasuresAreGeneratedOnceAfterTheFirstSuccessfulRunThatYieldsSome)
{
    // Set before OpenProject, since the container reads it only when it is built.
    TPlainContainer::GeneratedAtOpen = false;
    ASSERT_TRUE(KALApplication().OpenProject(File("velta.xml"), false, ""));
    IXMLVocationContainerPtr root = KALApplication().Project()->XMLRoot();
    IXMLEtudeContainerPtr study = root->Get_VocationItem()->Get_Item(0)->Get_Etude();
    TXJKALCalculation t = Tool();
    int calls = 0;
    int created = 0;
    // The hook counts its calls and returns how many measures it created, set by the test through
    // created.
    t.GenerateMeasures = [&] {
        ++calls;
        return created;
    };
    // The reference building totals its measures last; until the measures family fills that total, the
    // generation's own marks are what can be checked.
    auto calculate = [&](bool succeed) {
        Input.Succeed = succeed;
        try {
            t.Calculate(root, nullptr, TXJRuleTypes{rtNaru});
        } catch (const plat::EAbstractError& e) {
            EXPECT_NE(std::string(e.what()).find("UpdateMeasureTotals"), std::string::npos) << e.what();
        }
    };
    calculate(false);   // a failed run generates nothing
    EXPECT_EQ(calls, 0);
    calculate(true);   // nothing qualifies: marked as such, to be tried again
    EXPECT_EQ(calls, 1);
    // A generation that creates nothing marks the study with NoMesuresGenerated and leaves the
    // project unmarked, so the next good run tries again.
    EXPECT_TRUE(CellOf(*study, tags::etude::NoMesuresGenerated)->ValueAsBoolean(false));
    EXPECT_FALSE(KALApplication().Project()->MesuresGenerated());
    created = 3;
    calculate(true);
    EXPECT_EQ(calls, 2);
    // Three created measures clear the study's mark and mark the project as generated.
    EXPECT_FALSE(CellOf(*study, tags::etude::NoMesuresGenerated)->ValueAsBoolean(true));
    EXPECT_TRUE(KALApplication().Project()->MesuresGenerated());
    calculate(true);   // once generated, never again
    EXPECT_EQ(calls, 2);
}

// ---- End to end: derivation, savings and aid, results table

// The engine of this test derives the reference building of each rule from the proposed one, then gives
// both buildings the consumptions a run would have read.
class TDerivingProject : public TXJProject {
public:
    using TXJProject::TXJProject;
    bool GetIsValid() override { return true; }
    // For each rule of the DOE-2 calculation the rules are applied to both buildings, then the
    // fixed consumptions are set, and the aid is computed last, once both consumptions are known.
    void Execute() override
    {
        TXJCustomCalculation* c = Calculations().CalculationOfType(ctDOE2);
        TXJRules& rules = c->Rules();
        for (int i = 0; i < rules.Count(); ++i) {
            TXJCustomRule* r = rules.Items(i);
            r->MakeCurrent();
            for (TXJCustomBuilding* b : {r->Bproposed(), r->Breference()}) {
                r->SetBuildingRules(b);
                r->SetBuildingSpacesRules();
            }
            // 10,000 kWh for the reference and 5,000 kWh for the proposed building give savings of
            // 5,000 kWh, half of the reference.
            r->Breference()->SetKwhConsumption(etElectricity, 10000);
            r->Bproposed()->SetKwhConsumption(etElectricity, 5000);
            r->ComputeFinancialAid();
        }
        // The run is reported good for the DOE-2 calculation only.
        c->SetRunOK(true);
    }
};

class TDerivingInput : public TFakeInput {
public:
    std::unique_ptr<TXJProject> BuildSimulationProject(const IXMLVocationContainerPtr&, const IXMLVocationContainerPtr&,
                                                       TXJBuildingErrorEvent, TXJRuleTypes RuleTypes) override
    {
        // Always a DOE-2 calculation, whatever the application's current calculation is.
        auto p = XJCreate<TDerivingProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, RuleTypes);
        p->SetBuildingCategory(static_cast<TXJBuildingCategory>(1));   // the levels of table "A"
        // One space of 100 on each wall: glazed at 60 % in the proposed building, 20 % in the reference.
        TXJCustomRule* r = p->Calculations().CalculationOfType(ctDOE2)->Rules().Items(0);
        for (TXJCustomBuilding* b : {r->Bproposed(), r->Breference()}) {
            TXJCustomBuildingSpace* s = b->NewSpace(true);
            s->SetZoneArea(100);
            for (int o = oNorth; o <= oWest; ++o) {
                s->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(o))->SetArea(100);
                s->OutsideWindows()
                    .WindowOfOrientation(static_cast<TXJOrientation>(o))
                    ->SetArea(b == r->Bproposed() ? 60 : 20);
            }
        }
        // The space-by-space rules need the cooking and lighting computations of the space model; they are
        // left out here (a calculation not running skips them), while the building-wide glazing limit applies.
        p->Calculations().CalculationOfType(ctDOE2)->SetRunOK(false);
        return p;
    }
    // Keeps the results table, the first rule, its total aid and the reference's north window area
    // as they stand after the run, so the test can read them once Calculate returns.
    bool StoreSimulationResults(TXJProject& Project, const IXMLVocationContainerPtr&) override
    {
        Table.Clear();
        Project.Calculations().CalculationOfType(ctDOE2)->Rules().WriteResultsTable(Table);
        Rule = Project.Calculations().CalculationOfType(ctDOE2)->Rules().Items(0);
        Aid = Rule->TotalFinancialAid();
        // The reference's north window after the derivation; the test expects 40 for a proposed
        // window of 60.
        Window = Rule->Breference()->BuildingSpaces().Items(0)->OutsideWindows().WindowOfOrientation(oNorth)->Area();
        return true;
    }
    plat::TStringList Table;
    TXJCustomRule* Rule = nullptr;
    // The -1 starting values stay if results were never stored.
    double Aid = -1;
    double Window = -1;
};

TEST_F(TKALCalculationTest, CalculationDerivesTheReferenceComputesTheAidAndWritesTheResultsTable)
{
    plat::TStringList lib;
    // The rule library read by the NARU rule, given as the V.PROJECT section of the project view.
    lib.SetText("[V.PROJECT]\nNARU_FCT=1\nNARU_NBL=1\nNARU_MAX=100\nNARU_PRO=2\nNARU_BATV=1\nNARU_BAN1=X|A\n"
                "NARU_BAT1=3\nNARU_AUTO=0|1\nNARU_AID3=0|0.1\nNARU_NIVA=0|100");
    // Reset first so values filled by other tests do not mix with these.
    SimulationGlobals().ProjectView.Reset();
    SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(lib, "V.PROJECT"));
    TDerivingInput input;
    // This test's own input replaces the fixture's until Calculate returns, then the fixture's
    // input is put back.
    SetSimulationInput(&input);
    ASSERT_TRUE(KALApplication().OpenProject(File("velta.xml"), false, ""));
    TXJKALCalculation t = Tool();
    std::vector<std::string> progress;
    auto project = t.Calculate(
        KALApplication().Project()->XMLRoot(), [&](const std::string& s) { progress.push_back(s); },
        TXJRuleTypes{rtNaru});
    SetSimulationInput(&Input);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(progress.empty()) << progress.front();
    ASSERT_NE(input.Rule, nullptr);

    // The proposed building glazes 60 % of its walls: the reference is brought to 0.4 / 0.6 of it.
    EXPECT_NEAR(input.Window, 40, 1e-9);
    // Half of 10,000 kWh saved; each of the two financial projects takes 1,000 kWh at 0.10 $.
    EXPECT_DOUBLE_EQ(input.Rule->EligibleSavings(), 5000);
    EXPECT_DOUBLE_EQ(input.Aid, 200);

    const std::vector<std::string> lines = input.Table.ToVector();
    // True when a line starts with prefix and contains part anywhere; an empty prefix matches
    // every line.
    auto has = [&lines](const std::string& prefix, const std::string& part) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0 && l.find(part) != std::string::npos) return true;
        return false;
    };
    // A header line starting with "#" and a tab names the NARU rule.
    EXPECT_TRUE(has("#\t", "\tNARU")) << input.Table.Text();
    // Amounts are written with two decimals and a comma: reference 10000,00, proposed 5000,00,
    // savings 5000,00 and the share 50,00, as 5,000 of 10,000 kWh.
    EXPECT_TRUE(has("Electricit", "\t10000,00\t5000,00\t5000,00\t50,00\t")) << input.Table.Text();
    EXPECT_TRUE(has("", "\t5000,00\tkWh")) << input.Table.Text();
    // The total aid of 200 appears in dollars.
    EXPECT_TRUE(has("", "\t200,00\t$")) << input.Table.Text();
}

// ---- Console calculation

TEST_F(TKALCalculationTest, ConsoleCalculationOfOneFile)
{
    struct Case {
        std::string File;
        bool Succeed;
        int Messages;
        int Code;
        std::string Text;
    } cases[] = {
        {"endommage.xml", true, 0, -5, ""},
        {"absent.xml", true, 0, -5, ""},
        {"sansmode.xml", true, 0, -2, "Aucun mode de calcul sélectionné!\n"},
        {"velta.xml", true, 0, 0, "\x1b[HPasse 2 de "},
        {"velta.xml", false, 0, 1, "Erreur(s) inconnues lors de la simulation !\n"},
        {"velta.xml", false, 1, 1, "1 erreur lors de la simulation!\n"},
        {"velta.xml", false, 2, 1, "2 erreurs lors de la simulation!\n"},
    };
    // The fixed clock makes every elapsed time zero, so the timing line is known in advance.
    plat::FixedClock clock(1000.0);
    plat::SetClock(&clock);
    for (const Case& c : cases) {
        Console.str("");
        Input.Succeed = c.Succeed;
        Input.AddMessages = c.Messages;
        TXJKALCalculation t = Tool();
        EXPECT_EQ(t.ConsoleCalculate(File(c.File)), c.Code) << c.File;
        const std::string out = Console.str();
        // Unreadable files must print nothing; -2 must print exactly its line; the rest only need
        // to contain the text.
        if (c.Code == -5)
            EXPECT_EQ(out, "") << c.File;
        else if (c.Code == -2)
            EXPECT_EQ(out, c.Text);
        else {
            EXPECT_NE(out.find(c.Text), std::string::npos) << out;
            EXPECT_NE(out.find("Temps de simulation: 0 minutes, 0 secondes et 0 millisecondes\n"), std::string::npos)
                << out;
            // The console calculation asks for rtNaru2 rules alone.
            EXPECT_TRUE(Input.Rules == TXJRuleTypes{rtNaru2});
        }
        // After every case the project has been closed again, whatever the result.
        EXPECT_EQ(KALApplication().Project(), nullptr) << c.File;   // closed in every case
    }
    plat::SetClock(nullptr);
    // Four cases calculate velta.xml, two that succeed and two that fail, and each saved the
    // project once.
    EXPECT_EQ(TPlainContainer::Saves[File("velta.xml")], 4);
}

// Every finding of the model counts, worded by its hint or by its number when the hints have none; the failure
// line lists the errors the buildings carry, and says they are unknown only when there is none.
TEST_F(TKALCalculationTest, ConsoleFailureLineListsTheFindingsEvenWithoutTheirHint)
{
    // Suffix of a finding whose number has no hint text.
    const std::string unworded = " lors de la simulation (aucun texte d'aide pour ce numéro)";
    struct Case {
        const char* Why;
        std::vector<TFinding> Findings;   // while the project is built
        std::vector<TFinding> RunFindings;   // by the run, which then fails
        std::string RunErrorText;   // put straight into the error list by the run, which then fails
        int Code;
        bool Ran;
        std::vector<std::string> Lines;   // in this order
    } cases[] = {
        {"no hint for the number",
         {{100098, {}}},
         {},
         "",
         1,
         false,
         {"1 erreur lors de la simulation!\n", "  Erreur 100098" + unworded + ".\n"}},
        {"no hint, with values",
         {{100049, {"SpaceName=Bureaux", "XMLID=z-1"}}},
         {},
         "",
         1,
         false,
         {"1 erreur lors de la simulation!\n", "  Erreur 100049" + unworded + " : SpaceName=Bureaux, XMLID=z-1.\n"}},
        {"a finding of the model worded with its values",
         {{100044, {"SpaceName=Bureaux", "XMLID=z-1"}}},
         {},
         "",
         1,
         false,
         {"1 erreur lors de la simulation!\n",
          "  Erreur 100044 : Espace Bureaux. L'espace Bureaux est en partie au sous-sol et desservi directement par "
          "un système monozone"}},
        {"worded by its hint",
         {{1003, {"HvacSystemName=S-1"}}},
         {},
         "",
         1,
         false,
         {"1 erreur lors de la simulation!\n",
          "  Erreur 1003 : Système S-1. Le système S-1 ne dessert aucune zone.\n"}},
        {"two, each once",
         {{100098, {}}, {1003, {"HvacSystemName=S-1"}}, {100098, {}}},
         {},
         "",
         1,
         false,
         {"2 erreurs lors de la simulation!\n", "  Erreur 100098" + unworded + ".\n", "  Erreur 1003 : Système S-1."}},
        {"a warning without hint does not stop the run",
         {{100050, {}, true}},
         {},
         "",
         0,
         true,
         {"Simulation déroulée avec succès\n"}},
        {"the run's error",
         {},
         {{100060, {"ErrorCode=NARU2 : Process=2"}}},
         "",
         1,
         true,
         {"1 erreur lors de la simulation!\n",
          "  Erreur 100060 : Erreur de simulation. La simulation n'a pas abouti. NARU2 : Process=2\n"}},
        {"an error the run put in the list itself",
         {},
         {},
         "Listage du moteur incomplet",
         1,
         true,
         {"1 erreur lors de la simulation!\n", "  Erreur 100150 : Listage du moteur incomplet\n"}},
    };
    // Each case sets what the project build and the run will find, so the run fails only when it
    // has something of its own to report.
    for (const Case& c : cases) {
        Console.str("");
        Ref->Clear();
        Pro->Clear();
        Input.Findings = c.Findings;
        Input.RunFindings = c.RunFindings;
        Input.RunErrorText = c.RunErrorText;
        // The run succeeds only when it files no finding and no raw error.
        Input.Succeed = c.RunFindings.empty() && c.RunErrorText.empty();
        Input.Stored = 0;
        EXPECT_EQ(Tool().ConsoleCalculate(File("velta.xml")), c.Code) << c.Why << "\n" << Console.str();
        const std::string out = Console.str();
        // "Passe " appears only if the run started; errors found while building the project stop
        // it before.
        EXPECT_EQ(out.find("Passe ") != std::string::npos, c.Ran) << c.Why << "\n" << out;
        // Results are stored exactly when the calculation ends with 0.
        EXPECT_EQ(Input.Stored, c.Code == 0 ? 1 : 0) << c.Why;
        std::size_t at = 0;
        // Each expected line is looked for after the end of the one before it, and must appear
        // only once: the case of 100098 filed twice expects it once among "2 erreurs".
        for (const std::string& line : c.Lines) {
            const std::size_t found = out.find(line, at);
            EXPECT_NE(found, std::string::npos) << c.Why << ": " << line << "\n" << out;
            // A missing line skips the second check so the test reports it once.
            if (found == std::string::npos) continue;
            EXPECT_EQ(out.find(line, found + 1), std::string::npos) << c.Why << ": twice " << line << "\n" << out;
            at = found + line.size();
        }
        // Each case has either a finding or no error, so no case falls back to the unknown errors
        // line.
        EXPECT_EQ(out.find("Erreur(s) inconnues"), std::string::npos) << c.Why;
    }
    // The finding without hint is filed as any other: a message of the error list, with its number.
    Console.str("");
    Ref->Clear();
    Pro->Clear();
    Input.Findings = {{100098, {}}};
    Input.RunFindings.clear();
    Input.RunErrorText.clear();
    Input.Succeed = true;
    EXPECT_EQ(Tool().ConsoleCalculate(File("velta.xml")), 1);
    // Both lists are joined because the test does not depend on which variant received the
    // message.
    std::vector<TFakeWarning> filed = Ref->Items;
    filed.insert(filed.end(), Pro->Items.begin(), Pro->Items.end());
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].ID, 100098);
    EXPECT_EQ(filed[0].MessageType, 2);
    EXPECT_FALSE(filed[0].Hide);
    // The console's text is what was filed, without its leading spaces and newline.
    EXPECT_EQ(filed[0].Message, "Erreur 100098" + unworded + ".");
}

// The document of a DOE-2.2 or EnergyPlus run receives nothing: the console says so, and the run stays a success.
TEST_F(TKALCalculationTest, ConsoleSaysWhenTheDocumentReceivedNoResults)
{
    struct Case {
        TXJCalculationType Engine;
        bool Writes;
        std::string Text;
    } cases[] = {
        {ctDOE2, true, "Simulation déroulée avec succès\n"},
        {ctDOE22, false,
         "Simulation déroulée avec succès ; les résultats n'ont pas été écrits dans le document (moteur DOE-2.2).\n"},
        {ctEPlus, false,
         "Simulation déroulée avec succès ; les résultats n'ont pas été écrits dans le document (moteur Energy "
         "Plus).\n"},
    };
    for (const Case& c : cases) {
        Console.str("");
        KALApplication().SetCurrentCalculation(c.Engine);
        Input.Writes = c.Writes;
        // The code is 0 in every case, including when nothing was written.
        EXPECT_EQ(Tool().ConsoleCalculate(File("velta.xml")), 0) << c.Engine << "\n" << Console.str();
        EXPECT_NE(Console.str().find(c.Text), std::string::npos) << Console.str();
    }
}

// The programs of the engine the calculation uses, in that engine's folder, whatever their letter case.
TEST_F(TKALCalculationTest, EngineProgramsAreThoseOfTheCurrentEngineInItsFolder)
{
    const TXJParameters& p = KALApplication().Parameters();
    struct Case {
        TXJCalculationType Engine;
        std::string Folder;
        std::vector<std::string> Installed;
        bool Present;
    } cases[] = {
        {ctDOE2, p.DOEPath(), {"doebdl.exe", "doesim.exe"}, true},
        {ctDOE2, p.DOEPath(), {"DOEBDL.EXE", "DoeSim.exe"}, true},
        {ctDOE2, p.DOEPath(), {"doebdl.exe"}, false},
        {ctDOE2, p.DOE22Path(), {"doebdl.exe", "doesim.exe"}, false},
        {ctDOE22, p.DOE22Path(), {"doebdl.exe", "doesim.exe"}, true},
        {ctDOE22, p.DOEPath(), {"DOEBDL.exe", "DOESIM.exe"}, false},
        {ctEPlus, p.EPLUSPath(), {"Epl-run1.bat", "epl-run2.bat"}, true},
        {ctEPlus, p.DOEPath(), {"DOEBDL.exe", "DOESIM.exe"}, false},
        {ctEPlus, p.EPLUSPath(), {"Epl-run1.bat"}, false},
    };
    for (const Case& c : cases) {
        // All three engine folders are removed first so that files left by an earlier case cannot
        // count.
        for (const std::string& folder : {p.DOEPath(), p.DOE22Path(), p.EPLUSPath()}) plat::DeleteTree(folder);
        ASSERT_TRUE(plat::ForceDirectories(c.Folder));
        for (const std::string& name : c.Installed) plat::AtomicWriteFile(c.Folder + name, "#!/bin/sh\n");
        KALApplication().SetCurrentCalculation(c.Engine);
        Console.str("");
        TXJKALCalculation t(KALApplication(), Console, {File("rien*.xml")});   // the project services' check
        const std::string why = std::to_string(c.Engine) + " " + c.Folder + " " + ::testing::PrintToString(c.Installed);
        // No file matches the mask, so -5 means the engine check passed and -7 that it failed,
        // with no other output in the -5 case.
        EXPECT_EQ(t.ConsoleCalculate(), c.Present ? -5 : -7) << why;
        if (c.Present)
            EXPECT_EQ(Console.str(), "") << why;
        else
            EXPECT_EQ(Console.str().rfind("Le moteur n'est pas présent! Programme", 0), 0u) << why << Console.str();
    }
}

TEST_F(TKALCalculationTest, ConsoleCalculationOverAMask)
{
    const std::string out = Files.Path() + "/sortie";
    // The output folder where each calculated project and its work files are copied.
    Inst.WriteFile("Calc.Ini", "[Output]\nPath=" + out + "\n");
    const std::string engine = KALApplication().Parameters().DOEPath();
    ASSERT_TRUE(plat::ForceDirectories(engine));
    auto touch = [](const std::string& f) { plat::AtomicWriteFile(f, "x"); };
    // Two engine work files, a file that is not one and a folder, to see which of them the
    // calculation clears.
    touch(engine + "/AutoSize1.inp");
    touch(engine + "/Moteur.log");
    touch(engine + "/garder.txt");
    ASSERT_TRUE(plat::ForceDirectories(engine + "/Moteur.dossier"));

    // Without the engine: nothing else happens, but the old work files are gone.
    {
        TXJKALCalculation t = Tool({File("velta*.xml")});
        t.EnginePresent = [] { return false; };
        // A missing engine ends with -7 and its message, and still clears the old work files.
        EXPECT_EQ(t.ConsoleCalculate(), -7);
        EXPECT_EQ(Console.str(),
                  "Le moteur n'est pas présent! Programmes « doebdl.exe » et « doesim.exe » introuvables "
                  "dans le dossier « " +
                      engine + " ».\n");
        EXPECT_FALSE(plat::FileExists(engine + "/AutoSize1.inp"));
        EXPECT_FALSE(plat::FileExists(engine + "/Moteur.log"));
        EXPECT_TRUE(plat::FileExists(engine + "/garder.txt"));
        EXPECT_TRUE(plat::DirectoryExists(engine + "/Moteur.dossier"));   // folders are never deleted
    }
    Console.str("");
    // Without any file argument the tool returns -4.
    EXPECT_EQ(Tool().ConsoleCalculate(), -4);

    // Another process holds the engine.
    {
        // The lock file lies under XDG_RUNTIME_DIR, here the fixture's Runtime folder.
        const std::string lock = TXJKALCalculation::EngineLockFileName();
        EXPECT_EQ(lock.rfind(Runtime.Path(), 0), 0u);
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // The lock is taken on its own open file, so the calculation's attempt on the same file
        // conflicts even within this process.
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        Console.str("");
        // While the engine is held elsewhere the tool returns -1 with this message.
        EXPECT_EQ(Tool({File("velta*.xml")}).ConsoleCalculate(), -1);
        EXPECT_EQ(Console.str(),
                  "Le moteur de simulation est actuellement utilisé par une autre instance du progiciel. "
                  "Relancer le calcul dès que cette instance aura complétée ses calculs.\n");
        ::close(fd);
    }

    Input.EngineFolder = engine;   // the run writes its work file there
    Console.str("");
    // The mask matches the three copied files; the result is 0, the code of velta, the last one.
    EXPECT_EQ(Tool({File("*.xml")}).ConsoleCalculate(), 0);   // the last file (velta) succeeds
    EXPECT_NE(Console.str().find("Simulation déroulée avec succès\n"), std::string::npos);
    // Each project is copied into a folder of its own name under the output path; only velta ran,
    // so only its folder receives Moteur.out, and garder.txt is copied into none.
    for (const char* name : {"endommage", "sansmode", "velta"}) {
        EXPECT_TRUE(plat::FileExists(out + "/" + name + "/" + name + ".xml")) << name;
        EXPECT_EQ(plat::FileExists(out + "/" + name + "/Moteur.out"), std::string(name) == "velta") << name;
        EXPECT_FALSE(plat::FileExists(out + "/" + name + "/garder.txt")) << name;
    }
    // A mask matching no file returns -5.
    EXPECT_EQ(Tool({File("rien*.xml")}).ConsoleCalculate(), -5);   // no file matches
}

// The work files are those of the engine the calculation uses, in that engine's own folder: its old ones are
// cleared before the run and its new ones copied beside the project into the output folder; the other engines'
// folders are left as they are.
TEST_F(TKALCalculationTest, WorkFilesAreThoseOfTheCurrentEngineFolder)
{
    const std::string out = Files.Path() + "/sortie";
    Inst.WriteFile("Calc.Ini", "[Output]\nPath=" + out + "\n");
    const TXJParameters& p = KALApplication().Parameters();
    // Each path ends with its delimiter, so file names can be appended directly.
    const std::string folders[] = {plat::IncludeTrailingPathDelimiter(p.DOEPath()),
                                   plat::IncludeTrailingPathDelimiter(p.DOE22Path()),
                                   plat::IncludeTrailingPathDelimiter(p.EPLUSPath())};
    const struct {
        TXJCalculationType Engine;
        std::size_t Folder;
    } cases[] = {{ctDOE2, 0}, {ctDOE22, 1}, {ctEPlus, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CalculationTypeNames(c.Engine));
        // Every folder gets old work files again before each case, so each case shows anew which
        // folder is cleared.
        for (const std::string& folder : folders) {
            ASSERT_TRUE(plat::ForceDirectories(folder));
            plat::AtomicWriteFile(folder + "AutoSize1.inp", "ancien");
            plat::AtomicWriteFile(folder + "Moteur.log", "ancien");
        }
        KALApplication().SetCurrentCalculation(c.Engine);
        Input.EngineFolder = folders[c.Folder];   // the run writes its work file there
        Input.Writes = true;
        Console.str("");
        EXPECT_EQ(Tool({File("velta.xml")}).ConsoleCalculate(), 0) << Console.str();
        for (std::size_t f = 0; f < 3; ++f) {
            // Only the current engine's folder loses its old work files; the two others keep
            // theirs.
            EXPECT_EQ(plat::FileExists(folders[f] + "AutoSize1.inp"), f != c.Folder) << folders[f];
            EXPECT_EQ(plat::FileExists(folders[f] + "Moteur.log"), f != c.Folder) << folders[f];
        }
        // The work file written by the run in the current engine's folder is copied beside the
        // project.
        EXPECT_EQ(plat::ReadFileBytes(out + "/velta/Moteur.out"), "résultats");
        // Nothing of another engine's folder goes with the results.
        EXPECT_FALSE(plat::FileExists(out + "/velta/Moteur.log"));
        EXPECT_FALSE(plat::FileExists(out + "/velta/AutoSize1.inp"));
        // Removed so that this folder holds no Moteur.out when a later case runs.
        plat::DeleteFile(folders[c.Folder] + "Moteur.out");
    }
}

// Without the programs of its engine the console names the programs missing and the folder they were looked
// for in, the one of the calculation's engine.
TEST_F(TKALCalculationTest, MissingEngineNamesTheProgramAndItsFolder)
{
    const TXJParameters& p = KALApplication().Parameters();
    struct Case {
        TXJCalculationType Engine;
        std::string Folder;
        std::vector<std::string> Installed;
        std::string Said;   // the console's line after "Le moteur n'est pas présent! "
    } cases[] = {
        {ctDOE2,
         p.DOEPath(),
         {},
         "Programmes « doebdl.exe » et « doesim.exe » introuvables dans le dossier « " + p.DOEPath() + " »."},
        {ctDOE2,
         p.DOEPath(),
         {"DOEBDL.exe"},
         "Programme « doesim.exe » introuvable dans le dossier « " + p.DOEPath() + " »."},
        {ctDOE22,
         p.DOE22Path(),
         {"doesim.exe"},
         "Programme « doebdl.exe » introuvable dans le dossier « " + p.DOE22Path() + " »."},
        {ctEPlus,
         p.EPLUSPath(),
         {"epl-run1.bat"},
         "Programme « Epl-run2.bat » introuvable dans le dossier « " + p.EPLUSPath() + " »."},
    };
    for (const Case& c : cases) {
        for (const std::string& folder : {p.DOEPath(), p.DOE22Path(), p.EPLUSPath()}) plat::DeleteTree(folder);
        ASSERT_TRUE(plat::ForceDirectories(c.Folder));
        for (const std::string& name : c.Installed) plat::AtomicWriteFile(c.Folder + name, "#!/bin/sh\n");
        KALApplication().SetCurrentCalculation(c.Engine);
        Console.str("");
        TXJKALCalculation t(KALApplication(), Console, {File("rien*.xml")});
        EXPECT_EQ(t.ConsoleCalculate(), -7);
        EXPECT_EQ(Console.str(), "Le moteur n'est pas présent! " + c.Said + "\n");
    }
    // Without the engine's folder: the folder is named all the same.
    plat::DeleteTree(p.EPLUSPath());
    Console.str("");
    TXJKALCalculation t(KALApplication(), Console, {File("rien*.xml")});
    EXPECT_EQ(t.ConsoleCalculate(), -7);
    EXPECT_EQ(Console.str(),
              "Le moteur n'est pas présent! Programmes « Epl-run1.bat » et « Epl-run2.bat » introuvables "
              "dans le dossier « " +
                  p.EPLUSPath() + " ».\n");
}

TEST_F(TKALCalculationTest, FileGeneratorShowsItsSyntaxOnBadArguments)
{
    // An index of -3 returns -1, and the console prints "Vocation introuvable!" followed by the
    // generator's syntax.
    EXPECT_EQ(Tool({"-3", "1", File("a.wqa")}).GenerateUserFile(), -1);
    EXPECT_EQ(Console.str(),
              "Vocation introuvable!\nSyntaxe: FileCreator <Index> <Nouvelle> <Fichier>\nOù :\n"
              "  'Index' = Index de la vocation.\n"
              "  'Nouvelle' = 1 si le fichier est une nouvelle construction, sinon 0.\n"
              "  'Fichier' = Nom du fichier à exporter.\n");
    Console.str("");
    // With an empty file name the generator returns -2, and its output starts with the creation
    // error.
    EXPECT_EQ(Tool({"888", "1", ""}).GenerateUserFile(), -2);
    EXPECT_EQ(Console.str().rfind("Erreur lors de la création du fichier!\n", 0), 0u);
}

}   // namespace

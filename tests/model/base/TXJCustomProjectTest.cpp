/*
 * Tests the project base class through a subclass that reports itself valid and records each
 * folder it is given. The project writes into shared state that the checks read back:
 * `SimulationGlobals().CurrentProjectType` on creation and `CurrentLanguage` on a language change.
 * Folders are checked for their trailing delimiter and for case-sensitive comparison. The version
 * checks cover both the static parser and the fallback to the program's own version. The dump
 * checks rely on `Vlist`, which calls the validity getter, so the base class throws there as it
 * does for its other abstract operations.
 */
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJCustomProject.h"
#include "TXJvarList.h"
#include "XJ.utils.h"

namespace {

class TXJCustomProjectTest : public TModelBaseFixture {};

// A project that supplies validity and records the folders its setters receive.
class TTestProject : public TXJCustomProject {
public:
    using TXJCustomProject::TXJCustomProject;
    // Holds every value passed to `SetPathEXE`, in call order, including the one made while the
    // project is being created.
    std::vector<std::string> ExeFolders;
    bool GetIsValid() override { return true; }
    void SetPathEXE(const std::string& Value) override
    {
        ExeFolders.push_back(Value);
        // Forwards to the base setter so the folder is still stored with its delimiter; without
        // this call `PathEXE` would stay unset.
        TXJCustomProject::SetPathEXE(Value);
    }
};

TEST_F(TXJCustomProjectTest, CreationSetsTypeFoldersAndModelProjectType)
{
    // The folder of the running executable with a trailing delimiter; creation assigns it to the
    // EXE, DATA and LIB folders alike.
    const std::string exeFolder = plat::IncludeTrailingPathDelimiter(plat::ExtractFilePath(GetExeFileName()));
    auto p = XJCreate<TTestProject>(ptNewConstruction);
    EXPECT_EQ(p->TypeOf(), ptNewConstruction);
    // Creation also writes the type into the globals, so each new project overwrites it; the
    // undefined project created further down resets it.
    EXPECT_EQ(SimulationGlobals().CurrentProjectType, ptNewConstruction);
    EXPECT_EQ(p->PathEXE(), exeFolder);
    EXPECT_EQ(p->PathDATA(), exeFolder);
    EXPECT_EQ(p->PathLIB(), exeFolder);
    EXPECT_TRUE(p->SamePath());
    EXPECT_EQ(p->Language(), lgFrench);
    EXPECT_EQ(p->ObjectTitle(), "TTestProject");
    EXPECT_EQ(p->Tag(), "");
    // The overriding setter runs during creation.
    EXPECT_EQ(p->ExeFolders, (std::vector<std::string>{exeFolder}));

    auto u = XJCreate<TTestProject>();
    EXPECT_EQ(u->TypeOf(), ptUndefined);
    EXPECT_EQ(SimulationGlobals().CurrentProjectType, ptUndefined);
}

TEST_F(TXJCustomProjectTest, FoldersGetTheirDelimiterAndAreComparedExactly)
{
    auto p = XJCreate<TTestProject>(ptExistingBuilding);
    // "/opt/Prog" gains a trailing "/", while "/opt/prog/" already ends in one and is kept as
    // given.
    p->SetPathEXE("/opt/Prog");
    p->SetPathDATA("/opt/prog/");
    EXPECT_EQ(p->PathEXE(), "/opt/Prog/");
    EXPECT_EQ(p->PathDATA(), "/opt/prog/");
    EXPECT_FALSE(p->SamePath());   // letter case counts
    p->SetPathDATA("/opt/Prog");
    EXPECT_TRUE(p->SamePath());
}

TEST_F(TXJCustomProjectTest, VersionNumberFromTheVersionText)
{
    struct TCase {
        const char* text;
        double number;
    };
    // The number is built from the first two fields, split on '.' or ',': "4,5,1" gives 4.5 and
    // "3.12" gives 3.12. A single field, an empty text or a non-numeric field gives 1.
    for (const TCase& c : std::vector<TCase>{
             {"2.0.3.70", 2.0}, {"3.12", 3.12}, {"4,5,1", 4.5}, {"7", 1}, {"", 1}, {"a.b", 1}, {"2.x", 1}})
        EXPECT_DOUBLE_EQ(TXJCustomProject::ConvertVersionString(c.text), c.number) << c.text;

    auto p = XJCreate<TTestProject>();
    p->SetVersionString("2.1.0.5");
    EXPECT_DOUBLE_EQ(p->VersionNumber(), 2.1);
    EXPECT_EQ(p->VersionIndex(), 0);
    p->SetVersionString("");
    // Clearing the version text makes the getter fall back to the executable's file version.
    EXPECT_EQ(p->VersionString(), GetExeFileVersion());   // the program's own when none is set
    EXPECT_FALSE(p->VersionString().empty());
}

TEST_F(TXJCustomProjectTest, LanguageIsTheModelsLanguage)
{
    auto p = XJCreate<TTestProject>();
    p->SetLanguage(lgEnglish);
    EXPECT_EQ(p->Language(), lgEnglish);
    EXPECT_EQ(CurrentLanguage, lgEnglish);
    // Value formatting follows the global language, so under English a true flag is written "Yes";
    // the French dump below writes "Oui".
    TXJvarList v;
    v.addFmt("B", true, "", "");
    EXPECT_EQ(v[0], "B=Yes");
}

TEST_F(TXJCustomProjectTest, AbstractOperationsRaise)
{
    // The base class itself, with no overrides, so each abstract operation raises.
    auto p = XJCreate<TXJCustomProject>();
    EXPECT_THROW(p->IsValid(), plat::EAbstractError);
    EXPECT_THROW(p->InitVar(), plat::EAbstractError);
    EXPECT_THROW(p->LoadVar(), plat::EAbstractError);
    TXJvarList v;
    // `Vlist` queries `IsValid`, so the dump raises as well.
    EXPECT_THROW(p->Vlist(v), plat::EAbstractError);   // the dump asks for the validity
}

TEST_F(TXJCustomProjectTest, DumpListsSortedLinesAndLeavesTheLevelOpen)
{
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    v.Init("Racine");
    auto p = XJCreate<TTestProject>();
    p->SetPathEXE("/e");
    p->SetPathDATA("/d");
    p->SetPathLIB("/l/");
    p->SetVersionString("2.0.3.70");
    p->Vlist(v);
    // Lines are sorted by name after the header line, and values use the default French wording:
    // "Oui", "Non", "Indéfini", and a comma decimal with four digits. `SamePath` is "Non" because
    // "/e/" differs from "/d/".
    EXPECT_EQ(Lines(v),
              (std::vector<std::string>{"--- TTestProject ---=", "Abrev=x", "IsValid=Oui", "Language=FRANCAIS",
                                        "PathDATA=/d/", "PathEXE=/e/", "PathLIB=/l/", "SamePath=Non", "TypeOf=Indéfini",
                                        "VersionIndex=0", "VersionNumber=2,0000", "VersionString=2.0.3.70"}));
    // The header opened one level in the tree and `Vlist` does not close it, so the pointer stays
    // at 1.
    EXPECT_EQ(v.Ptr(), 1);

    p->SetTypeOf(ptNewConstruction);
    p->SetLanguage(lgEnglish);
    TXJvarList w;
    p->Vlist(w);
    // The same project dumped after the type and language change gives the English texts for the
    // abbreviation, type and language.
    EXPECT_EQ(w.GetVarS("Abrev", ""), "NC");
    EXPECT_EQ(w.GetVarS("TypeOf", ""), "New Building");
    EXPECT_EQ(w.GetVarS("Language", ""), "ENGLISH");
}

}   // namespace

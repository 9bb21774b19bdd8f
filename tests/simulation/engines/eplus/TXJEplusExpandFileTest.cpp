/*
 * Tests of the EnergyPlus expanded-input reader. LoadStrings, or XJCreate given lines, splits the
 * text into blocks, one per object, and lists each in slList as "name=class", or as the class
 * alone when the object has no name. GetBlock makes a block current for GetValue, GetFloat,
 * GetInteger, GetName and the write-back helpers. ModifBlock puts the current block back into
 * slFile, and extract splits slFile again; that second split is how a deletion reaches slList,
 * BegBlk and EndBlk. The last test checks that FileName follows the building the reader is
 * attached to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "Plat.StringList.h"
#include "TXJCustomBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.basics.h"

namespace {

// Builds the string list the reader loads, one entry per given line, in the given order.
plat::TStringList Text(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const std::string& l : lines) sl.Add(l);
    return sl;
}

// "Version,8.1;" has no name field, so its block is listed by class only. The comment line, the
// blank line and the "!-" comments make no block. Fields count from 0 with the name field as field
// 0, so index 3 is the closing "1;".
TEST(TXJEplusExpandFile, ObjectsBecomeBlocksAndFieldsItems)
{
    TXJEplusExpandFile f(nullptr);
    f.LoadStrings(Text({"! a comment", "Version,8.1;", "", "SizingPeriod:DesignDay,",
                        "  CITYNAME AIRPORT 99.6% Condns DB,  !- Name", "  -24.1,  !- Maximum Dry-Bulb Temperature",
                        "  0,                      !- Daily Dry-Bulb Temperature Range", "  1;"}));
    ASSERT_EQ(f.NbBlocks(), 2);
    EXPECT_EQ(f.slList.Get(0), "Version");
    EXPECT_EQ(f.slList.Get(1), "CITYNAME AIRPORT 99.6% Condns DB=SizingPeriod:DesignDay");
    // the first object is current: a one-line object's single item
    EXPECT_EQ(f.GetValue(0), "8.1");
    f.GetBlock(1);
    EXPECT_EQ(f.TitleBlok(), "SizingPeriod:DesignDay");
    EXPECT_EQ(f.GetValue(0), "CITYNAME AIRPORT 99.6% Condns DB");
    // -24.1 is field 1, the first field after the name.
    EXPECT_EQ(f.GetFloat(1, 0), -24.1);
    EXPECT_EQ(f.GetInteger(3), 1);
    // Index 9 is past the last field: GetValue gives an empty string, and GetFloat gives the
    // default passed in, 7.5.
    EXPECT_EQ(f.GetValue(9), "");
    EXPECT_EQ(f.GetFloat(9, 7.5), 7.5);
    EXPECT_EQ(f.GetName(1), "Maximum Dry-Bulb Temperature");
    // The closing "1;" carries no "!-" comment, so its name is the placeholder "Zitem".
    EXPECT_EQ(f.GetName(3), "Zitem");
}

TEST(TXJEplusExpandFile, UnnamedObjectsGetAGeneratedName)
{
    TXJEplusExpandFile f(nullptr);
    f.LoadStrings(Text({"Timestep,4;", "Building,", "  35,  !- North Axis", "  City;", "Site:Location,", "  Here;"}));
    ASSERT_EQ(f.NbBlocks(), 3);
    // Building's fields carry no name, so it gets a generated one. Generated names number the
    // file's objects from 0, and Building is object 1, hence Name1.
    EXPECT_EQ(f.slList.Get(1), "Name1=Building");
    // Site:Location's only field ends the object, so that field names it.
    EXPECT_EQ(f.slList.Get(2), "Here=Site:Location");
    EXPECT_EQ(f.FindBlock("Timestep", ""), 0);
    EXPECT_EQ(f.FindBlock("Name1", ""), 1);
    EXPECT_EQ(f.FindBlock("Here", "Site:Location"), 2);
    // With an empty class, FindBlock matches on the name alone. An entry without "=class", such as
    // Timestep, is not found once a class is asked for.
    EXPECT_EQ(f.FindBlock("Timestep", "Timestep"), -1);
}

TEST(TXJEplusExpandFile, ObjectsAreListedByNameAndClass)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<std::string> Entries;
    };
    const TCase cases[] = {
        {"one-line objects: class, comma, value and ';', or a class and ';'",
         {"Version,9.4;", "  Output:Surfaces:List,Details;", "Lead Input;"},
         {"Version", "Output:Surfaces:List", "Lead Input"}},
        {"a name from the field commented as a name, whatever the case",
         {"Zone,", "  Bureau,   !- nom / NAME", "  0;  !- Direction of Relative North {deg}"},
         {"Bureau=Zone"}},
        {"generated names count every object of the file from 0",
         {"Timestep,4;", "Building,", "  35,  !- North Axis", "  City;", "Site:Location,", "  Ici,",
          "  45;  !- Latitude", "Output:Variable,", "  *,  !- Key Value", "  Zone Mean Air Temperature;"},
         {"Timestep", "Name1=Building", "Name2=Site:Location", "Name3=Output:Variable"}},
        {"a field that ends the object names it, whatever its comment",
         {"Site:GroundTemperature:Deep,", "  12.5;  !- January Deep Ground Temperature"},
         {"12.5=Site:GroundTemperature:Deep"}},
        {"blank lines, comments and lone commas are skipped",
         {"", "! only a comment", "Schedule:Constant,", "", "  ! inside", "  ,", "  Toujours,  !- Name",
          "  ,  !- Schedule Type Limits Name", "  1;  !- Hourly Value", "  !- after"},
         {"Toujours=Schedule:Constant"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // XJCreate given the lines loads them at creation, so each case reads through a fresh
        // reader with no earlier blocks.
        auto f = XJCreate<TXJEplusExpandFile>(nullptr, Text(c.Lines));
        EXPECT_EQ(f->slList.ToVector(), c.Entries);
    }
}

TEST(TXJEplusExpandFile, FieldLinesBecomeItems)
{
    TXJEplusExpandFile f(nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"Version,9.4;", "\"Version\"=9.4"},
        {"  12.5,    !- Width {m}", "\"Width {m}\"=12.5"},
        {"  Bureau;  !- Name [Z1] grand bureau", "\"Name [Z1] grand bureau\"=Bureau"},
        {"  ALL;", "\"Zitem\"=ALL"},
        {"  A , ", "\"Zitem\"=A"},
        {"  ! a comment", "  ! a comment"},
        {"   ", "   "},
    };
    // A field line becomes "\"comment\"=value": the value is trimmed and loses its ',' or ';', and
    // the comment is the text after "!- ". A field without a comment takes "Zitem". Comment-only
    // and blank lines come back unchanged.
    for (const auto& [line, item] : cases) EXPECT_EQ(f.NormalizeLine(line), item) << line;
}

TEST(TXJEplusExpandFile, BlocksAreWrittenBackAsObjects)
{
    auto f = XJCreate<TXJEplusExpandFile>(
        nullptr, Text({"Zone,", "  Bureau,  !- Name", "  0,  !- Direction of Relative North {deg}", "  ALL;"}));
    f->GetBlock(0);
    EXPECT_EQ(f->GetName(2), "Zitem");
    // the comments in a column: the longest name with a value (33 characters) + 5
    const auto pad = [](const std::string& value) { return std::string(38 - value.size(), ' '); };
    const std::vector<std::string> closed = {"Zone,", "Bureau," + pad("Bureau") + "!- Name",
                                             "0," + pad("0") + "!- Direction of Relative North {deg}",
                                             "ALL;" + pad("ALL") + "!- "};
    // In the closed form the last field ends with ';', fields lose their leading spaces, and
    // "Zitem" is written as an empty "!- ". For example, "Bureau," plus 32 spaces makes 39
    // characters before "!-", and every field lines up the same way.
    EXPECT_EQ(f->GetBlockLines(false), closed);
    // The open form ends the last field with ',' instead of ';'; the other lines are the same as
    // in the closed form.
    const std::vector<std::string> open = f->GetBlockLines(true);
    ASSERT_EQ(open.size(), 4u);
    EXPECT_EQ(open[3], "ALL," + pad("ALL") + "!- ");

    // a block without items is its class and ";"
    f->NewBlock();
    f->SetTitleBlok("Output:Diagnostics");
    EXPECT_EQ(f->GetBlockLines(false), std::vector<std::string>{"Output:Diagnostics;"});

    // changed, written back in place and read again
    f->GetBlock(0);
    // Field 1 is the direction, the field after the name; SetValue returns true because that field
    // exists.
    ASSERT_TRUE(f->SetValue(1, "90"));
    f->ModifBlock();
    // extract re-reads slFile. The block opened by NewBlock was never written back, so the file
    // still holds a single object.
    f->extract();
    ASSERT_EQ(f->NbBlocks(), 1);
    f->GetBlock(0);
    EXPECT_EQ(f->TitleBlok(), "Zone");
    // An unnamed item reads back with an empty name, as "=ALL".
    EXPECT_EQ(f->GetNamesValuesBlok()->ToVector(),
              (std::vector<std::string>{"Name=Bureau", "Direction of Relative North {deg}=90", "=ALL"}));
}

TEST(TXJEplusExpandFile, DeletedObjectsAreSkippedAtTheNextSplit)
{
    auto f =
        XJCreate<TXJEplusExpandFile>(nullptr,
                                     Text({"Timestep,4;", "Zone,", "  Z1,  !- Name", "  0;", "Zone,", "  Z2,  !- Name",
                                           "  0;", "Material:AirGap,", "  1,  !- Thermal Resistance", "  2;"}));
    // Material:AirGap's first field is not commented as a name, so it is named from its position:
    // it is object 3 of the file.
    EXPECT_EQ(f->slList.Get(3), "Name3=Material:AirGap");
    // With a name and a class, DeleteBlock removes Zone Z1; with the name alone, it removes
    // Timestep.
    f->DeleteBlock("Z1", "Zone");
    f->DeleteBlock("Timestep");
    // A deleted object's lines stay in slFile as comments, "!XXX@ " on the first line and "!XXX "
    // on the others, so no line index shifts.
    EXPECT_EQ(f->slFile.Get(1), "!XXX@ Zone,");
    EXPECT_EQ(f->slFile.Get(2), "!XXX   Z1,  !- Name");
    f->extract();
    // After extract the commented lines are skipped, and generated numbers restart over the
    // objects left. Material:AirGap is now the second one, so it becomes Name1.
    EXPECT_EQ(f->slList.ToVector(), (std::vector<std::string>{"Z2=Zone", "Name1=Material:AirGap"}));
    EXPECT_EQ(f->BegBlk, (std::vector<std::int32_t>{4, 7}));
    EXPECT_EQ(f->EndBlk, (std::vector<std::int32_t>{6, 9}));
}

TEST(TXJEplusExpandFile, ObjectsAreFoundWithOrWithoutTheirClass)
{
    auto f = XJCreate<TXJEplusExpandFile>(
        nullptr,
        Text({"Version,9.4;", "Zone,", "  Bureau,  !- Name", "  0;", "Building,", "  35,  !- North Axis", "  City;"}));
    struct TCase {
        const char* Name;
        const char* Class;
        int Block;
    };
    const TCase cases[] = {
        {"Version", "", 0},         {"Version", "Version", -1}, {"bureau", "", 1}, {"Bureau", "Zone", 1},
        {"Bureau", "Building", -1}, {"Name2", "", 2},           {"Zone", "", -1},  {"Absent", "", -1},
    };
    // Names match in any case, so "bureau" finds Bureau. A class, when given, must equal the
    // block's own class. A class such as "Zone" is not a name, and Name2 is Building's generated
    // name.
    for (const TCase& c : cases) EXPECT_EQ(f->FindBlock(c.Name, c.Class), c.Block) << c.Name << " / " << c.Class;
}

TEST(TXJEplusExpandFile, BlockTitleAndInformation)
{
    auto f = XJCreate<TXJEplusExpandFile>(
        nullptr,
        Text({"Version,9.4;", "Zone,", "  Z1,  !- Name ]Bureau  nord ", "  0;", "Zone,", "  Z2,  !- Name", "  0;"}));
    struct TCase {
        int Block;
        const char* Info;
    };
    // The information is the text after ']' in the name field's comment, trimmed at both ends but
    // not inside. A block without such text, or a one-line block, gives an empty string.
    for (const TCase& c : {TCase{1, "Bureau  nord"}, TCase{2, ""}, TCase{0, ""}}) {
        f->GetBlock(c.Block);
        EXPECT_EQ(f->GetInfoBlok(), c.Info) << c.Block;
    }
    f->NewBlock();
    EXPECT_EQ(f->GetInfoBlok(), "");

    f->GetBlock(2);
    // SetBlockTitle renames block i's class both in slList and on the object's first line in
    // slFile. It also changes the current block's title when block i is current. Index 7 is past
    // the last block and leaves the list as it was.
    f->SetBlockTitle(2, "Space");
    f->SetBlockTitle(0, "Release");
    f->SetBlockTitle(7, "Nothing");
    EXPECT_EQ(f->TitleBlok(), "Space");
    EXPECT_EQ(f->slList.ToVector(), (std::vector<std::string>{"Release", "Z1=Zone", "Z2=Space"}));
    EXPECT_EQ(f->slFile.Get(0), "Release,9.4;");
    EXPECT_EQ(f->slFile.Get(4), "Space,");
    f->ModifBlock();
    f->extract();
    // After the write-back and a new split the new titles remain, and the renamed one-line object
    // keeps its value.
    EXPECT_EQ(f->slList.ToVector(), (std::vector<std::string>{"Release", "Z1=Zone", "Z2=Space"}));
    f->GetBlock(0);
    EXPECT_EQ(f->GetValue(0), "9.4");
}

class TEplusExpandFileModelTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        // Adds the engine factories to what the model project fixture already registers.
        RegisterEngineFactories();
    }
};

TEST_F(TEplusExpandFileModelTest, FileNameIsTheBuildingsIntermediateInput)
{
    auto calculation = XJCreate<TXJEplusCalculation>();
    TXJEplusExpandFile& f = calculation->Expand();
    f.SetFileName("/tmp/autre.idf");
    // Without a building, FileName returns the name that was set.
    EXPECT_EQ(f.FileName(), "/tmp/autre.idf");
    TXJCustomBuilding building(nullptr, calculation.get(), nullptr);
    building.SetPathRES("/tmp/res/");
    f.SetBuilding(&building);
    // With a building, the name is the building's PathRES followed by "in.idf", whatever name was
    // set before.
    EXPECT_EQ(f.FileName(), "/tmp/res/in.idf");
    // Detaches the building first: it was declared after the calculation, so it goes out of scope
    // before the calculation does.
    f.SetBuilding(nullptr);
}

}   // namespace

// The measure-effect applicators over small documents written here: a vocation whose template items (position 0)
// carry the same values as the real ones, so a walk that strays onto them shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "XJ.EE.XML.Vocation.Applicators.h"

namespace {

// A value cell holding a number (and the same as text, so boolean reads see it too).
std::string C(const char* Tag, double Number)
{
    // Both child texts get the same string, written with the invariant settings so the text does
    // not depend on the process's format settings; an id or boolean read of Value and a numeric
    // read of ValueDouble then agree.
    const std::string n = plat::FloatToStr(Number, plat::TFormatSettings::Invariant());
    return std::string("<") + Tag + "><Value>" + n + "</Value><ValueDouble>" + n + "</ValueDouble></" + Tag + ">";
}

// Builds one vocation document from TParts, keeps it in mine and binds v to its first
// VocationItem; Zone and System index into that document, so each test loads a document before
// using any accessor.
class ApplicatorsTest : public TBuildingServicesTest {
protected:
    // One vocation: zones in one category, systems, boiler and chiller groups, each list with its template item
    // holding Template (the zone, system, boiler or chiller text) as well.
    struct TParts {
        // Aggregate order matters: Load({{a, b}}) fills only Zones, Load({{}, {a}}) fills only
        // Systems, and the fifth position is the inner XML of Etude; each vector string is the
        // inner XML of one real item.
        std::vector<std::string> Zones{}, Systems{}, Boilers{}, Chillers{};
        std::string Study{};
    };
    void Load(const TParts& P)
    {
        // Wraps each string in a DataItem whose Id is Prefix plus its position from 0: with Prefix
        // "s", a template and one system get the Ids s0 and s1, and s1 is the text a zone's CVC
        // child uses to name that system.
        auto items = [](const std::vector<std::string>& Items, const char* Prefix) {
            std::string s;
            int n = 0;
            for (const auto& i : Items)
                s += "<DataItem><Id>" + std::string(Prefix) + std::to_string(n++) + "</Id>" + i + "</DataItem>";
            return s;
        };
        // Puts a copy of the first item in front as the template, so the real items sit at 1, 2,
        // ... and the template carries the first item's values; an empty list still gets one empty
        // string, so each group has a template DataItem holding only its Id.
        auto withTemplate = [](const std::vector<std::string>& Items) {
            std::vector<std::string> all;
            all.push_back(Items.empty() ? std::string() : Items.front());
            all.insert(all.end(), Items.begin(), Items.end());
            return all;
        };
        // Both zone categories get the same items, with Ids m0.. and z0..; the accessors default
        // to category 1, and ExpectTemplatesUntouched also reads category 0.
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- Test data. --><Root><Version>4.1</Version>"
            "<VocationItem><Index>100</Index><Etude>" +
            P.Study +
            "</Etude>"
            "<Zones><ZoneCategoryData>"
            "<ZoneCategoryDataItem><Index>0</Index><Data>" +
            items(withTemplate(P.Zones), "m") +
            "</Data></ZoneCategoryDataItem>"
            "<ZoneCategoryDataItem><Index>1</Index><Data>" +
            items(withTemplate(P.Zones), "z") +
            "</Data></ZoneCategoryDataItem>"
            "</ZoneCategoryData></Zones>"
            "<CVC><Data>" +
            items(withTemplate(P.Systems), "s") +
            "</Data></CVC>"
            "<Chaudiere><Data>" +
            items(withTemplate(P.Boilers), "b") +
            "</Data></Chaudiere>"
            "<Refroidisseur><Data>" +
            items(withTemplate(P.Chillers), "r") +
            "</Data></Refroidisseur>"
            "</VocationItem></Root>";
        // Each call replaces the whole document and rebinds myRoot and v, so a test may Load again
        // but must go back through Zone or System for its cells afterwards.
        mine.LoadFromBytes(xml);
        myRoot = GetVocationRoot(mine, plat::XmlClass<TXMLVocationContainer>());
        v = myRoot->Get_VocationItem()->Get_Item(0);
    }
    // Index 0 is the template; P.Zones[k] is at k + 1.
    IXMLZonePtr Zone(int I, int Category = 1)
    {
        return v->Get_Zones()->Get_ZoneCategoryData()->Get_Item(Category)->Get_Data()->Get_Item(I);
    }
    // Same layout as Zone: System(0) is the template and P.Systems[k] is System(k + 1).
    IXMLCVCPtr System(int I) { return v->Get_CVC()->Get_Data()->Get_Item(I); }
    static double N(plat::TXMLNode& Item, TXmlTag Cell) { return CellNumber(Item, Cell); }
    static int Id(plat::TXMLNode& Item, TXmlTag Cell) { return CellAsId(Item, Cell); }
    // The template items were left alone.
    void ExpectTemplatesUntouched(TXmlTag Cell, double Number)
    {
        // Zone(0) is the template of category 1 and Zone(1, 0) the first real item of category 0;
        // both are expected to still hold the first zone's starting number.
        EXPECT_DOUBLE_EQ(N(*Zone(0), Cell), Number);
        EXPECT_DOUBLE_EQ(N(*Zone(1, 0), Cell), Number);
    }

    plat::XmlDocument mine;
    IXMLVocationContainerPtr myRoot;
    IXMLVocationPtr v;
};

}   // namespace

// ApplicatorNumberTable gives lines of the form Id=Number, with a second argument the table of one
// window group; WindowTypeGroup and WindowSCGroup map a window type to its U and SC group.
TEST(ApplicatorTables, LinesAreIdEqualsNumberAndGroupsHoldTheirTypes)
{
    EXPECT_EQ(ApplicatorNumberTable(atBasementWall).Count(), 12);
    // Index 5 of the basement wall table is type 1575 at 0.63, the row the ground-contact test
    // starts from.
    EXPECT_EQ(ApplicatorNumberTable(atBasementWall)[5], "1575=0.63");
    EXPECT_EQ(ApplicatorNumberTable(atSlabOnGrade).Count(), 15);
    EXPECT_EQ(ApplicatorNumberTable(atSlabOnGrade)[14], "1694=0.47");
    EXPECT_EQ(ApplicatorNumberTable(atWindowType)[2], "1312=2.65");
    // The U table of a group differs from the type table where the two tables' rows differ.
    EXPECT_EQ(ApplicatorNumberTable(atWindowU, 0)[2], "1312=2.56");
    auto lines = [](const plat::TStringList& L) {
        std::string s;
        for (int i = 0; i < L.Count(); ++i) s += L[i] + ";";
        return s;
    };
    // Each line gets a trailing ';', so group 3 of the U tables holds exactly these three types.
    EXPECT_EQ(lines(ApplicatorNumberTable(atWindowU, 3)), "1319=2.34;1320=1.67;1321=1.32;");
    EXPECT_EQ(lines(ApplicatorNumberTable(atWindowSC, 0)), "1310=0.81;1313=0.55;");
    EXPECT_EQ(lines(ApplicatorNumberTable(atWindowSC, 5)), "1323=0.79;");
    struct Case {
        int Type, U, SC;
    };
    // The cases agree with the tables above: 1310 opens SC group 0, 1320 is in U group 3 and 1323
    // is alone in SC group 5; 1399 and 1400 map to -1 in both.
    for (Case c : {Case{1310, 0, 0}, Case{1315, 1, 2}, Case{1316, 2, 3}, Case{1320, 3, 6}, Case{1323, 4, 5},
                   Case{1399, -1, -1}, Case{1400, -1, -1}}) {
        EXPECT_EQ(WindowTypeGroup(c.Type), c.U) << c.Type;
        EXPECT_EQ(WindowSCGroup(c.Type), c.SC) << c.Type;
    }
    // SC groups 0 and 5 exist, as checked above; group 8 raises a range error instead of giving an
    // empty list.
    EXPECT_THROW(ApplicatorNumberTable(atWindowSC, 8), plat::ERangeError);
}

TEST_F(ApplicatorsTest, TemplateItemsOnlyGiveNothingAnywhere)
{
    // Lists holding nothing but their template item, which would answer every applicator.
    const std::string zone = C("ZonesWallIsolation", 20) + C("ZonesWindowAreaN", 10) + C("ZonesWallAreaN", 100) +
        C("ZonesWindowTypeN", 1400) + C("ZonesSoilContactBasement", 1) + C("ZonesBasementWallArea", 10);
    const std::string system = C("CVCCentralStaticPressure", 2) + C("CVCCentralHeatingIntakeTemperature", 90);
    // Built by hand rather than by Load, with no Id or Index elements, so each list holds a single
    // DataItem at position 0.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><VocationItem><Etude></Etude><Zones><ZoneCategoryData>"
        "<ZoneCategoryDataItem><Data><DataItem>" +
        zone +
        "</DataItem></Data></ZoneCategoryDataItem>"
        "<ZoneCategoryDataItem><Data><DataItem>" +
        zone +
        "</DataItem></Data></ZoneCategoryDataItem>"
        "</ZoneCategoryData></Zones><CVC><Data><DataItem>" +
        system +
        "</DataItem></Data></CVC>"
        "<Chaudiere><Data><DataItem>" +
        C("BoilersEfficiency", 80) +
        "</DataItem></Data></Chaudiere>"
        "<Refroidisseur><Data><DataItem>" +
        C("ChillerEficiency", 10) +
        "</DataItem></Data></Refroidisseur>"
        "</VocationItem></Root>";
    mine.LoadFromBytes(xml);
    myRoot = GetVocationRoot(mine, plat::XmlClass<TXMLVocationContainer>());
    v = myRoot->Get_VocationItem()->Get_Item(0);
    // Runs every applicator by its enum value with 10 through RunApplicator; each must count
    // nothing and report a zero mean.
    for (int a = 0; a < apCount; ++a) {
        if (a == apApplyExtLightingPowerChange) continue;   // the study is no template
        const ApplicatorResult r = RunApplicator(*v, static_cast<TApplicator>(a), 10);
        EXPECT_EQ(r.Count, 0) << a;
        EXPECT_EQ(r.MeanChange, 0) << a;
    }
    // The template values are still the ones written above, 20 and 2.
    EXPECT_DOUBLE_EQ(N(*Zone(0), tags::zone::ZonesWallIsolation), 20);
    EXPECT_DOUBLE_EQ(N(*System(0), tags::cvc::CVCCentralStaticPressure), 2);
    // The study is walked alone: an empty one has nothing above 0 to change.
    const ApplicatorResult study = v->ApplyExtLightingPowerChange(10);
    EXPECT_EQ(study.Count, 0);
}

TEST_F(ApplicatorsTest, PercentRowsKeepTheirBoundsAndReportTheMeanChange)
{
    struct Case {
        TApplicator Which;
        TXmlTag Cell;
        double Old, Pct, New, FromZero;   // FromZero: where a zone at 0 ends (the lower bound)
    };
    // Each row's New shows a bound: 65 +20 % would be 78 and stops at 70, 6 -50 % would be 3 and
    // rises to 5, 400000 +50 % stops at 500000, 1900 +10 % at 2000, 99990 +10 % at 99999 and 9 +50
    // % at 10; only 10 +20 % = 12 and 100 -10 % = 90 land freely.
    const Case cases[] = {
        {apApplyWallIsolationChange, tags::zone::ZonesWallIsolation, 65, 20, 70, 5},
        {apApplyWallIsolationChange, tags::zone::ZonesWallIsolation, 6, -50, 5, 5},
        {apApplyRoofIsolationChange, tags::zone::ZonesRoofIsolation, 10, 20, 12, 5},
        {apApplyRoofAreaChange, tags::zone::ZonesRoofArea, 400000, 50, 500000, 0},
        {apApplyPeopleHeatGainSensChange, tags::zone::ZonesPeopleHeatGainSens, 1900, 10, 2000, 0},
        {apApplyPeopleHeatGainLatChange, tags::zone::ZonesPeopleHeatGainLat, 100, -10, 90, 0},
        {apApplyPlugsLoadChange, tags::zone::ZonesPlugsLoad, 99990, 10, 99999, 0},
        {apApplyLightingDensityChange, tags::zone::ZonesLightingDensity, 9, 50, 10, 0},
    };
    for (const Case& c : cases) {
        // Zones gets two real items, the first at Old and the second at 0; the template copies the
        // first, so it also holds Old.
        Load({{C(c.Cell, c.Old), C(c.Cell, 0)}});
        const ApplicatorResult r = RunApplicator(*v, c.Which, c.Pct);
        EXPECT_DOUBLE_EQ(N(*Zone(1), c.Cell), c.New) << c.Cell.Name();
        // A zone at 0 moves only to a lower bound above 0: counted, adding nothing to the mean.
        EXPECT_DOUBLE_EQ(N(*Zone(2), c.Cell), c.FromZero) << c.Cell.Name();
        // Only a lower bound above 0 moves the zero zone, so it is counted just when FromZero is
        // above 0.
        const int count = c.FromZero > 0 ? 2 : 1;
        EXPECT_EQ(r.Count, count) << c.Cell.Name();
        // The zero zone is counted but adds nothing: for the first row the mean is (70 / 65 - 1) /
        // 2, about 0.0385.
        EXPECT_NEAR(r.MeanChange, (c.New / c.Old - 1) / count, 1e-12) << c.Cell.Name();
        ExpectTemplatesUntouched(c.Cell, c.Old);
    }
    // Through the vocation, with the "Mod" mark of a cell that has a default.
    Load({{"<ZonesWallIsolation><ValueDouble DefMod=\"10\">10</ValueDouble></ZonesWallIsolation>"}});
    // 10 +20 % gives 12, so the mean is 12 / 10 - 1 = 0.2 over one zone.
    const ApplicatorResult r = v->ApplyWallIsolationChange(20);
    EXPECT_EQ(r.Count, 1);
    EXPECT_DOUBLE_EQ(r.MeanChange, 0.2);
    // The cell whose number carried a DefMod default reads as modified after the applicator wrote
    // it.
    EXPECT_TRUE(CellOf(*Zone(1), tags::zone::ZonesWallIsolation)->Get_Modified());
}

TEST_F(ApplicatorsTest, EachOrientationCountsAndWindowsStayUnder95PercentOfTheirWall)
{
    Load({{C("ZonesWallAreaN", 100) + C("ZonesWallAreaS", 200) + C("ZonesWallAreaE", 50) + C("ZonesWallAreW", 0) +
           C("ZonesWindowAreaN", 60) + C("ZonesWindowAreaS", 100) + C("ZonesWindowAreaE", 0) +
           C("ZonesWindowAreaW", 10)}});
    // N 100 to 110, S 200 to 220 and E 50 to 55 each move by exactly 10 %, so the mean over the
    // three that moved is 0.1.
    const ApplicatorResult walls = v->ApplyWallAreaChange(10);
    EXPECT_EQ(walls.Count, 3);   // W at 0 does not move
    EXPECT_NEAR(walls.MeanChange, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWallAreaN), 110);
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWallAreaE), 55);

    Load({{C("ZonesWallAreaN", 100) + C("ZonesWallAreaS", 1000) + C("ZonesWallAreW", 5) + C("ZonesWindowAreaN", 60) +
           C("ZonesWindowAreaS", 100) + C("ZonesWindowAreaW", 10)}});
    // +75 %: N 60 would be 105 but its wall of 100 caps it at 95, S 100 reaches 175 under 0.95 x
    // 1000 = 950, and W 10 would be 17.5 but its wall of 5 caps it at 4, below its start.
    const ApplicatorResult windows = v->ApplyWindowAreaChange(75);
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWindowAreaN), 95);   // floor(0.95 x 100)
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWindowAreaS), 175);
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWindowAreaW), 4);   // floor(4.75): a shrink
    EXPECT_EQ(windows.Count, 3);
    // (0.5833 + 0.75 - 0.6) / 3 is about 0.2444: capped and shrunk windows count with their real
    // ratios, not with 75 %.
    EXPECT_NEAR(windows.MeanChange, (95.0 / 60 - 1 + 0.75 + (4.0 / 10 - 1)) / 3, 1e-12);
}

TEST_F(ApplicatorsTest, NewAirChangesOnlyTheCellOfTheZonesMode)
{
    // The first zone's mode is per occupant, the second's per surface; each also carries the other
    // cell at the same numbers.
    Load({{C("ZonesNewAirIsPerOccupant", 1) + C("ZonesNewAirPerOccupant", 10) + C("ZonesNewAirPerSurface", 9000),
           C("ZonesNewAirIsPerOccupant", 0) + C("ZonesNewAirPerOccupant", 10) + C("ZonesNewAirPerSurface", 9000)}});
    const ApplicatorResult r = v->ApplyNewAirChange(20);
    EXPECT_EQ(r.Count, 2);
    // (The other cell of each zone follows the cells' own fresh-air rules.)
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesNewAirPerOccupant), 12);
    // 9000 +20 % would be 10800; the per-surface cell stops at 10000.
    EXPECT_DOUBLE_EQ(N(*Zone(2), tags::zone::ZonesNewAirPerSurface), 10000);   // its own bound
    // (0.2 + 0.1111) / 2 is about 0.1556.
    EXPECT_NEAR(r.MeanChange, (0.2 + (10000.0 / 9000 - 1)) / 2, 1e-12);
}

TEST_F(ApplicatorsTest, SetCountsOnlyChangesSetAlwaysCountsEverySystem)
{
    const std::string at60 = C("CVCCentralHeatingIntakeTemperature", 60) + C("CVCCentralStaticPressure", 2.5);
    const std::string at90 = C("CVCCentralHeatingIntakeTemperature", 90) + C("CVCCentralStaticPressure", 1);
    // Systems 1 and 3 are at60 and system 2 is at90; the template copies at60.
    Load({{}, {at60, at90, at60}});
    // Setting 2.5 counts all three though only system 2 moves: from 1 to 2.5 is a change of 1.5,
    // and spread over three that gives 0.5; a leading 0 sets no type limit, as the system-type
    // test also shows.
    ApplicatorResult r = v->SetStaticPressure(0, 2.5);
    EXPECT_EQ(r.Count, 3);
    EXPECT_NEAR(r.MeanChange, 1.5 / 3, 1e-12);
    // Setting 60 counts only the system at 90 that changes, giving 60 / 90 - 1, about -0.333.
    r = v->SetHeatingIntakeTemperature(0, 60);
    EXPECT_EQ(r.Count, 1);
    EXPECT_NEAR(r.MeanChange, 60.0 / 90 - 1, 1e-12);
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(N(*System(i), tags::cvc::CVCCentralHeatingIntakeTemperature), 60);
    EXPECT_DOUBLE_EQ(N(*System(0), tags::cvc::CVCCentralHeatingIntakeTemperature), 60);   // the template kept its own
}

TEST_F(ApplicatorsTest, SystemTypeFilterComparesTheLow16Bits)
{
    auto sys = [](int Type, double Pressure) {
        return C("SystemType", Type) + C("CVCCentralStaticPressure", Pressure);
    };
    // Types 1213 and 1213 + 0x10000 share their low 16 bits, and the filter 1213 + 0x20000 has the
    // same ones, so systems 1 and 3 are taken and system 2 (1215) is not.
    Load({{}, {sys(1213, 2), sys(1215, 4), sys(1213 + 0x10000, 6)}});
    // Averaging with 0 halves each taken pressure, 2 to 1 and 6 to 3, a change of -0.5 each.
    ApplicatorResult r = v->AverageStaticPressure(1213 + 0x20000, 0);
    EXPECT_EQ(r.Count, 2);
    EXPECT_DOUBLE_EQ(r.MeanChange, -0.5);
    EXPECT_DOUBLE_EQ(N(*System(1), tags::cvc::CVCCentralStaticPressure), 1);
    EXPECT_DOUBLE_EQ(N(*System(2), tags::cvc::CVCCentralStaticPressure), 4);
    EXPECT_DOUBLE_EQ(N(*System(3), tags::cvc::CVCCentralStaticPressure), 3);
    // Filter 0 reaches all three: 1 to 2.5 and 3 to 3.5 move, while system 2 at 4 stays and is not
    // counted.
    r = v->AverageStaticPressure(0, 4);
    EXPECT_EQ(r.Count, 2);   // the system already at 4 does not move
    EXPECT_DOUBLE_EQ(N(*System(2), tags::cvc::CVCCentralStaticPressure), 4);
    // The template, a copy of the first system, keeps its 2.
    EXPECT_DOUBLE_EQ(N(*System(0), tags::cvc::CVCCentralStaticPressure), 2);
}

TEST_F(ApplicatorsTest, HvacConditionsChooseTheSystems)
{
    struct Case {
        TApplicator Which;
        TXmlTag Cell;
        // Takes is the XML that makes a system qualify, Skips the XML that keeps it out.
        std::string Takes, Skips;
        double Old, Value, New;
    };
    // Heat recovery 90 +20 % stops at 100, humidity 30 -50 % rises to 20, cooling efficiency 10
    // +10 % is 11, preheating 50 +20 % stops at 55, and the averages meet halfway: (40 + 50) / 2 =
    // 45 and (50 + 60) / 2 = 55.
    const Case cases[] = {
        {apSetCoolingIntakeTemperature, tags::cvc::CVCCentralCoolingIntakeTemperature, C("CVCCentralCoolingSystem", 2),
         C("CVCCentralCoolingSystem", 0), 55, 60, 60},
        {apApplyHeatRecoveryEfficiencyChange, tags::cvc::CVCCentralAirHeatRecoveryEfficiency,
         C("CVCCentralAirHeatRecoveryType", 1167), C("CVCCentralAirHeatRecoveryType", 1166), 90, 20, 100},
        {apApplyMinimumRelativeHumidityChange, tags::cvc::CVCCentralAirMinimumRelativeHumidity,
         C("CVCCentralAirHumidifierEnergy", 1031), C("CVCCentralAirHumidifierEnergy", 1031) + C("SystemType", 2006), 30,
         -50, 20},
        {apSetMinimumRelativeHumidity, tags::cvc::CVCCentralAirMinimumRelativeHumidity,
         C("CVCCentralAirHumidifierEnergy", 1030), C("CVCCentralAirHumidifierEnergy", 0), 30, 40, 40},
        {apApplyCoolingEfficiencyChange, tags::cvc::CVCCentralCoolingEfficiency, C("CVCCentralCoolingSystem", 1),
         C("CVCCentralCoolingSystem", 2), 10, 10, 11},
        {apApplyPreheatingSetpointChange, tags::cvc::CVCCentralPreheatingSetpoint,
         C("CVCCentralPreheatingEnergy", 1030), C("CVCCentralPreheatingEnergy", 1030) + C("CVCCentralCoolingSystem", 1),
         50, 20, 55},
        {apAveragePreheatingSetpoint, tags::cvc::CVCCentralPreheatingSetpoint, C("CVCCentralPreheatingEnergy", 1030),
         C("CVCCentralPreheatingEnergy", 0), 40, 50, 45},
        {apSetHeatRecoveryEfficiency, tags::cvc::CVCCentralAirHeatRecoveryEfficiency,
         C("CVCCentralAirHeatRecoveryType", 1167), C("CVCCentralAirHeatRecoveryType", 1166), 50, 70, 70},
        {apAverageCoolingIntakeTemperature, tags::cvc::CVCCentralCoolingIntakeTemperature,
         C("CVCCentralCoolingSystem", 1), C("CVCCentralCoolingSystem", 0), 50, 60, 55},
        // Set always: counted though the number does not move.
        {apSetPreheatingSetpoint, tags::cvc::CVCCentralPreheatingSetpoint, C("CVCCentralPreheatingEnergy", 1030),
         C("CVCCentralPreheatingEnergy", 1030) + C("CVCCentralCoolingSystem", 1), 40, 40, 40},
        {apApplyAirFlowRateChange, tags::cvc::CVCCentralAirFlowRate, C("SystemType", 1213), C("SystemType", 1216), 1000,
         10, 1100},
        {apApplyAirFlowRateChange, tags::cvc::CVCCentralAirFlowRate, C("SystemType", 1215), C("SystemType", 2002), 1000,
         -10, 900},
    };
    for (const Case& c : cases) {
        // System 1 carries Takes and System 2 carries Skips; both start at Old.
        Load({{}, {c.Takes + C(c.Cell, c.Old), c.Skips + C(c.Cell, c.Old)}});
        const ApplicatorResult r = RunApplicator(*v, c.Which, c.Value, 0);
        // Only the Takes system is counted; the Skips system keeps Old.
        EXPECT_EQ(r.Count, 1) << c.Which;
        EXPECT_DOUBLE_EQ(N(*System(1), c.Cell), c.New) << c.Which;
        EXPECT_DOUBLE_EQ(N(*System(2), c.Cell), c.Old) << c.Which;
    }
}

TEST_F(ApplicatorsTest, AirFlowStaysAboveTheExhaustOfTheZonesServed)
{
    // A zone names its system by the Id text in its CVC child; with one system in Systems, "s1" is
    // that system and "s2" names nothing in the list.
    auto zone = [](const char* System, int Indirect, double Exhaust, double Cooking) {
        return std::string("<CVC>") + System + "</CVC><IsIndirectCVC>" + std::to_string(Indirect) + "</IsIndirectCVC>" +
            C("ZonesEshaustDevicesFlow", Exhaust) + C("ZonesCookingExhaustDevicesFlow", Cooking);
    };
    Load({{zone("s1", 0, 100, 50), zone("s1", 1, 200, 0), zone("s2", 0, 5000, 0)},
          {C("SystemType", 1213) + C("CVCCentralAirFlowRate", 1000)}});
    // 1000 -90 % would be 100, but the floor is the exhaust of the zones naming s1: 100 + 50 from
    // the first and 200 from the indirect second, 350; the 5000 of the zone on s2 does not count.
    const ApplicatorResult r = v->ApplyAirFlowRateChange(0, -90);
    EXPECT_EQ(r.Count, 1);
    EXPECT_DOUBLE_EQ(N(*System(1), tags::cvc::CVCCentralAirFlowRate), 350);
    // 350 / 1000 - 1 = -0.65.
    EXPECT_DOUBLE_EQ(r.MeanChange, -0.65);
}

TEST_F(ApplicatorsTest, HeatersThatBurnChangeButTheSystemCountsOnce)
{
    // Preheater and heater burn natural gas: the cells keep one efficiency for one fuel, so the heater
    // takes the preheater's new number once, not the percent a second time.
    Load({{},
          {C("CVCCentralPreheatingEnergy", 1031) + C("CVCCentralPreheatingEfficiency", 80) +
               C("CVCCentralHeatingEnergy", 1031) + C("CVCCentralHeatingEfficiency", 80) +
               C("CVCCentralAirHumidifierEnergy", 1030) + C("CVCCentralAirHumidifierEfficiency", 70),
           C("CVCCentralPreheatingEnergy", 1031) + C("CVCCentralPreheatingEfficiency", 0) +
               C("CVCCentralHeatingEnergy", 1032) + C("CVCCentralHeatingEfficiency", 90)}});
    // System 1: both gas heaters go from 80 to 88 and the electric humidifier stays at 70. System
    // 2: the preheater at 0 jumps to its bound of 50 and the heater goes from 90 to 99.
    const ApplicatorResult r = v->ApplyHeatingEfficiencyChange(0, 10);
    EXPECT_DOUBLE_EQ(N(*System(1), tags::cvc::CVCCentralPreheatingEfficiency), 88);
    EXPECT_DOUBLE_EQ(N(*System(1), tags::cvc::CVCCentralHeatingEfficiency), 88);
    EXPECT_DOUBLE_EQ(N(*System(1), tags::cvc::CVCCentralAirHumidifierEfficiency), 70);   // electric
    EXPECT_DOUBLE_EQ(N(*System(2), tags::cvc::CVCCentralPreheatingEfficiency), 50);   // from 0 to the bound
    EXPECT_DOUBLE_EQ(N(*System(2), tags::cvc::CVCCentralHeatingEfficiency), 99);
    // Each system counts once with 0.1 for its own change, so the mean is 0.1, and the preheater's
    // jump from 0 adds nothing.
    EXPECT_EQ(r.Count, 2);
    EXPECT_NEAR(r.MeanChange, (0.1 + 0.1) / 2, 1e-12);
}

TEST_F(ApplicatorsTest, PlantGroupsAndTheStudy)
{
    // Aggregate order: no zones, no systems, two boilers, two chillers, then the Etude inner XML;
    // the second boiler carries ReadOnly.
    Load({{},
          {},
          {C("BoilersEfficiency", 80), "<ReadOnly>1</ReadOnly>" + C("BoilersEfficiency", 80)},
          {C("ChillerEficiency", 5), C("ChillerEficiency", 29)},
          C("ExtLightingPower", 400)});
    // Only the first boiler moves, from 80 to 88; the ReadOnly one keeps 80.
    ApplicatorResult r = v->ApplyBoilerEfficiencyChange(10);
    EXPECT_EQ(r.Count, 1);
    EXPECT_DOUBLE_EQ(CellNumber(*v->Get_Chaudiere()->Get_Data()->Get_Item(1), tags::chaudiere::BoilersEfficiency), 88);
    EXPECT_DOUBLE_EQ(CellNumber(*v->Get_Chaudiere()->Get_Data()->Get_Item(2), tags::chaudiere::BoilersEfficiency), 80);
    // 5 +20 % = 6 moves freely; 29 +20 % = 34.8 stops at 30.
    r = v->ApplyChillerEfficiencyChange(20);
    EXPECT_EQ(r.Count, 2);
    EXPECT_NEAR(r.MeanChange, (0.2 + 30.0 / 29 - 1) / 2, 1e-12);
    // 400 +50 % would be 600 and stops at 500, so the reported change is 500 / 400 - 1 = 0.25.
    r = v->ApplyExtLightingPowerChange(50);
    EXPECT_EQ(r.Count, 1);
    EXPECT_DOUBLE_EQ(CellNumber(*v->Get_Etude(), tags::etude::ExtLightingPower), 500);
    EXPECT_DOUBLE_EQ(r.MeanChange, 0.25);
}

TEST_F(ApplicatorsTest, TerminalEfficienciesFollowTheTerminalType)
{
    auto zone = [](int Type, int Energy) {
        return C("ZonesCVCTerminalHeatingType", Type) + C("ZonesCVCTerminalHeatingEnergy", Energy) +
            C("ZonesCVCTerminalHeatingEfficiency", 3) + C("ZonesCVCTerminalCoolingEfficiency", 10);
    };
    // Four zones: type 1442 without energy, 1444 on 1416, 1444 on 1411 and 1443 on 1416; all start
    // at 3 for heating and 10 for cooling.
    Load({{zone(1442, 0), zone(1444, 1416), zone(1444, 1411), zone(1443, 1416)}});
    // Heating counts two zones and leaves the 1444 zone on 1411 at 3.
    ApplicatorResult r = v->ApplyTerminalHeatingEfficiencyChange(10);
    EXPECT_EQ(r.Count, 2);
    EXPECT_DOUBLE_EQ(N(*Zone(3), tags::zone::ZonesCVCTerminalHeatingEfficiency), 3);
    // Cooling counts three and leaves the 1443 zone at 10.
    r = v->ApplyTerminalCoolingEfficiencyChange(10);
    EXPECT_EQ(r.Count, 3);
    EXPECT_DOUBLE_EQ(N(*Zone(4), tags::zone::ZonesCVCTerminalCoolingEfficiency), 10);
}

TEST_F(ApplicatorsTest, WindowTypeChoicesMoveToTheNearestNumber)
{
    auto zone = [](int Type, double Area) {
        return C("ZonesWindowAreaN", Area) + C("ZonesWindowTypeN", Type) + C("ZonesWindowSCN", 0.4);
    };
    // Four zones on the north face: type 1310 with a window, 1322, 1310 with no window area, and
    // custom 1399; each SC cell holds 0.4.
    Load({{zone(1310, 10), zone(1322, 10), zone(1310, 0), zone(1399, 10)}});
    // At -30 %, 1310's SC gives 0.81 x 0.7 = 0.567, and the nearest in its group is 1313 at 0.55;
    // 1322 has no other choice, the window-less zone is skipped, and the custom type scales its
    // own SC from 0.4 to 0.28.
    ApplicatorResult r = v->ApplyWindowSCChange(-30);
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesWindowTypeN), 1313);
    EXPECT_EQ(Id(*Zone(2), tags::zone::ZonesWindowTypeN), 1322);   // alone in its group
    EXPECT_EQ(Id(*Zone(3), tags::zone::ZonesWindowTypeN), 1310);   // no window
    EXPECT_DOUBLE_EQ(N(*Zone(4), tags::zone::ZonesWindowSCN), 0.28);   // custom: the percent itself
    // The 1310 zone and the custom zone are counted: ((0.55 / 0.81 - 1) + (0.7 - 1)) / 2.
    EXPECT_EQ(r.Count, 2);
    EXPECT_NEAR(r.MeanChange, ((0.55 / 0.81 - 1) + (0.28 / 0.4 - 1)) / 2, 1e-12);
    EXPECT_EQ(Id(*Zone(0), tags::zone::ZonesWindowTypeN), 1310);

    // The U change stays in the group; the type change takes all fourteen types.
    Load({{zone(1310, 10)}});
    r = v->ApplyWindowUChange(-20);   // 3.16 x 0.8 = 2.528: 1312 (2.56) in the group
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesWindowTypeN), 1312);
    EXPECT_NEAR(r.MeanChange, 2.56 / 3.16 - 1, 1e-12);
    r = v->ApplyWindowTypeChange(-50);   // 2.65 x 0.5 = 1.325: 1318 (1.32)
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesWindowTypeN), 1318);
    EXPECT_EQ(r.Count, 1);
    // The mean uses 2.65, the type table's number for 1312, not the 2.56 of its U group.
    EXPECT_NEAR(r.MeanChange, 1.32 / 2.65 - 1, 1e-12);
}

TEST_F(ApplicatorsTest, UnknownWindowTypeRaisesBeforeAnyChange)
{
    // The first zone is valid: a custom 1399 window on N with U 2 and a 1310 window on E; the
    // second has an area on S with type 1400, which no table knows.
    const std::string good = C("ZonesWindowAreaN", 10) + C("ZonesWindowTypeN", 1399) + C("ZonesWindowUN", 2) +
        C("ZonesWindowAreaE", 10) + C("ZonesWindowTypeE", 1310);
    const std::string bad = C("ZonesWindowAreaS", 10) + C("ZonesWindowTypeS", 1400);
    Load({{good, bad}});
    // For each of the three window applicators the error comes before any change: the first zone's
    // U and E type are checked unchanged after the throw.
    for (TApplicator a : {apApplyWindowUChange, apApplyWindowSCChange, apApplyWindowCARSChange}) {
        try {
            RunApplicator(*v, a, -30);
            ADD_FAILURE() << a;
        } catch (const plat::Exception& e) {
            EXPECT_STREQ(e.what(), "Type de fenetre inconnu");
        }
        EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesWindowUN), 2);
        EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesWindowTypeE), 1310);
    }
    // Without a window area the type is not looked at.
    Load({{good, C("ZonesWindowTypeS", 1400)}});
    EXPECT_EQ(v->ApplyWindowUChange(-30).Count, 2);
}

TEST_F(ApplicatorsTest, GroundContactRows)
{
    // The model lines supply the thermal-factor rows: UGWA_TF for basement walls (index 5 is 1.25)
    // and UGFL_TF for slabs (index 2 is 0.5).
    UseModel({"[== V.LOAD ==]", "UGWA_TF=0.1|0.2|0.3|0.4|0.5|1.25|0.7", "UGFL_TF=0.9|0.8|0.5"});
    const std::string basement = C("ZonesSoilContactBasement", 1) + C("ZonesBasementWallArea", 50) +
        C("ZonesBasementFloorArea", 100) + C("ZonesBasementWallIsolation", 1575) +
        C("ZonesBasementWallThermalFactor", 0.3);
    const std::string noWall = C("ZonesSoilContactBasement", 1) + C("ZonesBasementWallArea", 0) +
        C("ZonesBasementWallIsolation", 1575) + C("ZonesBasementWallThermalFactor", 0.3);
    const std::string noBasement = C("ZonesSoilContactBasement", 0) + C("ZonesBasementWallArea", 50) +
        C("ZonesBasementFloorArea", 100) + C("ZonesBasementWallIsolation", 1575);
    // Only the first zone is a basement with a wall: the second has a wall area of 0 and the third
    // is not a basement.
    Load({{basement, noWall, noBasement}});
    // The factor change starts from the row of isolation 1575, index 5 of the basement table,
    // which gives 1.25, then +10 % = 1.375; the isolation becomes 1599 with an empty Value.
    ApplicatorResult r = v->ApplyBasementWallThermalFactorChange(10);
    EXPECT_EQ(r.Count, 1);
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesBasementWallIsolation), 1599);
    EXPECT_EQ(CellOf(*Zone(1), tags::zone::ZonesBasementWallIsolation)->Get_Value(), "");
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesBasementWallThermalFactor), 1.375);   // 1.25 of index 5, then +10 %
    EXPECT_NEAR(r.MeanChange, 0.1, 1e-12);
    EXPECT_EQ(Id(*Zone(2), tags::zone::ZonesBasementWallIsolation), 1575);
    EXPECT_EQ(v->ApplyBasementFloorAreaChange(10).Count, 1);   // the second basement has no floor area
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesBasementFloorArea), 110);
    // The non-basement zone keeps its 100.
    EXPECT_DOUBLE_EQ(N(*Zone(3), tags::zone::ZonesBasementFloorArea), 100);

    Load({{basement, noBasement}});
    r = v->ApplyBasementWallIsolationChange(-20);   // 0.63 x 0.8 = 0.504: 1576 (0.56)
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesBasementWallIsolation), 1576);
    EXPECT_EQ(r.Count, 1);
    EXPECT_NEAR(r.MeanChange, 0.56 / 0.63 - 1, 1e-12);
    EXPECT_EQ(Id(*Zone(2), tags::zone::ZonesBasementWallIsolation), 1575);

    // The slab zone uses isolation 1682; the custom zone is already at 1699 with factor 1 and has
    // no slab area.
    const std::string slab = C("ZonesSoilContactSlab", 1) + C("ZonesSlabOnGradeArea", 100) +
        C("ZonesSlabOnGradeIsolation", 1682) + C("ZonesSlabOnGradeThermalFactor", 0.3);
    const std::string custom =
        C("ZonesSoilContactSlab", 1) + C("ZonesSlabOnGradeIsolation", 1699) + C("ZonesSlabOnGradeThermalFactor", 1);
    Load({{slab, custom}});
    // 1682 sits at index 2 of the slab rows, so the factor becomes 0.5 x 1.2 = 0.6 and the
    // isolation 1699; the custom zone's 1 +20 % = 1.2 stops at 1.1, and both are counted.
    r = v->ApplySlabOnGradeThermalFactorChange(20);
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesSlabOnGradeIsolation), 1699);
    EXPECT_DOUBLE_EQ(N(*Zone(1), tags::zone::ZonesSlabOnGradeThermalFactor), 0.6);   // 0.5 of index 2, then +20 %
    EXPECT_DOUBLE_EQ(N(*Zone(2), tags::zone::ZonesSlabOnGradeThermalFactor), 1.1);   // already custom: the bound
    EXPECT_EQ(r.Count, 2);

    Load({{slab, custom}});
    r = v->ApplySlabOnGradeIsolationChange(50);   // 0.65 x 1.5 = 0.975: 1684 (0.89) is nearest
    EXPECT_EQ(Id(*Zone(1), tags::zone::ZonesSlabOnGradeIsolation), 1684);
    EXPECT_EQ(r.Count, 1);   // the custom item has no line: left alone
    EXPECT_NEAR(r.MeanChange, 0.89 / 0.65 - 1, 1e-12);
    EXPECT_EQ(Id(*Zone(2), tags::zone::ZonesSlabOnGradeIsolation), 1699);
    // Only the slab zone has an area to change.
    EXPECT_EQ(v->ApplySlabOnGradeAreaChange(10).Count, 1);
}

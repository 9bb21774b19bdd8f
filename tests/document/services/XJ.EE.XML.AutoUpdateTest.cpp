// The version steps of the document parts, each on a small user document of the version just below it,
// against a test template at "4.2" (or its copy at "4.1").
#include "XJ.EE.XML.AutoUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingServicesTestSupport.h"
#include "Plat.Text.h"
#include "XJ.EE.VarConvert.h"

namespace {

class TAutoUpdateTest : public TBuildingServicesTest {
protected:
    void TearDown() override
    {
        ExpectTemplateUnchanged();
        up.Model = nullptr;
        TBuildingServicesTest::TearDown();
    }

    // Loads the template and the user document (files of tests/fixtures/document/upgrade).
    void Load(const std::string& User, const std::string& Template = "template-4.2.xml")
    {
        ExpectTemplateUnchanged();
        up.LoadTemplate(Folder() + Template);
        templateXml = up.Template->XML();
        SetRootContainerHost(&up);
        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        std::ifstream in(Folder() + User, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        doc.LoadFromBytes(s.str());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        auto vocations = root->Get_VocationItem();
        ref = vocations->Get_Item(0);
        prop = vocations->Count() > 1 ? vocations->Get_Item(1) : nullptr;
    }
    static std::string Folder() { return std::string(MOR_TEST_FIXTURES) + "/document/upgrade/"; }
    void ExpectTemplateUnchanged()
    {
        if (up.Template) {
            EXPECT_EQ(up.Template->XML(), templateXml) << "the template was changed";
        }
    }

    IXMLVocationPtr TemplateVocation(int Number) { return up.Template->Get_VocationItem()->FindByIndex(Number); }
    void UpgradeZones(const IXMLVocationPtr& Vocation, bool New, const std::string& Version)
    {
        UpgradeZoneCategories(*TemplateVocation(100)->Get_Zones()->Get_ZoneCategoryData(),
                              *Vocation->Get_Zones()->Get_ZoneCategoryData(), New, *up.Template, Version);
    }
    static IXMLZonePtr Zone(const IXMLVocationPtr& Vocation, const std::string& Id)
    {
        return Vocation->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    }
    static std::vector<int> CategoryIndexes(const IXMLVocationPtr& Vocation)
    {
        std::vector<int> r;
        auto categories = Vocation->Get_Zones()->Get_ZoneCategoryData();
        for (int c = 0; c < categories->Count(); ++c) r.push_back(categories->Get_Item(c)->Get_Index());
        return r;
    }
    template <class IList>
    static std::vector<std::string> Ids(const std::shared_ptr<IList>& List)
    {
        std::vector<std::string> r;
        for (int i = 0; i < List->Count(); ++i) r.push_back(List->Get_Item(i)->Get_Id());
        return r;
    }
    // The stored text of a cell's child ("Value", "ValueDouble"...); "<none>" without that child.
    static std::string Stored(plat::TXMLNode& Cell, const char* Child)
    {
        auto node = Cell.FindChildNode(Child);
        return node ? node->Text() : std::string("<none>");
    }
    static std::string DefOf(plat::TXMLNode& Cell, const char* Child = "ValueDouble")
    {
        auto node = Cell.FindChildNode(Child);
        return node && node->HasAttribute("Def") ? VarToStringDef(node->GetAttribute("Def"), "")
                                                 : std::string("<none>");
    }

    TBuildingServicesHost up;   // the services of a case: its template and its product
    std::string templateXml;
};

const char* const SharingWarning =
    "Il est impossible de partager le système CVCA de la zone \" Bureau A \" avec d'autres zones de catégories "
    "différentes. L'association de cette zone va être rompue.";

}   // namespace

TEST(InsertZeroBits, MovesTheBitsFromThePositionUp)
{
    struct Case {
        std::uint32_t Value;
        int Position, Count;
        std::uint32_t Expected;
    };
    const Case cases[] = {
        {0x4000u + 5, 14, 1, 0x8000u + 5},   // the bit at the position moves, those below stay
        {0x8000u + 5, 15, 2, 0x20000u + 5},
        {0x65u, 5, 2, 0x185u},
        {5u, 14, 1, 5u},   // nothing at or above the position
        {0x3u, 0, 1, 0x6u},
        {0xFFFFFFFFu, 31, 1, 0x7FFFFFFFu},   // a bit pushed past bit 31 is lost
        {0x80000001u, 0, 1, 0x2u},
        {0xF0u, 4, 0, 0xF0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertZeroBits(c.Value, c.Position, c.Count), c.Expected)
            << std::hex << c.Value << " at " << std::dec << c.Position << " by " << c.Count;
}

TEST_F(TAutoUpdateTest, StudyStepsFollowTheDocumentVersion)
{
    struct Case {
        const char* Version;
        bool DHWDefault;   // the modified mark of an electric water heater is cleared
        const char* Regulation;
        bool Towers;
    };
    const Case cases[] = {{"2.9", true, "389", true},
                          {"4.0", false, "389", true},
                          {"4.1", false, "101", false},
                          {"10.0", false, "101", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        Load("user-2.9-study.xml");
        UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3"});   // electricity at 100 %
        up.Model = host.Model;
        root->Set_Version(c.Version);
        auto study = ref->Get_Etude();
        UpgradeStudy(*TemplateVocation(100)->Get_Etude(), *study, false, root->Get_Version());

        // The section refresh runs for every version; the exit lighting keeps the user's own value.
        auto exit = study->Get_ExitLightType();
        EXPECT_EQ(Stored(*exit, "ValueDouble"), "7");
        EXPECT_EQ(DefOf(*exit), "3");
        EXPECT_EQ(DefOf(*exit, "Value"), "b");
        auto dhw = study->Get_DHWEfficiency();
        // The template's value, then the computed default of an electric heater that the user no longer
        // holds as his own.
        EXPECT_EQ(Stored(*dhw, "ValueDouble"), c.DHWDefault ? "100" : "80");
        EXPECT_EQ(VarToStringDef(dhw->GetAttribute("Min"), ""), "50");
        EXPECT_EQ(dhw->Get_Modified(), !c.DHWDefault);
        EXPECT_EQ(dhw->HasDefaultValueDouble(), c.DHWDefault);
        if (c.DHWDefault) {
            EXPECT_DOUBLE_EQ(dhw->Get_DefaultValueDouble(), 100);
        }

        // The plant regulation word is rewritten as stored, in both value forms.
        auto regulation = study->Get_RegulationChaudiereAjustementTempExt();
        EXPECT_EQ(Stored(*regulation, "Value"), c.Regulation);
        EXPECT_EQ(Stored(*regulation, "ValueDouble"), c.Regulation);

        auto heatPump = study->Get_HeatPumpWaterTower();
        auto chiller = study->Get_ChillerWaterTower();
        if (c.Towers) {
            for (const auto& tower : {heatPump, chiller}) {
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerType(), "Value"), "Fermée");
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerType(), "ValueDouble"), "1661");
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerType(), "PEBCValue"), "Ouverte");
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerType(), "PEBCValueDouble"), "1660");
                // The study's own height was refreshed from the template first.
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerHeight(), "ValueDouble"), "10");
                EXPECT_EQ(Stored(*tower->Get_CoolingTowerHeight(), "PEBCValueDouble"), "9");
            }
        } else {
            EXPECT_EQ(Stored(*heatPump->Get_CoolingTowerType(), "ValueDouble"), "1660");
            EXPECT_EQ(Stored(*heatPump->Get_CoolingTowerHeight(), "ValueDouble"), "20");
            EXPECT_FALSE(chiller->FindChildNode("CoolingTowerType"));
        }
    }
}

TEST_F(TAutoUpdateTest, ZoneCategoriesFollowTheTemplate)
{
    Load("user-2.6-zones.xml");
    UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3"});
    up.Model = host.Model;
    UpgradeZones(ref, false, root->Get_Version());

    // A category of the vocation the template lacks goes; one of another vocation stays; the template's
    // missing category is added at the end.
    EXPECT_EQ(CategoryIndexes(ref), (std::vector<int>{100000, 100001, 100002, 100003, 24001, 25001, 100004}));

    auto categories = ref->Get_Zones()->Get_ZoneCategoryData();
    auto offices = categories->FindCategoryByIndex(100001);
    ASSERT_TRUE(offices);
    for (const char* id : {"z-a", "z-b", "z-c", "z-e", "z-f"}) ASSERT_TRUE(Zone(ref, id)) << id;
    EXPECT_FALSE(Zone(ref, "z-d"));
    EXPECT_EQ(offices->Get_Options(),
              "NO_HVAC_SHARING=1|NO_LIGHTING_REG=1|NO_NIGHT_SET_BACK=1|NO_LIGHTING_CENTRAL_COMMAND=1");
    EXPECT_EQ(VarToStringDef(offices->FindChildValue("NoSim"), ""), "1");
    EXPECT_FALSE(categories->FindCategoryByIndex(100003)->HasChild("NoSim"));

    // A category whose "Index" is a multiple of 1000 has no zone refreshed.
    auto pattern = categories->Get_Item(0)->Get_Data()->Get_Item(1)->Get_ZonesLightingDensity();
    EXPECT_EQ(Stored(*pattern, "ValueDouble"), "30");
    EXPECT_EQ(DefOf(*pattern), "<none>");

    // The model zone takes the template's values; the others keep the protected ones.
    auto model = offices->Get_Data()->Get_Item(0);
    EXPECT_EQ(Stored(*model->Get_ZonesLightingDensity(), "ValueDouble"), "12");
    EXPECT_EQ(Stored(*model->Get_ZonesWallIsolation(), "ValueDouble"), "15");
    auto a = Zone(ref, "z-a");
    EXPECT_EQ(a->Get_ReadOnly(), 0);   // the category has no read-only zone in the template
    EXPECT_EQ(Stored(*a->Get_ZonesLightingDensity(), "ValueDouble"), "25");
    EXPECT_EQ(DefOf(*a->Get_ZonesLightingDensity()), "12");
    EXPECT_EQ(VarToStringDef(a->Get_ZonesLightingDensity()->GetAttribute("Max"), ""), "40");
    EXPECT_EQ(Stored(*a->Get_ZonesWallIsolation(), "ValueDouble"), "15");
    EXPECT_EQ(Stored(*a->Get_ZonesNewAir(), "Value"), "auto");

    // Zone steps of a 2.6 document: sharing broken, lighting cells moved, lighting control and set-back off.
    EXPECT_EQ(a->Get_CVC(), "");
    EXPECT_EQ(Zone(ref, "z-b")->Get_CVC(), "s-2");
    EXPECT_EQ(Zone(ref, "z-c")->Get_CVC(), "s-1");
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);   // the sharing warning only: the added zone asks nothing
    EXPECT_EQ(LastMessage(), SharingWarning);
    EXPECT_EQ(Stored(*a->Get_ZonesReplacementT12ByT8(), "Value"), "x");
    EXPECT_EQ(Stored(*a->Get_ZonesReplacementT12ByT8(), "ValueDouble"), "3");
    EXPECT_EQ(Stored(*a->Get_ZonesReplacementIncandescentByCompactFluorescent(), "ValueDouble"), "4");
    EXPECT_EQ(a->Get_ZonesAddedReflectorOnT12()->ValueAsDouble(0), 7);
    EXPECT_EQ(a->Get_ZonesAddedReflectorOnT8()->ValueAsDouble(0), 7);
    for (const char* id : {"z-a", "z-b"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Zone(ref, id)->Get_ZonesLightingCtrlsType()->ValueAsDouble(-1), 0);
    }
    EXPECT_FALSE(a->Get_ZonesHeatingSetPointSetBack()->ValueAsBoolean(true));
    // Terminal defaults, except for a heat-pump unit on the loop.
    EXPECT_TRUE(Zone(ref, "z-b")->Get_ZonesCVCTerminalHeatingEfficiency()->HasDefaultValueDouble());
    EXPECT_FALSE(Zone(ref, "z-c")->Get_ZonesCVCTerminalHeatingEfficiency()->HasDefaultValueDouble());

    // A category with read-only zones in the template gets one, mirrored into the proposed building.
    auto corridors = categories->FindCategoryByIndex(100002)->Get_Data();
    ASSERT_EQ(corridors->Count(), 2);
    EXPECT_EQ(corridors->Get_Item(1)->Get_DisplayName(), "Corridors");
    EXPECT_EQ(corridors->Get_Item(1)->Get_ReadOnly(), 1);
    auto mirror = prop->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(100002)->Get_Data();
    ASSERT_EQ(mirror->Count(), 2);
    EXPECT_EQ(mirror->Get_Item(1)->Get_Id(), corridors->Get_Item(1)->Get_Id());
    EXPECT_EQ(mirror->Get_Item(1)->Get_ReadOnly(), 1);

    // A category of another vocation is refreshed from that vocation of the template.
    auto school = categories->FindCategoryByIndex(24001);
    EXPECT_EQ(school->Get_DisplayName(), "Classe [École primaire]");
    EXPECT_EQ(school->Get_Options(), "NO_LIGHTING_REG=1");
    EXPECT_EQ(DefOf(*Zone(ref, "z-e")->Get_ZonesLightingDensity()), "14");
    EXPECT_EQ(Stored(*Zone(ref, "z-e")->Get_ZonesLightingDensity(), "ValueDouble"), "9");
    // ... and one whose vocation the template lacks is kept as it is.
    auto lab = categories->FindCategoryByIndex(25001);
    EXPECT_EQ(lab->Get_DisplayName(), "Laboratoire");
    EXPECT_EQ(lab->Get_Options(), "POOL=1");
    EXPECT_EQ(DefOf(*Zone(ref, "z-f")->Get_ZonesLightingDensity()), "<none>");

    // The added category's values in the old attribute form are converted for an existing building.
    auto workshop = categories->FindCategoryByIndex(100004)->Get_Data()->Get_Item(0)->Get_ZonesArea();
    auto area = workshop->FindChildNode("ValueDouble");
    EXPECT_EQ(area->Text(), "40");
    EXPECT_FALSE(area->HasAttribute("New"));
    EXPECT_FALSE(area->HasAttribute("Exist"));

    // A second pass over the proposed building adds no second mirrored zone.
    UpgradeZones(prop, false, root->Get_Version());
    EXPECT_EQ(prop->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(100002)->Get_Data()->Count(), 2);
}

TEST_F(TAutoUpdateTest, SharedSystemOfAnotherCategoryIsLeftEvenInSilentMode)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "dialogs");
        Load("user-2.6-zones.xml");
        up.Silent = silent;
        up.Flags = {};
        auto a = Zone(ref, "z-a");
        EXPECT_TRUE(CheckZoneHVACSharing(*a));
        EXPECT_EQ(a->Get_CVC(), "");
        EXPECT_TRUE(up.Flags.Contains(ufHVACSharing));
        EXPECT_EQ(inst.UI.Dialogs.size(), silent ? 0u : 1u);
        if (!silent) {
            EXPECT_EQ(LastMessage(), SharingWarning);
        }
        // A zone alone on its system, and a zone without one, are left.
        EXPECT_FALSE(CheckZoneHVACSharing(*Zone(ref, "z-b")));
        EXPECT_EQ(Zone(ref, "z-b")->Get_CVC(), "s-2");
        EXPECT_FALSE(CheckZoneHVACSharing(*a));
    }
}

TEST_F(TAutoUpdateTest, SchedulesAreRewrittenForTheSimulationProductOnly)
{
    for (const TXJFlavour product : {flUnknown, flKAL, flTORVA}) {
        SCOPED_TRACE(static_cast<int>(product));
        Load("user-4.0-zones.xml");
        up.Product = product;
        UpgradeZones(ref, false, root->Get_Version());
        auto zone = Zone(ref, "z-s");
        if (product == flTORVA) {
            // Group 4203 is the code "B1": 11 * 36 + 1.
            EXPECT_EQ(zone->Get_ZonesScheduleLighting()->ValueAsDouble(0), 397);
            EXPECT_EQ(zone->Get_ZonesScheduleProcess()->ValueAsDouble(0), 397);
        } else {
            EXPECT_EQ(zone->Get_ZonesScheduleLighting()->ValueAsDouble(0), 5);
            EXPECT_FALSE(zone->HasChild("ZonesScheduleProcess"));
        }
    }
}

TEST_F(TAutoUpdateTest, LightingControlStepRunsOnlyUnderANewerTemplate)
{
    struct Case {
        const char* Template;
        const char* Version;
        bool New;
        double Office, Office2;   // "ZonesLightingCtrlsType" of the zones at 1481 and 1480
    };
    const Case cases[] = {
        {"template-4.2.xml", "4.1", false, 0, 1480},   // central command only
        {"template-4.2.xml", "4.1", true, 0, 0},   // every zone of a new construction
        {"template-4.1.xml", "4.1", true, 1481, 1480},   // a step newer than the template never runs
        {"template-4.2.xml", "10.0", true, 1481, 1480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Template) + " " + c.Version + (c.New ? " new" : " existing"));
        Load("user-4.1-zones.xml", c.Template);
        root->Set_Version(c.Version);
        UpgradeZones(ref, c.New, root->Get_Version());
        EXPECT_EQ(Zone(ref, "z-l")->Get_ZonesLightingCtrlsType()->ValueAsDouble(-1), c.Office);
        EXPECT_EQ(Zone(ref, "z-m")->Get_ZonesLightingCtrlsType()->ValueAsDouble(-1), c.Office2);
    }
}

TEST_F(TAutoUpdateTest, RegulationBitsAndEfficienciesOfOlderSystems)
{
    struct Case {
        const char* Version;
        const char* Regulation;
        double Heating;
    };
    // 0x4000 + 5 of a 2.2 existing building: bit 14 moved to 15 by step 2.3, then to 17 by step 2.8.
    const Case cases[] = {{"2.2", "131077", 80}, {"2.7", "16389", 80}, {"3.0", "16389", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        Load("user-2.2-hvac.xml");
        UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3"});   // propane heats at 80 %
        up.Model = host.Model;
        root->Set_Version(c.Version);
        UpgradeHVACSystems(*ref->Get_CVC(), root->Get_Version(), false);
        auto systems = ref->Get_CVC()->Get_Data();
        auto s1 = systems->FindSystemById("s-1");
        auto both = s1->Get_CVCCentralRegulation();
        EXPECT_EQ(Stored(*both, "Value"), c.Regulation);
        EXPECT_EQ(Stored(*both, "ValueDouble"), c.Regulation);
        auto text = systems->FindSystemById("s-2")->Get_CVCCentralRegulation();
        EXPECT_EQ(Stored(*text, "Value"), c.Regulation);
        const std::string number = Stored(*text, "ValueDouble");   // no number where the cell kept none
        EXPECT_TRUE(number.empty() || number == "<none>") << number;
        EXPECT_EQ(Stored(*s1->Get_SystemType(), "ValueDouble"), "1211");
        // The computed defaults in both value sets; the cooling efficiency is left.
        EXPECT_DOUBLE_EQ(s1->Get_CVCCentralHeatingEfficiency()->ValueAsDouble(0), c.Heating);
        EXPECT_DOUBLE_EQ(s1->Get_CVCCentralHeatingEfficiency()->PEBCValueAsDouble(0), c.Heating);
        EXPECT_DOUBLE_EQ(s1->Get_CVCCentralCoolingEfficiency()->ValueAsDouble(0), 7);
    }
}

TEST_F(TAutoUpdateTest, RenumberedSystemTypeKeepsItsZones)
{
    struct Case {
        const char* Version;
        bool New;
        const char* Type;
        const char *Renumbered, *Other;   // the regulation words of s-1 (1220) and s-2 (1213)
    };
    // 0x4805: bit 14 moves to 15 for the renumbered type; below 4.0 option 0x800 goes in a new construction.
    const Case cases[] = {{"4.0", false, "1219", "34821", "18437"}, {"4.0", true, "1219", "34821", "18437"},
                          {"3.9", false, "1219", "34821", "18437"}, {"3.9", true, "1219", "32773", "16389"},
                          {"4.1", true, "1220", "18437", "18437"},  {"10.0", true, "1220", "18437", "18437"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Version) + (c.New ? " new" : " existing"));
        Load("user-4.0-hvac.xml");
        root->Set_Version(c.Version);
        const std::string before = root->XML();
        UpgradeHVACSystems(*ref->Get_CVC(), root->Get_Version(), c.New);
        if (std::string(c.Type) == "1220") {
            EXPECT_EQ(root->XML(), before);
            continue;
        }
        auto systems = ref->Get_CVC()->Get_Data();
        auto renumbered = systems->FindSystemById("s-1");
        EXPECT_EQ(Stored(*renumbered->Get_SystemType(), "ValueDouble"), c.Type);
        EXPECT_EQ(Stored(*renumbered->Get_CVCCentralRegulation(), "Value"), c.Renumbered);
        EXPECT_EQ(Stored(*systems->FindSystemById("s-2")->Get_CVCCentralRegulation(), "Value"), c.Other);
        for (const char* id : {"z-1", "z-2"}) EXPECT_EQ(Zone(ref, id)->Get_CVC(), "s-1") << id;
        EXPECT_EQ(renumbered->GetDirectZoneCount(), 2);
    }
}

TEST_F(TAutoUpdateTest, BoilerAndChillerGroupsOfTheProposedBuildingReachTheReference)
{
    struct Case {
        const char* Version;
        bool Defaults, Modulation, Copies;
    };
    const Case cases[] = {{"2.9", true, true, true},
                          {"3.0", false, true, true},
                          {"4.0", false, false, true},
                          {"4.1", false, false, false},
                          {"10.0", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        Load("user-2.9-plant.xml");
        root->Set_Version(c.Version);
        for (const auto& vocation : {ref, prop}) {
            UpgradeBoilerGroups(*vocation->Get_Chaudiere(), root->Get_Version());
            UpgradeChillerGroups(*vocation->Get_Refroidisseur(), root->Get_Version());
        }
        auto boilers = ref->Get_Chaudiere()->Get_Data();
        auto chillers = ref->Get_Refroidisseur()->Get_Data();
        auto b1 = boilers->FindGroupById("b-1");
        EXPECT_EQ(b1->Get_BoilersEfficiency()->Get_Modified(), !c.Defaults);   // an electric group
        EXPECT_EQ(b1->Get_BoilersHaveModulation()->ValueAsBoolean(false), c.Modulation);
        EXPECT_FALSE(boilers->FindGroupById("b-2")->Get_BoilersHaveModulation()->ValueAsBoolean(false));
        if (!c.Copies) {
            EXPECT_EQ(Ids(boilers), (std::vector<std::string>{"model", "b-1", "b-2"}));
            EXPECT_EQ(Ids(chillers), (std::vector<std::string>{"model", "r-1"}));
            continue;
        }
        // At the position they hold in the proposed building, appended past the end, without units.
        EXPECT_EQ(Ids(boilers), (std::vector<std::string>{"model", "b-new", "b-1", "b-2", "b-late"}));
        EXPECT_EQ(Ids(chillers), (std::vector<std::string>{"model", "r-1", "r-new"}));
        EXPECT_EQ(boilers->FindGroupById("b-new")->Get_BoilersNumber()->ValueAsDouble(-1), 0);
        EXPECT_EQ(boilers->FindGroupById("b-late")->Get_BoilersNumber()->ValueAsDouble(-1), 0);
        EXPECT_EQ(boilers->FindGroupById("b-1")->Get_BoilersNumber()->ValueAsDouble(-1), 2);
        EXPECT_EQ(chillers->FindGroupById("r-new")->Get_ChillersNumber()->ValueAsDouble(-1), 0);
        auto proposed = prop->Get_Chaudiere()->Get_Data();
        EXPECT_EQ(Ids(proposed), (std::vector<std::string>{"model", "b-new", "b-1", "b-2", "b-late"}));
        EXPECT_EQ(proposed->FindGroupById("b-new")->Get_BoilersNumber()->ValueAsDouble(-1), 3);
        EXPECT_EQ(
            prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-new")->Get_ChillersNumber()->ValueAsDouble(-1), 2);
    }
}

TEST_F(TAutoUpdateTest, ImportedSystemsMeetTheirCompanions)
{
    Load("user-2.0-import.xml");
    auto systems = ref->Get_CVC()->Get_Data();
    for (int i = 1; i < systems->Count(); ++i) ImportHVACSystem(*systems->Get_Item(i));

    auto proposed = prop->Get_CVC()->Get_Data();
    const std::vector<std::string> ids = Ids(proposed);
    ASSERT_EQ(ids.size(), 5u);
    // No companion: appended. Same type: nothing. Another type: the reference's system goes before the
    // companion, which takes a new identifier, the prefixed name and the zones that named it.
    EXPECT_EQ(ids[0], "model");
    EXPECT_EQ(ids[1], "s-2");
    EXPECT_EQ(ids[2], "s-3");
    EXPECT_EQ(ids[4], "s-1");
    const std::string fresh = ids[3];
    for (const char* used : {"", "model", "s-1", "s-2", "s-3", "z-1", "z-2"}) EXPECT_NE(fresh, used);
    EXPECT_EQ(proposed->Get_Item(1)->Get_DisplayName(), "Sous-sol");
    EXPECT_EQ(proposed->Get_Item(2)->Get_DisplayName(), "Aile est");
    EXPECT_EQ(Stored(*proposed->Get_Item(2)->Get_SystemType(), "ValueDouble"), "1214");
    auto companion = proposed->Get_Item(3);
    EXPECT_EQ(Stored(*companion->Get_SystemType(), "ValueDouble"), "1215");
    // Cut to 40 characters, not bytes: the accents take two bytes each.
    EXPECT_EQ(companion->Get_DisplayName(), "Nouveau Ventilation éèàç du pavillon oue");
    EXPECT_EQ(plat::CharLength(companion->Get_DisplayName()), 40u);
    EXPECT_EQ(Zone(prop, "z-1")->Get_CVC(), fresh);
    EXPECT_EQ(Zone(prop, "z-2")->Get_CVC(), "s-2");
    EXPECT_EQ(companion->GetDirectZoneCount(), 1);
    EXPECT_EQ(proposed->FindSystemById("s-3")->GetDirectZoneCount(), 0);
}

TEST_F(TAutoUpdateTest, CategoryIndexesComeFromTheTemplateByNameIgnoringCase)
{
    Load("user-2.0-import.xml");
    CopyZoneCategoryIndexes(*root, *up.Template);
    for (const auto& vocation : {ref, prop})
        EXPECT_EQ(CategoryIndexes(vocation), (std::vector<int>{100000, 100001, 100002, 7}));
}

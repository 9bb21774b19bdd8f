// HVAC systems over the building fixture (test data): classification, system code and description, the zones
// a system serves and its in-memory lists, deletion and renaming with their companions, the list's additions
// within its limits, and a random run of zone and system operations that must keep every count and list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.UIServices.h"
#include "SystemsTestSupport.h"
#include "TFrm_NewHVACDlg.h"
#include "TXMLCVCContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLZoneCategoryContainer.h"
#include "TestApplication.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

// Fixture for the system tests over the reference building (ref) and the proposed building (prop).
// It provides Id lookups, raw cell writes, fresh systems, and a check that each system's counters
// and zone lists agree with a full walk of the zones.
class SystemTest : public TSystemsTest {
protected:
    // Every helper below reaches systems through this container, so the list a test adds to is the
    // same one the lookups search.
    static IXMLCVCDataContainerPtr Systems(const IXMLVocationPtr& v) { return v->Get_CVC()->Get_Data(); }
    // Returns null when no system carries the Id, which the deletion tests rely on to see that a
    // system has gone.
    static IXMLCVCPtr System(const IXMLVocationPtr& v, const std::string& id) { return Systems(v)->FindSystemById(id); }
    static IXMLZoneCategoryDataContainerPtr Categories(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData();
    }
    // The lookup searches the zones of every category of the building, not a single category.
    static IXMLZonePtr Zone(const IXMLVocationPtr& v, const std::string& id) { return Categories(v)->FindZoneById(id); }
    // Raw writes: the cells' own rules stay out of the way of what a test sets up.
    static void SetCell(plat::TXMLNode& element, const char* tag, double number)
    {
        // The number is written straight into the named child cell as a double; integer type codes
        // go through here too.
        element.ChildAs<IXMLElementCoquille>(tag)->Set_ValueDoubleNoMod(number);
    }
    static void SetFlag(plat::TXMLNode& element, const char* tag, bool on)
    {
        // A flag is stored as the integer 1 or 0 in its cell.
        element.ChildAs<IXMLElementCoquille>(tag)->Set_ValueInteger(on ? 1 : 0);
    }
    // A fresh system at the end of the reference list, of the type given, nothing else set.
    IXMLCVCPtr Fresh(int type)
    {
        // AddItem(-1) appends after the last item, so a fresh system always sits at the end of the
        // reference list.
        auto system = IntfCast<IXMLCVC>(Systems(ref)->AddItem(-1));
        // The counter belongs to the fixture instance, so each test starts again at "t-1", then
        // "t-2", and so on.
        system->Set_Id("t-" + std::to_string(++counter));
        SetCell(*system, "SystemType", type);
        return system;
    }
    // Reference answer for a system's zone lists: every zone of its building whose system Id
    // equals this system's Id and whose indirect flag matches, found by walking all categories.
    static std::vector<const plat::TXMLNode*> Walk(IXMLCVC& system, bool indirect)
    {
        std::vector<const plat::TXMLNode*> zones;
        auto categories = system.GetVocation()->Get_Zones()->Get_ZoneCategoryData();
        WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
            if (ZoneSystemId(*z) == system.Get_Id() && IsIndirectlyServed(*z) == indirect) zones.push_back(z.get());
            return false;
        });
        // Sorting by address makes the comparison ignore order, since removals reorder the stored
        // lists.
        std::sort(zones.begin(), zones.end());
        return zones;
    }
    static std::vector<const plat::TXMLNode*> Listed(IXMLCVC& system, bool indirect)
    {
        std::vector<const plat::TXMLNode*> zones;
        // The same accessor pair is used for both kinds, chosen by the indirect flag, so one
        // helper covers direct and indirect lists.
        const int count = indirect ? system.GetIndirectZoneCount() : system.GetDirectZoneCount();
        for (int i = 0; i < count; ++i)
            zones.push_back((indirect ? system.GetIndirectZone(i) : system.GetDirectZone(i)).get());
        std::sort(zones.begin(), zones.end());
        return zones;
    }
    // Every system of both buildings: counters equal the counts, lists a fresh walk, and no list is longer.
    void ExpectBookkeepingHolds()
    {
        // Both buildings are checked on every call, because operations on one building can change
        // the companion systems in the other.
        for (const auto& v : {ref, prop}) {
            auto systems = Systems(v);
            // Index 0 is skipped here, as in every loop over systems in these tests; only the
            // items after it are checked.
            for (int i = 1; i < systems->Count(); ++i) {
                auto s = systems->Get_Item(i);
                SCOPED_TRACE(s->Get_Id());
                // The stored assignment counter must equal the length of the direct list, and the
                // indirect counter the indirect list.
                EXPECT_EQ(s->Get_IsAssigned(), s->GetDirectZoneCount());
                EXPECT_EQ(s->Get_IsIndirectAssigned(), s->GetIndirectZoneCount());
                EXPECT_EQ(Listed(*s, false), Walk(*s, false));
                EXPECT_EQ(Listed(*s, true), Walk(*s, true));
                // One past the reported count must throw ERangeError, so a list cannot hold more
                // entries than its count says.
                EXPECT_THROW(s->GetDirectZone(s->GetDirectZoneCount()), plat::ERangeError);
                // The Id lookup must return this very object, so there is one system object
                // however it is reached.
                EXPECT_EQ(systems->FindSystemById(s->Get_Id()), s);
            }
        }
    }
    int counter = 0;
};

}   // namespace

// ---- Classification, code and description --------------------------------------------------------------------

TEST_F(SystemTest, SystemCodesOfTheTypes)
{
    // Each row gives the type and the three cells that the code may depend on, with the expected
    // code text.
    struct TCase {
        int Type, Cooling, Preheating, FanCurve;
        const char* Code;
    };
    const TCase cases[] = {
        {0, 0, 0, 0, "Non défini"},
        {2001, 1, 0, 0, "MZ-MB-Con"},
        {2001, 2, 0, 0, "MZ-Assem-Con"},
        {2001, 1, 1031, 0, "MZ-Assem-Con"},
        {2006, 1, 0, 3, "PZAir-MB-Con"},
        {1221, 0, 0, 3, "PZ-Assem-Var-DDuct"},
        {1221, 0, 0, 0, "PZ-Assem-Con-DDuct"},
        {2003, 0, 0, 0, "MZ-MB-Con-Ind"},
        {1215, 0, 0, 0, "MZ-Assem-Con"},
        {1211, 0, 0, 3, "PZAir-MB-Con"},
        {1214, 2, 1030, 0, "MZ-MB-Con-Ind"},
        {2005, 0, 0, 1, "PZ-Assem-Var-DDuct"},
    };
    // Every row gets its own fresh system, so cells set for one row cannot leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto s = Fresh(c.Type);
        SetCell(*s, "CVCCentralCoolingSystem", c.Cooling);
        SetCell(*s, "CVCCentralPreheatingEnergy", c.Preheating);
        SetCell(*s, "CVCCentralVentilationFanCurve", c.FanCurve);
        // The type alone does not fix the code: 2001 gives "MZ-MB-Con" with cooling 1 but
        // "MZ-Assem-Con" with cooling 2 or with preheating 1031.
        EXPECT_EQ(SystemCodeOf(*s), c.Code);
    }
    // A type of 0 is undefined: no classification predicate holds, and the system is not central.
    auto undefined = Fresh(0);
    EXPECT_TRUE(undefined->IsUndefined());
    EXPECT_FALSE(undefined->IsPackaged() || undefined->IsBuiltUp() || undefined->IsConstantVolume() ||
                 undefined->IsVariableVolume() || undefined->IsMonozone());
    EXPECT_FALSE(undefined->IsCentralSystem());
    // Types 1212 and 1223 sit on opposite sides of the central test.
    EXPECT_TRUE(Fresh(1212)->IsCentralSystem());
    EXPECT_FALSE(Fresh(1223)->IsCentralSystem());
}

TEST_F(SystemTest, UpdateSystemCodeNamesTheSystemAndItsCompanion)
{
    // UpdateSystemCode returns the code and also writes it as the display name of this system and
    // of the proposed system with the same Id.
    auto s = System(ref, "s-2");   // 1218: polyzone, packaged
    EXPECT_EQ(s->UpdateSystemCode(), "PZ-MB-Con");
    EXPECT_EQ(s->Get_DisplayName(), "PZ-MB-Con");
    EXPECT_EQ(System(prop, "s-2")->Get_DisplayName(), "PZ-MB-Con");
}

TEST_F(SystemTest, ElectricAndCompatibleEnergiesCountDisabledComponentsAsTheRulesSay)
{
    struct TCase {
        int Heating, Preheating, Humidifier;
        bool PreheatingOn, HumidifierOn;
        bool Electric, Compatible;
    };
    // Columns: heating, preheating, humidifier energies, the two enabled flags, then the expected
    // IsElectric and AreEnergiesCompatible.
    const TCase cases[] = {
        {1030, 1031, 0, false, false, true, true},   // a disabled preheating does not count for IsElectric
        {1030, 1031, 0, true, false, false, true},
        {1033, 1030, 1091, true, true, true, true},
        {1030, 0, 1092, false, true, false, true},
        {1031, 0, 1093, false, false, false, false},   // a disabled propane humidifier still mixes fuels
        {1032, 1031, 0, false, false, false, false},
        {1034, 0, 0, false, false, false, true},
    };
    // Each case starts from a fresh 2001 system, so only the five cells set below differ between
    // cases.
    for (const auto& c : cases) {
        auto s = Fresh(2001);
        SetCell(*s, "CVCCentralHeatingEnergy", c.Heating);
        SetCell(*s, "CVCCentralPreheatingEnergy", c.Preheating);
        SetCell(*s, "CVCCentralAirHumidifierEnergy", c.Humidifier);
        SetFlag(*s, "CVCCentralPreheatingEnabled", c.PreheatingOn);
        SetFlag(*s, "CVCCentralAirHumidifierEnabled", c.HumidifierOn);
        // The stream text names the three energies, so a failing row can be told apart in the
        // output.
        EXPECT_EQ(s->IsElectric(), c.Electric) << c.Heating << "/" << c.Preheating << "/" << c.Humidifier;
        EXPECT_EQ(s->AreEnergiesCompatible(), c.Compatible) << c.Heating << "/" << c.Preheating << "/" << c.Humidifier;
    }
}

// Some types read their control settings from the regulation word, others from separate cells; an
// indirect type forces some of them.
TEST_F(SystemTest, EffectiveRegulationComesFromTheWordOrTheCells)
{
    // Type 1217: polyzone, in the regulation range: the word answers.
    auto packed = Fresh(1217);
    // Five bits are set in the word; for this type the expected answers below come from these
    // bits.
    packed->Get_CVCCentralRegulation()->Set_ValueInteger((1 << 17) | (1 << 11) | (1 << 6) | (1 << 8) | (1 << 3));
    // The outside-air cell is set to 1, yet the answer is oacEnthalpy from the word, which shows
    // the cell is not read for this type.
    SetCell(*packed, "CVCCentralOutsideAirControl", 1);   // ignored for this type
    EXPECT_EQ(packed->GetFanCurve(), vcAFvanes);
    EXPECT_TRUE(packed->GetCentralizedControl());
    EXPECT_EQ(packed->GetOutsideAirControl(), oacEnthalpy);
    EXPECT_EQ(packed->GetInputAirTemperatureMode(), iatmSpaces);
    // None of the bits set here gives a CO2 sensor.
    EXPECT_FALSE(packed->GetCO2Sensor());

    // Type 2004: polyzone outside the range: the cells answer through the converters.
    auto cells = Fresh(2004);
    // For 2004 the cell values are converted: fan curve 4 is expected as vcANYvsd, outside air 1
    // as oacTemp and supply mode 2 as iatmSeason.
    SetCell(*cells, "CVCCentralVentilationFanCurve", 4);
    SetCell(*cells, "CVCCentralOutsideAirControl", 1);
    SetCell(*cells, "CVCCentralInputAirTemperatureMode", 2);
    SetFlag(*cells, "CVCCentralOutSideAirCO2Sensor", true);
    SetFlag(*cells, "CVCCentralVentilationSetPointReset", true);
    EXPECT_EQ(cells->GetFanCurve(), vcANYvsd);
    // No cell sets centralized control here, so it reads false.
    EXPECT_FALSE(cells->GetCentralizedControl());
    EXPECT_EQ(cells->GetOutsideAirControl(), oacTemp);
    EXPECT_EQ(cells->GetInputAirTemperatureMode(), iatmSeason);
    EXPECT_TRUE(cells->GetCO2Sensor());
    EXPECT_TRUE(cells->IsSetPointResetOn());

    // An indirect system keeps a fixed economiser whatever its cell names; a monozone one has no supply mode.
    auto indirect = Fresh(2003);
    SetCell(*indirect, "CVCCentralOutsideAirControl", 2);
    SetFlag(*indirect, "CVCCentralVentilationSetPointReset", true);
    // Even though the cell holds 2, the answer stays oacFixed, and the set-point reset flag is
    // ignored as well.
    EXPECT_EQ(indirect->GetOutsideAirControl(), oacFixed);
    EXPECT_FALSE(indirect->IsSetPointResetOn());
    // The supply temperature mode and fan curve are undefined for this type, whatever was left in
    // their cells.
    EXPECT_EQ(indirect->GetInputAirTemperatureMode(), iatmUndefined);
    EXPECT_EQ(indirect->GetFanCurve(), vcUndefined);
    auto packedIndirect = Fresh(1214);
    // This type also reads the word, yet bit 5 alone does not make it report a CO2 sensor.
    packedIndirect->Get_CVCCentralRegulation()->Set_ValueInteger(1 << 5);
    EXPECT_FALSE(packedIndirect->GetCO2Sensor());
}

TEST_F(SystemTest, DescriptionLines)
{
    auto plain = Fresh(2001);
    // The description uses the cells' text values, so Set_Value on the type and energy cells
    // controls the wording.
    plain->Get_SystemType()->Set_Value("Monozone (2001)");
    plain->Get_CVCCentralHeatingEnergy()->Set_Value("Électricité");
    EXPECT_EQ(plain->GetDescription(),
              "Type : Monozone (2001)\nChauffage : Électricité\nTempérature d'alimentation : Indéfini\n"
              "Cycle économiseur : constant\n");

    // Each component that is present adds its own line, in the fixed order the expected text
    // shows: preheating, heating, cooling, recovery, humidifier, then the control lines.
    auto full = Fresh(1217);
    full->Get_SystemType()->Set_Value("Polyzone");
    SetCell(*full, "CVCCentralPreheatingEnergy", 1031);
    full->Get_CVCCentralPreheatingEnergy()->Set_Value("Gaz naturel");
    full->Get_CVCCentralHeatingEnergy()->Set_Value("Eau chaude");
    SetCell(*full, "CVCCentralCoolingSystem", 1);
    SetFlag(*full, "CVCCentralAirHeatRecoveryEnabled", true);
    SetCell(*full, "CVCCentralAirHeatRecoveryType", 1161);
    SetCell(*full, "CVCCentralAirHumidifierEnergy", 1090);
    SetCell(*full, "CVCCentralVentilationFanCurve", 2);
    // Five bits of the word give the seasonal supply mode, the CO2 sensor, the set-point reset and
    // the temperature economiser lines.
    full->Get_CVCCentralRegulation()->Set_ValueInteger((1 << 2) | (1 << 5) | (1 << 12) | (1 << 6) | (1 << 7));
    EXPECT_EQ(full->GetDescription(),
              "Type : Polyzone\nPréchauffage : Gaz naturel\nChauffage : Eau chaude\nRefroidissement présent\n"
              "Récupérateur présent\nHumidificateur présent\nTempérature d'alimentation : Ajustement saisonnier\n"
              "Sonde CO2 présent\nremise au point de consigne présent\nCycle économiseur : selon température\n"
              "Débit Variable\n");
    // A heat-recovery type of 1166 is no recovery even when enabled.
    SetCell(*full, "CVCCentralAirHeatRecoveryType", 1166);
    // HasHeatRecovery needs both the enabled flag and a recovery type other than 1166.
    EXPECT_FALSE(full->HasHeatRecovery());
}

TEST_F(SystemTest, SameConfigurationIgnoresFanCurveAndCentralControl)
{
    // Both systems get the same type and the same heating and cooling, so they differ only in the
    // regulation word.
    auto a = Fresh(1217);
    auto b = Fresh(1217);
    for (const auto& s : {a, b}) {
        SetCell(*s, "CVCCentralHeatingEnergy", 1031);
        SetCell(*s, "CVCCentralCoolingSystem", 1);
    }
    a->Get_CVCCentralRegulation()->Set_ValueInteger((1 << 11) | (1 << 16));
    b->Get_CVCCentralRegulation()->Set_ValueInteger(1 << 19);
    // The word is compared without the bits this test's name says are ignored: a with bits 11 and
    // 16 matches b with bit 19.
    EXPECT_TRUE(a->HasSameConfiguration(*b));
    b->Get_CVCCentralRegulation()->Set_ValueInteger(1 << 5);
    // Bit 5 is compared, so this difference makes the configurations differ.
    EXPECT_FALSE(a->HasSameConfiguration(*b));
    b->Get_CVCCentralRegulation()->Set_ValueInteger(0);
    // The comparison also covers the energy cells: with the word zeroed, a different heating
    // energy alone is enough to make them differ.
    SetCell(*b, "CVCCentralHeatingEnergy", 1032);
    EXPECT_FALSE(a->HasSameConfiguration(*b));
}

// ---- Zones served -----------------------------------------------------------------------------------------------

TEST_F(SystemTest, OneSystemObjectWithItsListsWhicheverWayItIsReached)
{
    // Three routes to s-1 (by Id, by position 1, and through a zone it serves) must give one
    // object.
    auto byId = System(ref, "s-1");
    auto byPosition = Systems(ref)->Get_Item(1);
    auto byZone = Zone(ref, "z-bureau")->GetCVC();
    EXPECT_EQ(byId, byPosition);
    EXPECT_EQ(byId, byZone);
    ASSERT_EQ(byId->GetDirectZoneCount(), 1);
    EXPECT_EQ(byPosition->GetDirectZone(0), Zone(ref, "z-bureau"));

    // The second argument of AssignCVC marks the link as indirect: z-cuisine goes in the direct
    // list, z-entretien in the indirect one.
    Zone(ref, "z-cuisine")->AssignCVC("s-1", false);
    Zone(ref, "z-entretien")->AssignCVC("s-1", true);
    // The lists live in the one binding object: every way to the system sees them.
    EXPECT_EQ(Systems(ref)->FindSystemByName("Toit")->GetDirectZone(1), Zone(ref, "z-cuisine"));
    EXPECT_EQ(Zone(ref, "z-cuisine")->GetCVC()->GetIndirectZone(0), Zone(ref, "z-entretien"));
    EXPECT_EQ(byId->Get_IsAssigned(), 2);
    EXPECT_EQ(byId->Get_IsIndirectAssigned(), 1);
    // Only one indirect zone was assigned, so index 1 is out of range.
    EXPECT_THROW(byId->GetIndirectZone(1), plat::ERangeError);

    // A zone whose element goes leaves the lists through its detach hook.
    auto list = Zone(ref, "z-cuisine")->ParentNode();
    // The zone is removed as an XML child, not through a system call, yet it leaves the system's
    // direct list.
    list->RemoveChild(*Zone(ref, "z-cuisine"));
    ASSERT_EQ(Listed(*byId, false).size(), 1u);
    EXPECT_EQ(byId->GetDirectZone(0), Zone(ref, "z-bureau"));
    EXPECT_THROW(byId->GetDirectZone(1), plat::ERangeError);
}

TEST_F(SystemTest, ListEntriesAreAddedOnceAndRemovedByMovingTheLast)
{
    auto s = Fresh(1217);
    auto a = Zone(ref, "z-cuisine");
    auto b = Zone(ref, "z-piscine");
    auto c = Zone(ref, "z-ecole");
    // The second add of a is ignored, so the list holds a, b, c; removing a then moves the last
    // entry, c, into its slot, giving c, b.
    s->AddDirectZone(a);
    s->AddDirectZone(a);
    s->AddDirectZone(b);
    s->AddDirectZone(c);
    s->RemoveDirectZone(a);
    EXPECT_EQ(s->GetDirectZone(0), c);
    EXPECT_EQ(s->GetDirectZone(1), b);
    // a is no longer listed, so this remove finds no entry and changes nothing.
    s->RemoveDirectZone(a);   // none matches: nothing happens
    EXPECT_EQ(s->GetDirectZone(1), b);
    // The counters are separate from the lists, and DecAssigned stops at 0 rather than going
    // negative; IncIndirectAssigned returns the new value.
    EXPECT_EQ(s->DecAssigned(), 0);
    EXPECT_EQ(s->DecAssigned(), 0);
    EXPECT_EQ(s->IncIndirectAssigned(), 1);
    // RefreshZoneLists rebuilds the lists from the zones in the document; no zone names this fresh
    // system, so both lists empty.
    s->RefreshZoneLists();   // the document serves none of them
    EXPECT_THROW(s->GetDirectZone(0), plat::ERangeError);
}

TEST_F(SystemTest, AirFlowPerAreaSameZonesAndExploitation)
{
    auto s = System(ref, "s-1");
    SetCell(*s, "CVCCentralAirFlowRate", 1000);
    SetCell(*Zone(ref, "z-bureau"), "ZonesArea", 100);
    SetCell(*Zone(ref, "z-cuisine"), "ZonesArea", 300);
    // z-bureau is direct and z-cuisine indirect; both areas count: 1000 / (100 + 300) = 2.5.
    Zone(ref, "z-cuisine")->AssignCVC("s-1", true);
    EXPECT_DOUBLE_EQ(s->GetAirFlowPerArea(), 2.5);
    // A system with no zones and no flow gives 0.
    EXPECT_DOUBLE_EQ(Fresh(2001)->GetAirFlowPerArea(), 0);

    // The proposed companion serves the same zones under Ids written in other letters.
    auto other = System(prop, "s-1");
    Zone(prop, "z-cuisine")->AssignCVC("s-1", true);
    EXPECT_TRUE(s->HasSameZones(*other));
    // The proposed zone's Id now differs only in letter case; after its lists are rebuilt, the
    // zones still compare equal.
    Zone(prop, "z-bureau")->Set_Id("Z-BUREAU");
    other->RefreshZoneLists();
    EXPECT_TRUE(s->HasSameZones(*other));
    // Making the proposed z-cuisine direct while the reference one is indirect breaks the match,
    // so the direct and indirect split is compared.
    Zone(prop, "z-cuisine")->AssignCVC("s-1", false);
    EXPECT_FALSE(s->HasSameZones(*other));

    auto exploitation = Fresh(2001);
    // A system that serves no zone does not count as serving only exploitation zones.
    EXPECT_FALSE(exploitation->ServesOnlyExploitationZones());
    EXPECT_FALSE(exploitation->HasModifiedStaticPressure());
    Zone(ref, "z-entretien")->AssignCVC(exploitation->Get_Id(), false);
    EXPECT_TRUE(exploitation->ServesOnlyExploitationZones());
    // While the system serves only z-entretien, 1.3 counts as unmodified and 1.5 as modified; the
    // root then reports non-standard values.
    SetCell(*exploitation, "CVCCentralStaticPressure", 1.3);   // the standard of a simple 2001
    EXPECT_FALSE(exploitation->HasModifiedStaticPressure());
    SetCell(*exploitation, "CVCCentralStaticPressure", 1.5);
    EXPECT_TRUE(exploitation->HasModifiedStaticPressure());
    EXPECT_TRUE(root->HasNonStandardValues());
    // Once z-ecole is served too, the system no longer serves only exploitation zones, and its
    // pressure no longer counts as modified.
    Zone(ref, "z-ecole")->AssignCVC(exploitation->Get_Id(), false);
    EXPECT_FALSE(exploitation->ServesOnlyExploitationZones());
    EXPECT_FALSE(exploitation->HasModifiedStaticPressure());
    // IsUsedByOtherZone asks whether any zone besides the given one is served; after z-entretien
    // is unassigned, only z-ecole remains.
    EXPECT_TRUE(exploitation->IsUsedByOtherZone(Zone(ref, "z-ecole")));
    Zone(ref, "z-entretien")->AssignCVC("", false);
    EXPECT_FALSE(exploitation->IsUsedByOtherZone(Zone(ref, "z-ecole")));
}

// ---- Deleting and renaming ---------------------------------------------------------------------------------------

TEST_F(SystemTest, DeletingAskedTwiceForAChangedCompanion)
{
    // With the proposed companion marked as changed, two questions come: the first confirms
    // deleting the reference system, the second asks about the companion.
    System(prop, "s-1")->SetProposedChangedFlag(true);
    inst.UI.QueueButton(plat::mbYes);
    inst.UI.QueueButton(plat::mbNo);
    // Yes then No: the reference system goes and its zone is unassigned, while the companion and
    // its zone link stay.
    EXPECT_TRUE(System(ref, "s-1")->DeleteSystem(true, true));
    ASSERT_EQ(inst.UI.Dialogs.size(), 2u);
    // LastMessage is the second question; the first dialog's instruction and content give the
    // confirmation with the system's name.
    EXPECT_EQ(LastMessage(), "Voulez-vous supprimer le CVCA correspondant dans le bâtiment proposé?");
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
              "Confirmez la suppression de « Toit » s'il vous plaît.");
    EXPECT_EQ(System(ref, "s-1"), nullptr);
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_CVC(), "");
    EXPECT_NE(System(prop, "s-1"), nullptr);
    EXPECT_EQ(Zone(prop, "z-bureau")->Get_CVC(), "s-1");
}

TEST_F(SystemTest, DeletingWithoutQuestionTakesBothBuildingsZonesOff)
{
    // With false as the second argument no dialog appears, and both the reference system and its
    // companion go, along with both zone links.
    EXPECT_TRUE(System(ref, "s-2")->DeleteSystem(true, false));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(System(ref, "s-2"), nullptr);
    EXPECT_EQ(System(prop, "s-2"), nullptr);
    EXPECT_EQ(Zone(ref, "z-epicerie")->Get_CVC(), "");
    EXPECT_EQ(Zone(prop, "z-epicerie")->Get_CVC(), "");
}

TEST_F(SystemTest, DeletingRefusedOrCancelledChangesNothing)
{
    // A proposed system with a reference companion is not deleted on its own, without a word.
    EXPECT_FALSE(System(prop, "s-1")->DeleteSystem(true, true));
    EXPECT_FALSE(Systems(prop)->DeleteSystemById("s-1", false, false));
    // An unknown Id returns false without a dialog.
    EXPECT_FALSE(Systems(ref)->DeleteSystemById("nulle part", true, false));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    // Answering No leaves the system and its zone link in place.
    inst.UI.QueueButton(plat::mbNo);
    EXPECT_FALSE(System(ref, "s-1")->DeleteSystem(true, true));
    EXPECT_NE(System(ref, "s-1"), nullptr);
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_CVC(), "s-1");
    // An unchanged companion goes with the reference system after one question.
    inst.UI.QueueButton(plat::mbYes);
    EXPECT_TRUE(System(ref, "s-1")->DeleteSystem(false, true));
    EXPECT_EQ(System(prop, "s-1"), nullptr);
}

TEST_F(SystemTest, RenamingTrimsAndNamesBothBuildings)
{
    // The new name is trimmed and written to the companion too.
    EXPECT_TRUE(System(ref, "s-1")->RenameSystem("  Toiture est  "));
    EXPECT_EQ(System(ref, "s-1")->Get_DisplayName(), "Toiture est");
    EXPECT_EQ(System(prop, "s-1")->Get_DisplayName(), "Toiture est");
    // A proposed system with a reference companion cannot be renamed; the call returns false and
    // the name stays.
    EXPECT_FALSE(System(prop, "s-1")->RenameSystem("Autre"));
    EXPECT_EQ(System(prop, "s-1")->Get_DisplayName(), "Toiture est");

    // An empty name makes the rename ask through the services' input; the answer is trimmed and
    // reaches the companion.
    inst.UI.QueueInput(std::string(" Ouest "));
    EXPECT_TRUE(System(ref, "s-2")->RenameSystem(""));
    ASSERT_EQ(inst.UI.InputPrompts.size(), 1u);
    EXPECT_EQ(System(prop, "s-2")->Get_DisplayName(), "Ouest");
    // A cancelled input returns false and keeps the earlier name.
    inst.UI.QueueInput(std::nullopt);
    EXPECT_FALSE(System(ref, "s-2")->RenameSystem(""));
    EXPECT_EQ(System(ref, "s-2")->Get_DisplayName(), "Ouest");
}

// ---- The list ------------------------------------------------------------------------------------------------------

TEST_F(SystemTest, ListQueries)
{
    auto list = Systems(ref);
    EXPECT_EQ(list->CountSystemsOfType(1211), 1);
    Fresh(0);
    // This item gets no type at all; together with the Fresh(0) system, one of them counts under 0
    // and one under 65535.
    auto empty = IntfCast<IXMLCVC>(list->AddItem(-1));
    EXPECT_EQ(list->CountSystemsOfType(0), 1);
    EXPECT_EQ(list->CountSystemsOfType(65535), 1);
    // Neither lookup returns an item for "model" or "Modèle".
    EXPECT_EQ(list->FindSystemById("model"), nullptr);
    EXPECT_EQ(list->FindSystemByName("Modèle"), nullptr);
    EXPECT_FALSE(list->IsAllElectric());
    while (list->Count() > 1) list->Delete(list->Count() - 1);
    // Once only the first item is left, no system disqualifies the list, so it reads as all
    // electric.
    EXPECT_TRUE(list->IsAllElectric());
    // Clear removes even the first item, which stops any addition; RepairSystems restores a single
    // item and re-allows additions.
    list->Clear();
    EXPECT_FALSE(list->CanAddSystem());
    list->RepairSystems();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->CanAddSystem());
}

TEST_F(SystemTest, AdditionLimitsOfBothBuildings)
{
    auto refList = Systems(ref);
    auto propList = Systems(prop);
    // The first item counts towards the 9999, so this leaves 9998 systems; one more addition is
    // allowed and reaches the limit.
    for (int i = refList->Count(); i < 9999; ++i) refList->AddItem(-1);   // 9998 systems
    EXPECT_TRUE(refList->CanAddSystem());
    auto added = refList->AddSystem("Dernier", false);
    ASSERT_TRUE(added);
    EXPECT_FALSE(refList->CanAddSystem());
    // The refusal shows a message that is answered with OK, and AddSystem returns null.
    inst.UI.QueueButton(plat::mbOK);
    EXPECT_EQ(refList->AddSystem("Encore", false), nullptr);
    EXPECT_EQ(LastMessage(), "Vous ne pouvez pas ajouter de système CVCA car vous avez dépassé le nombre maximum.");

    // The proposed building takes up to 19998; with Mirror a full reference list refuses it too.
    for (int i = propList->Count(); i < 19998; ++i) propList->AddItem(-1);
    EXPECT_TRUE(propList->CanAddSystem());
    inst.UI.QueueButton(plat::mbOK);
    // The proposed list has room, but mirroring needs room in the full reference list, so the
    // addition is refused with a message.
    EXPECT_EQ(propList->AddSystem("Miroir", true), nullptr);
    const int before = propList->Count();
    // Without mirroring the proposed list takes one more item, reaching 19999, after which it is
    // full.
    ASSERT_TRUE(propList->AddSystem("Seul", false));
    EXPECT_EQ(propList->Count(), before + 1);
    EXPECT_FALSE(propList->CanAddSystem());
}

TEST_F(SystemTest, AddingMirrorsIntoTheCompanionWithTheSameIdentity)
{
    auto list = Systems(ref);
    auto companion = Systems(prop);
    const int before = companion->Count();
    // A named addition opens no dialog, starts with type 0, and gets a new Id that is not "model".
    auto added = list->AddSystem("Nouveau", true);
    ASSERT_TRUE(added);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(added->Get_DisplayName(), "Nouveau");
    EXPECT_EQ(added->Get_SystemType()->ValueAsInteger(-1), 0);
    EXPECT_NE(added->Get_Id(), "model");
    // The mirrored copy is appended to the proposed list with the same Id and name, and
    // FindCompanionCVC finds it.
    ASSERT_EQ(companion->Count(), before + 1);
    auto copy = companion->Get_Item(before);
    EXPECT_EQ(copy->Get_Id(), added->Get_Id());
    EXPECT_EQ(copy->Get_DisplayName(), "Nouveau");
    EXPECT_EQ(FindCompanionCVC(added), copy);

    // Added in the proposed building, nothing goes to the reference building.
    const int refCount = list->Count();
    // Mirroring only goes from the reference building to the proposed one; from the proposed list
    // the reference count stays.
    ASSERT_TRUE(companion->AddSystem("Proposé", true));
    EXPECT_EQ(list->Count(), refCount);
}

TEST_F(SystemTest, AddingWithoutANameAsksItOrDropsTheSystem)
{
    auto list = Systems(ref);
    auto companion = Systems(prop);
    const int refCount = list->Count(), propCount = companion->Count();
    // An empty name asks once; the trimmed answer names the system and its proposed copy.
    inst.UI.QueueInput(std::string("  Aile nord "));
    auto added = list->AddSystem("", true);
    ASSERT_TRUE(added);
    ASSERT_EQ(inst.UI.InputPrompts.size(), 1u);
    EXPECT_EQ(added->Get_DisplayName(), "Aile nord");
    EXPECT_EQ(companion->Get_Item(propCount)->Get_DisplayName(), "Aile nord");

    inst.UI.QueueInput(std::nullopt);
    // On cancel the new system and its copy are removed without a confirmation dialog, so the
    // counts stay one above where they started.
    EXPECT_EQ(list->AddSystem("", true), nullptr);
    EXPECT_EQ(list->Count(), refCount + 1);
    EXPECT_EQ(companion->Count(), propCount + 1);
    EXPECT_TRUE(inst.UI.Dialogs.empty());   // the cancelled system went without a question
}

TEST_F(SystemTest, CloneSystemCopiesEverythingButTheId)
{
    auto s = System(ref, "s-2");
    // The clone is appended at the end of the list with a new Id, the same display name and the
    // same type, 1218.
    auto copy = s->CloneSystem();
    EXPECT_NE(copy->Get_Id(), "s-2");
    EXPECT_EQ(copy->Get_DisplayName(), s->Get_DisplayName());
    EXPECT_EQ(Systems(ref)->Get_Item(Systems(ref)->Count() - 1), copy);
    EXPECT_EQ(copy->Get_SystemType()->ValueAsInteger(0), 1218);
}

// ---- A random run -------------------------------------------------------------------------------------------------

TEST_F(SystemTest, RandomRunsKeepCountersAndListsOnTheSameObjects)
{
    // The two mirrored additions land at positions 3 and 4 of the reference list; only the
    // reference copies get these types.
    ASSERT_TRUE(Systems(ref)->AddSystem("Polyzone", true));
    ASSERT_TRUE(Systems(ref)->AddSystem("Indirect", true));
    SetCell(*Systems(ref)->Get_Item(3), "SystemType", 1219);
    SetCell(*Systems(ref)->Get_Item(4), "SystemType", 2003);
    // A fixed seed makes every run take the same steps, so a failure can be replayed.
    std::mt19937 random(20261214);
    // pick(n) draws uniformly from 0 to n-1; n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto anyZone = [&](const IXMLVocationPtr& v) -> IXMLZonePtr {
        const int n = Categories(v)->GetZoneCount();
        // Null once the building has no zones; the loop then stops.
        return n ? Categories(v)->GetZone(pick(n)) : nullptr;
    };
    auto anySystemId = [&]() -> std::string {
        auto list = Systems(ref);
        // Empty when only the first item is left; assigning an empty Id clears a zone's system.
        return list->Count() > 1 ? list->Get_Item(1 + pick(list->Count() - 1))->Get_Id() : std::string();
    };
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        const int what = pick(10);
        // Odd choices work on a reference zone, even ones on a proposed zone; proposed zones get
        // reference Ids, which their companions share.
        auto zone = anyZone(what % 2 ? ref : prop);
        if (!zone) break;
        switch (what) {
        case 0:
        case 1:
        case 2:
        // Cases 0 to 3: three times in four a random system, else none; half of the assignments
        // are indirect.
        case 3: zone->AssignCVC(pick(4) ? anySystemId() : std::string(), pick(2) == 0); break;
        case 4: Categories(ref)->UnassignCVC(anySystemId()); break;
        case 5: zone->Delete(false); break;
        case 6: {
            auto list = std::dynamic_pointer_cast<IXMLDataContainer>(zone->ParentNode());
            // The zone is merged with the first or second item of its list, never with itself, and
            // only when the list has more than two items.
            if (list->Count() > 2) zone->Merge(list->Get_Item(1) == zone ? list->Get_Item(2) : list->Get_Item(1));
            break;
        }
        case 7: {
            IXMLZonePtr copy;
            // Duplicate may leave copy null, so the copy is assigned only when one was made.
            zone->Duplicate(copy);
            if (copy) copy->AssignCVC(anySystemId(), false);
            break;
        }
        case 8:
            // System deletion comes one time in six for this case, category deletion less often.
            if (pick(6) == 0) {
                // The second argument is false so no dialog opens, which the check after the loop
                // requires.
                if (auto s = System(ref, anySystemId())) s->DeleteSystem(pick(2) == 0, false);
            } else if (pick(10) == 0) {
                zone->GetZoneCategory()->DeleteCategory();
            }
            break;
        default: zone->AssignCVC(anySystemId(), true); break;
        }
        // Every step is followed by the full check; the run stops at the first failure so later
        // steps do not pile up errors.
        ExpectBookkeepingHolds();
        if (HasFailure()) break;
        // The zone's own answer is the listed object.
        if (zone->IsBound()) {
            if (auto s = zone->GetCVC()) {
                EXPECT_EQ(s, System(zone->GetVocation() == ref ? ref : prop, s->Get_Id()));
            }
        }
    }
    // None of the 300 steps may open a dialog.
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

// ---- New projects from the installation's template ----------------------------------------------------------------

namespace {

// Runs with a full application: a key file copied from the fixtures into the installation and the
// installed building template.
class SystemProjectTest : public TSystemsTest {
protected:
    void SetUp() override
    {
        TSystemsTest::SetUp();
        // The key file must be written before the application object is created.
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        host.LoadTemplate(std::string(MOR_INSTALL_DIR) + "/Vocation.xml");
    }
    void TearDown() override
    {
        // Locked files are released before the application object is freed, and the base teardown
        // runs last.
        FinalizeLockedFiles();
        FreeApplicationObject();
        TSystemsTest::TearDown();
    }
};

}   // namespace

TEST_F(SystemProjectTest, BothProjectKindsGetTheirSystemListsWithoutADialog)
{
    for (TXJProjectKind kind : {pkNewConstruction, pkExistingBuilding}) {
        SCOPED_TRACE(int(kind));
        // The container must come up active for both project kinds, with no dialog opened.
        TGUIRootContainer c(888, kind);
        ASSERT_TRUE(c.Active());
        auto reference = c.GetVocation(0);
        for (int v = 0; v < 2; ++v) {
            auto systems = c.GetVocation(v)->Get_CVC()->Get_Data();
            // Each of the two buildings holds at least one item and can still take a system.
            ASSERT_GE(systems->Count(), 1);   // the model item at least
            EXPECT_TRUE(systems->CanAddSystem());
        }
        EXPECT_TRUE(inst.UI.Dialogs.empty());

        // A system serving a zone of the reference building: the rebuilt proposed building's copy lists the
        // proposed zone.
        auto category = reference->Get_Zones()->Get_ZoneCategoryData()->Add();
        category->Set_Index(100001);
        category->Get_Data()->Add();
        auto zone = category->Get_Data()->Add();
        zone->Set_Id("z-1");
        auto system = reference->Get_CVC()->Get_Data()->AddSystem("Toit", false);
        ASSERT_TRUE(system);
        zone->AssignCVC(system->Get_Id(), false);
        // After the proposed building is rebuilt, the copy with the same Id has one direct zone,
        // and it is the proposed building's own z-1.
        c.CopyDataToProposedBuilding();
        auto copy = c.GetVocation(1)->Get_CVC()->Get_Data()->FindSystemById(system->Get_Id());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Get_IsAssigned(), 1);
        EXPECT_EQ(copy->GetDirectZone(0), c.GetVocation(1)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-1"));
        EXPECT_TRUE(inst.UI.Dialogs.empty());
    }
}

TEST_F(SystemTest, TheBuildingIsAllElectricOnlyWhenEveryPartIs)
{
    // Every source of energy is set to the values this test treats as electric: hot water, both
    // systems, every boiler after the first, every zone's terminal heating and one
    // dehumidification counter.
    SetCell(*ref->Get_Etude(), "DHWEnergy", 1001);
    for (const char* id : {"s-1", "s-2"}) SetCell(*System(ref, id), "CVCCentralHeatingEnergy", 1030);
    auto boilers = ref->Get_Chaudiere()->Get_Data();
    for (int i = 1; i < boilers->Count(); ++i) SetCell(*boilers->Get_Item(i), "BoilersEnergySource", 1530);
    auto categories = Categories(ref);
    for (int i = 0; i < categories->GetZoneCount(); ++i) {
        SetCell(*categories->GetZone(i), "ZonesCVCTerminalHeatingType", 1443);
        SetCell(*categories->GetZone(i), "ZonesCVCTerminalHeatingEnergy", 1411);
    }
    SetCell(*Zone(ref, "z-epicerie")->Get_ZonesChilledCounters(), "ChilledCountersDehumidification", 3200);
    EXPECT_TRUE(ref->IsAllElectric());
    // Both the building and its system list answer true.
    EXPECT_TRUE(Systems(ref)->IsAllElectric());

    // One system's heating change turns both answers false.
    SetCell(*System(ref, "s-2"), "CVCCentralHeatingEnergy", 1034);
    EXPECT_FALSE(Systems(ref)->IsAllElectric());
    EXPECT_FALSE(ref->IsAllElectric());
    SetCell(*System(ref, "s-2"), "CVCCentralHeatingEnergy", 1033);   // hot water counts, as the rule says
    EXPECT_TRUE(ref->IsAllElectric());
    // Any natural-gas cooking power in a zone breaks it; resetting it to 0 and changing the
    // hot-water energy shows that the hot-water energy alone also decides.
    SetCell(*Zone(ref, "z-ecole"), "ZonesCookingNaturalGasPower", 4);
    EXPECT_FALSE(ref->IsAllElectric());
    SetCell(*Zone(ref, "z-ecole"), "ZonesCookingNaturalGasPower", 0);
    SetCell(*ref->Get_Etude(), "DHWEnergy", 1002);
    EXPECT_FALSE(ref->IsAllElectric());
}

// Boilers, chillers and their lists: quantities, names, engine words, written fields and load assignment.
#include "PlantTestSupport.h"

namespace {

using TPlantEquipmentTest = planttest::TPlantFixture;

TEST_F(TPlantEquipmentTest, QuantitiesSizesAndPowerAsWritten)
{
    // The string fields are the exact texts written to BOIL1_NBRE, BOIL1_NBREVSD, BOIL1_SIZE,
    // BOIL1_SZW and BOIL1_TOTAL.
    struct TCase {
        bool Enabled;
        int Entered;
        bool Vsd;
        std::string Nbre, NbreVsd, Size, Szw, Total;
    };
    // Entered 2 with VSD gives 10 units of size 0.2, five of them with VSD, for a total of 10 ×
    // 0.2 = 2, and SZW scales with the size (0.2 gives 58614 and 1 gives 293071). A disabled
    // boiler writes zero in every field.
    const TCase cases[] = {
        {true, 2, true, "10", "5", "0.200000", "58614", "2"},
        {true, 3, true, "3", "1", "1.000000", "293071", "3"},
        {true, 1, false, "1", "1", "1.000000", "293071", "1"},
        {false, 2, true, "0", "0", "0.000000", "0", "0"},
    };
    for (const TCase& c : cases) {
        // Each case starts from a freshly made building, so the settings of one row do not carry
        // over.
        Make();
        TXJBoiler* b = Boiler(0);
        Enable(b, c.Entered, 1.0);
        b->SetEnabled(c.Enabled);
        b->SetVariableSpeedDrive(c.Vsd);
        Clear();
        b->Execute();
        EXPECT_EQ(Field("BOIL1_NBRE"), c.Nbre) << c.Entered;
        EXPECT_EQ(Field("BOIL1_NBREVSD"), c.NbreVsd) << c.Entered;
        EXPECT_EQ(Field("BOIL1_SIZE"), c.Size) << c.Entered;
        EXPECT_EQ(Field("BOIL1_SZW"), c.Szw) << c.Entered;
        EXPECT_EQ(Field("BOIL1_TOTAL"), c.Total) << c.Entered;
    }
    // The coefficient of performance of the entered efficiency; 0 reads as 1.
    TXJChiller* ch = Chiller(0);
    // COP is the inverse of the efficiency: 0.25 gives 1 / 0.25 = 4.
    for (auto [eff, cop] : {std::pair{0.0, 1.0}, std::pair{0.25, 4.0}}) {
        ch->SetElectricEfficiency(eff);
        EXPECT_DOUBLE_EQ(ch->COP(), cop);
    }
}

TEST_F(TPlantEquipmentTest, NamesTagsAndUnitNames)
{
    TXJBoiler* b = Boiler(0);
    // List index 0 is numbered 1 in the tag, the logic tag and the name code.
    EXPECT_EQ(b->GetTag(), "BOIL1_");
    EXPECT_EQ(b->GetTagLogic(), "boiler1");
    EXPECT_EQ(b->NameCode(), "EQU-EC-1");
    EXPECT_EQ(b->GetName(), "Chaudière #1");
    Enable(b, 1, 1.0);
    Clear();
    b->Execute();
    EXPECT_TRUE(Input().ListVal.IndexOfName("BOIL1_HIR_FPLR") >= 0);
    EXPECT_EQ(Field("BOIL1_TYPE"), b->GetTagCode()) << "the source's TYPE is replaced";

    const TXJBoilerHPloop& loopBoiler = B->PlantAssign().BoilerHP();
    EXPECT_EQ(loopBoiler.GetTag(), "EM_BOIL_");
    EXPECT_EQ(loopBoiler.GetName(), "Chaudière-EM");

    TXJChiller* c = Chiller(0);
    Enable(c, 1, 1.0);
    EXPECT_EQ(c->FindNameCodeQ(0), "EQU-EF-1");
    c->SetQuantity(3);
    // A quantity of 3 gives each unit its own code, with the letters A, B and C.
    EXPECT_EQ(c->FindNameCodeQ(0) + c->FindNameCodeQ(1) + c->FindNameCodeQ(2), "EQU-EF-1AEQU-EF-1BEQU-EF-1C");
    // Heat-pump units: a letter only for numbers 1 and 2 when more than one pump of that kind runs.
    TXJHeatPumps& pumps = B->GetHeatPumpsOf(hptWaterToWater, etmCooling);
    // With two pumps of kind 0, unit 1 takes the letter B; with one pump, no letter is added.
    pumps.SetNumberOf(0, 2);
    EXPECT_EQ(c->FindNameCodeQHP(1), "EQU-EF-1B-HP");
    pumps.SetNumberOf(0, 1);
    EXPECT_EQ(c->FindNameCodeQHP(1), "EQU-EF-1-HP");
    // Chiller(2) is numbered 3, and unit 0 has no letter.
    EXPECT_EQ(Chiller(2)->FindNameCodeQHP(0), "EQU-EF-3-HP");
}

TEST_F(TPlantEquipmentTest, TagCodesAndCurvePrefixesByEngine)
{
    struct TCase {
        TXJCalculationType Engine;
        TXJBoilerType Type;
        TXJBoilerKind Kind;
        TXJHeatingSource Source;
        std::string Code;
    };
    // Under DOE-2.2 a ground-source heat-pump kind gives the electric word even with gas; a
    // missing source under DOE-2, or no engine at all, gives an empty code.
    const TCase cases[] = {
        {ctDOE2, btHotWater, bkCommon, hsElectricity, "ELEC-HW-BOILER"},
        {ctDOE2, btSteam, bkCommon, hsNaturalGas, "STM-BOILER"},
        {ctDOE2, btHotWater, bkCommon, hsNone, ""},
        {ctEPlus, btHotWater, bkCommon, hsNaturalGas, "HotWaterBoiler"},
        {ctDOE22, btHotWater, bkCondensation, hsNaturalGas, "HW-CONDENSING"},
        {ctDOE22, btHotWater, bkCommon, hsElectricity, "ELEC-HW-BOILER"},
        {ctDOE22, btHotWater, bkGroundSourceHeatPump, hsNaturalGas, "ELEC-HW-BOILER"},
        {ctUndefined, btHotWater, bkCommon, hsNaturalGas, ""},
    };
    for (const TCase& c : cases) {
        // The same boiler is reused for every case, since GetTagCode reads the engine and the
        // settings when it is called.
        Engine = c.Engine;
        TXJBoiler* b = Boiler(0);
        b->SetTypeOf(c.Type);
        b->SetKindOf(c.Kind);
        b->Source().SetTypeOf(c.Source);
        EXPECT_EQ(b->GetTagCode(), c.Code) << c.Engine << " " << c.Kind;
    }
    // The loop ended on ctUndefined, which gives empty codes, so DOE-2 is set back before the loop
    // boiler is tested.
    Engine = ctDOE2;
    TXJBoilerHPloop& loopBoiler = B->PlantAssign().BoilerHP();
    loopBoiler.Source().SetTypeOf(hsElectricity);
    EXPECT_EQ(loopBoiler.GetTagCode(), "ELECTRIC-BOILER");
    loopBoiler.Source().SetTypeOf(hsNaturalGas);
    EXPECT_EQ(loopBoiler.GetTagCode(), "FUEL-BOILER");

    TXJBoiler* b = Boiler(0);
    b->Source().SetTypeOf(hsNaturalGas);
    b->SetKindOf(bkCondensation);
    EXPECT_EQ(b->GetCurvePrefix(), "BOIL2");
    b->SetKindOf(bkCommon);
    EXPECT_EQ(b->GetCurvePrefix(), "BOIL4") << "the utility's rule";

    TXJChiller* c = Chiller(0);
    c->SetCompressorType(cscCentrifugal);
    c->SetCondensationType(csctCoolingTower);
    // A centrifugal chiller gives CENT2 with a tower, CENT1 with air and GEO with geothermal under
    // DOE-2; under DOE-2.2 geothermal gives CENT2, like a tower.
    EXPECT_EQ(c->GetCurvePrefix(), "CENT2");
    c->SetCondensationType(csctAirCondenser);
    EXPECT_EQ(c->GetCurvePrefix(), "CENT1");
    c->SetCondensationType(csctGeothermal);
    EXPECT_EQ(c->GetCurvePrefix(), "GEO");
    Engine = ctDOE22;
    EXPECT_EQ(c->GetCurvePrefix(), "CENT2");
}

TEST_F(TPlantEquipmentTest, ChillerRatiosLoopsAndFields)
{
    TXJChiller* c = Chiller(0);
    Enable(c, 1, 1.0);
    c->SetCompressorType(cscScrew);
    c->SetCondensationType(csctCoolingTower);
    EXPECT_DOUBLE_EQ(c->GetMinRatio(), 0.13);
    EXPECT_DOUBLE_EQ(c->GetMaxRatio(), 1.03);
    EXPECT_DOUBLE_EQ(c->GetOpeRatio(), 0.53);
    // The condenser loop is the tower's loop, the geothermal exchange's loop, or null for an air
    // condenser.
    EXPECT_EQ(c->GetCondenserLoop(), Plant().GetCoolingTower()->WaterLoop());
    c->SetCondensationType(csctGeothermal);
    EXPECT_DOUBLE_EQ(c->GetMinRatio(), 0.31);
    EXPECT_DOUBLE_EQ(c->GetMaxRatio(), 0.32);
    EXPECT_DOUBLE_EQ(c->GetOpeRatio(), 0.33);
    EXPECT_EQ(c->GetCondenserLoop(), Plant().GetGeoThermalExchange()->WaterLoop());
    c->SetCondensationType(csctAirCondenser);
    EXPECT_EQ(c->GetCondenserLoop(), nullptr);

    // A recovery loop that is not a heating loop falls back to the hot-water loop.
    c->SetHotWaterLoopType(wltChilled);
    EXPECT_EQ(c->GetHotWaterLoopType(), wltHot);
    c->SetHotWaterLoopType(wltHotLT);
    EXPECT_EQ(c->GetHotWaterLoopType(), wltHotLT);
    // Chilled water is set again so that Execute shows the fallback in CHIL1_LOOP3 as the
    // hot-water loop's name.
    c->SetHotWaterLoopType(wltChilled);
    c->SetTypeOf(ctDbun);
    Clear();
    c->Execute();
    EXPECT_EQ(Field("CHIL1_LOOP3"), B->WaterLoops().LoopOfType(wltHot)->Name());
    EXPECT_EQ(Field("CHIL1_TYPE"), "DBUN-CHLR");
    // The DBUN type gives the DB curve for the temperature rise, while the part-load curve follows
    // the screw compressor.
    EXPECT_EQ(Field("CHIL1_EIR_FTRISE"), "DB-EIR-FTRISE");
    EXPECT_EQ(Field("CHIL1_EIR_FPLR"), "SCREW1-EIR-FPLR");
}

// DOE-2.1E has no geothermal condenser: its chiller writes an air-cooled one, the other engines their own word.
TEST_F(TPlantEquipmentTest, CondenserWordWrittenByEngine)
{
    struct Case {
        TXJCalculationType Engine;
        TXJCoolingSystemCondensationType Condensation;
        const char* Word;
    };
    const Case cases[] = {
        {ctDOE2, csctGeothermal, "AIR"},          {ctDOE2, csctCoolingTower, "TOWER"},
        {ctDOE2, csctAirCondenser, "AIR"},        {ctDOE22, csctGeothermal, "WATER-COOLED"},
        {ctEPlus, csctGeothermal, "WaterCooled"}, {ctUndefined, csctGeothermal, ""},
    };
    TXJChiller* c = Chiller(0);
    Enable(c, 1, 1.0);
    c->SetCompressorType(cscCentrifugal);
    // One chiller is reused, and the engine and condensation are changed between writes.
    for (const Case& k : cases) {
        Engine = k.Engine;
        c->SetCondensationType(k.Condensation);
        Clear();
        c->Execute();
        EXPECT_EQ(Field("CHIL1_TYPE_COND"), k.Word) << k.Engine << " " << k.Condensation;
    }
}

// The plant templates of every engine read the DOE-2.1E word of the pumps' start and stop.
TEST_F(TPlantEquipmentTest, ListPumpWordIsTheDoe21WordForEveryEngine)
{
    Enable(Boiler(0), 1, 1.0);
    Plant().Boilers().SetWaterPumpControl(sspcDemandOnly);
    for (TXJCalculationType engine : {ctDOE2, ctDOE22, ctEPlus, ctUndefined}) {
        Engine = engine;
        Clear();
        Plant().Boilers().Execute();
        EXPECT_EQ(Field("BOILER_CTRL"), "DEMAND-ONLY") << engine;
    }
}

TEST_F(TPlantEquipmentTest, LogicFlags)
{
    TXJBoiler* b = Boiler(0);
    Enable(b, 1, 1.0);
    b->Source().SetTypeOf(hsElectricity);
    Clear();
    b->AddLogic();
    // An enabled electric boiler writes 1; disabling it and writing again overwrites the flag with
    // 0.
    EXPECT_EQ(Field("boiler1ht"), "1");
    EXPECT_EQ(Field("TAGB"), "BOIL1_");
    EXPECT_EQ(Field("TALB"), "boiler1");
    EXPECT_EQ(Field("TAGLP"), B->WaterLoops().LoopOfType(wltHot)->GetTag());
    b->SetEnabled(false);
    b->AddLogic();
    EXPECT_EQ(Field("boiler1ht"), "0");

    // The loop boiler's autosize flag follows the plant section only.
    B->SetAutoSizeMode(3);
    TXJBoilerHPloop& loopBoiler = B->PlantAssign().BoilerHP();
    Clear();
    loopBoiler.AddLogic();
    // The expected value is computed from GetGoAutoSize(dstPLANT), so the check holds for any
    // mapping of mode 3.
    EXPECT_EQ(Field(loopBoiler.GetTagLogic() + "autosize"), B->GetGoAutoSize(dstPLANT) ? "1" : "0");

    // Shared chiller fields: the last chiller written sets them.
    Chiller(0)->SetTypeOf(ctDbun);
    Chiller(0)->SetCondensationType(csctCoolingTower);
    Clear();
    Chiller(0)->AddLogic();
    EXPECT_EQ(Field("recup"), "1");
    EXPECT_EQ(Field(Plant().GetCoolingTower()->GetTagLogic()), "1");
    EXPECT_EQ(Field("TAGLP2"), Plant().GetCoolingTower()->WaterLoop()->GetTag());
    // Chiller(1) keeps its defaults, and writing it sets both shared fields back to 0.
    Chiller(1)->AddLogic();
    EXPECT_EQ(Field("recup"), "0");
    EXPECT_EQ(Field(Plant().GetCoolingTower()->GetTagLogic()), "0");
}

TEST_F(TPlantEquipmentTest, SimulatedCapacityByEngine)
{
    TXJBoiler* b = Boiler(0);
    Enable(b, 1, 1.0);
    b->SetTypeOf(btHotWater);
    TXJChiller* c = Chiller(0);
    Enable(c, 2, 1.0);
    // DOE-2 reads the type-based keys; DOE-2.2 reads the unit codes of chiller 1, and its two
    // units add up to 3 + 4 = 7.
    B->Values = {{"HW-BOILER/0", 7}, {"OPEN-CENT-CHLR/1", 9}, {"EQU-EF-1A/1", 3}, {"EQU-EF-1B/1", 4}};
    c->SetTypeOf(ctOpenCent);
    EXPECT_EQ(b->GetSimulatedCapacity(etmHeating), 7);
    EXPECT_EQ(b->GetSimulatedCapacity(etmCooling), 0) << "heating equipment in cooling";
    EXPECT_EQ(c->GetSimulatedCapacity(etmCooling), 9);
    Engine = ctDOE22;
    EXPECT_EQ(c->GetSimulatedCapacity(etmCooling), 7) << "summed per unit";
    Engine = ctEPlus;
    // No value is read under EnergyPlus.
    EXPECT_EQ(c->GetSimulatedCapacity(etmCooling), 0);
}

TEST_F(TPlantEquipmentTest, ValidityChecksEveryEquipmentAndDumpsAddNoMessage)
{
    Enable(Boiler(0), 1, 0);
    Enable(Chiller(0), 1, 0);
    Enable(Boiler(1), 1, 0);
    // Boiler(0) and Chiller(0) have size 0 and no autosize, so they give the two errors.
    Boiler(1)->SetAutosize(true);   // sized by the engine: valid
    TXJvarList sl(false, true);
    // Dumping the variables adds no error; IsValid then checks every equipment.
    Plant().Equipments().Vlist(sl);
    EXPECT_EQ(B->Errors().Count(), 0);
    EXPECT_FALSE(Plant().Equipments().IsValid());
    ASSERT_EQ(B->Errors().Count(), 2);
    // Equipment of no kind has no engine word and nothing to check.
    TXJPlantEquipment other(B.get(), peUndefined, nullptr, 1, "", "");
    other.SetEnabled(true);
    EXPECT_TRUE(other.GetIsValid());
    EXPECT_EQ(other.GetTagCode(), "");
    EXPECT_EQ(B->Errors().Count(), 2);
}

TEST_F(TPlantEquipmentTest, ValidityReadsThePowerThatIsWritten)
{
    // A source without type has no nominal power: the equipment writes size 0 and must be found invalid.
    struct TCase {
        bool Chiller;
        TXJHeatingSource Source;
        double Stored;
        bool Autosize, Valid;
        // 100014 and 100010 are the codes that the boiler and chiller checks report.
        int Code;   // 0: no message
        std::string Size;
    };
    const TCase cases[] = {
        {false, hsNaturalGas, 1.0, false, true, 0, "1.000000"},
        {false, hsNone, 1.0, false, false, 100014, "0.000000"},
        {false, hsNone, 1.0, true, true, 0, "0.000000"},
        {false, hsElectricity, 0.0, false, false, 100014, "0.000000"},
        {true, hsNone, 1.0, false, false, 100010, "0.000000"},
        {true, hsElectricity, 2.0, false, true, 0, "2.000000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Chiller ? "chiller" : "boiler") + " source " + std::to_string(c.Source) + " power " +
                     std::to_string(c.Stored));
        Make();
        // The cast gives both branches of the conditional the same pointer type.
        TXJPlantEquipment* e = c.Chiller ? static_cast<TXJPlantEquipment*>(Chiller(0)) : Boiler(0);
        e->SetEnabled(true);
        e->SetQuantity(1);
        e->Source().SetTypeOf(c.Source);
        e->Source().SetNominalPower(c.Stored);
        e->SetAutosize(c.Autosize);
        // A boiler with no source and no autosize is invalid even with 1.0 stored, and writes size
        // 0; autosize makes it valid.
        EXPECT_EQ(e->GetIsValid(), c.Valid);
        if (c.Code == 0) {
            EXPECT_EQ(B->Errors().Count(), 0);
        } else {
            ASSERT_EQ(B->Errors().Count(), 1);
            EXPECT_EQ(B->Errors().Codes(0), c.Code);
        }
        Clear();
        e->Execute();
        EXPECT_EQ(Field(e->GetTag() + "SIZE"), c.Size);
    }
}

TEST_F(TPlantEquipmentTest, ListTotalsAndLookUps)
{
    TXJBoilers& boilers = Plant().Boilers();
    // The empty list returns 0 rather than averaging over no items.
    EXPECT_EQ(boilers.GetMeanTemperature(), boilers.Items(0)->Temperature());
    TXJBoilers empty(&Plant(), "");
    EXPECT_EQ(empty.GetMeanTemperature(), 0);
    Enable(boilers.Items(0), 2, 1.0);
    Enable(boilers.Items(2), 1, 0.5);
    // Boiler 0 serves the hot-water loop and boiler 2 the low-temperature loop; no boiler serves
    // chilled water.
    EXPECT_TRUE(boilers.HasEnabledOnLoopType(wltHot));
    EXPECT_TRUE(boilers.HasEnabledOnLoopType(wltHotLT));
    EXPECT_FALSE(boilers.HasEnabledOnLoopType(wltChilled));
    EXPECT_EQ(boilers.GetNbEnabled(), 2);
    // 2 × 1.0 + 1 × 0.5 = 2.5 total sizing, and a quantity of 2 + 1 = 3.
    EXPECT_DOUBLE_EQ(boilers.GetTotalSizing(), 2.5);
    EXPECT_EQ(boilers.GetTotalQuantity(), 3);
    EXPECT_FALSE(Plant().Equipments().HaveGeothermy());
    Chiller(3)->SetCondensationType(csctGeothermal);
    EXPECT_FALSE(Plant().Equipments().HaveGeothermy()) << "disabled";
    Enable(Chiller(3), 1, 1.0);
    EXPECT_TRUE(Plant().Equipments().HaveGeothermy());
    EXPECT_EQ(Plant().Equipments().ListOfMode(etmCooling), &Plant().Chillers());
    boilers.Items(0)->SetXMLID("b");
    boilers.Items(1)->SetXMLID("B");
    // "b" finds the item whose XMLID is "B", so the lookup ignores case, and when two items match
    // the later one wins.
    EXPECT_EQ(boilers.ItemByXMLID("b"), boilers.Items(1)) << "the later one";
}

TEST_F(TPlantEquipmentTest, Doe2LoadAssignment)
{
    struct TCase {
        // Index i of this vector becomes Boiler(i)'s priority, the fourth argument of Enable.
        std::vector<int> Priorities;   // of the enabled boilers, in list order
        std::vector<std::string> Lines;
    };
    // Two boilers at priority 1 run all; other layouts run as needed, ordered by priority, and {2,
    // 1} puts EQU-EC-2 first. The third boiler is coded EB and no enabled boiler writes nothing.
    const TCase cases[] = {
        {{1, 1}, {"LA0 RUN-ALL HEATING", "LA1 EQU-EC-1 1", "LA1 EQU-EC-2 1", "LA2"}},
        {{1, 2}, {"LA0 RUN-NEEDED HEATING", "LA1 EQU-EC-1 1", "LA1 EQU-EC-2 1", "LA2"}},
        {{2, 1}, {"LA0 RUN-NEEDED HEATING", "LA1 EQU-EC-2 1", "LA1 EQU-EC-1 1", "LA2"}},
        {{1, 1, 1}, {"LA0 RUN-NEEDED HEATING", "LA1 EQU-EC-1 1", "LA1 EQU-EC-2 1", "LA1 EQU-EB-3 1", "LA2"}},
        {{}, {}},
    };
    for (const TCase& c : cases) {
        Make();
        for (std::size_t i = 0; i < c.Priorities.size(); ++i) Enable(Boiler(int(i)), 1, 1.0, c.Priorities[i]);
        Clear();
        Plant().Boilers().ExecuteLA();
        EXPECT_EQ(Lines(), c.Lines) << c.Priorities.size();
    }
}

TEST_F(TPlantEquipmentTest, EplusLoadAssignmentPriorities)
{
    Engine = ctEPlus;
    Make();
    Enable(Boiler(0), 2, 1.0, 1);
    Enable(Boiler(1), 1, 1.0, 2);
    Clear();
    // Preset to "-", so the lines show BOIL2's fields before and after they are written.
    Input().addText("BOIL2_NAME", "-");
    Input().addText("BOIL2_PRIO", "-");
    Plant().Boilers().ExecuteLA();
    // Units are numbered in sequence: EQU-EC-1A is 1 and 1B is 2, so boiler 2 is written with
    // priority 3, not its entered 2.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"B EQU-EC-1A 1 - -", "B EQU-EC-1B 2 - -", "B EQU-EC-1B 2 EQU-EC-2 3"}));
}

TEST_F(TPlantEquipmentTest, Doe22LoadAssignmentPasses)
{
    Engine = ctDOE22;
    Make();
    // The example: two chillers of priority 1 on the chilled-water loop.
    Enable(Chiller(0), 1, 1.0, 1);
    Enable(Chiller(1), 1, 1.0, 1);
    Clear();
    Plant().Chillers().ExecuteLA();
    const std::string loop = B->WaterLoops().LoopOfType(wltChilled)->Name();
    // The line carries the loop, the pass number, the quoted names, the priorities, the YES/NO
    // flag and the loop code.
    EXPECT_EQ(Lines().back(), "EQ " + loop + " 1 \"EQU-EF-1\", \"EQU-EF-2\"||1, 1 YES EF");

    // Boilers on two loops: one pass each; priorities 1 then 2 end the parallel run.
    Make();
    Enable(Boiler(0), 1, 1.0, 1);
    Enable(Boiler(1), 1, 1.0, 2);
    Enable(Boiler(2), 1, 1.0, 1);
    Clear();
    Plant().Boilers().ExecuteLA();
    std::vector<std::string> equip;
    for (const std::string& l : Lines())
        if (l.starts_with("EQ ")) equip.push_back(l);
    // EC-LOOP's pass holds priorities 1 and 2, which ends its parallel run with NO, while
    // EB-LOOP's single unit runs with YES.
    EXPECT_EQ(equip,
              (std::vector<std::string>{"EQ EC-LOOP 1 \"EQU-EC-1\", \"EQU-EC-2\"||1, 2 NO EC",
                                        "EQ EB-LOOP 1 \"EQU-EB-3\"||1 YES EB"}));

    // Twelve units in one pass: three name groups, ten names listed.
    Make();
    Enable(Chiller(0), 12, 1.0, 1);
    Clear();
    Plant().Chillers().ExecuteLA();
    const std::string last = Lines().back();
    // Twelve units fall into three name groups; only ten names, up to the letter J, are listed.
    EXPECT_NE(last.find(" 3 "), std::string::npos) << last;
    EXPECT_NE(last.find("\"EQU-EF-1J\"|"), std::string::npos) << last;
    EXPECT_EQ(last.find("EQU-EF-1K"), std::string::npos) << last;

    // An enabled equipment whose priority lies outside the list ends the passes.
    Make();
    // A priority of 9 lies outside the list of one, so no pass is written.
    Enable(Chiller(0), 1, 1.0, 9);
    Clear();
    Plant().Chillers().ExecuteLA();
    EXPECT_TRUE(Lines().empty());
}

}   // namespace

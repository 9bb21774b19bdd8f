// The project's measures: the tree and its defaults, the fields of a measure, and a measure's rules (its
// catalogue entry, type A, automatic, hiding, texts, deletion, additional information and its costs).
#include <gtest/gtest.h>

#include "MeasuresTestSupport.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.VersionTexts.h"

namespace {

// Fixture for the measure tree and the fields of one measure; LoadProject reads the given measures
// into the model category and returns the vocation.
class MeasureTreeTest : public TMeasuresTest {};

TEST_F(MeasureTreeTest, TreeDefaultsAndAModelOnlyDocument)
{
    // Only the category's model measure is read, so every value checked here is a default.
    auto voc = LoadProject("4.1", "<DataItem/>");
    auto mesures = voc->Get_Mesures();
    // The measure tree allows up to 99 entries and at least zero, and is the first of its kind
    // (index 0).
    EXPECT_EQ(mesures->Get_MaxOccurs(), 99);
    EXPECT_EQ(mesures->Get_MinOccurs(), 0);
    EXPECT_EQ(mesures->Get_Index(), 0);
    auto categories = mesures->Get_MesureCategoryData();
    ASSERT_EQ(categories->Count(), 2);
    // Category 1, not 0, holds the measures given to LoadProject; its ID reads back as 111.
    auto category = categories->Get_Item(1);
    EXPECT_EQ(category->Get_MaxOccurs(), 99);
    EXPECT_EQ(category->Get_Index(), 0);
    EXPECT_EQ(category->Get_ID()->ValueAsInteger(0), 111);
    EXPECT_EQ(category->Get_Data()->Count(), 1);   // the model measure only
    auto model = category->Get_Data()->Get_Item(0);
    EXPECT_FALSE(model->Get_Obsolete());
    EXPECT_FALSE(model->Get_Auto());
    EXPECT_EQ(model->Get_RevisionValidate(), 0);
    // A measure reaches back to the vocation that owns it, the same object LoadProject returned.
    EXPECT_EQ(model->GetVocation().get(), voc.get());
    // Reading added nothing.
    EXPECT_EQ(projectDoc.SaveToBytes().find("MaxOccurs"), std::string::npos);
    // Reading a default must not write it, so neither tag appears in the saved bytes.
    EXPECT_EQ(projectDoc.SaveToBytes().find("Obsolete"), std::string::npos);
}

TEST_F(MeasureTreeTest, FieldsOfAMeasure)
{
    LoadProject("4.1", "<DataItem/><DataItem/>");
    // Item 0 is the model, so Item(1) is the first real measure.
    auto m = Measures()->Get_Item(1);
    m->Set_SpecFieldEffect1(12.5);
    m->Set_SpecFieldEffect2(std::string("double vitrage"));
    // The special fields are variants: one holds a number, the other a string, and each is read
    // back through a conversion with a fallback.
    EXPECT_DOUBLE_EQ(VarToDoubleDef(m->Get_SpecFieldEffect1(), 0), 12.5);
    EXPECT_EQ(VarToStringDef(m->Get_SpecFieldEffect2(), ""), "double vitrage");
    EXPECT_NE(m->XML().find("<SpecFieldEffect1>12.5</SpecFieldEffect1>"), std::string::npos);   // "." under fr-CA

    m->Set_UniqueID("U1");
    m->Set_ZoneID("Z1");
    m->Set_CVCID("C1");
    m->Set_ChaudiereID("B1");
    m->Set_RefroidisseurID("R1");
    EXPECT_EQ(m->Get_UniqueID(), "U1");
    EXPECT_EQ(m->Get_ZoneID(), "Z1");
    EXPECT_EQ(m->Get_CVCID(), "C1");
    EXPECT_EQ(m->Get_ChaudiereID(), "B1");
    EXPECT_EQ(m->Get_RefroidisseurID(), "R1");
    // The refrigeration ID is stored as an attribute, not a child element.
    EXPECT_TRUE(m->HasAttribute("RefroidisseurID"));

    m->Set_Obsolete(true);
    m->Set_RevisionValidate(10);
    m->Set_RevisionComment("à revoir");
    EXPECT_TRUE(m->Get_Obsolete());
    EXPECT_EQ(m->Get_RevisionValidate(), 10);
    EXPECT_EQ(m->Get_RevisionComment(), "à revoir");
    // The obsolete flag is written as 1, not as a word.
    EXPECT_NE(m->XML().find("<Obsolete>1</Obsolete>"), std::string::npos);
    // A new measure's savings are not validated.
    EXPECT_FALSE(m->Get_SavingsValidation()->IsValidated());
}

TEST_F(MeasureTreeTest, AddInfoListAmongOtherChildren)
{
    LoadProject("4.1",
                "<DataItem/><DataItem><DisplayName><Value>M</Value></DisplayName><AddInfo><ID>B</ID></AddInfo>"
                "<Implementation/><AddInfo><ID>a</ID></AddInfo><Hide>0</Hide></DataItem>");
    // Its AddInfo entries are split by Implementation, so the list must gather them from among
    // other children.
    auto m = Measures()->Get_Item(1);
    auto infos = m->Get_AddInfo();
    ASSERT_EQ(infos->Count(), 2);
    EXPECT_EQ(infos->Get_Item(1)->Get_ID(), "a");
    infos->Add()->Set_ID("C");
    EXPECT_EQ(infos->Count(), 3);
    EXPECT_EQ(infos->Get_Item(2)->Get_ID(), "C");
    // Inserting at 0 puts the entry ahead of B, and in the document right after DisplayName, at
    // child index 1.
    infos->Insert(0)->Set_ID("0");
    EXPECT_EQ(infos->Get_Item(0)->Get_ID(), "0");
    EXPECT_EQ(m->ChildNodeAt(1)->LocalName(), "AddInfo");   // inserted before the first entry

    auto kept = infos->Get_Item(2);   // "a"
    // Sorting ignores case ("a" before "B") and moves the existing binding objects instead of
    // building new ones.
    infos->SortAddInfo();
    std::vector<std::string> ids;
    for (int i = 0; i < infos->Count(); ++i) ids.push_back(infos->Get_Item(i)->Get_ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "a", "B", "C"}));
    EXPECT_EQ(infos->Get_Item(1).get(), kept.get());   // the same binding object, moved
}

TEST_F(MeasureTreeTest, FindOrAddAndCounts)
{
    LoadProject("4.1", "<DataItem/><DataItem><AddInfo><ID>X</ID></AddInfo><AddInfo><ID>x</ID></AddInfo></DataItem>");
    auto infos = Measures()->Get_Item(1)->Get_AddInfo();
    // The search is case-sensitive: "x" finds item 1, not "X" at item 0, and nothing is added.
    EXPECT_EQ(infos->FindOrAddAddInfo("x").get(), infos->Get_Item(1).get());   // case-sensitive
    EXPECT_EQ(infos->Count(), 2);
    // The index is zero-based: with no "N" entry, asking for index 2 appends three, at items 2, 3
    // and 4, and returns the last.
    auto third = infos->FindOrAddNthAddInfo("N", 2);   // none carries it: three appended
    EXPECT_EQ(infos->CountAddInfo("N"), 3);
    EXPECT_EQ(third.get(), infos->Get_Item(4).get());
    // With three "N" entries already there, index 1 is found at item 3 and nothing is appended.
    EXPECT_EQ(infos->FindOrAddNthAddInfo("N", 1).get(), infos->Get_Item(3).get());
    EXPECT_TRUE(infos->HasAddInfo("X"));
    EXPECT_FALSE(infos->HasAddInfo("Y"));
    EXPECT_EQ(infos->FindOrAddAddInfo("Y")->Get_ID(), "Y");
    // Two from the load, three "N" and one "Y" make six.
    EXPECT_EQ(infos->Count(), 6);
}

// Fixture for the rules a measure applies using its catalogue entry, its list and the project's
// versions.
class MeasureRulesTest : public TMeasuresTest {};

TEST_F(MeasureRulesTest, CatalogueItemIgnoresTheSignBit)
{
    LoadProject("4.1",
                "<DataItem/><DataItem><ID><Value>-2147483537</Value></ID></DataItem>"   // 111 | sign bit
                "<DataItem><ID><Value>999</Value></ID></DataItem>");
    // -2147483537 read as 32 bits is 0x8000006F; once the top bit is cleared, 111 is left, so the
    // catalogue entry is still found.
    EXPECT_EQ(Measures()->Get_Item(1)->GetCatalogueItem()->Get_ID(), 111);
    // ID 999 has no catalogue entry.
    EXPECT_EQ(Measures()->Get_Item(2)->GetCatalogueItem(), nullptr);
    host.Template = nullptr;   // no catalogue: none, nothing raised
    EXPECT_EQ(Measures()->Get_Item(1)->GetCatalogueItem(), nullptr);
}

TEST_F(MeasureRulesTest, TypeA)
{
    LoadProject("4.1",
                "<DataItem/>"
                "<DataItem><ID><Value>10001</Value></ID><MesureType><Value>4301</Value></MesureType></DataItem>"
                "<DataItem><ID><Value>10001</Value></ID><MesureType><Value>4302</Value></MesureType></DataItem>"
                "<DataItem><ID><Value>111</Value></ID></DataItem>"   // catalogue "Nature" "a"
                "<DataItem><ID><Value>110</Value></ID></DataItem>"   // no "Nature"
                "<DataItem><ID><Value>777</Value></ID></DataItem>");   // no catalogue entry
    // Type A comes either from ID 10001 with measure type 4301 (4302 does not count), or from a
    // catalogue entry whose "Nature" is "a".
    EXPECT_TRUE(Measures()->Get_Item(1)->IsTypeA());
    EXPECT_FALSE(Measures()->Get_Item(2)->IsTypeA());
    EXPECT_TRUE(Measures()->Get_Item(3)->IsTypeA());
    EXPECT_FALSE(Measures()->Get_Item(4)->IsTypeA());
    EXPECT_FALSE(Measures()->Get_Item(5)->IsTypeA());
}

TEST_F(MeasureRulesTest, AutomaticByVersionsFlagAndUniqueID)
{
    struct Case {
        const char* templ;
        const char* document;
        bool byUniqueID;   // else by "Auto"
    };
    // The template version decides the test: a 2.9 template always uses UniqueID; a 3.0 template
    // uses UniqueID only when the document is 3.0 too, and the "Auto" flag otherwise.
    for (Case c : {Case{"2.9", "2.9", true}, Case{"2.9", "3.0", true}, Case{"2.9", "4.0", true},
                   Case{"3.0", "2.9", false}, Case{"3.0", "3.0", true}, Case{"3.0", "4.0", false}}) {
        // The template is changed before each load, so each case reads its document under its own
        // template version.
        host.Template->Set_Version(c.templ);
        SCOPED_TRACE(std::string(c.templ) + " / " + c.document);
        // One measure flagged "Auto" only, one carrying a "UniqueID" only.
        LoadProject(c.document, "<DataItem/><DataItem><Auto>1</Auto></DataItem>");
        EXPECT_EQ(Measures()->Get_Item(1)->IsAutomatic(), !c.byUniqueID);
        EXPECT_EQ(Measures()->Get_Item(0)->IsAutomatic(), !c.byUniqueID);   // the model answers for its list
        LoadProject(c.document, "<DataItem/><DataItem UniqueID=\"U\"/>");
        // Here the measure has a UniqueID attribute but no Auto flag, so the answer is the reverse
        // of the flag case.
        EXPECT_EQ(Measures()->Get_Item(1)->IsAutomatic(), c.byUniqueID);
        EXPECT_EQ(Measures()->Get_Item(0)->IsAutomatic(), c.byUniqueID);
        LoadProject(c.document, "<DataItem/>");
        // With no measure besides the model, the list has nothing to be automatic.
        EXPECT_FALSE(Measures()->Get_Item(0)->IsAutomatic());
    }
}

TEST_F(MeasureRulesTest, HideOfTheModelFollowsTheFirstMeasure)
{
    LoadProject("4.1", "<DataItem><Hide>0</Hide></DataItem>");
    // With no measure after it, the model reads as hidden, even though its own Hide is 0.
    EXPECT_TRUE(Measures()->Get_Item(0)->Get_Hide());   // alone
    LoadProject(
        "4.1",
        "<DataItem><Hide>1</Hide></DataItem><DataItem><Hide>0</Hide></DataItem><DataItem><Hide>1</Hide></DataItem>");
    // The model takes its value from item 1 (Hide 0), not from its own Hide 1; item 2 still reads
    // its own.
    EXPECT_FALSE(Measures()->Get_Item(0)->Get_Hide());
    EXPECT_TRUE(Measures()->Get_Item(2)->Get_Hide());
    Measures()->Get_Item(1)->Set_Hide(true);
    // Hiding the first measure hides the model too.
    EXPECT_TRUE(Measures()->Get_Item(0)->Get_Hide());
}

TEST_F(MeasureRulesTest, SavingsAndCostsTexts)
{
    const std::string savings = "<ElectricityR><ValueDouble>1000</ValueDouble></ElectricityR>"
                                "<NaturalGasR><ValueDouble>234.4</ValueDouble></NaturalGasR>"
                                "<MazoutR><ValueDouble>0.2</ValueDouble></MazoutR>";
    LoadProject("4.1",
                "<DataItem><CostsEETotal><ValueDouble>1234.5</ValueDouble></CostsEETotal></DataItem>"
                "<DataItem>" +
                    savings + "</DataItem>");
    // The expected texts are built from the user's number format, so the test holds under any
    // locale.
    const auto& fs = UserFormatSettings;
    const std::string sep = fs.ThousandSeparator;
    // 1000 + 234.4 + 0.2 = 1234.6, shown as whole units with a thousands separator: "1 235" under
    // a space separator.
    EXPECT_EQ(Measures()->Get_Item(1)->GetSavingsText(), "1" + sep + "235");
    EXPECT_EQ(Measures()->Get_Item(0)->GetEECostsText(), "");   // no automatic measure in the list
    EXPECT_EQ(Measures()->Get_Item(1)->GetEECostsText(), "");

    LoadProject("4.1",
                "<DataItem><CostsEETotal><ValueDouble>1234.5</ValueDouble></CostsEETotal></DataItem>"
                "<DataItem><Auto>1</Auto>" +
                    savings + "</DataItem>");
    EXPECT_EQ(Measures()->Get_Item(1)->GetSavingsText(), "");   // automatic: empty even with savings
    // Once the list has an automatic measure, the model shows its own 1234.5 with two decimals.
    EXPECT_EQ(Measures()->Get_Item(0)->GetEECostsText(), "1" + sep + "234" + fs.DecimalSeparator + "50");
}

TEST_F(MeasureRulesTest, DeleteAsksWhenToldAndMirrorsNothing)
{
    LoadProject("4.1",
                "<DataItem/><DataItem><DisplayName><Value>Murs nord</Value></DisplayName></DataItem><DataItem/>");
    auto m = Measures()->Get_Item(1);
    // The queued "No" answers the confirmation, so the measure is kept.
    inst.UI.QueueButton(plat::mbNo);
    EXPECT_FALSE(m->Delete(true));
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    // The question names the measure by its display name between French quotes.
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
              "Confirmez-vous la suppression de « Murs nord » ?");
    EXPECT_EQ(Measures()->Count(), 3);
    inst.UI.QueueButton(plat::mbYes);
    EXPECT_TRUE(m->Delete(true));
    EXPECT_EQ(Measures()->Count(), 2);
    // The new item 1 is the former item 2; passing false deletes it without asking, which leaves
    // only the model.
    EXPECT_TRUE(Measures()->Get_Item(1)->Delete(false));
    EXPECT_EQ(inst.UI.Dialogs.size(), 2u);   // not asked
    EXPECT_EQ(Measures()->Count(), 1);
    // Deleting measures leaves the vocation's two categories in place.
    EXPECT_EQ(projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData()->Count(), 2);
}

TEST_F(MeasureRulesTest, ImplementationAndEmptyDuplicates)
{
    LoadProject("4.1",
                "<DataItem/><DataItem><Implementation><Value>  </Value></Implementation>"
                "<AddInfo><ID>A</ID><Data><ValueDouble>3</ValueDouble></Data></AddInfo>"
                "<AddInfo><ID>A</ID></AddInfo>"
                "<AddInfo><ID>B</ID></AddInfo>"
                "<AddInfo><ID>C</ID></AddInfo><AddInfo><ID>C</ID></AddInfo></DataItem>");
    auto m = Measures()->Get_Item(1);
    // An implementation that holds only spaces counts as none; " plan " counts.
    EXPECT_FALSE(m->HasImplementation());
    m->Get_Implementation()->Set_Value(" plan ");
    EXPECT_TRUE(m->HasImplementation());

    // Only the first "A" has a Data child, so it is the only entry counted, and asking for index 1
    // gives null.
    EXPECT_EQ(m->GetAddInfoWithDataCount(), 1);
    EXPECT_EQ(m->GetAddInfoWithData(0)->Get_ID(), "A");
    EXPECT_EQ(m->GetAddInfoWithData(1), nullptr);
    m->RemoveEmptyDuplicateAddInfo();
    std::vector<std::string> ids;
    for (int i = 0; i < m->Get_AddInfo()->Count(); ++i) ids.push_back(m->Get_AddInfo()->Get_Item(i)->Get_ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C"}));   // the filled one and the last empty one of each ID
}

TEST_F(MeasureRulesTest, EECostsSumTheListedEntriesOnly)
{
    const std::string entries =
        "<AddInfo><ID>AI1</ID><EquipmentCosts><ValueDouble>100</ValueDouble></EquipmentCosts>"
        "<InstallationCosts><ValueDouble>10</ValueDouble></InstallationCosts></AddInfo>"
        "<AddInfo><ID>ZZ</ID><EquipmentCosts><ValueDouble>5000</ValueDouble></EquipmentCosts></AddInfo>"
        "<AddInfo><ID>AI2</ID><EquipmentCosts><ValueDouble>1.5</ValueDouble></EquipmentCosts></AddInfo>";
    // Measure 111 has a catalogue entry; 777 has none and starts with a total of 9.
    LoadProject("4.1",
                "<DataItem/><DataItem><ID><Value>111</Value></ID>" + entries +
                    "</DataItem><DataItem><ID><Value>777</Value></ID><CostsEETotal><ValueDouble>9</ValueDouble>"
                    "</CostsEETotal>" +
                    entries + "</DataItem>");
    auto m = Measures()->Get_Item(1);
    m->ComputeEECosts();
    // AI1 and AI2 give 100 + 1.5 equipment and 10 installation, 111.5 in all; ZZ's 5000 is left
    // out.
    EXPECT_DOUBLE_EQ(m->Get_EquipmentCostsEE()->Get_ValueDouble(), 101.5);
    EXPECT_DOUBLE_EQ(m->Get_InstallationCostsEE()->Get_ValueDouble(), 10);
    EXPECT_DOUBLE_EQ(m->Get_CostsEETotal()->Get_ValueDouble(), 111.5);
    auto orphan = Measures()->Get_Item(2);   // no catalogue entry: unchanged
    orphan->ComputeEECosts();
    EXPECT_DOUBLE_EQ(orphan->Get_CostsEETotal()->Get_ValueDouble(), 9);
    // A measure without a catalogue entry gets no equipment cost child at all.
    EXPECT_FALSE(orphan->HasChild("EquipmentCostsEE"));
}

// The reference building's totals read the measures' automatic test: an automatic category counts once,
// through its model measure.
TEST_F(MeasureRulesTest, AutomaticCountAndTotalsIntoTheStudy)
{
    // Builds a measure with installation and equipment costs and electricity and gas savings;
    // std::to_string writes them with a "." decimal point.
    auto measure = [](const char* attrs, double install, double equip, double elec, double gas) {
        return "<DataItem" + std::string(attrs) + "><InstallationCostsEE><ValueDouble>" + std::to_string(install) +
            "</ValueDouble></InstallationCostsEE><EquipmentCostsEE><ValueDouble>" + std::to_string(equip) +
            "</ValueDouble></EquipmentCostsEE><ElectricityR><ValueDouble>" + std::to_string(elec) +
            "</ValueDouble></ElectricityR><NaturalGasR><ValueDouble>" + std::to_string(gas) +
            "</ValueDouble></NaturalGasR></DataItem>";
    };
    // Category 111: manual measures (two). A second category, automatic: its model carries the totals.
    auto voc = LoadProject("4.1", measure("", 0, 0, 0, 0) + measure("", 100, 10, 1000.5, 0) + measure("", 50, 5, 0, 20),
                           "<MesureCategoryDataItem><ID><Value>200</Value></ID><Data>" + measure("", 7, 3, 2, 1) +
                               measure("", 999, 999, 999, 999) + "<DataItem/></Data></MesureCategoryDataItem>");
    // Category index 2 is the one added by the text; its items 1 and 2 become automatic, so only
    // its model's values count.
    auto data = voc->Get_Mesures()->Get_MesureCategoryData()->Get_Item(2)->Get_Data();
    data->Get_Item(1)->Set_Auto(true);
    data->Get_Item(2)->Set_Auto(true);

    auto study = voc->Get_Etude();
    CellOf(*study, tags::etude::EEMesureOtherCosts)->Set_ValueDouble(1);
    // Installation 100 + 50 + 7 = 157; equipment 10 + 5 + 3 = 18; the total adds the other costs
    // of 1: 157 + 18 + 1 = 176.
    voc->UpdateMeasureTotals();
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEMesureInstallationCosts), 157);
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEMesureEquipmentCosts), 18);
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEMesureTotalCosts), 176);
    // Electricity 1000.5 + 2 and gas 20 + 1; the automatic category's 999 is never added.
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEnergyElectricityR), 1002.5);
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEnergyNaturalGasR), 21);
    // An existing building also gets the MJ: 1002.5 kWh is 3609 MJ, 21 kWh 75.6 rounded to 76.
    EXPECT_DOUBLE_EQ(CellOf(*study, tags::etude::EEnergyElectricityR)->Get_PEBCValueDouble(), 3609);
    EXPECT_DOUBLE_EQ(CellOf(*study, tags::etude::EEnergyNaturalGasR)->Get_PEBCValueDouble(), 76);
    // Once the building is new, the update leaves the MJ value at the 0 set just before.
    CellOf(*study, tags::etude::New)->Set_ValueBoolean(true);
    CellOf(*study, tags::etude::EEnergyNaturalGasR)->Set_PEBCValueDouble(0);
    voc->UpdateMeasureTotals();
    EXPECT_DOUBLE_EQ(CellOf(*study, tags::etude::EEnergyNaturalGasR)->Get_PEBCValueDouble(), 0);
}

}   // namespace

// Automatic measures made for one object of the building: the common steps, the name placeholders looked up in
// the proposed building, and the values each catalogue measure takes from the building and the model.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Mesures.h"

namespace {

// Test data, not the product's library: round values chosen so that each rule's result is plain.
const std::vector<std::string> Library = {
    "[== V.BUILDING ==]",
    "EXIT_EC=0|40|5",
    "EXT_LIGHT=0|0.1|0.2|0.3|0.4|0.5|0.6",
    "[== V.SYS ==]",
    "RECUP_EFF=0|0.5|0.6|0.7|0.8",
    "[== V.LOAD ==]",
    "LIGHT_REG=0.10|0.20|0.30|0.40|0.50|0.60|0.70|0.80",
    "EXHAUST_REP=0|0.2|0.5|1",
    "SR_REP=0.3|0.2",
};

class GenerateMesureTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        catalogueDoc.LoadFromBytes(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/document/catalogue.xml"));
        host.Template = GetVocationRoot(catalogueDoc, plat::XmlClass<TXMLVocationContainer>());
        catalogue = host.Template->Get_Mesures();
        list = ref->Get_Mesures()->Get_MesureCategoryData();
    }

    // Generates the measure of that catalogue number for an object and answers it.
    IXMLMesurePtr Generate(int ID, const std::shared_ptr<plat::TXMLNode>& Object, const std::string& Attribute,
                           const std::string& ObjectID, bool Hidden = false)
    {
        auto item = catalogue->FindMesureItem(ID);
        EXPECT_TRUE(item) << ID;
        EXPECT_TRUE(list->GenerateMesure(item, Object, std::string(), Attribute, ObjectID, Hidden));
        auto category = list->FindCategory(ID, false);
        auto data = category->Get_Data();
        return data->Get_Item(data->Count() - 1);
    }
    IXMLZonePtr Zone(const std::string& Id) { return prop->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id); }
    IXMLCVCPtr System(const IXMLVocationPtr& v, const std::string& Id)
    {
        return v->Get_CVC()->Get_Data()->FindSystemById(Id);
    }
    static std::string Text(const plat::Variant& v) { return VarToStringDef(v, "<null>"); }
    static double Number(const plat::Variant& v) { return VarToDoubleDef(v, -999); }

    plat::XmlDocument catalogueDoc;
    IXMLMesuresContainerPtr catalogue;
    IXMLMesureCategoryDataContainerPtr list;
};

TEST_F(GenerateMesureTest, CommonStepsAndTheNamePlaceholder)
{
    auto zone = Zone("z-bureau");
    ASSERT_TRUE(zone);
    auto m = Generate(7121, zone, "ZoneID", "z-bureau", true);   // a catalogue number without a rule
    EXPECT_EQ(m->Get_DisplayName()->Get_Value(), "Sans règle 1");
    EXPECT_TRUE(m->Get_Auto());
    EXPECT_TRUE(m->Get_Hide());
    EXPECT_TRUE(m->IsAutomatic());
    EXPECT_EQ(m->Get_ZoneID(), "z-bureau");
    EXPECT_FALSE(m->Get_UniqueID().empty());
    EXPECT_TRUE(m->HasChild("Implementation"));
    EXPECT_EQ(m->Get_Implementation()->Get_Value(), "");
    // The placeholder is found without regard to letter case, every time.
    EXPECT_EQ(m->Get_SpecSubject(), "Zone bureau et bureau");
    // Field values from the "Default" of the fields of index 0 and 1; none → empty.
    EXPECT_EQ(Text(m->Get_SpecFieldEffect1()), "<null>");
    EXPECT_TRUE(m->HasChild("SpecFieldEffect1"));
    EXPECT_EQ(Text(m->Get_SpecFieldEffect2()), "second");
    EXPECT_EQ(Text(m->Get_EconoFieldEffect1()), "12");
    EXPECT_EQ(Text(m->Get_EconoFieldEffect2()), "<null>");

    // The study: no attribute; an unknown object keeps the placeholder.
    auto study = Generate(7116, prop->Get_Etude(), "", "");
    EXPECT_EQ(study->AttributeCount(), 1);   // "UniqueID" only
    auto unknown = Generate(7130, zone, "ZoneID", "z-inconnue");
    EXPECT_EQ(unknown->Get_SpecSubject(), "Régulation de [ZoneName]");
    EXPECT_EQ(unknown->Get_DisplayName()->Get_Value(), "Régulation 1");

    auto chiller =
        Generate(8203, prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1"), "RefroidisseurID", "r-1");
    EXPECT_EQ(chiller->Get_SpecSubject(), "Groupe Groupe #1");
    auto boiler = Generate(8101, nullptr, "ChaudiereID", "b-1");
    EXPECT_EQ(boiler->Get_SpecSubject(), "Groupe Groupe #1");
    EXPECT_EQ(boiler->Get_ChaudiereID(), "b-1");
}

TEST_F(GenerateMesureTest, ValuesFromTheModel)
{
    UseModel(Library);
    auto zone = Zone("z-bureau");
    auto system = System(prop, "s-1");
    ASSERT_TRUE(zone && system);
    struct Case {
        int ID;
        double Expected;
    } recovery[] = {{5144, 50}, {5145, 60}, {5146, 70}, {5147, 80}};
    for (const auto& c : recovery)
        EXPECT_NEAR(Number(Generate(c.ID, system, "CVCID", "s-1")->Get_SpecFieldEffect1()), c.Expected, 1e-9) << c.ID;

    EXPECT_NEAR(Number(Generate(7111, zone, "ZoneID", "z-bureau")->Get_SpecFieldEffect1()), 0, 1e-9);
    CellOf(*zone, tags::zone::ZonesLightingCtrlsType)
        ->Set_ValueDouble(1483);   // natural light, levels: LIGHT_REG index 3
    EXPECT_NEAR(Number(Generate(7130, zone, "ZoneID", "z-bureau")->Get_SpecFieldEffect1()), 40, 1e-9);
    EXPECT_NEAR(Number(Generate(9101, nullptr, "", "")->Get_SpecFieldEffect1()), 37.5, 1e-9);
    EXPECT_NEAR(Number(Generate(9201, nullptr, "", "")->Get_SpecFieldEffect1()), 20, 1e-9);

    auto study = prop->Get_Etude();
    CellOf(*study, tags::etude::ExitLightQuantity)->Set_ValueDouble(12.7);
    CellOf(*study, tags::etude::ExtLightingPct)->Set_ValueDouble(35);
    auto exit = Generate(7116, study, "", "");
    EXPECT_EQ(Text(exit->Get_SpecFieldEffect1()), "12 puis [exitlightnb]");   // the first occurrence only
    EXPECT_NEAR(Number(exit->Get_EconoFieldEffect1()), 87.5, 1e-9);
    auto exterior = Generate(7211, study, "", "");
    EXPECT_NEAR(Number(exterior->Get_EconoFieldEffect1()), 30, 1e-9);
    EXPECT_EQ(Number(exterior->Get_SpecFieldEffect1()), 35);
}

TEST_F(GenerateMesureTest, ValuesFromTheBuildingWithoutAModel)
{
    // No model: the rules that need it write nothing beyond the common steps.
    auto system = System(prop, "s-1");
    EXPECT_EQ(Text(Generate(5144, system, "CVCID", "s-1")->Get_SpecFieldEffect1()), "<null>");

    auto companion = System(ref, "s-1");
    ASSERT_TRUE(companion);
    const std::string oldType = CellAsString(*companion, tags::cvc::SystemType);
    const std::string newType = CellAsString(*system, tags::cvc::SystemType);
    auto change = Generate(5153, system, "CVCID", "s-1");
    EXPECT_EQ(change->Get_SpecSubject(), "Remplacer Toit ([oldsystem])");
    EXPECT_EQ(change->Get_SpecFieldCaption1(), "Ancien : " + oldType + " [oldsystem]");
    EXPECT_EQ(change->Get_SpecFieldCaption2(), "Nouveau : " + newType);
    EXPECT_EQ(Text(change->Get_SpecFieldEffect2()), "5");
    // An object the proposed building does not know: the captions are left alone.
    auto lost = Generate(5153, system, "CVCID", "s-9");
    EXPECT_EQ(lost->Get_SpecFieldCaption1(), "");
    EXPECT_EQ(lost->Get_SpecFieldCaption2(), "");

    auto served = Zone("z-bureau");
    ASSERT_EQ(VarToStringDef(served->FindChildValue("CVC"), ""), "s-1");
    EXPECT_EQ(Generate(5155, served, "ZoneID", "z-bureau")->Get_SpecFieldCaption1(), "Vers " + newType);
    served->SetChildValue("CVC", std::string());
    EXPECT_EQ(Generate(5155, served, "ZoneID", "z-bureau")->Get_SpecFieldCaption1(), "Vers Aucun");

    CellOf(*served, tags::zone::ZonesWindowTypeN)->Set_Value("Double");
    CellOf(*served, tags::zone::ZonesWindowTypeS)->Set_Value("Triple");
    auto windows = Generate(6001, served, "ZoneID", "z-bureau");
    EXPECT_EQ(windows->Get_SpecFieldCaption1(), "Types");
    EXPECT_EQ(Text(windows->Get_SpecFieldEffect1()), "N Double, S Triple [windowtypestext]");
}

}   // namespace

namespace {

// The main road: the root's repair of a project made from the installed template ends with the measures.
class InstalledTemplateRepairTest : public TBuildingServicesTest {};

TEST_F(InstalledTemplateRepairTest, RootRepairLeavesCompleteModelItems)
{
    const std::string file = std::string(MOR_INSTALL_DIR) + "/Vocation.xml";
    host.LoadTemplate(file);   // its catalogue is empty
    plat::XmlDocument project;
    project.LoadFromBytes(plat::ReadFileBytes(file));
    auto projectRoot = GetVocationRoot(project, plat::XmlClass<TXMLVocationContainer>());
    projectRoot->Repair();

    auto categories = projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData();
    ASSERT_EQ(categories->Count(), 1);
    ASSERT_EQ(categories->Get_Item(0)->Get_Data()->Count(), 1);
    auto model = categories->Get_Item(0)->Get_Data()->Get_Item(0);
    EXPECT_EQ(model->Get_AddInfo()->Count(), 10);
    EXPECT_TRUE(model->HasChild("RevisionValidate"));
    EXPECT_EQ(model->Get_RevisionValidate(), 0);

    const std::string mesures = projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->XML();
    projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Repair();
    EXPECT_EQ(projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->XML(), mesures);
}

}   // namespace

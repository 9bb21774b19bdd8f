// Creating measures from the catalogue, deleting them in bulk, the repair pass of the measure tree, and the
// lines, counts and totals read over it.
#include <gtest/gtest.h>

#include <cmath>

#include "MeasuresTestSupport.h"
#include "Plat.Files.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

namespace {

// Marks a new-construction study ("New" = 1). In these tests that zeroes the EE costs and hides
// automatic categories from the lines and the listing. The flag is written both as Value and as
// ValueDouble.
const std::string kNew = "<Etude><New><Value>1</Value><ValueDouble>1</ValueDouble></New></Etude>";
// Marks an existing-building study ("New" = 0). It is the default that Load puts in the vocation
// item.
const std::string kExisting = "<Etude><New><Value>0</Value><ValueDouble>0</ValueDouble></New></Etude>";
// Has ID 0 and a single empty DataItem. Because Load puts it first by default, the categories a
// test passes in start at position 1, and Data(0) is this model category.
const std::string kModelCategory =
    "<MesureCategoryDataItem><ID><Value>0</Value></ID><Data><DataItem/></Data></MesureCategoryDataItem>";

// Writes the ID both as Value and as ValueDouble so either reading gets the same number.
// std::to_string of an int gives plain digits, e.g. 111 becomes
// "<Value>111</Value><ValueDouble>111</ValueDouble>".
std::string Category(int ID, const std::string& Measures)
{
    return "<MesureCategoryDataItem><ID><Value>" + std::to_string(ID) + "</Value><ValueDouble>" + std::to_string(ID) +
        "</ValueDouble></ID><Data>" + Measures + "</Data></MesureCategoryDataItem>";
}

// A measure with a name; Extra is put inside the element, Attributes on it.
std::string Measure(int ID, const std::string& Name, const std::string& Extra = std::string(),
                    const std::string& Attributes = std::string())
{
    // Attributes are appended right after "<DataItem", so they must begin with a space, as in "
    // UniqueID=\"U7\"". Extra lands after DisplayName, inside the element.
    return "<DataItem" + Attributes + "><ID><Value>" + std::to_string(ID) + "</Value><ValueDouble>" +
        std::to_string(ID) + "</ValueDouble></ID><DisplayName><Value>" + Name + "</Value></DisplayName>" + Extra +
        "</DataItem>";
}

// std::to_string of a double writes six decimals, e.g. Savings(1500, -20) gives 1500.000000 for
// electricity and -20.000000 for gas. Gas defaults to 0.
std::string Savings(double Elec, double Gas = 0)
{
    return "<ElectricityR><ValueDouble>" + std::to_string(Elec) +
        "</ValueDouble></ElectricityR><NaturalGasR><ValueDouble>" + std::to_string(Gas) +
        "</ValueDouble></NaturalGasR>";
}

// Flags a measure as automatic. Such measures are what GetAutomaticMesureCount counts and
// DeleteAutomaticMesures removes.
const std::string kAuto = "<Auto>1</Auto>";

// Each Load replaces the content of projectDoc and reads vocation and categories again. Handles
// taken from an earlier Load must therefore be fetched again, as every test does after reloading.
class MeasuresRepairTest : public TMeasuresTest {
protected:
    // A project of version 4.1 (the "Auto" flag tells automatic measures) whose reference building holds
    // these categories, the model category first unless told otherwise.
    IXMLVocationPtr Load(const std::string& Categories, const std::string& VocationExtra = kExisting,
                         bool WithModel = true)
    {
        // VocationExtra goes before Mesures, so study flags such as New and NoSim sit directly in
        // the vocation item. Index 888 matches the one checked on the installed template.
        projectDoc.LoadFromBytes("<Root><Version>4.1</Version><VocationItem><Index>888</Index>" + VocationExtra +
                                 "<Mesures><MesureCategoryData>" + (WithModel ? kModelCategory : std::string()) +
                                 Categories + "</MesureCategoryData></Mesures></VocationItem></Root>");
        // The whole chain from root to vocation to category list is read again here, so the fields
        // always point into the document just loaded.
        projectRoot = GetVocationRoot(projectDoc, plat::XmlClass<TXMLVocationContainer>());
        vocation = projectRoot->Get_VocationItem()->Get_Item(0);
        categories = vocation->Get_Mesures()->Get_MesureCategoryData();
        return vocation;
    }
    // Positions count the model category when Load added it, so Data(1) is the first category
    // passed to Load.
    IXMLMesureDataContainerPtr Data(int Position) { return categories->Get_Item(Position)->Get_Data(); }
    // Reads the display name with "" as the default, so a missing name compares as empty rather
    // than failing.
    std::string Name(int Category, int Position)
    {
        return Data(Category)->Get_Item(Position)->Get_DisplayName()->ValueAsString("");
    }

    // Set by every Load. Both fields are left unset until the first Load.
    IXMLVocationPtr vocation;
    IXMLMesureCategoryDataContainerPtr categories;
};

// ---- Repair pass ------------------------------------------------------------------------------------------

TEST_F(MeasuresRepairTest, InstalledTemplateGetsCompleteModelItemsAndASecondRepairChangesNothing)
{
    // The installed template's catalogue is empty: the repair reads it as such.
    plat::XmlDocument installed;
    // Reads the installed Vocation.xml from MOR_INSTALL_DIR. Assigning it to host.Template below
    // makes the repair consult that file's catalogue.
    installed.LoadFromBytes(plat::ReadFileBytes(std::string(MOR_INSTALL_DIR) + "/Vocation.xml"));
    auto root = GetVocationRoot(installed, plat::XmlClass<TXMLVocationContainer>());
    host.Template = root;
    auto first = root->Get_VocationItem()->Get_Item(0);
    // Checks that the first vocation item of the installed file is the reference building, using
    // the same index 888 that Load writes.
    ASSERT_EQ(first->Get_Index(), 888);

    // On an empty measure tree, the repair builds one model category holding one model measure
    // with ten AddInfo entries. That is the same shape the other tests expect from a
    // catalogue-less model.
    first->Get_Mesures()->Repair();
    auto list = first->Get_Mesures()->Get_MesureCategoryData();
    ASSERT_EQ(list->Count(), 1);
    ASSERT_EQ(list->Get_Item(0)->Get_Data()->Count(), 1);
    auto model = list->Get_Item(0)->Get_Data()->Get_Item(0);
    EXPECT_EQ(model->Get_AddInfo()->Count(), 10);
    EXPECT_TRUE(model->HasChild("RevisionValidate"));
    EXPECT_EQ(model->Get_RevisionValidate(), 0);
    EXPECT_TRUE(model->HasChild("SpecSubject"));

    // Compares whole saved bytes, so any rewrite by the second repair, even one that only
    // reorders, fails the check.
    const std::string once = installed.SaveToBytes();
    first->Get_Mesures()->Repair();
    EXPECT_EQ(installed.SaveToBytes(), once);
}

TEST_F(MeasuresRepairTest, EmptyListsGainTheirModelItems)
{
    // WithModel is false, so the list holds an ID-less category with an empty Data and category
    // 111 with no measures. The count staying at 2 shows the repair adds no category here; it only
    // fills each empty Data with one model measure.
    Load("<MesureCategoryDataItem><Data/></MesureCategoryDataItem>" + Category(111, ""), kExisting, false);
    vocation->Get_Mesures()->Repair();
    ASSERT_EQ(categories->Count(), 2);
    EXPECT_EQ(Data(0)->Count(), 1);
    ASSERT_EQ(Data(1)->Count(), 1);   // a model measure appended
    EXPECT_EQ(Data(1)->Get_Item(0)->Get_AddInfo()->Count(), 10);

    // With no category at all, the repair creates the model category with its one measure.
    Load("", kExisting, false);
    vocation->Get_Mesures()->Repair();
    ASSERT_EQ(categories->Count(), 1);   // the model category
    EXPECT_EQ(Data(0)->Count(), 1);
}

TEST_F(MeasuresRepairTest, MetalHalideMeasuresMoveToTheReplacementCategory)
{
    const std::string halide = "Lampes Vapeur de mercure par halogénure métallique 1";
    // Category 7117 sits at position 1 behind the model category. The repair appends category 7118
    // at position 2, which is why the count becomes 3.
    Load(Category(7117,
                  Measure(7117, "Modèle") + Measure(7117, "Fluo 1") + Measure(7117, halide, "", " UniqueID=\"U7\"") +
                      Measure(7117, "vapeur de mercure par halogénure métallique 2")),
         kExisting);
    vocation->Get_Mesures()->Repair();
    ASSERT_EQ(categories->Count(), 3);
    EXPECT_EQ(Data(0)->Count(), 1);
    auto target = categories->Get_Item(2);
    EXPECT_EQ(target->Get_ID()->ValueAsInteger(0), 7118);
    EXPECT_EQ(target->Get_ID()->Get_NameDisplay(), "Éclairage-Intérieur-Remplacement");
    ASSERT_EQ(target->Get_Data()->Count(), 2);
    // The moved measure follows the new category's model measure. It keeps its UniqueID "U7" while
    // its ID changes from 7117 to 7118.
    auto moved = target->Get_Data()->Get_Item(1);
    EXPECT_EQ(moved->Get_DisplayName()->Get_Value(), halide);
    EXPECT_EQ(moved->Get_ID()->Get_ValueDouble(), 7118);
    EXPECT_EQ(moved->Get_UniqueID(), "U7");
    EXPECT_TRUE(moved->Get_AddInfo()->HasAddInfo("R1"));   // repaired against its new catalogue measure
    // The other name (other letter case) stays.
    ASSERT_EQ(Data(1)->Count(), 3);
    EXPECT_EQ(Name(1, 1), "Fluo 1");
    EXPECT_EQ(Name(1, 2), "vapeur de mercure par halogénure métallique 2");

    // The next repair refreshes the category 7118 from the catalogue; after that nothing changes.
    vocation->Get_Mesures()->Repair();
    // The name written when the category was created ("…-Remplacement") differs from the one the
    // catalogue refresh writes. That difference is why the second repair still changes the
    // document and only the third leaves it alone.
    EXPECT_EQ(target->Get_ID()->Get_NameDisplay(), "Éclairage-Intérieur");
    EXPECT_EQ(Data(2)->Get_Item(0)->Get_DisplayName()->Get_Value(), "Remplacement des lampes");
    const std::string twice = projectDoc.SaveToBytes();
    vocation->Get_Mesures()->Repair();
    EXPECT_EQ(projectDoc.SaveToBytes(), twice);
}

TEST_F(MeasuresRepairTest, MeasureRepairFillsNamesEntriesAndTexts)
{
    // Twelve entries (X0 to X11), more than the ten a model gets. The expected 14 shows the repair
    // keeps every existing entry and only adds the missing catalogue ones, N1 and N2.
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += "<AddInfo><ID>X" + std::to_string(i) + "</ID></AddInfo>";
    // The unnamed measure holds A, then N1 with an old caption, then B. The repair must name it
    // from the catalogue and overwrite N1's caption.
    Load(Category(7117,
                  Measure(7117, "Modèle") +
                      Measure(7117, "",
                              "<AddInfo><ID>A</ID></AddInfo><AddInfo><ID>N1</ID>"
                              "<Caption><Value>ancienne</Value></Caption></AddInfo>"
                              "<AddInfo><ID>B</ID></AddInfo>") +
                      Measure(7117, "Gardé", twelve + "<RevisionValidate>3</RevisionValidate>")));
    // Added after Load to the model category at Data(0). The count returning to 1 shows the repair
    // removes anything but the model measure from there.
    Data(0)->Add()->Get_DisplayName()->Set_Value("égarée");   // a stray measure under the model category
    vocation->Get_Mesures()->Repair();
    EXPECT_EQ(Data(0)->Count(), 1);

    auto unnamed = Data(1)->Get_Item(1);
    EXPECT_EQ(unnamed->Get_DisplayName()->Get_Value(), "Éclairage fluorescent");
    auto infos = unnamed->Get_AddInfo();
    EXPECT_EQ(infos->Count(), 10);   // 3 + N2 from the catalogue + 6 empty ones
    // Item 1 is N1. Its caption "ancienne" is replaced by the catalogue caption.
    EXPECT_EQ(infos->Get_Item(1)->Get_Caption()->Get_Value(), "Nombre de luminaires");
    // N2 is inserted at position 3, after A, N1 and B, before the six empty entries.
    EXPECT_EQ(infos->Get_Item(3)->Get_ID(), "N2");
    EXPECT_EQ(infos->Get_Item(3)->Get_Caption()->Get_Value(), "Puissance");
    // A missing RevisionValidate is created with 0, while the existing 3 on the named measure is
    // kept.
    EXPECT_EQ(unnamed->Get_RevisionValidate(), 0);
    EXPECT_TRUE(unnamed->HasChild("RevisionValidate"));
    for (const char* tag : {"SpecFieldEffect1", "SpecFieldEffect2", "SpecFieldCaption1", "SpecFieldCaption2",
                            "SpecSubject", "SpecMessage", "EconoFieldEffect1", "EconoFieldEffect2",
                            "EconoFieldCaption1", "EconoFieldCaption2", "EconoMessage"})
        EXPECT_TRUE(unnamed->HasChild(tag)) << tag;

    auto named = Data(1)->Get_Item(2);
    EXPECT_EQ(named->Get_DisplayName()->Get_Value(), "Gardé");
    EXPECT_EQ(named->Get_AddInfo()->Count(), 14);   // 12 kept, N1 and N2 added
    EXPECT_EQ(named->Get_RevisionValidate(), 3);
}

// One cost scenario: the study flags, the costs written before the repair, and the values expected
// after it.
struct CostsCase {
    const char* Label;
    std::string Study;
    double Equipment, Installation;
    double ExpectedEquipment, ExpectedInstallation;
};

TEST_F(MeasuresRepairTest, EECostsAreBoundedByTheKindOfProject)
{
    // New construction zeroes both costs. An existing building clamps a negative equipment cost to
    // 0. A value of 1.75e308 is cut to 1.7e308. Each time the total is the sum of the two results.
    const CostsCase cases[] = {
        {"new construction", kNew, 150, 20, 0, 0},
        {"existing, negative", kExisting, -5, 20, 0, 20},
        {"existing, above the bound", kExisting, 1.75e308, 1, 1.7e308, 1},
    };
    for (const auto& c : cases) {
        std::ostringstream costs;
        // Seventeen significant digits make the text round-trip to the same double, so the bound
        // check sees exactly 1.75e308.
        costs.precision(17);
        costs << "<EquipmentCostsEE><ValueDouble>" << c.Equipment << "</ValueDouble></EquipmentCostsEE>"
              << "<InstallationCostsEE><ValueDouble>" << c.Installation << "</ValueDouble></InstallationCostsEE>";
        // Reloading for each case keeps the cases from affecting each other.
        Load(Category(111, Measure(111, "Modèle") + Measure(111, "M 1", costs.str())), c.Study);
        vocation->Get_Mesures()->Repair();
        auto m = Data(1)->Get_Item(1);
        EXPECT_EQ(m->Get_EquipmentCostsEE()->Get_ValueDouble(), c.ExpectedEquipment) << c.Label;
        EXPECT_EQ(m->Get_InstallationCostsEE()->Get_ValueDouble(), c.ExpectedInstallation) << c.Label;
        EXPECT_EQ(m->Get_CostsEETotal()->Get_ValueDouble(), c.ExpectedEquipment + c.ExpectedInstallation) << c.Label;
    }
}

TEST_F(MeasuresRepairTest, SavingsOfSimulatedAutomaticMeasuresAreReset)
{
    // NoSim is written into the study and Flags onto the measure, so simulation and automation
    // vary independently.
    struct Case {
        const char* Label;
        std::string NoSim, Flags;
        double Expected;
    } cases[] = {
        {"automatic, simulated", "<NoSim>0</NoSim>", kAuto, 0},
        {"automatic, not simulated", "<NoSim>1</NoSim>", kAuto, 1500},
        {"manual, simulated", "<NoSim>0</NoSim>", "", 1500},
    };
    for (const auto& c : cases) {
        Load(Category(111, Measure(111, "Modèle") + Measure(111, "M 1", c.Flags + Savings(1500, -20))),
             kExisting + c.NoSim);
        vocation->Get_Mesures()->Repair();
        auto m = Data(1)->Get_Item(1);
        EXPECT_EQ(m->Get_ElectricityR()->Get_ValueDouble(), c.Expected) << c.Label;
        // Only the automatic, simulated case resets both electricity and gas to 0. In the other
        // cases the negative gas value -20 survives the repair.
        EXPECT_EQ(m->Get_NaturalGasR()->Get_ValueDouble(), c.Expected == 0 ? 0 : -20) << c.Label;
        EXPECT_TRUE(m->Get_MazoutR()->HasChild("ValueDouble")) << c.Label;   // an empty cell now holds 0
    }
}

// ---- Deleting ---------------------------------------------------------------------------------------------

TEST_F(MeasuresRepairTest, DeleteAutomaticMesuresAsksOnlyWhenTold)
{
    // Category 111 holds one manual and one automatic measure, category 200 only an automatic one.
    // That makes three measures besides the models.
    const std::string cats =
        Category(111, Measure(111, "Modèle") + Measure(111, "Manuelle 1") + Measure(111, "Auto 1", kAuto)) +
        Category(200, Measure(200, "Modèle") + Measure(200, "Auto 2", kAuto));
    Load(cats);
    // Answering No makes DeleteAutomaticMesures(true) return false and remove nothing, so the
    // count stays 3.
    inst.UI.QueueButton(plat::mbNo);
    EXPECT_FALSE(categories->DeleteAutomaticMesures(true));
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    // The expected question is checked on Instruction and Content joined, so it may be split
    // between them in any way.
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
              "Confirmez-vous la suppression des mesures automatiques ?");
    EXPECT_EQ(categories->GetMesureCount(), 3);

    inst.UI.QueueButton(plat::mbYes);
    // Answering Yes removes both automatic measures. Category 200 is kept with only its model
    // measure.
    EXPECT_TRUE(categories->DeleteAutomaticMesures(true));
    ASSERT_EQ(categories->Count(), 3);
    ASSERT_EQ(Data(1)->Count(), 2);
    EXPECT_EQ(Name(1, 1), "Manuelle 1");
    EXPECT_EQ(Data(2)->Count(), 1);   // the category and its model stay

    Load(cats);
    // Passing false deletes without a dialog; the dialog count stays at the 2 from before. Only
    // "Manuelle 1" is left, so the count is 1.
    EXPECT_TRUE(categories->DeleteAutomaticMesures(false));
    EXPECT_EQ(inst.UI.Dialogs.size(), 2u);   // not asked
    EXPECT_EQ(categories->GetMesureCount(), 1);

    // Leaves each of the three categories, the model category included, with only its first item,
    // and shows no dialog.
    categories->DeleteAllMesures();
    ASSERT_EQ(categories->Count(), 3);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Data(c)->Count(), 1) << c;
    EXPECT_EQ(inst.UI.Dialogs.size(), 2u);
}

// ---- Creating ---------------------------------------------------------------------------------------------

TEST_F(MeasuresRepairTest, FindCategoryMakesRefreshesOrAnswersNone)
{
    // With only the model category, FindCategory(111, false) returns null and must not touch the
    // document, as the byte comparison checks.
    Load("");
    const std::string before = projectDoc.SaveToBytes();
    EXPECT_EQ(categories->FindCategory(111, false), nullptr);
    EXPECT_EQ(projectDoc.SaveToBytes(), before);

    // With true, the category is appended at position 1 after the model category. It is filled
    // from catalogue measure 111: its name, a model measure with AddCategoryName "1", a UniqueID
    // and the catalogue's AddInfo.
    auto made = categories->FindCategory(111, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(categories->IndexOf(*made), 1);
    EXPECT_EQ(made->Get_ID()->ValueAsInteger(0), 111);
    EXPECT_EQ(made->Get_ID()->Get_NameDisplay(), "Enveloppe-Murs");
    auto model = made->Get_Data()->Get_Item(0);
    EXPECT_EQ(model->Get_DisplayName()->Get_Value(), "Isolation des murs");
    EXPECT_EQ(model->Get_AddCategoryName()->Get_Value(), "1");
    EXPECT_EQ(model->Get_ID()->ValueAsInteger(0), 111);
    EXPECT_FALSE(model->Get_UniqueID().empty());
    EXPECT_TRUE(model->Get_AddInfo()->HasAddInfo("AI2"));

    // Found again: the same category, refreshed (a changed name comes back), its identifier kept.
    const std::string id = model->Get_UniqueID();
    // Spoils the name so the second call can be seen refreshing it. The call returns the same
    // object, adds no category, restores the name and keeps the UniqueID.
    model->Get_DisplayName()->Set_Value("autre");
    EXPECT_EQ(categories->FindCategory(111, true).get(), made.get());
    EXPECT_EQ(categories->Count(), 2);
    EXPECT_EQ(model->Get_DisplayName()->Get_Value(), "Isolation des murs");
    EXPECT_EQ(model->Get_UniqueID(), id);
}

TEST_F(MeasuresRepairTest, FindCategoryCopesWithoutCatalogueMeasureOrModelCategory)
{
    Load("", kExisting, false);
    ASSERT_EQ(categories->Count(), 0);
    // Without a model category and without catalogue measure 999, FindCategory first makes the
    // model category, then appends the 999 category at position 1. Its names stay empty, but its
    // model still gets ten AddInfo entries.
    auto made = categories->FindCategory(999, true);   // the catalogue has no 999
    ASSERT_TRUE(made);
    ASSERT_EQ(categories->Count(), 2);   // the model category was made first
    EXPECT_EQ(made->Get_ID()->ValueAsInteger(0), 999);
    EXPECT_EQ(made->Get_ID()->Get_NameDisplay(), "");
    auto model = made->Get_Data()->Get_Item(0);
    EXPECT_EQ(model->Get_DisplayName()->Get_Value(), "");
    EXPECT_EQ(model->Get_AddInfo()->Count(), 10);
}

TEST_F(MeasuresRepairTest, AddMesureNamesUniquelyAndInsertsAlphabetically)
{
    Load("");
    // "catalogue" comes from the fixture. Measure 111 there names the wall insulation used in the
    // expected display names.
    auto wall = catalogue->FindMesureItem(111);
    // Each new measure takes the lowest free number after the catalogue name. It gets
    // AddCategoryName "0", unlike a category model's "1", and a UniqueID of its own.
    auto first = categories->AddMesure(wall);
    auto second = categories->AddMesure(wall);
    EXPECT_EQ(first->Get_DisplayName()->Get_Value(), "Isolation des murs 1");
    EXPECT_EQ(second->Get_DisplayName()->Get_Value(), "Isolation des murs 2");
    EXPECT_EQ(first->Get_AddCategoryName()->Get_Value(), "0");
    EXPECT_EQ(first->Get_ID()->ValueAsInteger(0), 111);
    EXPECT_FALSE(first->Get_UniqueID().empty());
    EXPECT_NE(first->Get_UniqueID(), second->Get_UniqueID());
    EXPECT_EQ(first->Get_AddInfo()->Count(), 12);   // the model's ten, then the catalogue's two
    EXPECT_EQ(first->Get_AddInfo()->Get_Item(11)->Get_Caption()->Get_Value(), "Produit");
    // After "… 1" is deleted, the next AddMesure reuses 1. This shows the number is the lowest
    // free one, not the count plus one.
    ASSERT_TRUE(first->Delete(false));
    EXPECT_EQ(categories->AddMesure(wall)->Get_DisplayName()->Get_Value(), "Isolation des murs 1");

    // Names used in other letter case or with "§ " count as used.
    Load(Category(
        111, Measure(111, "Modèle") + Measure(111, "isolation DES murs 1") + Measure(111, "§ Isolation des murs 2")));
    // Numbers 1 and 2 are taken, by a name in other letter case and by a name behind "§ ", so the
    // new measure gets 3.
    EXPECT_EQ(categories->AddMesure(wall)->Get_DisplayName()->Get_Value(), "Isolation des murs 3");

    // "Éclairage 1" sorts among the E.
    Load(Category(200,
                  Measure(200, "Modèle") + Measure(200, "Alpha") + Measure(200, "Delta") + Measure(200, "Fenêtre") +
                      Measure(200, "Zêta")));
    auto lighting = categories->AddMesure(catalogue->FindMesureItem(200));
    // Position 3: after the model (0), Alpha (1) and Delta (2), and before Fenêtre, so É is
    // ordered with E.
    EXPECT_EQ(Data(1)->IndexOf(*lighting), 3);
    EXPECT_EQ(Name(1, 3), "Éclairage 1");
    EXPECT_EQ(Name(1, 4), "Fenêtre");
}

// ---- Lines, counts and totals -----------------------------------------------------------------------------

TEST_F(MeasuresRepairTest, ModelItemsOnlyGiveNothing)
{
    // With only a model measure, every count is 0, GetLine(0) is null, both statuses read "0 / 0"
    // and return true, and both totals come to 0.
    Load(Category(111, Measure(111, "Modèle")));
    EXPECT_EQ(categories->GetLineCount(), 0);
    EXPECT_EQ(categories->GetLineCountByUniqueID(), 0);
    EXPECT_EQ(categories->GetMesureCount(), 0);
    EXPECT_EQ(categories->GetLine(0), nullptr);
    EXPECT_EQ(categories->GetListedMesure(0), nullptr);
    EXPECT_FALSE(categories->HasMesures(111));
    EXPECT_FALSE(categories->HasImplementation());
    std::string text;
    EXPECT_TRUE(categories->GetCostsValidationStatus(text));
    EXPECT_EQ(text, "0 / 0");
    EXPECT_TRUE(categories->GetSavingsValidationStatus(text));
    EXPECT_EQ(text, "0 / 0");
    // Preset to 1 so the test shows that the totals overwrite the outputs instead of leaving them.
    double e = 1, g = 1, p = 1, m = 1;
    vocation->Get_Mesures()->Get_TotalTypeA(e, g, p, m);
    EXPECT_EQ(e + g + p + m, 0);
    vocation->Get_Mesures()->Get_TotalTypeB(e, g, p, m);
    EXPECT_EQ(e + g + p + m, 0);
}

TEST_F(MeasuresRepairTest, AutomaticCategoryIsOneLineExceptInNewConstruction)
{
    // Both validations carry a date. In the data below only M 1 gets them, so M 1 is the one
    // validated line.
    const std::string validated =
        "<CostsValidation><Date><ValueDouble>40000</ValueDouble></Date></CostsValidation>"
        "<SavingsValidation><Date><ValueDouble>40000</ValueDouble></Date></SavingsValidation>";
    // Category 7117 has a model with UniqueID H1 and savings 100, and three automatic measures.
    // Category 111 has M 1 (validated, Index 4, savings 10 and gas 1) and M 2 (Implementation
    // text, savings 20).
    const std::string cats =
        Category(7117,
                 Measure(7117, "Modèle", Savings(100), " UniqueID=\"H1\"") + Measure(7117, "A 1", kAuto + Savings(7)) +
                     Measure(7117, "A 2", kAuto + Savings(7)) + Measure(7117, "A 3", kAuto)) +
        Category(111,
                 Measure(111, "Modèle") + Measure(111, "M 1", validated + "<Index>4</Index>" + Savings(10, 1)) +
                     Measure(111, "M 2", "<Implementation><Value> posée </Value></Implementation>" + Savings(20)));
    Load(cats);
    // In an existing building, automatic category 7117 is a single line given by its model,
    // followed by M 1 and M 2. Indices 3 and -1 are out of range and give null.
    ASSERT_EQ(categories->GetLineCount(), 3);
    EXPECT_EQ(categories->GetLine(0)->IsFirstInList(), true);   // the model stands for the category
    EXPECT_EQ(categories->GetLine(1)->Get_DisplayName()->Get_Value(), "M 1");
    EXPECT_EQ(categories->GetLine(3), nullptr);
    EXPECT_EQ(categories->GetLine(-1), nullptr);
    EXPECT_EQ(categories->GetLineCountByUniqueID(), 5);   // no "UniqueID" on the measures: no automatic category
    EXPECT_EQ(categories->GetMesureCount(), 5);
    // A 1, A 2 and A 3 carry the Auto flag.
    EXPECT_EQ(categories->GetAutomaticMesureCount(), 3);
    // Searches by the "Index" element: M 1 holds 4.
    EXPECT_EQ(categories->FindMesureByIndex(4)->Get_DisplayName()->Get_Value(), "M 1");
    // The search reaches model measures too, since H1 is the model of category 7117.
    EXPECT_EQ(categories->FindMesureByUniqueID("H1").get(), Data(1)->Get_Item(0).get());
    // M 2's Implementation text " posée " is enough to make this true.
    EXPECT_TRUE(categories->HasImplementation());
    EXPECT_TRUE(categories->HasMesures(111));

    std::string text;
    EXPECT_FALSE(categories->GetCostsValidationStatus(text));
    // One validated line (M 1) out of three gives "1 / 3", and the status is false. The savings
    // status leaves out the model line, giving "1 / 2".
    EXPECT_EQ(text, "1 / 3");
    EXPECT_FALSE(categories->GetSavingsValidationStatus(text));
    EXPECT_EQ(text, "1 / 2");   // the model line is not counted

    // 7117 is not of type A ("B"), 111 is ("a"): the automatic category adds its model's savings once.
    double e, g, p, m;
    // Type A sums category 111: electricity 10 + 20 = 30, gas 1. Type B holds the 7117 model's
    // 100; the 7s of A 1 and A 2 are not added.
    vocation->Get_Mesures()->Get_TotalTypeA(e, g, p, m);
    EXPECT_EQ(e, 30);
    EXPECT_EQ(g, 1);
    vocation->Get_Mesures()->Get_TotalTypeB(e, g, p, m);
    EXPECT_EQ(e, 100);

    // In new construction, category 7117 gives no line, so two lines remain, starting with M 1.
    // Nothing is counted for validation, so the status is "0 / 0" and true.
    Load(cats, kNew);
    EXPECT_EQ(categories->GetLineCount(), 2);
    EXPECT_EQ(categories->GetLine(0)->Get_DisplayName()->Get_Value(), "M 1");
    EXPECT_TRUE(categories->GetCostsValidationStatus(text));   // nothing counted in new construction
    EXPECT_EQ(text, "0 / 0");
}

TEST_F(MeasuresRepairTest, ListedMeasuresSkipAutomaticCategoriesOnlyInNewConstruction)
{
    // Here the automatic measures carry UniqueIDs (u1, u2), unlike in the test above.
    const std::string cats = Category(7117,
                                      Measure(7117, "Modèle") + Measure(7117, "A 1", "", " UniqueID=\"u1\"") +
                                          Measure(7117, "A 2", "", " UniqueID=\"u2\"")) +
        Category(111, Measure(111, "Modèle") + Measure(111, "M 1"));
    for (const auto& study : {kExisting, kNew}) {
        Load(cats, study);
        std::vector<std::string> listed;
        // Walks positions from 0 until GetListedMesure returns null.
        for (int n = 0; auto m = categories->GetListedMesure(n); ++n)
            listed.push_back(m->Get_DisplayName()->Get_Value());
        if (study == kExisting)
            EXPECT_EQ(listed, (std::vector<std::string>{"A 1", "A 2", "M 1"}));
        else
            EXPECT_EQ(listed, (std::vector<std::string>{"M 1"}));
        EXPECT_EQ(categories->GetMesureCount(), 3);   // counts what the listing skips
    }
}

TEST_F(MeasuresRepairTest, ChosenTypeDecidesTheTotal)
{
    struct Case {
        const char* Type;
        double A, B;
    } cases[] = {{"4301", 5, 0}, {"4302", 0, 5}, {"4305", 0, 5}, {"4399", 0, 5}, {"", 0, 5}};
    for (const auto& c : cases) {
        // The model of a category 111 (type A in the catalogue) does not decide for a measure 10001.
        Load(Category(111,
                      Measure(111, "Modèle") +
                          Measure(10001, "Choix",
                                  "<MesureType><Value>" + std::string(c.Type) + "</Value><ValueDouble>" + c.Type +
                                      "</ValueDouble></MesureType>" + Savings(5))));
        double e, g, p, m;
        vocation->Get_Mesures()->Get_TotalTypeA(e, g, p, m);
        EXPECT_EQ(e, c.A) << c.Type;
        vocation->Get_Mesures()->Get_TotalTypeB(e, g, p, m);
        EXPECT_EQ(e, c.B) << c.Type;
    }
}

TEST_F(MeasuresRepairTest, ObjectsInACategory)
{
    // M 1 carries a zone and a CVC ID, M 2 a chiller and a boiler ID. Category 200 holds only its
    // model.
    Load(Category(111,
                  Measure(111, "Modèle") + Measure(111, "M 1", "", " ZoneID=\"z1\" CVCID=\"s1\"") +
                      Measure(111, "M 2", "", " RefroidisseurID=\"r1\" ChaudiereID=\"b1\"")) +
         Category(200, Measure(200, "Modèle")));
    EXPECT_TRUE(categories->IsObjectInCategory(200, ""));   // an existing category, even without measures
    EXPECT_FALSE(categories->IsObjectInCategory(300, ""));
    for (const char* id : {"z1", "s1", "r1", "b1"}) EXPECT_TRUE(categories->IsObjectInCategory(111, id)) << id;
    // IDs are compared with letter case, so "Z1" does not match "z1".
    EXPECT_FALSE(categories->IsObjectInCategory(111, "Z1"));
    EXPECT_TRUE(categories->IsZoneInCategory(111, "z1"));
    EXPECT_FALSE(categories->IsZoneInCategory(111, "s1"));
    EXPECT_TRUE(categories->IsZoneInCategory(111, ""));   // M 2 has no zone
    EXPECT_TRUE(categories->IsCVCInCategory(111, "s1"));
    EXPECT_TRUE(categories->IsChillerInCategory(111, "r1"));
    EXPECT_FALSE(categories->IsChillerInCategory(200, ""));
    // The name search ignores letter case and a leading "§ ", and starts after the model measure.
    EXPECT_EQ(Data(1)->FindMesureByName("§ m 2").get(), Data(1)->Get_Item(2).get());
    EXPECT_EQ(Data(1)->FindMesureByName("Modèle"), nullptr);   // the model measure is not looked at
}

TEST_F(MeasuresRepairTest, ActiveCountsOfTheCatalogue)
{
    Load(Category(111, Measure(111, "Modèle") + Measure(111, "M 1") + Measure(111, "M 2")));
    auto wall = catalogue->FindMesureItem(111);
    // Counts the category's measures without its model, giving 2, and stores that as ActiveCount.
    // No category, a grouping entry or a null vocation each give 0.
    EXPECT_EQ(wall->UpdateActiveCount(vocation), 2);
    EXPECT_EQ(wall->Get_ActiveCount(), 2);
    EXPECT_EQ(catalogue->FindMesureItem(200)->UpdateActiveCount(vocation), 0);   // no category
    EXPECT_EQ(catalogue->FindMesureItem(100)->UpdateActiveCount(vocation), 0);   // a grouping entry
    EXPECT_EQ(wall->UpdateActiveCount(nullptr), 0);

    // A stale 7 is replaced by the recount of 2. A null vocation then resets the count to 0.
    wall->Set_ActiveCount(7);
    catalogue->UpdateActiveCounts(vocation);
    EXPECT_EQ(wall->Get_ActiveCount(), 2);
    catalogue->UpdateActiveCounts(nullptr);
    EXPECT_EQ(wall->Get_ActiveCount(), 0);
}

}   // namespace

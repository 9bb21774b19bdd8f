// "Project": the derogations' lookups and purge, and the utility section as a facade over the open project.
#include <gtest/gtest.h>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "RecordsTestSupport.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using records_test::TDoc;
using records_test::TProjectServices;

namespace {

std::shared_ptr<TDoc> FixtureProject()
{
    // The fixture path is built from the MOR_TEST_FIXTURES directory and read as raw bytes.
    return std::make_shared<TDoc>(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/project.xml"));
}

IXMLDerogationListPtr Derogations(TDoc& d) { return d.Root->Get_Project()->Get_Derogations(); }

}   // namespace

// ---- Derogations ------------------------------------------------------------------------------------------

TEST(Derogations, FindByIdIsExactAndTakesTheFirstOfDuplicates)
{
    // A Velta element sits beside the derogations, and D-2 appears twice with values 2 and 3.
    TDoc d("<Root><Project><Velta/><Derogation><ID>D-1</ID><Value>1</Value></Derogation>"
           "<Derogation><ID>D-2</ID><Value>2</Value></Derogation><Derogation><ID>D-2</ID><Value>3</Value></Derogation>"
           "</Project></Root>");
    auto list = Derogations(d);
    // Velta is not counted as an item.
    ASSERT_EQ(list->Count(), 3);   // the list sees only its items, beside "Velta"
    // The first of the duplicate IDs is returned, hence value 2 and not 3.
    EXPECT_EQ(list->FindByID("D-2")->Get_Value(), 2);
    // IDs must match exactly: a different case or a prefix ("D") finds nothing.
    EXPECT_EQ(list->FindByID("d-2"), nullptr);
    EXPECT_EQ(list->FindByID("D"), nullptr);
    EXPECT_EQ(list->Count(), 3);   // nothing created
    // Indexes outside 0..Count()-1 raise EListError on either side.
    EXPECT_THROW(list->Get_Item(3), plat::EListError);
    EXPECT_THROW(list->Get_Item(-1), plat::EListError);
}

TEST(Derogations, RemoveZeroKeepsNegativeAndPositiveInOrder)
{
    // The values are 0, empty, "abc", 3 and -1.
    TDoc d("<Root><Project>"
           "<Derogation><ID>a</ID><Value>0</Value></Derogation><Derogation><ID>b</ID><Value></Value></Derogation>"
           "<Derogation><ID>c</ID><Value>abc</Value></Derogation><Derogation><ID>d</ID><Value>3</Value></Derogation>"
           "<Derogation><ID>e</ID><Value>-1</Value></Derogation></Project></Root>");
    auto list = Derogations(d);
    // Empty and non-numeric values are removed like 0, leaving d and e in their order.
    list->RemoveZeroDerogations();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0)->Get_ID(), "d");
    EXPECT_EQ(list->Get_Item(1)->Get_ID(), "e");
    // Of the remaining values 3 and -1, the test expects a used count of 1.
    EXPECT_EQ(list->GetUsedCount(), 1);

    TDoc empty("<Root><Project/></Root>");
    // Purging an empty project adds no element to it.
    Derogations(empty)->RemoveZeroDerogations();
    EXPECT_EQ(Derogations(empty)->GetUsedCount(), 0);
    EXPECT_EQ(empty.Root->Get_Project()->ChildNodeCount(), 0);
}

TEST(Derogations, ValidationInformationIsARecord)
{
    // A Date whose ValueDouble is set is enough for IsValidated to return true.
    TDoc d("<Root><Project><Derogation><ID>a</ID><ValidationInformation><Date><ValueDouble>45356</ValueDouble></Date>"
           "</ValidationInformation></Derogation></Project></Root>");
    EXPECT_TRUE(Derogations(d)->Get_Item(0)->Get_ValidationInformation()->IsValidated());
}

// ---- Utility section --------------------------------------------------------------------------------------

TEST(VeltaProject, OwnCellsAndPlainChildren)
{
    TDoc d("<Root><Project><Velta><ProjectCount></ProjectCount></Velta></Project></Root>");
    IXMLVeltaProjectPtr velta = d.Root->Get_Project()->Get_Velta();
    // An empty ProjectCount reads as 0, and the setter writes its text as "12".
    EXPECT_EQ(velta->Get_ProjectCount(), 0);
    velta->Set_ProjectCount(12);
    EXPECT_EQ(velta->FindChildNode("ProjectCount")->Text(), "12");
    EXPECT_EQ(velta->Get_ProjectCount(), 12);
    velta->Set_PMEMainProjectData("principal");
    EXPECT_EQ(velta->Get_PMEMainProjectData(), "principal");
    // PMEProjets returns null when absent, while RAXMeasures returns an element of that name
    // although the text held none.
    EXPECT_EQ(velta->Get_PMEProjets(), nullptr);
    EXPECT_EQ(velta->Get_RAXMeasures()->LocalName(), "RAXMeasures");
    velta->Get_PMERefrigeration()->Set_Projet("P-7");
    EXPECT_EQ(velta->Get_PMERefrigeration()->Get_Projet(), "P-7");
    velta->Get_ProposedBuildingBInfo()->Get_EnergyForecastMazout()->Set_ValueDouble(12.5);
    EXPECT_EQ(velta->Get_ProposedBuildingBInfo()->Get_EnergyForecastMazout()->Get_ValueDouble(), 12.5);
    // Without a date, the validation record reads as not validated.
    EXPECT_FALSE(velta->Get_InternalProjectValidation()->IsValidated());
    EXPECT_EQ(velta->Get_InfoArchitecturaleElectromecanique()->Get_DescSystemes()->LocalName(), "DescSystemes");
    EXPECT_EQ(d.Root->Get_Project()->Get_DOV()->LocalName(), "DOV");
    EXPECT_EQ(d.Root->Get_Project()->Get_ProgXJInfo()->LocalName(), "ProgXJInfo");
}

TEST(VeltaProject, WithoutAnOpenProjectForwardersRaiseAndCreateNothing)
{
    // The section's own document holds an empty study, used to show the forwarders never write
    // into it.
    TDoc d("<Root><Project><Velta/></Project><VocationItem><Etude/></VocationItem></Root>");
    IXMLVeltaProjectPtr velta = d.Root->Get_Project()->Get_Velta();
    // Without project services, the forwarder raises eKALException.
    EXPECT_THROW(velta->Get_ProjectTitle(), eKALException);   // no project services at all
    {
        // The services object is scoped, so the tests that follow run without it.
        TProjectServices services;
        EXPECT_THROW(velta->Get_ProjectTitle(), eKALException);   // services, no project
        try {
            velta->Set_AdmReviewerName("x");
            FAIL();
        } catch (const eKALException& e) {
            // Reads and writes both report the same message when no project is open.
            EXPECT_STREQ(e.what(), "Aucun projet ouvert.");
        }
        // The open project has no VocationItem, so the forwarders still raise and add nothing to
        // its root.
        services.Open(std::make_shared<TDoc>("<Root/>"));   // a project without variant
        EXPECT_THROW(velta->Get_AdmTechicalValidated(), eKALException);
        EXPECT_THROW(velta->FetchGenericElement1(), eKALException);
        EXPECT_EQ(KALApplication().Project()->XMLRoot()->ChildNodeCount(), 0);
    }
    // The section's own study was never used as a fallback.
    EXPECT_EQ(d.Root->FindChildNode("VocationItem")->FindChildNode("Etude")->ChildNodeCount(), 0);
}

TEST(VeltaProject, ForwardersReachTheOpenProjectsReferenceStudy)
{
    TProjectServices services;
    auto project = FixtureProject();
    services.Open(project);
    // A section of another document still answers from the open project.
    TDoc other("<Root><Project><Velta/></Project><VocationItem><Etude><ProjectTitle><Value>Autre</Value>"
               "</ProjectTitle></Etude></VocationItem></Root>");
    IXMLVeltaProjectPtr velta = other.Root->Get_Project()->Get_Velta();
    IXMLEtudeContainerPtr study = project->Root->Get_VocationItem()->Get_Item(0)->Get_Etude();
    // The title comes from the open fixture project, not "Autre" from the section's own document.
    EXPECT_EQ(velta->Get_ProjectTitle()->Get_Value(), "Entrepôt Laval");
    // The forwarder returns the study's node itself, not a copy.
    EXPECT_TRUE(plat::SameNode(velta->Get_ProjectTitle().get(), study->Get_ProjectTitle().get()));
    EXPECT_EQ(velta->Get_AdmReviewerName(), "Gagnon");
    EXPECT_EQ(velta->Get_DistributionNetwork()->Get_ValueDouble(), 2);

    // Setting true writes "1" into the open study.
    EXPECT_FALSE(velta->Get_AdmTechicalValidated());   // empty reads false
    velta->Set_AdmTechicalValidated(true);
    EXPECT_EQ(study->FindChildNode("AdmTechicalValidated")->Text(), "1");
    EXPECT_TRUE(velta->Get_AdmTechicalValidated());
    velta->Set_AdmReviewerFirm("Firme");
    EXPECT_EQ(study->Get_AdmReviewerFirm(), "Firme");

    EXPECT_EQ(velta->Get_AcceptedAdm(), 0);   // "x"
    // The value is set and then cleared to an empty Variant, so the next read covers the empty
    // case.
    project->Root->Set_AcceptedAdm(0);
    project->Root->SetChildValue("AcceptedAdm", plat::Variant());
    EXPECT_EQ(velta->Get_AcceptedAdm(), 0);   // empty
    // The write lands on the open project's root, not on the section's document.
    velta->Set_AcceptedAdm(3);
    EXPECT_EQ(project->Root->Get_AcceptedAdm(), 3);

    // Nothing of the other document was touched; opening another project moves the facade with it.
    EXPECT_EQ(other.Root->Get_VocationItem()->Get_Item(0)->Get_Etude()->Get_ProjectTitle()->Get_Value(), "Autre");
    // The other document, reopened as the project, is what the same facade now reads.
    services.Open(std::make_shared<TDoc>(std::string(other.Doc->SaveToBytes())));
    EXPECT_EQ(velta->Get_ProjectTitle()->Get_Value(), "Autre");
}

TEST(VeltaProject, RepairBringsTheBuildingCategoryIntoItsList)
{
    // This document is not opened as a project; Repair works on the section's own category.
    TDoc d(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/project.xml"));
    IXMLVeltaProjectPtr velta = d.Root->Get_Project()->Get_Velta();
    IXMLElementCoquillePtr category = velta->Get_BuildingCategory();

    // With no list lookup, Repair raises and leaves the stored 3599/"Inconnue" untouched.
    SetRepairListLookup(nullptr);
    try {
        velta->Repair();
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Liste BuildingCategory non existante");
    }
    EXPECT_EQ(category->Get_ValueDouble(), 3599);   // left as it was
    EXPECT_EQ(category->Get_Value(), "Inconnue");

    // 3501 is the default, and 3503 names 3502 as its fourth argument.
    TXJItemList list("BuildingCategory");
    list.SetDefaultID(3501);
    list.AddItem(3501, "Commercial", "Commercial", -1);
    list.AddItem(3502, "Institutionnel", "Institutional", -1);
    list.AddItem(3503, "Ancien", "Old", 3502);
    SetRepairListLookup([&](const std::string& Name) { return Name == "BuildingCategory" ? &list : nullptr; });
    // 3599 and -1 are not in the list and fall back to the default 3501; 3502 stays; 3503 becomes
    // 3502. The text is the first name given to AddItem.
    struct Case {
        double Stored;
        double Expected;
        const char* Text;
    } cases[] = {{3599, 3501, "Commercial"},
                 {-1, 3501, "Commercial"},
                 {3502, 3502, "Institutionnel"},
                 {3503, 3502, "Institutionnel"}};
    for (const Case& c : cases) {
        category->Set_ValueDouble(c.Stored);
        velta->Repair();
        EXPECT_EQ(category->Get_ValueDouble(), c.Expected) << c.Stored;
        EXPECT_EQ(category->Get_Value(), c.Text) << c.Stored;
    }
    // The lookup is cleared so that the lambda, which captures the local list, outlives no test.
    SetRepairListLookup(nullptr);
}

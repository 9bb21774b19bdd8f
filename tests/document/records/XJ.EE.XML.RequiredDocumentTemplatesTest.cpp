// The required-document templates: nested templates under the root and under a catalogue measure, their
// fields, the parent template and the depth-first search.
#include <gtest/gtest.h>

#include "Plat.FormatSettings.h"
#include "Plat.XmlDocument.h"
#include "TXMLMesuresContainer.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.RequiredDocumentTemplates.h"
#include "XJ.typesunit.h"

namespace {

class RequiredDocumentTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The decimal separator matters for MinArea "1,5" in the XML below.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));   // "," as decimal separator
        RegisterBuildingDocumentClasses();
        // Template 100 nests 110, which nests 111. The top level also has 200 and a second 111,
        // and catalogue measure 7 carries its own template 5000.
        doc.LoadFromBytes(
            "<Root><RequiredDocumentTemplates>"
            "<RequiredDocumentTemplate><ID>100</ID><Name>Plans</Name><InNew>1</InNew><MinArea>1,5</MinArea>"
            "<RequiredDocumentTemplates><RequiredDocumentTemplate><ID>110</ID>"
            "<RequiredDocumentTemplates><RequiredDocumentTemplate><ID>111</ID></RequiredDocumentTemplate>"
            "</RequiredDocumentTemplates></RequiredDocumentTemplate></RequiredDocumentTemplates>"
            "</RequiredDocumentTemplate>"
            "<RequiredDocumentTemplate><ID>200</ID><Vocations>1,3,5-8</Vocations></RequiredDocumentTemplate>"
            "<RequiredDocumentTemplate><ID>111</ID><Name>Plus tard</Name></RequiredDocumentTemplate>"
            "</RequiredDocumentTemplates>"
            "<Mesures><Mesure><ID>7</ID><RequiredDocumentTemplates><RequiredDocumentTemplate><ID>5000</ID>"
            "<Name>Facture</Name></RequiredDocumentTemplate></RequiredDocumentTemplates></Mesure></Mesures></Root>");
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        templates = root->Get_RequiredDocumentTemplates();
    }

    plat::XmlDocument doc;
    IXMLVocationContainerPtr root;
    IXMLRequiredDocumentTemplatesPtr templates;
};

TEST_F(RequiredDocumentTemplatesTest, NestedTemplatesAndTheirParents)
{
    auto list = templates->Get_RequiredDocumentTemplate();
    ASSERT_EQ(list->Count(), 3);
    auto plans = list->Get_Item(0);
    // A top-level template has no parent. A nested one points at the enclosing template, not at
    // the container between them.
    EXPECT_EQ(plans->Get_ParentTemplate(), nullptr);
    auto child = plans->Get_RequiredDocumentTemplates()->Get_RequiredDocumentTemplate()->Get_Item(0);
    EXPECT_EQ(child->Get_ID(), 110);
    EXPECT_EQ(child->Get_ParentTemplate().get(), plans.get());
    auto grandChild = child->Get_RequiredDocumentTemplates()->Get_RequiredDocumentTemplate()->Get_Item(0);
    EXPECT_EQ(grandChild->Get_ParentTemplate().get(), child.get());

    // Depth first: the nested 111 comes before the top-level one.
    EXPECT_EQ(templates->FindTemplateByID(111).get(), grandChild.get());
    EXPECT_EQ(templates->FindTemplateByID(200)->Get_Vocations(), "1,3,5-8");
    // An unknown ID gives nullptr rather than raising.
    EXPECT_EQ(templates->FindTemplateByID(999), nullptr);
    // Searching added no container to the templates without nested ones.
    EXPECT_FALSE(list->Get_Item(1)->HasChild("RequiredDocumentTemplates"));
}

TEST_F(RequiredDocumentTemplatesTest, FieldsReadFlagsAndNumbersAndWriteThemPlainly)
{
    auto plans = templates->FindTemplateByID(100);
    EXPECT_EQ(plans->Get_Name(), "Plans");
    EXPECT_TRUE(plans->Get_InNew());
    // An element that is absent reads as false.
    EXPECT_FALSE(plans->Get_InExisting());   // empty
    EXPECT_DOUBLE_EQ(plans->Get_MinArea(), 1.5);   // the user's separator read
    EXPECT_DOUBLE_EQ(plans->Get_MinFinancialAid(), 0);

    // The setters write plain "." numbers and 1 or 0 flags whatever the locale, as the XML checks
    // show, and the values read back unchanged.
    plans->Set_MinArea(1000.5);
    plans->Set_MinAnnualElectricSavings(25000);
    plans->Set_TulvoOnly(true);
    plans->Set_InWorkCompleted(false);
    // XML of this template alone, with its own children.
    const std::string xml = plans->XML();
    EXPECT_NE(xml.find("<MinArea>1000.5</MinArea>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<MinAnnualElectricSavings>25000</MinAnnualElectricSavings>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<TulvoOnly>1</TulvoOnly>"), std::string::npos);
    EXPECT_NE(xml.find("<InWorkCompleted>0</InWorkCompleted>"), std::string::npos);
    EXPECT_DOUBLE_EQ(plans->Get_MinArea(), 1000.5);
    EXPECT_TRUE(plans->Get_TulvoOnly());
}

TEST_F(RequiredDocumentTemplatesTest, ACatalogueMeasureCarriesItsOwnTemplates)
{
    auto entry = root->Get_Mesures()->FindMesureItem(7);
    // The measure's own template container is separate from the root's. Template 5000 found there
    // has no parent template, since it sits directly under the measure.
    auto own = entry->Get_RequiredDocumentTemplates();
    ASSERT_EQ(own->Get_RequiredDocumentTemplate()->Count(), 1);
    EXPECT_EQ(own->FindTemplateByID(5000)->Get_Name(), "Facture");
    EXPECT_EQ(own->FindTemplateByID(5000)->Get_ParentTemplate(), nullptr);
}

}   // namespace

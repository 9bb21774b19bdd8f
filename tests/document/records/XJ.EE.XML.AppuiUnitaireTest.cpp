// The root's unit supports: default content written with "." whatever the locale, lookup by type.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "XJ.EE.XML.AppuiUnitaire.h"

using records_test::TDoc;
using records_test::TUserLocale;

TEST(ListeAppuiUnitaire, SetDefaultsLeavesAAndBWithPointDecimals)
{
    // Sets a comma-decimal locale for the test's lifetime, so point decimals in the written text
    // show that the output does not depend on the locale.
    TUserLocale locale("fr_CA");   // comma decimals
    TDoc d("<Root><AppuisUnitaire>"
           "<AppuiUnitaire><Type>X</Type></AppuiUnitaire><AppuiUnitaire><Type>Y</Type></AppuiUnitaire>"
           "<AppuiUnitaire><Type>Z</Type></AppuiUnitaire><AppuiUnitaire><Type>A</Type></AppuiUnitaire>"
           "<AppuiUnitaire><Type>B</Type><SuperficieMax>100</SuperficieMax></AppuiUnitaire>"
           "</AppuisUnitaire></Root>");
    auto list = d.Root->Get_AppuisUnitaire();
    ASSERT_EQ(list->Count(), 5);
    // SetDefaults drops X, Y and Z, keeps A then B, and reports 2. It rewrites their AppuiUnitaire
    // values as "0.05" and "0.15" and removes extra children such as B's SuperficieMax.
    EXPECT_EQ(list->SetDefaults(), 2);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0)->Get_Type(), "A");
    EXPECT_EQ(list->Get_Item(0)->FindChildNode("AppuiUnitaire")->Text(), "0.05");
    EXPECT_EQ(list->Get_Item(1)->Get_Type(), "B");
    EXPECT_EQ(list->Get_Item(1)->FindChildNode("AppuiUnitaire")->Text(), "0.15");
    EXPECT_EQ(list->Get_Item(1)->Get_AppuiUnitaire(), 0.15);
    EXPECT_FALSE(list->Get_Item(1)->HasChild("SuperficieMax"));
    EXPECT_FALSE(list->Get_Item(1)->HasChild("NatureID"));
}

TEST(ListeAppuiUnitaire, ValuesAndLookupByType)
{
    TUserLocale locale("fr_CA");
    TDoc d("<Root><AppuisUnitaire>"
           "<AppuiUnitaire><Type>A</Type><SuperficieMax>abc</SuperficieMax><NatureID>7</NatureID></AppuiUnitaire>"
           "<AppuiUnitaire><Type>B</Type><NatureID>1</NatureID></AppuiUnitaire>"
           "<AppuiUnitaire><Type>b</Type><NatureID>2</NatureID></AppuiUnitaire>"
           "</AppuisUnitaire></Root>");
    auto list = d.Root->Get_AppuisUnitaire();
    // Lookup by type ignores case, so "a" finds A, and "B" matches both B and b and returns the
    // later one, which has NatureID 2.
    EXPECT_EQ(list->FindByType("a")->Get_NatureID(), 7);
    EXPECT_EQ(list->FindByType("B")->Get_NatureID(), 2);   // the last of two
    EXPECT_EQ(list->FindByType("C"), nullptr);
    // The non-numeric "abc" reads as 0.
    EXPECT_EQ(list->Get_Item(0)->Get_SuperficieMax(), 0);
    // The setters write point decimals even under fr_CA, and the getters read those decimals back.
    list->Get_Item(0)->Set_SuperficieMax(1234.5);
    list->Get_Item(0)->Set_NatureID(12);
    EXPECT_EQ(list->Get_Item(0)->FindChildNode("SuperficieMax")->Text(), "1234.5");
    EXPECT_EQ(list->Get_Item(0)->FindChildNode("NatureID")->Text(), "12");
    EXPECT_EQ(list->Get_Item(0)->Get_SuperficieMax(), 1234.5);
}

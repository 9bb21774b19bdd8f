// Regrouping the category list: measures filed under another catalogue measure's category go back to their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeasuresTestSupport.h"

namespace {

// A measure identified by its "UniqueID"; ID is written as the document stores it (the sign bit makes it
// negative).
std::string Measure(const std::string& Tag, const std::string& ID)
{
    return "<DataItem UniqueID=\"" + Tag + "\"><ID><ValueDouble>" + ID + "</ValueDouble></ID></DataItem>";
}

std::string Category(int ID, const std::string& Measures)
{
    return "<MesureCategoryDataItem><ID><ValueDouble>" + std::to_string(ID) + "</ValueDouble></ID><Data>" + Measures +
        "</Data></MesureCategoryDataItem>";
}

class MeasuresRegroupTest : public TMeasuresTest {
protected:
    IXMLMesureCategoryDataContainerPtr Categories()
    {
        return projectRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData();
    }
    // The category's "ID" and the tags of its measures from position 1.
    std::pair<int, std::vector<std::string>> Content(int Position)
    {
        auto category = Categories()->Get_Item(Position);
        std::vector<std::string> tags;
        auto data = category->Get_Data();
        for (int m = 1; m < data->Count(); ++m) tags.push_back(data->Get_Item(m)->Get_UniqueID());
        return {category->Get_ID()->ValueAsInteger(0), tags};
    }
    using Tags = std::vector<std::string>;
};

TEST_F(MeasuresRegroupTest, MisfiledMeasuresMoveInOrderToTheEndOfTheirCategoryMadeWhenMissing)
{
    // 111 | sign bit = -2147483537: the sign bit marks the measure, its catalogue measure is still 111.
    LoadProject("3.9",
                Measure("model", "210") + Measure("a", "111") + Measure("b", "210") + Measure("c", "-2147483537") +
                    Measure("d", "212") + Measure("e", "210") + Measure("noid", ""),
                Category(212, "<DataItem/>" + Measure("g", "212") + Measure("h", "111")));
    const std::string templateBefore = host.Template->XML();

    EXPECT_EQ(Categories()->RegroupCategoryList(), 4);

    ASSERT_EQ(Categories()->Count(), 4);
    // The model measure stands for its category and stays; so does a measure without an identifier.
    EXPECT_EQ(Categories()->Get_Item(1)->Get_Data()->Get_Item(0)->Get_UniqueID(), "model");
    // A category already walked still takes its measures from the later ones.
    EXPECT_EQ(Content(1), std::make_pair(111, Tags{"a", "c", "noid", "h"}));
    EXPECT_EQ(Content(2), std::make_pair(212, Tags{"g", "d"}));
    // The new category is a copy of the model category refreshed for its catalogue measure.
    EXPECT_EQ(Content(3), std::make_pair(210, Tags{"b", "e"}));
    auto model = Categories()->Get_Item(3)->Get_Data()->Get_Item(0);
    EXPECT_EQ(model->Get_DisplayName()->ValueAsString(""), "Fenêtres A");
    EXPECT_EQ(model->Get_ID()->ValueAsInteger(0), 210);
    EXPECT_EQ(host.Template->XML(), templateBefore);
}

TEST_F(MeasuresRegroupTest, SecondRunChangesNothing)
{
    LoadProject("3.9", Measure("model", "111") + Measure("a", "111") + Measure("b", "210") + Measure("c", "120"),
                Category(120, "<DataItem/>" + Measure("x", "210")));
    ASSERT_EQ(Categories()->RegroupCategoryList(), 3);
    const std::string once = projectRoot->XML();

    EXPECT_EQ(Categories()->RegroupCategoryList(), 0);
    EXPECT_EQ(projectRoot->XML(), once);
    EXPECT_EQ(Content(2), std::make_pair(120, Tags{"c"}));
    EXPECT_EQ(Content(3), std::make_pair(210, Tags{"b", "x"}));
}

TEST_F(MeasuresRegroupTest, GroupedListIsLeftUntouched)
{
    LoadProject("3.9", Measure("model", "111") + Measure("a", "111") + Measure("b", "-2147483537"),
                Category(212, "<DataItem/>" + Measure("g", "212")));
    const std::string before = projectRoot->XML();

    EXPECT_EQ(Categories()->RegroupCategoryList(), 0);
    EXPECT_EQ(projectRoot->XML(), before);
}

}   // namespace

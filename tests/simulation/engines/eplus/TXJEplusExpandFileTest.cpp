#include <gtest/gtest.h>

#include "Plat.StringList.h"
#include "TXJEplusExpandFile.h"

namespace {

plat::TStringList Text(std::initializer_list<const char*> lines)
{
    plat::TStringList sl;
    for (const char* l : lines) sl.Add(l);
    return sl;
}

TEST(TXJEplusExpandFile, ObjectsBecomeBlocksAndFieldsItems)
{
    TXJEplusExpandFile f(nullptr);
    f.LoadStrings(Text({"! a comment", "Version,8.1;", "", "SizingPeriod:DesignDay,",
                        "  CITYNAME AIRPORT 99.6% Condns DB,  !- Name", "  -24.1,  !- Maximum Dry-Bulb Temperature",
                        "  0,                      !- Daily Dry-Bulb Temperature Range", "  1;"}));
    ASSERT_EQ(f.NbBlocks(), 2);
    EXPECT_EQ(f.slList.Get(0), "Version");
    EXPECT_EQ(f.slList.Get(1), "CITYNAME AIRPORT 99.6% Condns DB=SizingPeriod:DesignDay");
    // the first object is current: a one-line object's single item
    EXPECT_EQ(f.GetValue(0), "8.1");
    f.GetBlock(1);
    EXPECT_EQ(f.TitleBlok(), "SizingPeriod:DesignDay");
    EXPECT_EQ(f.GetValue(0), "CITYNAME AIRPORT 99.6% Condns DB");
    EXPECT_EQ(f.GetFloat(1, 0), -24.1);
    EXPECT_EQ(f.GetInteger(3), 1);
    EXPECT_EQ(f.GetValue(9), "");
    EXPECT_EQ(f.GetFloat(9, 7.5), 7.5);
    EXPECT_EQ(f.GetName(1), "Maximum Dry-Bulb Temperature");
    EXPECT_EQ(f.GetName(3), "Zitem");
}

TEST(TXJEplusExpandFile, UnnamedObjectsGetAGeneratedName)
{
    TXJEplusExpandFile f(nullptr);
    f.LoadStrings(Text({"Timestep,4;", "Building,", "  35,  !- North Axis", "  City;", "Site:Location,", "  Here;"}));
    ASSERT_EQ(f.NbBlocks(), 3);
    EXPECT_EQ(f.slList.Get(1), "Name1=Building");
    EXPECT_EQ(f.slList.Get(2), "Here=Site:Location");
    EXPECT_EQ(f.FindBlock("Timestep", ""), 0);
    EXPECT_EQ(f.FindBlock("Name1", ""), 1);
    EXPECT_EQ(f.FindBlock("Here", "Site:Location"), 2);
    EXPECT_EQ(f.FindBlock("Timestep", "Timestep"), -1);
}

}   // namespace

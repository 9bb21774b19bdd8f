// The building and envelope cells over the fixture document: azimuth and orientation, the weather region,
// windows and ground contact from a small model library, and the zone's fresh-air trio.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXMLEC_Building.h"

namespace {

// A small model library that UseModel installs. The window and insulation tests read their
// expected values from these rows.
const std::vector<std::string> Library = {
    "[== V.LOAD ==]",      "GLA_COND1=0|5.678263341113064|2.839131670556532",
    "GLA_CARS1=0|0.6|0.5", "UGFL_TF=0.9|0.8|0.7",
    "UGWA_TF=0.6|0.5|0.4",
};

// Study and Zone fetch cells from the fixture document held in ref; the zone is the one with id
// z-bureau.
class BuildingCellsTest : public TBuildingServicesTest {
protected:
    IXMLEtudeContainerPtr Study() { return ref->Get_Etude(); }
    IXMLZonePtr Zone() { return ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau"); }
};

}   // namespace

// The cases sit on the sector edges: 22.9 is still north while 23 is north-east, 337.9 is
// north-west while 338 wraps back to north, and -10 also gives north.
TEST_F(BuildingCellsTest, AzimuthChoosesTheOrientationSectorAndItsText)
{
    auto azimuth = Study()->Get_BldgAzimuth();
    auto orientation = Study()->Get_BldgOrientation();
    struct Case {
        double Azimuth;
        int Id;
        const char* Text;
    };
    for (Case c : {Case{22.9, 3701, "Nord"}, Case{23, 3702, "Nord-Est"}, Case{112, 3703, "Est"}, Case{180, 3705, "Sud"},
                   Case{337.9, 3708, "Nord-Ouest"}, Case{338, 3701, "Nord"}, Case{-10, 3701, "Nord"}}) {
        azimuth->Set_ValueDouble(c.Azimuth);
        EXPECT_EQ(orientation->ValueAsInteger(0), c.Id) << c.Azimuth;
        EXPECT_EQ(orientation->Get_Value(), c.Text) << c.Azimuth;
        EXPECT_DOUBLE_EQ(azimuth->Get_ValueDouble(), c.Azimuth);   // the orientation's rule did not run back
    }
    // Setting the orientation from the azimuth leaves its modified mark off.
    EXPECT_FALSE(orientation->HasModified());
    // The same azimuth again still rewrites the orientation and its text.
    orientation->Set_ValueDoubleNoMod(3705);
    // The id and text are set to other values, so the next checks prove that setting the same
    // azimuth rewrites both.
    orientation->SetChildValue("Value", "x");
    azimuth->Set_ValueDouble(-10);
    EXPECT_EQ(orientation->ValueAsInteger(0), 3701);
    EXPECT_EQ(orientation->Get_Value(), "Nord");
    // Beyond 32 bits: stored, then refused before the orientation is touched.
    EXPECT_THROW(azimuth->Set_ValueDouble(1e10), plat::ERangeError);
    EXPECT_EQ(orientation->ValueAsInteger(0), 3701);
}

// Orientation ids map back to degrees: 3705 to 180 and 3708 to 315. Id 3709, past the last sector,
// gives 0. The azimuth is written without its modified mark.
TEST_F(BuildingCellsTest, OrientationGivesTheAzimuthRaw)
{
    auto azimuth = Study()->Get_BldgAzimuth();
    auto orientation = Study()->Get_BldgOrientation();
    orientation->Set_ValueDouble(3705);
    EXPECT_DOUBLE_EQ(azimuth->Get_ValueDouble(), 180);
    EXPECT_FALSE(azimuth->HasModified());
    orientation->Set_ValueDouble(3708);
    EXPECT_DOUBLE_EQ(azimuth->Get_ValueDouble(), 315);
    orientation->Set_ValueDouble(3709);
    EXPECT_DOUBLE_EQ(azimuth->Get_ValueDouble(), 0);
}

// Stations 1 and 2 give region A, 4 gives B and 15 gives C, and 16 gives A again. The region id
// and its text go to the PEBC pair, while the station number stays in the main value.
TEST_F(BuildingCellsTest, WeatherStationStoresItsRegionInTheSecondPair)
{
    auto weather = Study()->Get_WeatherData();
    struct Case {
        int Station;
        int Region;
        const char* Text;
    };
    for (Case c : {Case{1, 4051, "Région A"}, Case{4, 4052, "Région B"}, Case{15, 4053, "Région C"},
                   Case{16, 4051, "Région A"}, Case{2, 4051, "Région A"}}) {
        weather->Set_ValueDouble(c.Station);
        EXPECT_EQ(weather->PEBCValueAsInteger(0), c.Region) << c.Station;
        EXPECT_EQ(weather->Get_PEBCValue(), c.Text);
        EXPECT_EQ(weather->ValueAsInteger(0), c.Station);
    }
    // A station number beyond 32 bits is refused before anything is stored.
    EXPECT_THROW(weather->Set_ValueDouble(5e9), plat::ERangeError);
    // The refused set leaves the previous station, 2, in place.
    EXPECT_EQ(weather->ValueAsInteger(0), 2);
}

TEST_F(BuildingCellsTest, WindowTypeFillsTheSideFromTheModelExceptForTheCustomItem)
{
    UseModel(Library);
    auto s = Study();
    // The NoMod setters seed 9 without marking the cells as changed, so the custom item's effect
    // on them can be seen.
    s->Get_WindowUS()->Set_ValueDoubleNoMod(9);
    s->Get_WindowCARSS()->Set_ValueDoubleNoMod(9);
    s->Get_WindowTypeS()->Set_ValueDouble(1399);
    EXPECT_DOUBLE_EQ(s->Get_WindowUS()->Get_ValueDouble(), 9);
    EXPECT_DOUBLE_EQ(s->Get_WindowCARSS()->Get_ValueDouble(), 9);

    // For glass index 1 the side's U becomes 1 and its CARS 0.6; for index 2, on the zone's west
    // side, both become 0.5.
    s->Get_WindowTypeS()->Set_ValueDouble(1310);   // glass index 1
    EXPECT_DOUBLE_EQ(s->Get_WindowUS()->Get_ValueDouble(), 1);
    EXPECT_DOUBLE_EQ(s->Get_WindowCARSS()->Get_ValueDouble(), 0.6);
    EXPECT_DOUBLE_EQ(s->Get_WindowUN()->Get_ValueDouble(), 0);   // only the cell's own side

    auto zone = Zone();
    zone->Get_ZonesWindowTypeW()->Set_ValueDouble(1311);   // glass index 2
    EXPECT_DOUBLE_EQ(zone->Get_ZonesWindowUW()->Get_ValueDouble(), 0.5);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesWindowCARSW()->Get_ValueDouble(), 0.5);
}

TEST_F(BuildingCellsTest, InsulationFillsTheThermalFactorExceptForTheCustomItems)
{
    UseModel(Library);
    auto s = Study();
    struct Case {
        IXMLElementCoquillePtr Insulation, Factor;
        int Item;
        double Expected;
    };
    auto zone = Zone();
    for (Case c :
         {Case{s->Get_SlabOnGrade(), s->Get_SlabOnGradeThermalFactor(), 1681, 0.8},
          Case{s->Get_SlabOnGrade(), s->Get_SlabOnGradeThermalFactor(), 1699, 0.8},
          Case{s->Get_BasementWallIsolation(), s->Get_BasementThermalFactor(), 1572, 0.4},
          Case{s->Get_BasementWallIsolation(), s->Get_BasementThermalFactor(), 1599, 0.4},
          Case{zone->Get_ZonesSlabOnGradeIsolation(), zone->Get_ZonesSlabOnGradeThermalFactor(), 1680, 0.9},
          Case{zone->Get_ZonesBasementWallIsolation(), zone->Get_ZonesBasementWallThermalFactor(), 1571, 0.5}}) {
        // Items 1680 and 1681 give 0.9 and 0.8; 1571 and 1572 give 0.5 and 0.4. The custom items
        // 1699 and 1599 leave the factor as the previous case set it, which is why they expect the
        // same 0.8 and 0.4.
        c.Insulation->Set_ValueDouble(c.Item);
        EXPECT_DOUBLE_EQ(c.Factor->Get_ValueDouble(), c.Expected) << c.Item;
    }
}

TEST_F(BuildingCellsTest, FreshAirTrioKeepsPerAreaAndPerOccupantInStep)
{
    auto zone = Zone();
    auto perSurface = zone->Get_ZonesNewAirPerSurface();
    auto perOccupant = zone->Get_ZonesNewAirPerOccupant();
    auto density = zone->Get_ZonesOccupationDensity();

    // Per area: the density and the per-area air give the per-occupant air.
    zone->Get_ZonesNewAirIsPerSurface()->Set_ValueBoolean(true);
    zone->Get_ZonesNewAirIsPerOccupant()->Set_ValueBoolean(false);
    // Per occupant = per area × density: 0.4 × 12.5 = 5, and 0.123456 × 12.5 = 1.5432, rounded to
    // 1.543.
    perSurface->Set_ValueDouble(0.4);
    density->Set_ValueDouble(12.5);
    EXPECT_DOUBLE_EQ(perOccupant->Get_ValueDouble(), 5);
    // The entered cell is marked first, so the next check shows that the computed cell takes over
    // that mark.
    perSurface->Set_Modified(true);
    perSurface->Set_ValueDouble(0.123456);
    EXPECT_DOUBLE_EQ(perOccupant->Get_ValueDouble(), 1.543);   // 1.5432: three decimals
    EXPECT_TRUE(perOccupant->Get_Modified());   // the entered cell's mark

    // Per occupant.
    zone->Get_ZonesNewAirIsPerSurface()->Set_ValueBoolean(false);
    zone->Get_ZonesNewAirIsPerOccupant()->Set_ValueBoolean(true);
    // The cleared mark carries over to the computed per-area cell, as the check after the set
    // shows.
    perOccupant->Set_Modified(false);
    perOccupant->Set_ValueDouble(10);
    // Per area = per occupant / density: 10 / 12.5 = 0.8, then 10 / 8 = 1.25. Density 0 gives 0
    // instead of a division by zero.
    EXPECT_DOUBLE_EQ(perSurface->Get_ValueDouble(), 0.8);
    EXPECT_FALSE(perSurface->Get_Modified());
    density->Set_ValueDouble(8);
    EXPECT_DOUBLE_EQ(perSurface->Get_ValueDouble(), 1.25);
    density->Set_ValueDouble(0);
    EXPECT_DOUBLE_EQ(perSurface->Get_ValueDouble(), 0);
    // Density 0: 0 per area, its mark left alone.
    perSurface->Set_Modified(true);
    perOccupant->Set_ValueDouble(12);
    EXPECT_DOUBLE_EQ(perSurface->Get_ValueDouble(), 0);
    EXPECT_TRUE(perSurface->Get_Modified());
}

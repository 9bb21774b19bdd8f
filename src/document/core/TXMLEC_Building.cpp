/*
 * Rules that run when a building or zone cell receives a number. Each rule stores the value
 * through TXMLElementCoquille, then finds related cells among its siblings under the same parent
 * and updates them; the weather cell instead derives and stores its region first. The azimuth and
 * orientation pair and the three fresh-air cells write each other with the NoMod setters, so the
 * receiving cell's own rule does not run again and a pair cannot loop. Updates that need the
 * model, a project-services list or a sibling are skipped when it is absent. The window and
 * insulation cells each share one rule, and their subclasses differ only by the tag tables they
 * return.
 */
#include "TXMLEC_Building.h"

#include <cstdint>
#include <string>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJProject.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

namespace {

// Returns null when the cell has no parent; otherwise it returns whatever the parent's ChildAs
// gives for the tag.
IXMLElementCoquillePtr Sibling(const plat::TXMLNode& Cell, TXmlTag Tag)
{
    auto parent = Cell.ParentNode();
    return parent ? parent->ChildAs<IXMLElementCoquille>(Tag) : nullptr;
}

int TruncToInt32(double X)
{
    // The negated test also refuses NaN, for which both comparisons are false. Each bound is
    // exclusive and lies one past int's range, so -2147483648.9 passes and truncates toward zero
    // to -2147483648, while 2147483648.0 throws.
    if (!(X > -2147483649.0 && X < 2147483648.0))
        throw plat::ERangeError("Valeur hors limites pour un entier : " +
                                plat::FloatToStr(X, plat::TFormatSettings::Invariant()));
    return static_cast<int>(X);
}

// The list's item, when the project-services object has the list (it tells the user itself about a
// missing one).
const TXJItemList* ListOf(const char* Name)
{
    IXJRootContainerHost* host = GetRootContainerHost();
    return host ? host->GetList(Name) : nullptr;
}

// Maps an azimuth in degrees to one of eight 45-degree sector ids from 3701 to 3708. Sector 3701
// wraps past zero, covering 338 to 22, and also takes negative values and values of 360 or more.
// For example 90 gives 3702 + 67 / 45 = 3703, and 337 gives 3702 + 314 / 45 = 3708.
int OrientationOfAzimuth(int A)
{
    if (A < 0 || A >= 338) return 3701;
    if (A <= 22) return 3701;
    return 3702 + (A - 23) / 45;
}

}   // namespace

// ---- Azimuth and orientation ---------------------------------------------------------------------------------

void TXMLEC_BldgAzimuth::SetValueAsDouble(double X)
{
    // The azimuth is stored before the conversion, so an out-of-range value stays stored when
    // TruncToInt32 throws.
    TXMLElementCoquille::SetValueAsDouble(X);
    const int id = OrientationOfAzimuth(TruncToInt32(X));
    auto orientation = Sibling(*this, tags::etude::BldgOrientation);
    if (!orientation) return;
    // Written raw, so the orientation's own rule, which would rewrite this azimuth, does not run.
    orientation->Set_ValueDoubleNoMod(id);
    if (const TXJItemList* list = ListOf("BldgOrientation"))
        orientation->SetChildValue("Value", list->GetItemByID(id).Description);
    // The id is written again after the text, so it is the last value the orientation receives.
    orientation->Set_ValueDoubleNoMod(id);
}

void TXMLEC_BldgOrientation::SetValueAsDouble(double X)
{
    TXMLElementCoquille::SetValueAsDouble(X);
    const int t = TruncToInt32(X);
    // Gives each sector's middle angle, the inverse of OrientationOfAzimuth: 3703 gives (3703 -
    // 3701) * 45 = 90. Any id outside 3701 to 3708 gives 0.
    if (auto azimuth = Sibling(*this, tags::etude::BldgAzimuth))
        azimuth->Set_ValueDoubleNoMod(t >= 3701 && t <= 3708 ? (t - 3701) * 45 : 0);
}

// ---- Weather ---------------------------------------------------------------------------------------------------

void TXMLEC_WeatherData::SetValueAsDouble(double X)
{
    // Rounded here, whereas the azimuth and orientation rules truncate.
    const int station = RoundToInt32(X);
    const TXJReferenceCity city = GetReferenceCityFromWeatherID(static_cast<std::uint16_t>(station));
    int region = 0;
    // The region is chosen before anything is stored, so the throw for a city outside regions A to
    // C leaves both value pairs as they were.
    switch (TXJProject::GetOstralRegion(city)) {
    case regionA: region = 4051; break;
    case regionB: region = 4052; break;
    case regionC: region = 4053; break;
    default: throw eKALException("Région invalide pour le Ostral");
    }
    SetPEBCValueAsDouble(region);
    if (const TXJItemList* list = ListOf("WeatherRegions")) SetPEBCValueAsString(list->GetItemByID(region).Description);
    TXMLElementCoquille::SetValueAsDouble(X);
}

// ---- Windows ---------------------------------------------------------------------------------------------------

void TXMLEC_WindowType::SetValueAsDouble(double X)
{
    // Compared before storing, so rewriting the same type keeps the sibling U and CARS values as
    // they are.
    const bool changed = X != Get_ValueDouble();
    TXMLElementCoquille::SetValueAsDouble(X);
    TXJProject* model = DefaultsModel();
    if (!changed || ValueAsId(0) == 1399 || !model) return;
    const std::string name = LocalName();
    // The side is the last letter of the cell's name, matched case-insensitively against N, E, S
    // and W in that order. For example, a name ending in "e" gives side 1, the second entry of
    // each SideCells row. Any other last letter, or an empty name, leaves U and CARS unchanged.
    const char last = name.empty() ? ' ' : name.back();
    int side = -1;
    for (int i = 0; i < 4 && side < 0; ++i)
        if (plat::SameText(std::string(1, last), std::string(1, "NESW"[i]))) side = i;
    if (side < 0) return;
    const int glass = GetGlassIndexFromWindowTypeID(static_cast<std::uint16_t>(ValueAsId(0)));
    if (auto u = Sibling(*this, SideCells().U[side]))
        u->Set_ValueDouble(model->GetGlassConductance(glass, wtFixedNoFrame));
    if (auto cars = Sibling(*this, SideCells().Cars[side]))
        cars->Set_ValueDouble(model->GetGlassCars(glass, wtFixedNoFrame));
}

const TXMLEC_WindowType::TSideCells& TXMLEC_WindowType::SideCells() const
{
    using namespace tags::etude;
    // The index order must match the "NESW" string used in SetValueAsDouble.
    static constexpr TSideCells Cells{{WindowUN, WindowUE, WindowUS, WindowUW},
                                      {WindowCARSN, WindowCARSE, WindowCARSS, WindowCARSW}};
    return Cells;
}

const TXMLEC_WindowType::TSideCells& TXMLEC_ZonesWindowType::SideCells() const
{
    using namespace tags::zone;
    static constexpr TSideCells Cells{{ZonesWindowUN, ZonesWindowUE, ZonesWindowUS, ZonesWindowUW},
                                      {ZonesWindowCARSN, ZonesWindowCARSE, ZonesWindowCARSS, ZonesWindowCARSW}};
    return Cells;
}

// ---- Ground contact --------------------------------------------------------------------------------------------

void TXMLEC_InsulationBase::SetValueAsDouble(double X)
{
    const bool changed = X != Get_ValueDouble();
    TXMLElementCoquille::SetValueAsDouble(X);
    const TInsulationKind& k = InsulationKind();
    const int id = ValueAsId(0);
    TXJProject* model = DefaultsModel();
    // As with the window type, only a real change to a non-custom item, with a model present,
    // rewrites the factor.
    if (!changed || id == k.Custom || !model) return;
    const auto item = static_cast<std::uint16_t>(id);
    // The item id becomes an index into the slab table or the basement-wall table, and the lookup
    // uses the matching surface kind, so the two index functions cannot be swapped.
    const double factor = k.Slab
        ? model->GetOutsideSurfaceThermTransFactor(estSoilFloor, GetSlabOnGradeIsolationIndex(item))
        : model->GetOutsideSurfaceThermTransFactor(estUgWall, GetBasementWallIsolationIndex(item));
    if (factor == ModelMissing) return;   // no model value: the factor stays
    if (auto target = Sibling(*this, k.Target)) target->Set_ValueDouble(factor);
}

const TXMLEC_InsulationBase::TInsulationKind& TXMLEC_BasementWallIsolation::InsulationKind() const
{
    // 1599 is the custom item for basement walls and 1699 for slabs; the study and zone variants
    // differ only in their target tag.
    static const TInsulationKind k{1599, false, tags::etude::BasementThermalFactor};
    return k;
}
const TXMLEC_InsulationBase::TInsulationKind& TXMLEC_SlabOnGradeIsolation::InsulationKind() const
{
    static const TInsulationKind k{1699, true, tags::etude::SlabOnGradeThermalFactor};
    return k;
}
const TXMLEC_InsulationBase::TInsulationKind& TXMLEC_ZonesBasementWallIsolation::InsulationKind() const
{
    static const TInsulationKind k{1599, false, tags::zone::ZonesBasementWallThermalFactor};
    return k;
}
const TXMLEC_InsulationBase::TInsulationKind& TXMLEC_ZonesSlabOnGradeIsolation::InsulationKind() const
{
    static const TInsulationKind k{1699, true, tags::zone::ZonesSlabOnGradeThermalFactor};
    return k;
}

// ---- Fresh air -------------------------------------------------------------------------------------------------

namespace {

// Half-even rounding to three decimals; for example, 1.23456 becomes 1.235.
double Round3(double V) { return plat::RoundHalfEven(V, 3); }
// A missing flag cell reads as false and a missing number cell reads as 0, so the rules below skip
// or compute with zero.
bool Flag(const plat::TXMLNode& Cell, TXmlTag Tag)
{
    auto c = Sibling(Cell, Tag);
    return c && c->ValueAsBoolean(false);
}
double NumberOf(const plat::TXMLNode& Cell, TXmlTag Tag)
{
    auto c = Sibling(Cell, Tag);
    return c ? c->ValueAsDouble(0) : 0;
}

}   // namespace

void TXMLEC_NewAirPerSurface::SetValueAsDouble(double X)
{
    TXMLElementCoquille::SetValueAsDouble(X);
    // This value drives per occupant only when the zone counts fresh air per surface, using per
    // occupant = per surface × density: 2 × 3.5 gives 7. This cell's modified flag is then copied,
    // so both cells read as edited or not together.
    if (!Flag(*this, tags::zone::ZonesNewAirIsPerSurface)) return;
    auto perOccupant = Sibling(*this, tags::zone::ZonesNewAirPerOccupant);
    perOccupant->Set_ValueDoubleNoMod(Round3(X * NumberOf(*this, tags::zone::ZonesOccupationDensity)));
    perOccupant->Set_Modified(Get_Modified());
}

void TXMLEC_OccupationDensity::SetValueAsDouble(double X)
{
    TXMLElementCoquille::SetValueAsDouble(X);
    auto parent = ParentNode();
    if (!parent) return;
    auto perSurface = Sibling(*this, tags::zone::ZonesNewAirPerSurface);
    // The zone's reader fills a missing per-occupant cell from "ZonesNewAir".
    auto zone = std::dynamic_pointer_cast<IXMLZone>(parent);
    IXMLElementCoquillePtr perOccupant =
        zone ? zone->Get_ZonesNewAirPerOccupant() : Sibling(*this, tags::zone::ZonesNewAirPerOccupant);
    // The value the zone's flag marks as entered is kept, and the other is recomputed from the new
    // density: per occupant 7 at density 3.5 gives per surface 2. A density of 0 sets per surface
    // to 0 instead of dividing. Unlike the two fresh-air rules, this one copies no modified flag.
    if (Flag(*this, tags::zone::ZonesNewAirIsPerOccupant))
        perSurface->Set_ValueDoubleNoMod(X != 0 ? Round3(perOccupant->ValueAsDouble(0) / X) : 0);
    else
        perOccupant->Set_ValueDoubleNoMod(Round3(perSurface->ValueAsDouble(0) * X));
}

void TXMLEC_NewAirPerOccupant::SetValueAsDouble(double X)
{
    TXMLElementCoquille::SetValueAsDouble(X);
    if (!Flag(*this, tags::zone::ZonesNewAirIsPerOccupant)) return;
    auto perSurface = Sibling(*this, tags::zone::ZonesNewAirPerSurface);
    const double density = NumberOf(*this, tags::zone::ZonesOccupationDensity);
    // A zero or negative density, or a missing density cell, sets per surface to 0 and leaves its
    // modified flag as it was.
    if (density > 0) {
        perSurface->Set_ValueDoubleNoMod(Round3(X / density));
        perSurface->Set_Modified(Get_Modified());
    } else {
        perSurface->Set_ValueDoubleNoMod(0);
    }
}

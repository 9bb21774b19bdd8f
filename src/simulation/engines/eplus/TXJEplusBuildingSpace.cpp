/*
 * Specialises the common building space for EnergyPlus. It writes an activity schedule, a
 * thermal-zone system section and one-layer window constructions into the building's input file,
 * and reads the hours not met back from the engine's System Summary report. A space with no drawn
 * geometry is laid out by the building's box geometry: AddThermalSpaces binds the geometry to this
 * space and runs it, and the destructor clears that binding if it still points here. For such a
 * space, length and width come from the extent of its boxes rather than from the base class.
 */
#include "TXJEplusBuildingSpace.h"

#include <algorithm>
#include <string>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSurface.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusExtractor.h"
#include "TXJGeometricSpace.h"
#include "TXJKalBuildingGeometry.h"
#include "TXJProcessEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingSpace

namespace {

TXJEplusExtractor* EplusExtractorOf(const TXJCustomBuilding* Building)
{
    // Only an EnergyPlus building has the extractor. Any other building, or none, yields null,
    // which callers treat as having no report.
    const auto* eplus = dynamic_cast<const TXJEplusBuilding*>(Building);
    return eplus ? eplus->Ex1() : nullptr;
}

}   // namespace

// The list is tied to no geometry: the building may replace its geometry while the space lives.
TXJEplusBuildingSpace::TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding)
    : TXJCustomBuildingSpace(cBuilding), FGeometricSpaces(XJCreate<TXJGeometricSpaces>(nullptr))
{
    // The list only refers to boxes the geometry owns, so emptying or destroying it must not free
    // them.
    FGeometricSpaces->SetOwnsObjects(false);
}

TXJEplusBuildingSpace::~TXJEplusBuildingSpace()
{
    auto* box = dynamic_cast<TXJKalBuildingGeometry*>(FBuilding ? FBuilding->Geometry() : nullptr);
    // The binding is cleared only if it points to this space. A geometry since bound to another
    // space keeps that binding, and none is left pointing at a destroyed space.
    if (box && box->BuildingSpace() == this) box->SetBuildingSpace(nullptr);
}

bool TXJEplusBuildingSpace::IsEplusPlenum() const { return FTypeOf == bstPlenum || IsPlenum(); }

bool TXJEplusBuildingSpace::IsReturnAirPlenum() const
{
    return IsEplusPlenum() && FHvacSystem && FHvacSystem->HasReturnAir();
}

void TXJEplusBuildingSpace::Vlist(TXJvarList& sl)
{
    TXJCustomBuildingSpace::Vlist(sl);
    sl.AddNodeAndTitle("TXJEplusBuildingSpace");
    FGeometricSpaces->Vlist(sl);
    sl.DecLevel(1);
}

void TXJEplusBuildingSpace::Execute()
{
    TXJCustomBuildingSpace::Execute();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addList();
    if (!IsEplusPlenum()) {
        // Plenums write no activity schedule; every other space writes one tagged from its
        // occupancy.
        input.addValue("SCHNAME", "SY-ACT-" + Foccupancy->GetTag0());
        input.addValue("SCHVAL", Foccupancy->HeatGain().Total() / BtuhPerW);
        input.AddSection("SCH.COMP");
    }
    FThermalSpaces->ExecuteLoad();
}

void TXJEplusBuildingSpace::AddThermalSpaces()
{
    TXJCustomBuildingSpace::AddThermalSpaces();
    auto* box = dynamic_cast<TXJKalBuildingGeometry*>(FBuilding ? FBuilding->Geometry() : nullptr);
    // Spaces with a drawn geometry keep the thermal spaces the base class added. Only a
    // non-geometric space under a box geometry is laid out by the boxes, and the binding stays in
    // place after Execute.
    if (!box || !IsNonGeometric()) return;
    box->SetBuildingSpace(this);
    box->Execute();
}

double TXJEplusBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = EplusExtractorOf(FBuilding);
    const TXJEplusSysSumReport* report = ex ? ex->SysSum() : nullptr;
    if (!report) return 0;
    // Sums the hours not met for each thermal space's system tag; a space without thermal spaces
    // gives 0.
    double hours = 0;
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        hours += report->GetHoursNotMet(Mode, FThermalSpaces->Items(i)->GetTagSystems());
    return hours;
}

double TXJEplusBuildingSpace::BoxesExtent(int Axis) const
{
    // The first box with surfaces sets low and high, and later boxes widen them. Boxes without
    // surfaces are skipped, and with none at all the extent is 0. For example, boxes spanning x 0
    // to 4 and 6 to 10 give 10, the gap included.
    bool any = false;
    double low = 0, high = 0;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJBuildingSurfaces& s = FGeometricSpaces->Items(i)->Surfaces();
        if (s.Count() == 0) continue;
        const double a = Axis == 0 ? s.VminAbs.x : s.VminAbs.y;
        const double b = Axis == 0 ? s.VmaxAbs.x : s.VmaxAbs.y;
        low = any ? std::min(low, a) : a;
        high = any ? std::max(high, b) : b;
        any = true;
    }
    return high - low;
}

double TXJEplusBuildingSpace::GetLength() const
{
    return IsNonGeometric() ? BoxesExtent(0) : TXJCustomBuildingSpace::GetLength();
}

double TXJEplusBuildingSpace::GetWidth() const
{
    return IsNonGeometric() ? BoxesExtent(1) : TXJCustomBuildingSpace::GetWidth();
}

void TXJEplusBuildingSpace::ExecuteSystem2()
{
    TXJCustomBuildingSpace::ExecuteSystem2();
    // A return-air plenum and a space of type bstBis write no thermal-zone system section.
    if (IsReturnAirPlenum() || FTypeOf == bstBis) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("TAG_TH", "TH-ZONE");
    input.AddSection("SYS.TH");
}

void TXJEplusBuildingSpace::ExecuteMat()
{
    TXJCustomBuildingSpace::ExecuteMat();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string layer = FBuilding ? FBuilding->TagLayer() : std::string();
    // A window of a named glass type takes the library's construction; the others their own layer.
    for (int i = 0; i < FOutsideWindows->Count(); ++i) {
        TXJOutsideWindow* w = FOutsideWindows->Items(i);
        // Disabled windows and windows of a named glass type are skipped. For each other window,
        // with layer "L", tag2 "W" and window tag "3", the construction is "L-W-3", its material
        // is the surface tag plus "-3", and the section is "LAY1W".
        if (!w->Enabled() || w->GlassType() != gtUndefined) continue;
        w->ExecuteMat(false, false);
        const std::string second = w->SurfaceTag2();
        input.addValue("LAY_1", layer + "-" + second + "-" + w->GetTag());
        input.addValue("LAY_1_MAT", w->SurfaceTag() + "-" + w->GetTag());
        input.AddSection("LAY1" + second);
    }
}

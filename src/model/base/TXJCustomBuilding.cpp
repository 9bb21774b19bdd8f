/*
 * Forms the engine-independent base of a simulated building. It creates and owns the building's
 * spaces, HVAC systems, plant, water loops, heat pumps, equipment lists and result objects. It
 * answers consumption and sizing questions from simulated figures that engine buildings override,
 * since the base returns 0. A run goes through Execute (InitExecute, ExecuteBuilding,
 * ExecuteSimulation, then ExecuteInfo, which writes the run-information .ini file). LoadInfo and
 * Load read that file back, and LoadVarFiles builds the model from the library's variable files.
 * Every question to the project, calculation or rule goes through XJ_LINK, which raises when that
 * link is empty; destruction and clearing follow an order in which whatever refers to an object
 * goes before it.
 */
#include "TXJCustomBuilding.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Brel.ValEdit.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomProject.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJDesignDays.h"
#include "TXJHourlyReports.h"
#include "TXJHourlyReportsDates.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJSimulationGlobals.h"
#include "TXJinfoKAL.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// The abbreviation is picked by the building type in Abrev; .at throws for a type beyond the third
// entry.
const std::array<const char*, 3> BuildingAbrevs{"x", "REF", "PRO"};
// Picked by the project type in GetTagID.
const std::array<const char*, 3> ProjectTypeTexts{"x", "BE", "NC"};
// Picked by the rule mode in ExecuteModeAndRule.
const std::array<const char*, 5> RuleModeNames{"x", "BEref", "BEpro", "NCref", "NCpro"};
// The constructor creates HeatPumpCounts[type] pumps for each heat-pump type, indexed by the
// type's value, and the same count again for the cooling mode where that mode exists.
const std::array<int, 4> HeatPumpCounts{0, 5, 15, 1};
// The GTYP text of a geometry file is looked up here, and its position becomes the geometry type;
// position 0 ("KAL") is treated as no new geometry by NewGeometry.
const std::array<const char*, 15> GeometryCodes{"KAL",  "RECT", "O-SH", "H-SH",   "L-SH",   "S-SH",  "T-SH", "U-SH",
                                                "W-SH", "Y-SH", "+SH",  "C-RECT", "TRAPEZ", "EPLUS", "DOE22"};
// Months 0 to 11, then 365 at index 12, the whole-year slot that the month-12 queries use;
// February always counts 28 days.
const std::array<int, 13> DaysPerMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 365};

namespace {

// Largest count read back from a run-information file: a damaged count must not make the building create
// millions of objects.
constexpr int MaxInfoCount = 10000;

// Returns the link unchanged, or raises the abstract error naming it when it is empty.
template <class F>
const F& Need(const F& f, const char* name)
{
    if (!f) plat::RaiseAbstractError("TXJBuildingLinks", name);
    return f;
}
// The stringized member name reaches the error: XJ_LINK(RuleAbrev) checks
// BuildingLinks().RuleAbrev and names "RuleAbrev" if it is empty.
#define XJ_LINK(name) Need(BuildingLinks().name, #name)

// The views can be null; their callers then fall back to -1 or an empty text.
const TXJvarFile* BuildingView() { return SimulationGlobals().BuildingView.Get(); }
const TXJvarFile* LoadView() { return SimulationGlobals().LoadView.Get(); }
const TXJvarFile* ProjectView() { return SimulationGlobals().ProjectView.Get(); }

// A number of a run-information or variable file: either decimal separator; Def when not a number.
bool ReadNumber(const std::string& Text, double& Value)
{
    // The text is trimmed and every comma becomes a dot, so "12,5" and "12.5" both read 12.5; an
    // empty text is refused before conversion.
    std::string s = plat::Trim(Text);
    std::replace(s.begin(), s.end(), ',', '.');
    return !s.empty() && plat::TryStrToFloat(s, Value, FileFormatSettings);
}
// Values(Name) is the text after "Name=", so a missing key reads as empty and gives Def.
double NumberDef(const plat::TStringList& sl, const std::string& Name, double Def)
{
    double v = 0;
    return ReadNumber(sl.Values(Name), v) ? v : Def;
}
// No comma replacement here: "3.0" or "3,0" is not an integer and yields Def.
int IntegerDef(const plat::TStringList& sl, const std::string& Name, int Def)
{
    int v = 0;
    return plat::TryStrToInt(plat::Trim(sl.Values(Name)), v) ? v : Def;
}
// A count read back, kept within 0 .. MaxInfoCount.
int CountDef(const plat::TStringList& sl, const std::string& Name)
{
    // For example "-4" gives 0, "50000" gives 10000, and a missing or non-integer count gives 0.
    return std::clamp(IntegerDef(sl, Name, 0), 0, MaxInfoCount);
}

// Writes with FileFormatSettings, the same settings ReadNumber uses, so a value written by
// ExecuteInfo reads back the same.
std::string FileNumber(double v) { return plat::FloatToStr(v, FileFormatSettings); }

// Entry 0 is empty; the run-information keys use entries 1 to 4 only, as in "GN" and "WN".
const std::array<const char*, 5> InfoOrientationCodes{"", "N", "E", "S", "W"};
// Indexed by energy value in Vlist for the bracketed keys, as in "KwhConsumption[ELEC]".
const std::array<const char*, 5> EnergyCodes{"OTHR", "ELEC", "NGAS", "PROP", "MAZO"};
// Indexed by process source 1 to 5 in the monthly table; entry 0 is never used there.
const std::array<const char*, 6> ProcessSourceCodes{"", "ELEC", "HOTW", "NGAS", "PROP", "MAZO"};
// Indexed by section value in Vlist; the mode codes likewise by mode.
const std::array<const char*, 4> SectionCodes{"LOADS", "SYSTEMS", "PLANT", "ECONOMICS"};
const std::array<const char*, 2> ModeCodes{"CH", "RF"};

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Creation and destruction

TXJCustomBuilding::TXJCustomBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJObjectOfList(nullptr), FProject(cProject), FRule(cRule), FCalculation(cCalculation)
{
    // The rule numbers its buildings itself.
    NumberOwnWay(-1);
    // Each child list is created here with the building as its first argument, before the factory
    // calls below, which may reach them.
    FBuildingSpaces = XJCreate<TXJBuildingSpaces>(this);
    FHvacSystems = XJCreate<TXJHvacSystems>(this);
    FPools = XJCreate<TXJPools>(this);
    FExitSigns = XJCreate<TXJExitSignsSpec>(this);
    FRefrigeratedCounters = XJCreate<TXJRefrigeratedCounters>(this);
    FColdRooms = XJCreate<TXJColdRooms>(this);
    // The warning and error lists collect the messages of GetIsValid, ValidPostProcessing and
    // AddRunError, and ExecuteInfo writes them out.
    FWarnings = std::make_unique<TXJWarningList>(this);
    FErrors = std::make_unique<TXJErrorList>(this);
    FHourlyReports = XJCreate<TXJHourlyReports>(this);
    FEstimatedDemand = XJCreate<TXJEstimatedDemand>(this);
    FCookingSimulation = XJCreate<TXJCookingSimulation>(this);
    FHrSimAnalysis = XJCreate<TXJHourlyReportAnalysisFile>(this);
    FInfluenceResults = XJCreate<TXJInfluenceResults>(this);
    // The owning loop list, created with true; the per-mode lists below are created with false and
    // refer to its loops, so this list must exist first.
    FWaterLoops = XJCreate<TXJWaterLoops>(this, true);
    FPlantAssign = XJCreate<TXJPlantAssignment>(this);
    FSimulatedHvacSystems = XJCreate<TXJSimulatedHvacSystems>(this);
    FThermalSpaces = XJCreate<TXJThermalSpaces>(this);
    FRefrigerationEquipments = XJCreate<TXJRefrigerationEquipmentsList>(this);
    FHeatPumps = XJCreate<TXJHeatPumps>(this, hptUndefined, etmHeating);
    FHeatPumpsWWH = XJCreate<TXJHeatPumps>(this, hptWaterToWater, etmHeating);
    FHeatPumpsWWC = XJCreate<TXJHeatPumps>(this, hptWaterToWater, etmCooling);
    FHeatPumpsWAH = XJCreate<TXJHeatPumps>(this, hptWaterToAir, etmHeating);
    FHeatPumpsWAC = XJCreate<TXJHeatPumps>(this, hptWaterToAir, etmCooling);
    FHeatPumpsAA = XJCreate<TXJHeatPumps>(this, hptAirToAir, etmHeating);

    // The plant and extractors come from the factory for the building's engine, and each may be
    // null; FPlant is checked before every use.
    FPlant = NewPlant();
    FExtractor1 = NewExtractor();
    FExtractor2 = NewExtractor();
    // The factory may give no geometry, leaving FGeometry null, which every caller checks.
    NewGeometry(bgtUndefined);

    // The heating list "CH" gathers the hot and low-temperature hot loops, the cooling list "RF"
    // the chilled and dummy chilled loops; a loop type absent from FWaterLoops is skipped. These
    // lists hold references only, and the position m follows ModeCodes.
    const std::array<std::pair<const char*, std::array<TXJWaterLoopType, 2>>, 2> etm{
        {{"CH", {wltHot, wltHotLT}}, {"RF", {wltChilled, wltChilledDummy}}}};
    for (std::size_t m = 0; m < 2; ++m) {
        FEtmWaterLoops[m] = XJCreate<TXJWaterLoops>(this, false);
        FEtmWaterLoops[m]->SetOwnsObjects(false);
        FEtmWaterLoops[m]->SetObjectTitle(std::string(etm[m].first) + " loops");
        for (TXJWaterLoopType t : etm[m].second)
            if (TXJCustomWaterLoop* loop = FWaterLoops->LoopOfType(t)) FEtmWaterLoops[m]->AddRef(loop);
    }

    // This list only refers to the counters and cold rooms; their own lists own them and are
    // destroyed after it.
    FRefrigerationEquipments->SetOwnsObjects(false);
    FRefrigerationEquipments->AddRef(FRefrigeratedCounters.get());
    FRefrigerationEquipments->AddRef(FColdRooms.get());

    // The three listings of a run: InitExecute empties them, and SaveRunFiles fills and writes
    // them.
    FslInput = std::make_unique<plat::TStringList>();
    FslInterm = std::make_unique<plat::TStringList>();
    FslOutput = std::make_unique<plat::TStringList>();

    // The per-kind lists do not own their pumps: NewHeatPump puts each pump in FHeatPumps, and the
    // loop below also refers to it from its kind's list.
    for (TXJHeatPumps* kind :
         {FHeatPumpsWWH.get(), FHeatPumpsWWC.get(), FHeatPumpsWAH.get(), FHeatPumpsWAC.get(), FHeatPumpsAA.get()})
        kind->SetOwnsObjects(false);
    // GetHeatPumpsOf ignores the mode for air-to-air, so creating a cooling set would add a second
    // set of pumps to the same list.
    for (TXJHeatPumpType type : {hptWaterToWater, hptWaterToAir, hptAirToAir})
        for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
            if (type == hptAirToAir && mode == etmCooling) continue;
            TXJHeatPumps& kind = GetHeatPumpsOf(type, mode);
            // Each pump is numbered by its kind's count before it is added, so the pumps of a kind
            // are numbered 0, 1, 2 and so on.
            for (int i = 0; i < HeatPumpCounts[type]; ++i) {
                TXJHeatPump* pump = NewHeatPump(type, mode);
                pump->SetRefNo(kind.Count());
                kind.AddRef(pump);
            }
        }
    // The floor-weight value stays unset until SetFloorWeight reads it from the building view.
    FFloorWeight = fwtUndefined;
}

TXJCustomBuilding::~TXJCustomBuilding()
{
    // Destruction runs in an explicit order rather than member order, because the objects refer to
    // one another through raw pointers.
    FExtractor1.reset();
    FExtractor2.reset();
    // The simulated systems unmatch the HVAC systems while these still exist.
    FSimulatedHvacSystems.reset();
    // The thermal spaces and equipment point at the spaces, the spaces at the systems: those go first.
    FPools.reset();
    FRefrigerationEquipments.reset();
    FRefrigeratedCounters.reset();
    FColdRooms.reset();
    // The geometry is told to forget the building before the spaces it refers to go; the geometry
    // object itself is destroyed later.
    if (FGeometry) FGeometry->SetBuilding(nullptr);
    FThermalSpaces.reset();
    FBuildingSpaces.reset();
    FHvacSystems.reset();
    // The plant assignment goes before the plant.
    FPlantAssign.reset();
    FPlant.reset();
    FWarnings.reset();
    FErrors.reset();
    FExitSigns.reset();
    FHourlyReports.reset();
    FEstimatedDemand.reset();
    FCookingSimulation.reset();
    FHrSimAnalysis.reset();
    FInfluenceResults.reset();
    // The lists that refer to loops and pumps go before the lists that own them.
    FEtmWaterLoops[0].reset();
    FEtmWaterLoops[1].reset();
    FWaterLoops.reset();
    FGeometry.reset();
    // The per-kind lists refer to pumps that FHeatPumps owns, so they go first.
    FHeatPumpsWWH.reset();
    FHeatPumpsWWC.reset();
    FHeatPumpsWAH.reset();
    FHeatPumpsWAC.reset();
    FHeatPumpsAA.reset();
    FHeatPumps.reset();
    FslInput.reset();
    FslInterm.reset();
    FslOutput.reset();
}

// A building without a calculation answers ctUndefined without asking any link; with one, an empty
// link raises.
TXJCalculationType TXJCustomBuilding::CalculationType() const
{
    return FCalculation ? XJ_LINK(CalculationType)(FCalculation) : ctUndefined;
}

// The shared template library from the globals, not a per-building file. When it is not loaded,
// every input-writing step fails here, before writing anything.
TXJCustomInputFile& TXJCustomBuilding::InputFile()
{
    TXJInputFile* f = SimulationGlobals().TemplateLibrary.Get();
    if (!f) throw plat::EInvalidOperation("La bibliothèque des gabarits du moteur n'est pas chargée.");
    return *f;
}

// ---------------------------------------------------------------------------------------------------------
// Water loops and heat pumps

TXJCustomWaterLoop* TXJCustomBuilding::HotWaterLoop() const { return FWaterLoops->LoopOfType(wltHot); }
// Each loop accessor gives null when the list has no loop of that type.
TXJCustomWaterLoop* TXJCustomBuilding::ChilledWaterLoop() const { return FWaterLoops->LoopOfType(wltChilled); }
TXJCustomWaterLoop* TXJCustomBuilding::HpWaterLoop() const { return FWaterLoops->LoopOfType(wltHeatPump); }
TXJCustomWaterLoop* TXJCustomBuilding::HotLtWaterLoop() const { return FWaterLoops->LoopOfType(wltHotLT); }
TXJCustomWaterLoop* TXJCustomBuilding::CooledWaterLoop() const { return FWaterLoops->LoopOfType(wltCooled); }

// Air-to-air has a single list for both modes, and any other type falls back to the owning list of
// all pumps.
TXJHeatPumps& TXJCustomBuilding::GetHeatPumpsOf(TXJHeatPumpType TypeOf, TXJEnergyTransfertMode Mode) const
{
    switch (TypeOf) {
    case hptWaterToWater: return Mode == etmCooling ? *FHeatPumpsWWC : *FHeatPumpsWWH;
    case hptWaterToAir: return Mode == etmCooling ? *FHeatPumpsWAC : *FHeatPumpsWAH;
    case hptAirToAir: return *FHeatPumpsAA;
    default: return *FHeatPumps;
    }
}

// .at throws for a mode beyond the two lists.
TXJWaterLoops& TXJCustomBuilding::GetEtmWaterLoops(TXJEnergyTransfertMode Mode) const
{
    return *FEtmWaterLoops.at(Mode);
}

// ---------------------------------------------------------------------------------------------------------
// Factories

TXJHvacCustomSystem* TXJCustomBuilding::NewHvac(TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType, bool init)
{
    // The factory chooses the system class from the building's engine; when it creates nothing,
    // nothing is added and null is returned.
    std::unique_ptr<TXJHvacCustomSystem> sys = ModelFactories().NewHvac(CalculationType(), this, TypeOfHvac, SubType);
    if (!sys) return nullptr;
    TXJHvacCustomSystem* s = sys.get();
    FHvacSystems->Add(std::move(sys));
    s->SetHvacSystems(FHvacSystems.get());
    // The number is taken after adding, so with ofsNo 0 the third system gets 3.
    s->SetRefNo(FHvacSystems->Count() + FHvacSystems->ofsNo());
    if (init) s->InitVar();
    return s;
}

TXJCustomBuildingSpace* TXJCustomBuilding::NewSpace(bool /*init*/)
{
    // The space is always initialised, whatever the flag says.
    return NewSpace(CalculationType(), true);
}

// The space is typed as conditioned and its thermal-space list gets the building before the space
// joins the list.
TXJCustomBuildingSpace* TXJCustomBuilding::NewSpace(TXJCalculationType cTypeofCalc, bool init)
{
    std::unique_ptr<TXJCustomBuildingSpace> space = ModelFactories().NewSpace(cTypeofCalc, this);
    if (!space) return nullptr;
    TXJCustomBuildingSpace* s = space.get();
    s->SetTypeOf(bstConditioned);
    s->ThermalSpaces().SetBuilding(this);
    FBuildingSpaces->Add(std::move(space));
    // Numbered after adding, so the first space gets 1.
    s->SetRefNo(FBuildingSpaces->Count());
    if (init) s->InitVar();
    return s;
}

// NewSpace ignores its flag, so the space is always initialised before it becomes a plenum and
// gets its set points. Type and set points are set afterwards so that initialisation does not
// overwrite them.
TXJCustomBuildingSpace* TXJCustomBuilding::NewPlenumSpace(bool init)
{
    TXJCustomBuildingSpace* s = NewSpace(init);
    if (!s) return nullptr;
    s->SetTypeOf(bstPlenum);
    const TXJvarFile* view = LoadView();
    // Both set points read "PLENUM_T" from the load view, index 0 for heating and 1 for cooling;
    // -1 without a view.
    s->SetHeatingSetPoint(view ? view->GetVarF("PLENUM_T", 0) : -1);
    s->SetCoolingSetPoint(view ? view->GetVarF("PLENUM_T", 1) : -1);
    return s;
}

// The pool is added to the list before its settings are read, and each setting reads the
// building-view key made of the pool's tag followed by the setting's name.
TXJPool* TXJCustomBuilding::NewPool(TXJCustomBuildingSpace* Space)
{
    std::unique_ptr<TXJPool> pool = ModelFactories().NewPool(Space);
    if (!pool) return nullptr;
    TXJPool* p = pool.get();
    FPools->Add(std::move(pool));
    const TXJvarFile* view = BuildingView();
    // -1 marks a setting read without a building view.
    auto var = [&](const char* name) { return view ? view->GetVarF(p->GetTag() + name, 0) : -1.0; };
    p->SetmultFactor(var("MULT"));
    p->SetEfficiency(var("RECVRY"));
    p->SetdeltaT(var("DT"));
    p->SetDesignValue(var("DESIGN"));
    return p;
}

namespace {

// The list takes what the registry created; the caller keeps a non-owning pointer (none when nothing was created).
template <class L, class T>
T* AddCreated(L& list, std::unique_ptr<T> created)
{
    T* r = created.get();
    if (r) list.Add(std::move(created));
    return r;
}

}   // namespace

TXJRefrigeratedCounter* TXJCustomBuilding::NewRefrigeratedCounter(TXJCustomBuildingSpace* Space)
{
    return AddCreated(*FRefrigeratedCounters, ModelFactories().NewRefrigeratedCounter(Space));
}

TXJColdRoom* TXJCustomBuilding::NewColdRoom(TXJCustomBuildingSpace* Space)
{
    return AddCreated(*FColdRooms, ModelFactories().NewColdRoom(Space));
}

TXJHeatPump* TXJCustomBuilding::NewHeatPump(TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode)
{
    // The pump is always created and owned by FHeatPumps; the constructor also adds it to its
    // kind's list.
    auto pump = XJCreate<TXJHeatPump>(FHeatPumps.get(), cTypeOf, cMode);
    TXJHeatPump* p = pump.get();
    FHeatPumps->Add(std::move(pump));
    return p;
}

// Only cooling towers and geothermal exchanges are created; any other type returns null and leaves
// the list unchanged.
TXJCustomHeatRejection* TXJCustomBuilding::NewHeatRejection(TXJHeatRejectionType cTypeOf,
                                                            TXJCustomWaterLoop* cWaterLoop,
                                                            TXJHeatRejections& cRejectionsList)
{
    std::unique_ptr<TXJCustomHeatRejection> r;
    if (cTypeOf == hwltCoolingTower)
        r = XJCreate<TXJCoolingTower>(&cRejectionsList, cWaterLoop);
    else if (cTypeOf == hwltGeothermic)
        r = XJCreate<TXJGeothermalExchange>(&cRejectionsList, cWaterLoop);
    if (!r) return nullptr;
    TXJCustomHeatRejection* p = r.get();
    cRejectionsList.Add(std::move(r));
    return p;
}

std::unique_ptr<TXJCustomPlant> TXJCustomBuilding::NewPlant()
{
    return ModelFactories().NewPlant(CalculationType(), this);
}

std::unique_ptr<TXJCustomExtractor> TXJCustomBuilding::NewExtractor()
{
    return ModelFactories().NewExtractor(CalculationType(), this);
}

// The old geometry is cleared and destroyed before the factory is asked for the new one, so two
// geometries never hold the building at once.
TXJCustomBuildingGeometry* TXJCustomBuilding::NewGeometry(TXJBuildingGeometryType cTypeOf)
{
    if (FGeometry) {
        FGeometry->ClearAll();
        FGeometry.reset();
    }
    // When the factory gives nothing, FGeometry stays null and null is returned.
    FGeometry = ModelFactories().NewGeometry(cTypeOf);
    if (FGeometry) {
        FGeometry->SetTypeOf(cTypeOf);
        FGeometry->SetProject(FProject);
        FGeometry->SetBuilding(this);
    }
    return FGeometry.get();
}

// The GTYP value is trimmed and looked up in GeometryCodes. A type above 0 replaces the geometry
// and loads its variables; otherwise the current geometry is kept and returned.
TXJCustomBuildingGeometry* TXJCustomBuilding::NewGeometry(const plat::TStringList& sl)
{
    std::array<std::string_view, GeometryCodes.size()> codes;
    std::copy(GeometryCodes.begin(), GeometryCodes.end(), codes.begin());
    // For example "RECT" gives 1, a rectangular-type geometry that then reads the same list.
    const int type = IndexOfText(codes, plat::Trim(sl.Values("GTYP")), 0);
    if (type > 0) {
        NewGeometry(static_cast<TXJBuildingGeometryType>(type));
        if (FGeometry) FGeometry->LoadVar(sl);
    }
    return FGeometry.get();
}

// ---------------------------------------------------------------------------------------------------------
// Names, tags and files

std::string TXJCustomBuilding::Name() const
{
    // The first building (Fidex 0) has no number; Fidex 1 gives the name followed by "2".
    std::string s(BuildingTypeNames(FTypeOf));
    if (Fidex != 0) s += std::to_string(Fidex + 1);
    return s;
}

std::string TXJCustomBuilding::Abrev() const
{
    // The same numbering as Name, with .at throwing for a type beyond the table.
    std::string s(BuildingAbrevs.at(FTypeOf));
    if (Fidex != 0) s += std::to_string(Fidex + 1);
    return s;
}

// The reference number as text; result file names are made from it.
std::string TXJCustomBuilding::GetTag() const { return std::to_string(RefNo()); }

// The type value minus one, so type 1 gives "0"; it selects the variable files, as in
// "varBUIL0.txt".
std::string TXJCustomBuilding::GetTag2() const { return std::to_string(static_cast<int>(FTypeOf) - 1); }

// The tag joins the rule abbreviation, the project type text and the abbreviation. For example
// rule "R", project type text "BE" and abbreviation "REF" give "R-BE-REF", and auto-size mode 2
// makes it "R-BE-REF-AS2".
std::string TXJCustomBuilding::GetTagID() const
{
    std::string rule = FRule ? XJ_LINK(RuleAbrev)(FRule) : std::string();
    TXJProjectType pt = ptUndefined;
    if (FProject)
        if (TXJCustomProject* p = XJ_LINK(ProjectBase)(FProject)) pt = p->TypeOf();
    // A project whose ProjectBase link gives null keeps ptUndefined.
    std::string s = rule + "-" + ProjectTypeTexts.at(pt) + "-" + Abrev();
    if (IsAutoSize()) s += "-AS" + std::to_string(FAutoSizeMode);
    return s;
}

// The results folder followed by the calculation's name for the current auto-size mode and tag;
// without a calculation, only the folder.
std::string TXJCustomBuilding::GetFileName() const
{
    const std::string name =
        FCalculation ? XJ_LINK(CalculationModifiedFileName)(FCalculation, FAutoSizeMode, GetTag()) : std::string();
    return PathRES() + name;
}

// Mode -1 is passed in place of the current auto-size mode.
std::string TXJCustomBuilding::FileName0() const
{
    return FCalculation ? XJ_LINK(CalculationModifiedFileName)(FCalculation, -1, GetTag()) : std::string();
}

std::string TXJCustomBuilding::FileName2() const { return PathRES() + FileName0(); }

// The first non-empty answer is kept for later calls; an empty answer is asked again next time,
// and Load clears the kept folder when it changes the path.
std::string TXJCustomBuilding::PathRES() const
{
    if (FPathRES.empty() && FCalculation) FPathRES = XJ_LINK(CalculationResultsFolder)(FCalculation);
    return FPathRES;
}

std::string TXJCustomBuilding::PathCAL() const
{
    return FCalculation ? XJ_LINK(CalculationEngineFolder)(FCalculation) : std::string();
}

// Gives the first thermal space of the first building space, or, when that one is a plenum, the
// first of the second space. It gives an empty tag when the needed space or thermal space is
// missing.
std::string TXJCustomBuilding::GetThermalSpaceTag() const
{
    const TXJBuildingSpaces& spaces = *FBuildingSpaces;
    if (spaces.Count() == 0 || spaces.Items(0)->ThermalSpaces().Count() == 0) return {};
    const TXJCustomThermalSpace* first = spaces.Items(0)->ThermalSpaces().Items(0);
    if (!first->IsPlenum()) return first->GetTag();
    if (spaces.Count() < 2 || spaces.Items(1)->ThermalSpaces().Count() == 0) return {};
    return spaces.Items(1)->ThermalSpaces().Items(0)->GetTag();
}

// The first non-zero count is kept for later calls; a zero count is counted again on each call.
std::int32_t TXJCustomBuilding::NbOfThermalSpaces() const
{
    if (FNbOfThermalSpaces == 0) FNbOfThermalSpaces = FThermalSpaces->Count();
    return FNbOfThermalSpaces;
}

// Only spaces whose GetIsReal is true are counted; ExecuteInfo and the monthly table number the Z
// entries the same way.
int TXJCustomBuilding::NbOfBuildingSpaces() const
{
    int n = 0;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->GetIsReal()) ++n;
    return n;
}

// The first non-zero area is kept; Vlist reads PeekArea instead so as not to fill this cache.
double TXJCustomBuilding::Area() const
{
    if (Farea == 0) Farea = FBuildingSpaces->Area();
    return Farea;
}

std::string TXJCustomBuilding::GetTagLayer() const { return "LAY"; }

std::string TXJCustomBuilding::GetTagConst() const { return "CST"; }

// The base count of hourly-report titles, handed on through the model links.
int TXJCustomBuilding::GetNbOfTitlesHourlyReports() const { return 5; }

// ---------------------------------------------------------------------------------------------------------
// Set-up

void TXJCustomBuilding::FreeBuildingSpace(TXJCustomBuildingSpace* Space)
{
    // A space not in the list is ignored. What refers to the space is detached first (thermal
    // spaces, systems, equipment, other spaces' links), and only then is the space deleted.
    const int index = FBuildingSpaces->IndexOf(Space);
    if (index < 0) return;
    // Its thermal spaces belong to the building's list: out of the systems' lists, then freed.
    for (int t = FThermalSpaces->Count() - 1; t >= 0; --t) {
        // The list is walked backwards because Delete shifts the later entries.
        TXJCustomThermalSpace* ts = FThermalSpaces->Items(t);
        if (ts->BuildingSpace() != Space) continue;
        // Each Remove takes out one entry; repeating until it returns a negative index removes
        // every duplicate.
        for (int j = 0; j < FHvacSystems->Count(); ++j)
            while (FHvacSystems->Items(j)->ThermalSpaces().Remove(ts) >= 0) {
            }
        // The thermal space is deleted only after every system has dropped it.
        FThermalSpaces->Delete(t);
    }
    // Systems drop the space from their space lists and from their plenum link.
    for (int j = 0; j < FHvacSystems->Count(); ++j) {
        TXJHvacCustomSystem* sys = FHvacSystems->Items(j);
        while (sys->BuildingSpaces().Remove(Space) >= 0) {
        }
        if (sys->PlenumBuildingSpace() == Space) sys->SetPlenumBuildingSpace(nullptr);
    }
    // Its equipment goes with it.
    for (TXJCustomEquipments* list : {static_cast<TXJCustomEquipments*>(FPools.get()),
                                      static_cast<TXJCustomEquipments*>(FRefrigeratedCounters.get()),
                                      static_cast<TXJCustomEquipments*>(FColdRooms.get())})
        for (int e = list->Count() - 1; e >= 0; --e)
            if (list->Items(e)->BuildingSpace() == Space) list->Delete(e);
    // The other building's spaces may point at this space across buildings, so their link is
    // cleared too.
    if (FOtherBuilding)
        for (int i = 0; i < FOtherBuilding->BuildingSpaces().Count(); ++i)
            if (FOtherBuilding->BuildingSpaces().Items(i)->OtherBuildingSpace() == Space)
                FOtherBuilding->BuildingSpaces().Items(i)->SetOtherBuildingSpace(nullptr);
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->OtherBuildingSpace() == Space)
            FBuildingSpaces->Items(i)->SetOtherBuildingSpace(nullptr);
    // The space is deleted last, once nothing shown here refers to it.
    FBuildingSpaces->Delete(index);
}

// Index must be a valid system position. Spaces, other systems' make-up and outside-air links, and
// simulated systems let go of the system before it is deleted.
void TXJCustomBuilding::DeleteHvacSystem(int Index)
{
    TXJHvacCustomSystem* sys = FHvacSystems->Items(Index);
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->HvacSystem() == sys) FBuildingSpaces->Items(i)->SetHvacSystem(nullptr);
    for (int j = 0; j < FHvacSystems->Count(); ++j) {
        TXJHvacCustomSystem* other = FHvacSystems->Items(j);
        if (other == sys) continue;
        if (other->sysAirMakeUp() == sys) other->SetsysAirMakeUp(nullptr);
        while (other->sysOutsideAirTo().Remove(sys) >= 0) {
        }
    }
    // A simulated system whose system goes is kept but unmatched.
    for (int k = 0; k < FSimulatedHvacSystems->Count(); ++k)
        if (FSimulatedHvacSystems->Items(k)->HvacSystem() == sys)
            FSimulatedHvacSystems->Items(k)->SetHvacSystem(nullptr);
    FHvacSystems->DeleteAt(Index);
}

// Unlike LoadInfo, this also empties the error and warning lists.
void TXJCustomBuilding::Clear()
{
    // What points at the spaces goes before them: thermal spaces, systems, equipment.
    FThermalSpaces->Clear();
    // The simulated systems are those of the systems that go.
    FSimulatedHvacSystems->Clear();
    FHvacSystems->Clear();
    FPools->Clear();
    FRefrigeratedCounters->Clear();
    FColdRooms->Clear();
    FBuildingSpaces->Clear();
    FErrors->Clear();
    FWarnings->Clear();
}

// The floor-weight value is the building-view "FLOOR_W" entry at the weight's index, or -1 without
// a view.
void TXJCustomBuilding::SetFloorWeight(TXJFloorWeightType Value)
{
    FFloorWeight = Value;
    const TXJvarFile* view = BuildingView();
    FFloorWeightValue = view ? view->GetVarF("FLOOR_W", Value) : -1;
}

// Sets the default floor weight, then loads or initialises the model according to the project's
// load mode.
void TXJCustomBuilding::InitVar()
{
    const TXJvarFile* view = BuildingView();
    // A default outside fwtUndefined to fwtHeavy, or -1 without a view, becomes fwtUndefined.
    const int w = view ? view->GetVarI("FLOOR_WDEFO", 0) : -1;
    SetFloorWeight(w >= fwtUndefined && w <= fwtHeavy ? static_cast<TXJFloorWeightType>(w) : fwtUndefined);
    // A building without a project reads 0 and so only initialises the plant assignment and plant.
    const int initLoad = FProject ? XJ_LINK(ProjectInitLoadKAL)(FProject) : 0;
    // Mode 1 loads the files and then initialises the plant; mode 2 or more loads the files only.
    if (initLoad > 0) LoadVarFiles();
    if (initLoad <= 1) {
        FPlantAssign->InitVar();
        if (FPlant) FPlant->InitVar();
    }
}

// ---------------------------------------------------------------------------------------------------------
// What the warning and error lists ask

bool TXJCustomBuilding::HasBoilerXMLID(const std::string& XMLID) const
{
    // True only when a plant exists and has a boiler with that XMLID; the chiller and HVAC checks
    // work the same way.
    return FPlant && FPlant->Boilers().ItemByXMLID(XMLID);
}

bool TXJCustomBuilding::HasChillerXMLID(const std::string& XMLID) const
{
    return FPlant && FPlant->Chillers().ItemByXMLID(XMLID);
}

bool TXJCustomBuilding::HasHvacSystemXMLID(const std::string& XMLID) const { return FHvacSystems->ItemByXMLID(XMLID); }

// A building without a project has no error handler.
const TXJBuildingErrorEvent* TXJCustomBuilding::GetBuildingErrorHandler() const
{
    return FProject ? XJ_LINK(ProjectBuildingErrorHandler)(FProject) : nullptr;
}

// The same creator is registered for all three engines, and each one creates this base class.
void RegisterBuildingFactories()
{
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22})
        ModelFactories().SetBuilding(engine, [](TXJProject* p, TXJCustomCalculation* c, TXJCustomRule* r) {
            return XJCreate<TXJCustomBuilding>(p, c, r);
        });
}

// ---------------------------------------------------------------------------------------------------------
// TXJBuildings

TXJBuildings::TXJBuildings(TXJCustomRule* cRule) : FRule(cRule) {}

// Counts the buildings of the list whose type equals TypeOf.
int TXJBuildings::CountOfType(TXJBuildingType TypeOf) const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == TypeOf) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------------------
// Run

void TXJCustomBuilding::Execute()
{
    // Nothing runs, and FRunOK keeps its value, when there is no calculation or when the
    // calculation is already not OK.
    if (!FCalculation || !XJ_LINK(CalculationRunOK)(FCalculation)) return;
    if (FRule) {
        XJ_LINK(RuleSetCurrentBuilding)(FRule, this);
        XJ_LINK(RuleSetOtherBuilding)(FRule, FOtherBuilding);
    }
    XJ_LINK(CalculationSetCurrentBuilding)(FCalculation, this);
    if (FProject) XJ_LINK(ProjectSetCurrentBuilding)(FProject, this);
    // The rule, calculation and project are told the current building before any step, because the
    // steps reach the building through them.
    try {
        InitExecute();
        ExecuteBuilding();
        ExecuteSimulation();
    } catch (...) {
        // A failed run still leaves its run-information file; should that fail too, the caller still gets
        // the run's own failure, which says what went wrong.
        try {
            ExecuteInfo();
        } catch (...) {
        }
        throw;
    }
    ExecuteInfo();
    // Read after the run because the steps can mark the calculation not OK through AddRunError.
    FRunOK = XJ_LINK(CalculationRunOK)(FCalculation);
}

// The listings are emptied first, so SaveRunFiles never mixes runs.
void TXJCustomBuilding::InitExecute()
{
    FslInput->Clear();
    FslInterm->Clear();
    FslOutput->Clear();
    // The statistics dates are added before the input file is bound to this building.
    FHourlyReports->StatsDates().AddDates();
    if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
}

// Loads the calculation's information, the simulated systems and the hourly reports, then sets the
// area, consumption and estimated demand, and enables the building last.
void TXJCustomBuilding::ExecuteResults()
{
    if (FCalculation) XJ_LINK(CalculationLoadInfo)(FCalculation);
    ExecuteSimulatedSystems();
    LoadHourlyReports();
    // The area of the spaces is set from the computed area, which is 0 in the base, and that area
    // is passed on to the project.
    FBuildingSpaces->SetArea(GetComputedArea());
    if (FProject) XJ_LINK(ProjectSetBuildingArea)(FProject, FBuildingSpaces->Area());
    SetBuildingConsumption();
    // The estimated demand runs only when the rule asks for it.
    if (FRule && XJ_LINK(RuleDoEstDemand)(FRule)) FEstimatedDemand->Execute();
    SetEnabled(true);
}

// The reports the extraction lacks by name: its error code is a bit set, which says nothing to a reader. A run
// refused while it lacks nothing was refused by the checks whose errors precede this one.
void TXJCustomBuilding::AddRunError(const TXJCustomExtractor& Ex)
{
    const std::string missing = Ex.MissingReports();
    AddRunError(missing.empty() ? std::string("résultats écartés par les erreurs signalées") : missing);
}

// The message reads "<rule run info> : <message>"; without a rule it begins with " : ".
void TXJCustomBuilding::AddRunError(const std::string& ErrMsg)
{
    // The text goes to the calculation and the error list, and the calculation is then marked not
    // OK, which Execute reads back into FRunOK.
    const std::string runError = (FRule ? XJ_LINK(RuleRunInfo)(FRule) : std::string()) + " : " + ErrMsg;
    if (FCalculation) XJ_LINK(CalculationSetRunError)(FCalculation, runError);
    // The run text is passed as the "ErrorCode" parameter of error 100060.
    FErrors->AddError(100060, {"ErrorCode=" + runError}, std::string());
    if (FCalculation) XJ_LINK(CalculationSetRunOK)(FCalculation, false);
}

// The base draws no polygons; both parameters are ignored.
void TXJCustomBuilding::AddPolygon(const std::string& /*cTag*/, const std::vector<rTXJxyzValues>& /*Points*/) {}

// A drawn footprint is executed before the thermal spaces are added; an undrawn one is summed
// after them. The outside boundaries come last in both cases.
void TXJCustomBuilding::ExecuteGeometry()
{
    if (!FGeometry) return;
    const bool drawn = FGeometry->GetIsDefined();
    if (drawn) FGeometry->Execute();
    // The automatic zoning (no footprint drawn) needs the thermal spaces as much as a drawn footprint does.
    FBuildingSpaces->AddThermalSpaces();
    if (!drawn) FGeometry->ExecuteSum();
    // Runs for drawn and undrawn footprints alike.
    FGeometry->Surfaces().ExecuteOutsideBoundary();
}

void TXJCustomBuilding::RunCalculation(int Mode)
{
    if (FCalculation) XJ_LINK(CalculationRun)(FCalculation, Mode);
}

// Writes the version, title, mode and rule, then the geometry input. Each writer asks InputFile,
// so a missing template library stops the head at its first line.
void TXJCustomBuilding::ExecuteHead()
{
    TXJCustomInputFile& input = InputFile();
    input.addText("VERSION", FCalculation ? XJ_LINK(CalculationVersionText)(FCalculation) : std::string());
    ExecuteTitle();
    ExecuteModeAndRule();
    if (FGeometry) FGeometry->ExecuteInput();
}

void TXJCustomBuilding::ExecuteTitle()
{
    TXJCustomInputFile& input = InputFile();
    const TXJvarFile* view = ProjectView();
    input.addText("COPYRIGHT",
                  (view ? view->GetVarS("COPYR", 0) : std::string()) + " " + std::to_string(XJCurrentYear()));
    TXJinfoKAL* info = FProject ? XJ_LINK(ProjectInfo)(FProject) : nullptr;
    input.addText("L1", info ? info->VocationKAL() : std::string());
    // A fixed value, written as "vm840".
    input.addText("L2", "vm" + std::to_string(840));
    input.addText("L3", info ? info->Projet() : std::string());
    // The building's tag ID, as GetTagID builds it.
    input.addText("L4", GetTagID());
    TXJCustomProject* base = FProject ? XJ_LINK(ProjectBase)(FProject) : nullptr;
    input.addText("L5", base ? base->GetVersionString() : std::string());
}

// A building without a rule writes the mode name at pUndefined and an empty rule.
void TXJCustomBuilding::ExecuteModeAndRule()
{
    TXJCustomInputFile& input = InputFile();
    const TXJProjectBuildingType mode = FRule ? XJ_LINK(RuleMode)(FRule) : pUndefined;
    input.addText("MODE", RuleModeNames.at(mode));
    input.addText("RULE", FRule ? XJ_LINK(RuleAbrev)(FRule) : std::string());
    input.addText("NSEP", "-");
}

// The design days are executed before the dates are written.
void TXJCustomBuilding::ExecuteHeadDates()
{
    TXJCustomInputFile& input = InputFile();
    if (FProject)
        if (TXJDesignDays* dd = XJ_LINK(ProjectDesignDays)(FProject)) dd->Execute();
    // Writes four run-period dates, DAT0 to DAT3, each as text plus the _D, _M, _Y and _J keys,
    // for example "DAT2_M". Without a calculation they are empty texts and zeros.
    for (int i = 0; i <= 3; ++i) {
        const TXJRunPeriodDate d = FCalculation ? XJ_LINK(CalculationRunPeriod)(FCalculation, i) : TXJRunPeriodDate();
        const std::string k = "DAT" + std::to_string(i);
        input.addText(k, d.Text);
        input.addText(k + "_D", std::to_string(d.Day));
        input.addText(k + "_M", std::to_string(d.Month));
        input.addText(k + "_Y", std::to_string(d.Year));
        input.addText(k + "_J", d.WeekDay);
    }
    // Written as "1" or "0".
    const bool split = FCalculation && XJ_LINK(CalculationRunPeriodSplit)(FCalculation);
    input.addText("DAT_SPLIT", split ? "1" : "0");
    // The azimuth uses the file format, with 0 for a building without a project.
    input.addText("AZIMUTH", FileNumber(FProject ? XJ_LINK(ProjectAzimuth)(FProject) : 0.0));
    TXJinfoKAL* info = FProject ? XJ_LINK(ProjectInfo)(FProject) : nullptr;
    input.addText("PNAME", info ? info->Projet() : std::string());
    // The section is added after all of its keys are set.
    input.AddSection("HEAD.2");
}

void TXJCustomBuilding::ExecuteHeadEnd() { InputFile().AddSection("HEAD.3"); }

// Index -1 writes "CST-name" and "LAY-name" with addValue; index 3 writes "CST-name.3" and
// "LAY-name.3" with addText.
void TXJCustomBuilding::ExecuteConstruction(const std::string& name, int index)
{
    TXJCustomInputFile& input = InputFile();
    std::string t = "-" + name;
    if (index == -1) {
        input.addValue("CONST_1", GetTagConst() + t);
        input.addValue("CONST_1_LAY", GetTagLayer() + t);
    } else {
        t += "." + std::to_string(index);
        input.addText("CONST_1", GetTagConst() + t);
        input.addText("CONST_1_LAY", GetTagLayer() + t);
    }
    input.AddSection("CONST1");
}

// Without a source the result is empty, prefix included.
std::string TXJCustomBuilding::GetSourceEfficiencyCode(const TXJCustomSource* source, const std::string& prefix,
                                                       const std::string& code) const
{
    if (!source) return {};
    std::string c;
    // The first rule that applies wins: a source that must be 100 % efficient gives "1", then a
    // given code, then "4" for XJ or Dov rules, and "0" otherwise. With prefix "E", no code and an
    // XJ rule, the result is "E4".
    if (source->MustHave100pcEfficiency())
        c = "1";
    else if (!code.empty())
        c = code;
    else if (FRule && (XJ_LINK(RuleIsXJ)(FRule) || XJ_LINK(RuleIsDov)(FRule)))
        c = "4";
    else
        c = "0";
    return prefix + c;
}

// Mode 1 always sizes everything; mode 0 does so only under an NCref rule; every other mode does
// not.
bool TXJCustomBuilding::AutoSizeALL() const
{
    if (FAutoSizeMode == 1) return true;
    return FAutoSizeMode == 0 && FRule && XJ_LINK(RuleMode)(FRule) == pNCref;
}

// True when any of the loads, systems or plant sections is auto-sized.
bool TXJCustomBuilding::IsAutoSize() const
{
    return FAutoSize[dstLOADS] || FAutoSize[dstSYSTEMS] || FAutoSize[dstPLANT];
}

// The mode sets the sections: 0 loads and systems, 1 and 2 systems and plant, 3 plant only; any
// other value sets none.
void TXJCustomBuilding::SetAutoSizeMode(std::int32_t Value)
{
    FAutoSizeMode = Value;
    FAutoSize = {};
    FAutoSize[dstLOADS] = Value == 0;
    FAutoSize[dstSYSTEMS] = Value >= 0 && Value <= 2;
    FAutoSize[dstPLANT] = Value >= 1 && Value <= 3;
    // The shared template library is renamed after the building's file name and the engine's input
    // extension, when the library is loaded.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->SetFileName(FileName() +
                           (FCalculation ? XJ_LINK(CalculationInputExtension)(FCalculation) : std::string()));
}

// All flags are cleared, then only the systems section is set, when some system needs auto-sizing.
void TXJCustomBuilding::InitAutoSize()
{
    FAutoSize = {};
    FGoAutoSize = {};
    FGoAutoSize[dstSYSTEMS] = FHvacSystems->NeedAutoSizing();
}

// Every check runs even after a failure, so all findings are collected at once. The result is
// false if any error-level finding was found.
bool TXJCustomBuilding::GetIsValid()
{
    bool result = true;
    // A building without spaces is an error.
    if (FBuildingSpaces->Count() == 0) {
        FErrors->AddError(100089, {}, std::string());
        result = false;
    }
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (!FBuildingSpaces->Items(i)->GetIsValid()) result = false;
    // Systems are walked backwards because a check may delete system i.
    for (int i = FHvacSystems->Count() - 1; i >= 0; --i) {
        TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        try {
            if (!sys->IsValid()) result = false;
        } catch (const XJEx_DeleteHVAC&) {
            // A system whose check asks for its deletion is removed, together with its first space
            // when IsSysAm is true; the deletion does not make the result false.
            if (sys->IsSysAm() && sys->BuildingSpaces().Count() > 0) FreeBuildingSpace(sys->BuildingSpaces().Items(0));
            DeleteHvacSystem(i);
        } catch (const plat::EAbstractError&) {
            // A check nobody has written is a fault of the program, not a finding to show and pass over.
            throw;
        } catch (const plat::Exception& e) {
            // Any other check failure is shown in a dialog and leaves the result unchanged.
            plat::TDialogRequest request;
            request.DlgType = plat::mtError;
            request.Instruction = e.Message();
            request.Buttons = {plat::mbOK};
            plat::UI().ShowDialog(request);
        }
    }
    if (FPlant && !FPlant->GetIsValid()) result = false;
    if (!FPlantAssign->GetIsValid()) result = false;
    // A building without a project reads mode 0.
    const int inputFileMode = FProject ? XJ_LINK(ProjectInputFileMode)(FProject) : 0;
    // Missing-surface warnings are raised only for a non-geometric building in input-file mode 0,
    // and only as warnings.
    if (FGeometry && FGeometry->IsNonGeometric() && inputFileMode == 0) {
        if (FBuildingSpaces->WallsArea() <= 0) FWarnings->AddError(200014, {}, std::string());
        if (FBuildingSpaces->RoofArea() <= 0) FWarnings->AddError(200015, {}, std::string());
        if (FBuildingSpaces->FloorArea() <= 0 && FBuildingSpaces->UGFloorArea() <= 0)
            FWarnings->AddError(200016, {}, std::string());
    }
    // The base never reports dual use, so only engine buildings raise this error.
    if (GetCoolingTowerDualUse()) {
        FErrors->AddError(100004, {}, std::string());
        result = false;
    }
    // Only the first pool's space and its system are checked.
    if (HasPools() && FPools->Count() > 0 && FPools->Items(0)->BuildingSpace())
        if (TXJHvacCustomSystem* sys = FPools->Items(0)->BuildingSpace()->HvacSystem()) {
            TXJHvacVentilationSystem& vent = sys->VentilationSystem();
            TXJHvacVentilationOutsideAirSystem& oa = vent.OutsideAirSystem();
            // Any non-fixed outside-air setting gives a warning, and the system is then forced to
            // fixed control without sensor, centralised control or reset, so this check changes
            // the model.
            if (oa.CO2Sensor() || oa.Control() != oacFixed || vent.CentralizedControl() || vent.SetPointReset()) {
                FWarnings->AddError(200007, {"HvacSystemName=" + sys->Name(), "XMLID=" + sys->XMLID()}, sys->XMLID());
                oa.SetCO2Sensor(false);
                oa.SetControl(oacFixed);
                vent.SetCentralizedControl(false);
                vent.SetSetPointReset(false);
            }
        }
    return result;
}

// Heating overload with boilers is an error, or only a warning under a Dov rule; cooling overload
// is always a warning.
bool TXJCustomBuilding::ValidPostProcessing()
{
    bool result = true;
    if (GetIsOverLoaded(etmHeating)) {
        const bool boilers = (FPlant && FPlant->Boilers().GetEnabled()) || FPlantAssign->BoilerHP().Enabled();
        // Heating overload counts only when the plant's boilers or the plant assignment's
        // boiler-HP are enabled.
        if (boilers) {
            const std::vector<std::string> v{"NbHours=" + std::to_string(plat::Round(GetOverLoadedHours(etmHeating)))};
            if (FRule && XJ_LINK(RuleIsDov)(FRule))
                FWarnings->AddError(200215, v, std::string());
            else {
                FErrors->AddError(100015, v, std::string());
                result = false;
            }
        }
    }
    if (GetIsOverLoaded(etmCooling))
        FWarnings->AddError(200004, {"NbHours=" + std::to_string(plat::Round(GetOverLoadedHours(etmCooling)))},
                            std::string());
    // The check comes before && so that every space and system is checked, and adds its messages,
    // even after a failure.
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) result = FBuildingSpaces->Items(i)->CheckUnderSizing() && result;
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        result = XJ_LINK(SystemCheckStaticPressure)(FHvacSystems->Items(i)) && result;
    return result;
}

// Both limits are reached at equality.
bool TXJCustomBuilding::GetIsUnderSizing(TXJEnergyTransfertMode Mode) const
{
    return GetUnderSizingHours(Mode) >= UnderSizingLimit;
}

bool TXJCustomBuilding::GetIsOverLoaded(TXJEnergyTransfertMode Mode) const
{
    return GetOverLoadedHours(Mode) >= OverLoadLimit;
}

// The worst space sets the building's figure, starting from 0.
double TXJCustomBuilding::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    double h = 0;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        h = std::max(h, FBuildingSpaces->Items(i)->GetUnderSizingHours(Mode));
    return h;
}

// Runs the same steps with no extra lines.
void TXJCustomBuilding::SetHourlyReports() { SetHourlyReports(plat::TStringList()); }

// Lines are gathered in order: the variable library's "V.HR.<engine tag>" section when the rule
// asks for hourly reports, then each existing file among three, then the caller's list.
void TXJCustomBuilding::SetHourlyReports(const plat::TStringList& cList)
{
    const std::string calcTag = FCalculation ? XJ_LINK(CalculationTag)(FCalculation) : std::string();
    // Without a variable library, the library step is skipped.
    if (FRule && XJ_LINK(RuleDoHrReports)(FRule))
        if (TXJInputFile* lib = SimulationGlobals().VariableLibrary.Get()) {
            const auto lines = lib->GetStrings("V.HR." + calcTag);
            for (int i = 0; i < lines->Count(); ++i) FHourlyReports->Add(lines->Get(i));
        }
    // The base name is the calculation's modifier file name followed by the hourly reports' tag.
    const std::string base =
        (FCalculation ? XJ_LINK(CalculationModifierFileName)(FCalculation) : std::string()) + FHourlyReports->GetTag();
    const std::string ruleTag = FRule ? XJ_LINK(RuleTag2)(FRule) : std::string();
    // With base "M/HR", rule tag "N" and Tag2 "0", the files tried are "M/HR.txt", "M/HRN.txt" and
    // "M/HRN0.txt", and every one present is added.
    for (const std::string& name : {base + ".txt", base + ruleTag + ".txt", base + ruleTag + GetTag2() + ".txt"})
        if (plat::FileExists(name)) {
            plat::TStringList lines;
            lines.LoadFromFile(name);
            for (int i = 0; i < lines.Count(); ++i) FHourlyReports->Add(lines.Get(i));
        }
    // The caller's lines are added last.
    for (int i = 0; i < cList.Count(); ++i) FHourlyReports->Add(cList.Get(i));
}

bool TXJCustomBuilding::HasHourlyReports(TXJDoe2SectionType Section) const
{
    return FHourlyReports->HasSectionReports(Section);
}

// Either of the two hourly file names counts.
bool TXJCustomBuilding::HasHourlyReportsResults() const
{
    return plat::FileExists(FHourlyReports->GetHourlyFilename(false)) ||
        plat::FileExists(FHourlyReports->GetHourlyFilename(true));
}

// Reads the reports and files, then executes the reports on them.
void TXJCustomBuilding::LoadHourlyResults()
{
    ReadHourlyReports();
    ReadHourlyFiles();
    FHourlyReports->Execute();
}

// When loading the converted reports gives no results, the raw hourly results are loaded instead.
void TXJCustomBuilding::LoadHourlyReports()
{
    ReadHourlyReports();
    ConvertHourlyReports(true);
    FHourlyReports->Load();
    // The fallback runs ReadHourlyReports a second time.
    if (FHourlyReports->NbResults() == 0) LoadHourlyResults();
}

// In both the input and intermediate listings, the first line containing "LINE-4" keeps its text
// up to '=' and gets " *<tag ID>*" after it. For example "LINE-4 = old" becomes "LINE-4 =
// *R-BE-REF*".
void TXJCustomBuilding::TagInputTitle()
{
    for (plat::TStringList* sl : {FslInput.get(), FslInterm.get()})
        for (int i = 0; i < sl->Count(); ++i) {
            const std::string& line = sl->Get(i);
            // The search stops at the first "LINE-4" line, and a line without '=' is left as it
            // is.
            if (line.find("LINE-4") == std::string::npos) continue;
            const std::size_t eq = line.find('=');
            if (eq != std::string::npos) {
                const std::string stamped = line.substr(0, eq + 1) + " *" + GetTagID() + "*";
                sl->Delete(i);
                sl->Insert(i, stamped);
            }
            // Only one line per listing is looked at.
            break;
        }
}

// Nothing is saved without a calculation. Each of the three listings is built and written under
// the file name plus the engine's listing extension.
void TXJCustomBuilding::SaveRunFiles(bool keep)
{
    if (!FCalculation) return;
    const std::array<std::pair<TXJRunListing, plat::TStringList*>, 3> listings{
        {{rlInput, FslInput.get()}, {rlInterm, FslInterm.get()}, {rlOutput, FslOutput.get()}}};
    // When the project asks for files to be erased, the listings are still built but not written.
    const bool erase = FProject && XJ_LINK(ProjectEraseFiles)(FProject);
    for (const auto& [kind, own] : listings) {
        plat::TStringList work;
        plat::TStringList* calcList = XJ_LINK(CalculationListing)(FCalculation, kind);
        // With keep, the building's own copy is replaced by the calculation's listing.
        if (keep) {
            own->Clear();
            if (calcList) own->AddStrings(*calcList);
        }
        // A DOE-2.1E listing begins with the building's own copy, its title stamped with the building's tag.
        if (CalculationType() == ctDOE2) {
            // This runs for each of the three listings; stamping again gives the same line, since
            // everything after '=' is replaced.
            TagInputTitle();
            work.AddStrings(*own);
        }
        // For other engines the saved listing is the calculation's alone.
        if (calcList) work.AddStrings(*calcList);
        // The listing's own extension tells the three files apart.
        if (!erase) work.SaveToFile(FileName() + XJ_LINK(CalculationListingExtension)(FCalculation, kind));
    }
}

// Nothing is deleted when the file-name prefix or the folder is empty.
void TXJCustomBuilding::DeleteResultFiles()
{
    // Only plain files directly in the results folder whose names begin with this building's own name: a
    // short or empty prefix must never reach other files, folders or what a link points at.
    const std::string prefix = plat::ExtractFileName(FileName());
    const std::string folder = PathRES();
    if (prefix.empty() || folder.empty()) return;
    namespace fs = std::filesystem;
    // Errors go into ec and end the walk or skip the file without throwing.
    std::error_code ec;
    std::vector<fs::path> doomed;
    // Files are gathered first and removed afterwards, so the directory iterator never sees a
    // removal.
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status looks at the link itself, so a link is not a regular file and is skipped.
        const fs::file_status st = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(st)) continue;
        if (it->path().filename().string().starts_with(prefix)) doomed.push_back(it->path());
    }
    // A file that cannot be removed is passed over silently.
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// ---------------------------------------------------------------------------------------------------------
// Virtual operations whose base does little or nothing: the engine buildings override them

void TXJCustomBuilding::ExecuteBuilding() { FHeatPumps->Execute(); }
// The base simulation does nothing; engine buildings override it.
void TXJCustomBuilding::ExecuteSimulation() {}
void TXJCustomBuilding::ExecuteInput() { XJ_ABSTRACT(TXJCustomBuilding, ExecuteInput); }
void TXJCustomBuilding::ExecuteSwitches(int /*Mode*/) {}
void TXJCustomBuilding::ExecuteSectionHead(TXJDoe2SectionType /*Section*/)
{
    XJ_ABSTRACT(TXJCustomBuilding, ExecuteSectionHead);
}
void TXJCustomBuilding::ExecuteRun() {}
void TXJCustomBuilding::ReadHourlyReports() {}
void TXJCustomBuilding::ReadHourlyFiles() {}
void TXJCustomBuilding::ConvertHourlyReports(bool /*Flag*/) {}
void TXJCustomBuilding::ReadHourlyFile(const std::string& /*FileName*/, int /*Counter*/, int /*Limit*/) {}
bool TXJCustomBuilding::CheckRunMessage(const std::string& /*Text*/) { return true; }
bool TXJCustomBuilding::CheckRunWarning(const std::string& /*Text*/) { return true; }
bool TXJCustomBuilding::CheckRunMessages() { return true; }
void TXJCustomBuilding::ExecuteSimulatedSystems() { FSimulatedHvacSystems->Execute(); }
void TXJCustomBuilding::LoadFileGeometry(const std::string& /*FileName*/) {}
// Every simulated figure is 0 in the base, so the consumption, demand and ratio queries built on
// them give 0 until an engine building overrides them.
double TXJCustomBuilding::GetSimulatedPeakLoad(TXJEnergyTransfertMode) const { return 0; }
double TXJCustomBuilding::GetSimulatedEnvelopeValue(int) const { return 0; }
double TXJCustomBuilding::GetSimulatedPeakComponent(int, int, int) const { return 0; }
double TXJCustomBuilding::GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode, int) const { return 0; }
double TXJCustomBuilding::GetSimulatedPeakModeDate(TXJEnergyTransfertMode) const { return 0; }
double TXJCustomBuilding::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode) const { return 0; }
double TXJCustomBuilding::GetSimulatedBoilerSize() const { return 0; }
double TXJCustomBuilding::GetSimulatedBoilerLoad() const { return 0; }
double TXJCustomBuilding::GetSimulatedPlantValue(const std::string&, int) const { return 0; }
double TXJCustomBuilding::GetComputedArea() const { return 0; }
double TXJCustomBuilding::GetTotalExhaustAir() const { return 0; }
double TXJCustomBuilding::GetTotalOutsideAirRatio() const { return 0; }
double TXJCustomBuilding::GetTotalOutsideAirByPers() const { return 0; }
double TXJCustomBuilding::GetDhwCorrection(TXJEnergyType) const { return 0; }
double TXJCustomBuilding::GetCookingCorrection(TXJEnergyType) const { return 0; }
double TXJCustomBuilding::GetProcessCorrection(TXJEnergyType) const { return 0; }
double TXJCustomBuilding::GetCookingTransfertConsumption(TXJEnergyType, int) const { return 0; }
double TXJCustomBuilding::GetTotalCharge(TXJEnergyType) const { return 0; }
double TXJCustomBuilding::GetMonthlyCharge(TXJEnergyType, int) const { return 0; }
double TXJCustomBuilding::GetTotalEnergyMonthlyCharge(int) const { return 0; }
double TXJCustomBuilding::GetMonthlyConsumption(TXJEnergyType, int) const { return 0; }
double TXJCustomBuilding::GetMonthlyDemand(TXJEnergyType, int) const { return 0; }
double TXJCustomBuilding::GetEnergyYearUsage(TXJEnergyType, TXJUsageID) const { return 0; }
double TXJCustomBuilding::GetPeakBreakDownPourcentage(TXJEnergyType, TXJUsageID, int) const { return 0; }
double TXJCustomBuilding::GetOverLoadedHours(TXJEnergyTransfertMode) const { return 0; }
// The base reports no dual use, so GetIsValid never raises error 100004 for it.
bool TXJCustomBuilding::GetCoolingTowerDualUse() const { return false; }
double TXJCustomBuilding::GetMonthlyEnergyUsage(TXJEnergyType, TXJUsageID, int) const { return 0; }

// ---------------------------------------------------------------------------------------------------------
// Results and consumption

namespace {

// The project's annual efficiency of an energy under the equivalent ratio; 1 (no conversion) for the other
// energy, which the table does not cover, and for an efficiency that is not positive, which would turn a
// consumption into infinity.
double EquivalentFactor(const TXJProject* project, TXJEnergyType energy)
{
    if (!project || energy < etElectricity || energy > etMazoutOil || !XJ_LINK(ProjectUseEquivalentRatio)(project))
        return 1;
    const double eff = XJ_LINK(ProjectAnnualEfficiency)(project, energy);
    return eff > 0 ? eff : 1;
}

// A zero divisor gives 0 rather than infinity or NaN.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

}   // namespace

// The stored value is divided by the factor on set and multiplied on get. With efficiency 0.9,
// setting 900 stores 1000 and reading gives 900 back.
double TXJCustomBuilding::GetKwhConsumption(TXJEnergyType Energy) const
{
    const double v = FkWhConsumption.at(Energy);
    // A stored value below 1 kWh reads as 0; .at throws for an energy beyond the array.
    if (v < 1) return 0;
    return v * EquivalentFactor(FProject, Energy);
}

// A factor that is not positive becomes 1, so the division never goes by zero.
void TXJCustomBuilding::SetKwhConsumption(TXJEnergyType Energy, double Value)
{
    FkWhConsumption.at(Energy) = Value / EquivalentFactor(FProject, Energy);
}

// The other energy is not included; a total below 1 kWh reads as 0.
double TXJCustomBuilding::TotalKwhConsumption() const
{
    double t = 0;
    for (int e = etElectricity; e <= etMazoutOil; ++e) t += GetKwhConsumption(static_cast<TXJEnergyType>(e));
    return t < 1 ? 0 : t;
}

// kWh divided by the energy's unit conversion, 0 when the conversion is 0.
double TXJCustomBuilding::GetUnitConsumption(TXJEnergyType Energy) const
{
    return Ratio(GetKwhConsumption(Energy), EnergyUnitToKWh(Energy));
}

// The same kWh figure converted to MJ.
double TXJCustomBuilding::GetMJConsumption(TXJEnergyType Energy) const { return GetKwhConsumption(Energy) * MJPerKwh; }

// Takes the whole-year figure (month 12) of each energy, the other energy included, and marks as
// present each energy whose figure reads back non-zero.
void TXJCustomBuilding::SetBuildingConsumption()
{
    for (int e = etOther; e <= etMazoutOil; ++e) {
        const auto energy = static_cast<TXJEnergyType>(e);
        SetKwhConsumption(energy, GetMonthlyConsumption(energy, 12));
        // Read back through GetKwhConsumption, so a yearly figure below 1 kWh does not mark the
        // energy.
        FHasEnergy[e] = GetKwhConsumption(energy) != 0;
    }
}

// Only the four billed energies can be disabled; any other answers false, and setting it is
// ignored.
bool TXJCustomBuilding::GetDisableMeter(TXJEnergyType Energy) const
{
    return Energy >= etElectricity && Energy <= etMazoutOil && FDisableMeter[Energy];
}

void TXJCustomBuilding::SetDisableMeter(TXJEnergyType Energy, bool Value)
{
    if (Energy >= etElectricity && Energy <= etMazoutOil) FDisableMeter[Energy] = Value;
}

// Energies are only ever marked, never cleared, so earlier marks such as those from
// SetBuildingConsumption stay.
void TXJCustomBuilding::FindEnergies(bool WithHotWater)
{
    auto mark = [this](const TXJCustomSource& source) {
        const TXJEnergyType e = HeatingSourceToEnergyType(source.TypeOf());
        // A source whose energy lies beyond fuel oil marks nothing.
        if (e <= etMazoutOil) FHasEnergy[e] = true;
    };
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomHeatingSystem* heating = FHvacSystems->Items(i)->HeatingSystem();
        if (!heating) continue;
        const TXJHeatings& heatings = heating->Heatings();
        for (int h = 0; h < heatings.Count(); ++h)
            if (heatings.Items(h)->Enabled()) mark(heatings.Items(h)->Source());
        // Once all four billed energies are marked, the remaining systems, hot water and boilers
        // are skipped.
        if (FHasEnergy[etElectricity] && FHasEnergy[etNaturalGas] && FHasEnergy[etPropane] && FHasEnergy[etMazoutOil])
            return;
    }
    // Hot water counts only when asked and when enabled.
    if (WithHotWater)
        if (TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater(); dhw && dhw->Enabled())
            mark(dhw->Source());
    if (FPlantAssign->BoilerHP().Enabled()) mark(FPlantAssign->BoilerHP().Source());
    if (FPlant)
        for (int i = 0; i < FPlant->Boilers().Count(); ++i)
            if (FPlant->Boilers().Items(i)->Enabled()) mark(FPlant->Boilers().Items(i)->Source());
}

// True when no fuel is marked, whatever the electricity mark.
bool TXJCustomBuilding::IsTae() const
{
    return !FHasEnergy[etNaturalGas] && !FHasEnergy[etPropane] && !FHasEnergy[etMazoutOil];
}

double TXJCustomBuilding::GetMonthlyUnitConsumption(TXJEnergyType Energy, int Month) const
{
    const double v = GetMonthlyConsumption(Energy, Month);
    // Fuels are converted to their own units; electricity and the other energy stay in kWh.
    if (Energy >= etNaturalGas && Energy <= etMazoutOil) return Ratio(v, EnergyUnitToKWh(Energy));
    return v;
}

// Month 12 is the whole-year slot.
double TXJCustomBuilding::GetTotalMonthlyConsumption(TXJEnergyType Energy) const
{
    return GetMonthlyConsumption(Energy, 12);
}

namespace {

// Electricity, the fuels or both, summed from one figure per energy.
template <class F>
double SumByGroup(TXJElectricalOrFuel Group, F&& perEnergy)
{
    // uElectrical gives electricity alone, uFuel the sum of natural gas through fuel oil, and
    // uBoth both sums; any other group gives 0.
    const double elec = Group == uFuel ? 0 : perEnergy(etElectricity);
    double fuel = 0;
    if (Group != uElectrical)
        for (int e = etNaturalGas; e <= etMazoutOil; ++e) fuel += perEnergy(static_cast<TXJEnergyType>(e));
    switch (Group) {
    case uElectrical: return elec;
    case uFuel: return fuel;
    case uBoth: return elec + fuel;
    }
    return 0;
}

}   // namespace

// Summed from the per-energy monthly consumption.
double TXJCustomBuilding::GetMonthlyEnergy(TXJElectricalOrFuel Group, int Month) const
{
    return SumByGroup(Group, [&](TXJEnergyType e) { return GetMonthlyConsumption(e, Month); });
}

// Summed from the added consumption (exit signs and cooking).
double TXJCustomBuilding::GetCorrectedUsage(TXJElectricalOrFuel Group, int Month) const
{
    return SumByGroup(Group, [&](TXJEnergyType e) { return GetAddedConsumption(e, Month); });
}

// Here a single group gives 0, and uBoth is the sum of the two groups' answers.
double TXJCustomBuilding::GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    if (Group == uBoth)
        return GetUsageConsumption(uElectrical, EndUse, Month) + GetUsageConsumption(uFuel, EndUse, Month);
    return 0;
}

// The total end use plus the added consumption of the same group and month.
double TXJCustomBuilding::GetTotalConsumption(TXJElectricalOrFuel Group, int Month) const
{
    return GetUsageConsumption(Group, ueTotal, Month) + GetCorrectedUsage(Group, Month);
}

double TXJCustomBuilding::GetTotalEnergyUsage(TXJElectricalOrFuel Group) const
{
    return GetTotalConsumption(Group, 12);
}

double TXJCustomBuilding::GetEnergyUsage(TXJElectricalOrFuel Group, TXJUsageID EndUse) const
{
    return GetUsageConsumption(Group, EndUse, 12);
}

// For ueOther, the group's total minus each listed end use, each subtracted once.
double TXJCustomBuilding::GetUsageYearConsumption(TXJUsageID EndUse, TXJElectricalOrFuel Group) const
{
    if (EndUse == ueTotal) return GetTotalEnergyUsage(Group);
    if (EndUse != ueOther) return GetEnergyUsage(Group, EndUse);
    // A pair applies when its group matches the request or either of the two is uBoth. For
    // uElectrical, space heating is subtracted once, and then cooling, fans and lights; for uFuel,
    // the uElectrical space-heating pair is skipped and the uFuel one subtracted.
    static constexpr std::array<std::pair<TXJUsageID, TXJElectricalOrFuel>, 5> removed{{{ueSpaceHeat, uElectrical},
                                                                                        {ueSpaceHeat, uFuel},
                                                                                        {ueSpaceCool, uBoth},
                                                                                        {ueVentFans, uBoth},
                                                                                        {ueAreaLights, uBoth}}};
    double v = GetTotalEnergyUsage(Group);
    std::vector<TXJUsageID> done;
    for (const auto& [use, group] : removed) {
        if (!(group == Group || group == uBoth || Group == uBoth)) continue;
        // The done list keeps space heating from being subtracted twice when both of its pairs
        // apply.
        if (std::find(done.begin(), done.end(), use) != done.end()) continue;
        done.push_back(use);
        v -= GetUsageYearConsumption(use, Group);
    }
    // A remainder no larger in magnitude than the calculation's minimum kWh counts as 0.
    const double minKwh = FCalculation ? XJ_LINK(CalculationMinKwh)(FCalculation) : 0;
    return std::fabs(v) > minKwh ? v : 0;
}

// The year's total end use plus the added consumption at month 12.
double TXJCustomBuilding::GetYearConsumption(TXJEnergyType Energy) const
{
    return GetEnergyYearUsage(Energy, ueTotal) + GetAddedConsumption(Energy, 12);
}

// Exit signs add to electricity only, and cooking adds its transferred consumption for any energy.
double TXJCustomBuilding::GetAddedConsumption(TXJEnergyType Energy, int Month) const
{
    double v = 0;
    if (HasExitSigns() && Energy == etElectricity) {
        const double year = FExitSigns->GetConsumption();
        // For example 1200 kWh a year gives 100 kWh a month, and the whole 1200 at month 12.
        v += Month == 12 ? year : year / 12;
    }
    if (HasCooking()) v += GetCookingTransfertConsumption(Energy, Month);
    return v;
}

double TXJCustomBuilding::GetCorrRefgKwh(int Month) const { return FHvacSystems->GetCorrRefgKwh(Month); }

double TXJCustomBuilding::GetCorrSpaceHeat(int Month) const { return FHvacSystems->GetCorrSpaceHeat(Month); }

// February divides by 28 × 24 = 672 hours and month 12 by 365 × 24 = 8760; .at throws beyond 12.
double TXJCustomBuilding::GetMeanDemand(TXJEnergyType Energy, int Month) const
{
    return GetMonthlyConsumption(Energy, Month) / (DaysPerMonth.at(static_cast<std::size_t>(Month)) * 24.0);
}

// For example 72000 kWh in January with a 200 kW demand gives 72000 / (200 × 24 × 31) ≈ 0.48. A
// demand that is not positive gives 0.
double TXJCustomBuilding::GetLoadFactor(TXJEnergyType Energy, int Month) const
{
    const double d = GetMonthlyDemand(Energy, Month) * 24 * DaysPerMonth.at(static_cast<std::size_t>(Month));
    return d > 0 ? GetMonthlyConsumption(Energy, Month) / d : 0;
}

// The highest demand of January, February, March and December, never below 0.
double TXJCustomBuilding::GetWinterDemand(TXJEnergyType Energy) const
{
    double d = 0;
    for (int m : {0, 1, 2, 11}) d = std::max(d, GetMonthlyDemand(Energy, m));
    return d;
}

int TXJCustomBuilding::GetPeakMonth(TXJEnergyTransfertMode Mode) const
{
    const double date = GetSimulatedPeakModeDate(Mode);
    // The inverted test also turns NaN into 0.
    if (!(date > -693594 && date < 2958466))   // outside the years 1 to 9999
        return 0;
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(date, y, m, d);
    // A zero-based month; an invalid date gives 0, the same as a January peak.
    return m >= 1 && m <= 12 ? m - 1 : 0;
}

// The hot loop takes the heating maximum, the chilled loop the cooling maximum and the heat-pump
// loop the boiler size; the mode is not used.
double TXJCustomBuilding::GetSimulatedLoopRatedValue(TXJWaterLoopType LoopType, TXJEnergyTransfertMode) const
{
    switch (LoopType) {
    case wltHot: return GetSimulatedPlantEquipmentsMaxLoad(etmHeating);
    case wltChilled: return GetSimulatedPlantEquipmentsMaxLoad(etmCooling);
    case wltHeatPump: return GetSimulatedBoilerSize();
    default: return 0;
    }
}

// Sums the heating unit loads of heat-pump systems that have a simulated system.
double TXJCustomBuilding::SimulatedHPLoad() const
{
    double v = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (sys->IsHP() && sys->SimulatedSystem()) v += sys->SimulatedSystem()->GetUnitLoad(etmHeating);
    }
    return v;
}

// Every per-area ratio gives 0 for a zero area.
double TXJCustomBuilding::TotalkWhToAreaRatio() const { return Ratio(TotalKwhConsumption(), Area()); }

double TXJCustomBuilding::GetKWhToAreaRatio(TXJEnergyType Energy) const
{
    return Ratio(GetKwhConsumption(Energy), Area());
}

double TXJCustomBuilding::GetEnergyToAreaRatio(TXJEnergyType Energy) const
{
    return Ratio(GetUnitConsumption(Energy), Area());
}

// The project's billed kWh over the area, 0 without a project.
double TXJCustomBuilding::GetBillingkWhToAreaRatio(TXJEnergyType Energy) const
{
    const double billed = FProject ? XJ_LINK(ProjectBillingKwhConsumption)(FProject, Energy) : 0;
    return Ratio(billed, Area());
}

double TXJCustomBuilding::SupplyToAreaRatio() const { return Ratio(FHvacSystems->Supply(), Area()); }

// The billed kWh over the year's consumption.
double TXJCustomBuilding::GetBillingToConsumptionRatio(int Energy) const
{
    // 12, and any value outside etOther to etTotal, gives 0.
    if (Energy == 12 || Energy < etOther || Energy > etTotal) return 0;
    const auto e = static_cast<TXJEnergyType>(Energy);
    const double billed = FProject ? XJ_LINK(ProjectBillingKwhConsumption)(FProject, e) : 0;
    return Ratio(billed, GetMonthlyConsumption(e, 12));
}

// Baseboards and systems without a simulated system are left out of both the flow and the area.
double TXJCustomBuilding::GetFlowToAreaRatio() const
{
    double flow = 0, area = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (sys->IsBaseBoard() || !sys->SimulatedSystem()) continue;
        flow += sys->SimulatedSystem()->GetVentilationFlow();
        area += sys->SimulatedSystem()->GetDeservedArea();
    }
    return area > 0 ? flow / area : 0;
}

// Only systems that send outside air to others count.
double TXJCustomBuilding::TotalAirMakeUpFlow() const
{
    double flow = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (sys->HasOutsideAirTo() && sys->SimulatedSystem()) flow += sys->SimulatedSystem()->GetVentilationFlow();
    }
    return flow;
}

// Counts the true HVAC systems that send no outside air to others, the complement of
// TotalAirMakeUpFlow.
double TXJCustomBuilding::TotalAutoSizedFlow() const
{
    double flow = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (sys->IsTrueHVAC() && !sys->HasOutsideAirTo() && sys->SimulatedSystem())
            flow += sys->SimulatedSystem()->GetVentilationFlow();
    }
    return flow;
}

// The spaces hold cooking power in BTU/h, and dividing by BtuhPerKw gives kW; source 0 counts as
// electric and sources 1 and 2 as gas in the checks below.
double TXJCustomBuilding::GetTotalCookingPower(int Source) const
{
    return FBuildingSpaces->GetCookingPower(Source) / BtuhPerKw;
}

bool TXJCustomBuilding::HasElectricCooking() const { return GetTotalCookingPower(0) > 0; }

bool TXJCustomBuilding::HasGasCooking() const { return GetTotalCookingPower(1) > 0 || GetTotalCookingPower(2) > 0; }

// The share of source 1 in the gas cooking power; for example 30 and 10 give 0.75, and no gas
// cooking gives 0.
double TXJCustomBuilding::CookingGasRatio() const
{
    const double g = GetTotalCookingPower(1);
    return Ratio(g, g + GetTotalCookingPower(2));
}

// Either a space's own cooking flag or any cooking power is enough.
bool TXJCustomBuilding::HasCooking() const
{
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->HasCooking()) return true;
    for (int s = 0; s <= 2; ++s)
        if (GetTotalCookingPower(s) > 0) return true;
    return false;
}

// Either a space's own process flag or any process power is enough.
bool TXJCustomBuilding::HasProcess() const
{
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->HasProcess()) return true;
    return FBuildingSpaces->TotalProcessPower() > 0;
}

// The process share of process plus cooking power, 0 when neither exists.
double TXJCustomBuilding::GetProcessRatio(bool fuel) const
{
    if (!HasProcess() && !HasCooking()) return 0;
    TXJBuildingSpaces& s = *FBuildingSpaces;
    double p = 0, c = 0;
    // Electric compares process source 1 with cooking source 0; fuel compares process sources 3 to
    // 5 with cooking sources 1 and 2. Fuel process 30 against cooking 10 gives 0.75.
    if (!fuel) {
        p = s.GetProcessPower(1);
        c = s.GetCookingPower(0);
    } else {
        p = s.GetProcessPower(3) + s.GetProcessPower(4) + s.GetProcessPower(5);
        c = s.GetCookingPower(1) + s.GetCookingPower(2);
    }
    return p + c > 0 ? p / (p + c) : 0;
}

bool TXJCustomBuilding::HasExitSigns() const { return FExitSigns->Enabled(); }

// The counts of active items, not of all items.
bool TXJCustomBuilding::HasPools() const { return FPools->GetNbActives() > 0; }

bool TXJCustomBuilding::HasRefrigeratedCounters() const { return FRefrigeratedCounters->GetNbActives() > 0; }

bool TXJCustomBuilding::HasColdRooms() const { return FColdRooms->GetNbActives() > 0; }

bool TXJCustomBuilding::HasRefrigeration() const { return HasRefrigeratedCounters() || HasColdRooms(); }

// Only enabled counters and cold rooms with water-cooled condensers count.
bool TXJCustomBuilding::HasWaterCooledRefrigeration() const
{
    if (!HasRefrigeration()) return false;
    for (const TXJCustomRefrigerationEquipments* list :
         {static_cast<const TXJCustomRefrigerationEquipments*>(FRefrigeratedCounters.get()),
          static_cast<const TXJCustomRefrigerationEquipments*>(FColdRooms.get())})
        for (int i = 0; i < list->Count(); ++i)
            if (list->Items(i)->Enabled() && list->Items(i)->TypeOfCondenser() == rctWaterCooled) return true;
    return false;
}

// Every loop type from hot to geothermal cooled is looked up; a loop needs both a pump and enabled
// status.
bool TXJCustomBuilding::HasPumps() const
{
    for (int t = wltHot; t <= wltCooledGeo; ++t)
        if (const TXJCustomWaterLoop* loop = FWaterLoops->LoopOfType(static_cast<TXJWaterLoopType>(t)))
            if (loop->HavePump() && loop->Enabled()) return true;
    return false;
}

bool TXJCustomBuilding::HasCooling() const
{
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (FHvacSystems->Items(i)->HasCooling()) return true;
    return false;
}

namespace {

// Whether an enabled system of the list has an enabled humidifier whose source passes.
template <class F>
bool AnyHumidifier(const TXJHvacSystems& Systems, F SourcePasses)
{
    // Disabled systems are skipped before their humidifier is looked at.
    for (int i = 0; i < Systems.Count(); ++i) {
        const TXJHvacCustomSystem* sys = Systems.Items(i);
        if (!sys->Enabled()) continue;
        const TXJHumidifyingSystem* h = sys->VentilationSystem().HumidifyingSystem();
        if (h && h->Enabled() && SourcePasses(h->Source())) return true;
    }
    return false;
}

}   // namespace

bool TXJCustomBuilding::HasElectricalHumidifier() const
{
    return AnyHumidifier(*FHvacSystems, [](const auto& Source) { return Source.TypeOf() == hsElectricity; });
}

bool TXJCustomBuilding::HasHotWaterHumidifier() const
{
    return AnyHumidifier(*FHvacSystems, [](const auto& Source) { return Source.IsHotWater(); });
}

// True as soon as one system uses loops in both modes.
bool TXJCustomBuilding::NeedChiller() const
{
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (FHvacSystems->Items(i)->MatchesLoopUtilization(lutBoth)) return true;
    return false;
}

// The answer is cached only while a TXJLoopNeedsScope is alive. Outside one, or for a type beyond
// the cache, the systems and spaces are asked on every call.
bool TXJCustomBuilding::GetNeedWaterLoop(TXJWaterLoopType LoopType) const
{
    const auto walk = [&] { return FHvacSystems->LoopInUse(LoopType) || FBuildingSpaces->ProcessUsesLoop(LoopType); };
    const std::size_t i = LoopType;
    if (FLoopNeedsScopes == 0 || i >= FLoopNeeds.size()) return walk();
    // -1 marks an answer not yet known; 1 and 0 store a yes or a no.
    if (FLoopNeeds[i] < 0) FLoopNeeds[i] = walk() ? 1 : 0;
    return FLoopNeeds[i] == 1;
}

// Nested scopes share one cache.
TXJLoopNeedsScope::TXJLoopNeedsScope(const TXJCustomBuilding& Building) : FBuilding(Building)
{
    ++FBuilding.FLoopNeedsScopes;
}

TXJLoopNeedsScope::~TXJLoopNeedsScope()
{
    // Only the outermost scope, when it ends, forgets the cached answers, so answers cached within
    // a scope do not see changes made inside it.
    if (--FBuilding.FLoopNeedsScopes == 0) FBuilding.ForgetLoopNeeds();
}

// The plant's need or the plant assignment's need is enough; a building without a plant asks only
// the assignment.
bool TXJCustomBuilding::GetNeedCoolingTower() const
{
    return (FPlant && FPlant->GetNeedCoolingTower()) || FPlantAssign->NeedCoolingTower();
}

bool TXJCustomBuilding::NeedGeothermalExchange() const
{
    return (FPlant && FPlant->GetNeedGeoThermalExchange()) || FPlantAssign->NeedGeoThermalExchange();
}

// The stored flag or any active boiler or chiller.
bool TXJCustomBuilding::NeedPlant() const
{
    return FNeedPlant || (FPlant && (FPlant->Boilers().GetNbActives() > 0 || FPlant->Chillers().GetNbActives() > 0));
}

// ---------------------------------------------------------------------------------------------------------
// Variable files

namespace {

// The variables of a group: the file of the library folder when it exists, else the group section of the
// report-analysis library (absent in this system: an empty list).
std::unique_ptr<plat::TStringList> VarGroup(const std::string& pathLIB, const std::string& fileName,
                                            const std::string& group)
{
    // The editor is configured for the group even when the file exists.
    if (SharedValueListEditor) SharedValueListEditor->LoadConfig(group);
    const std::string file = pathLIB + fileName;
    // A file in the library folder takes precedence over the library section.
    if (plat::FileExists(file)) {
        auto sl = std::make_unique<plat::TStringList>();
        sl->LoadFromFile(file);
        return sl;
    }
    if (const TXJCustomInputFile* lib = SimulationGlobals().ReportAnalysisLibrary.Get()) return lib->GetStrings(group);
    return std::make_unique<plat::TStringList>();
}

}   // namespace

// Loads the building, geometry, spaces, systems, plant assignment, plant and refrigeration
// variables in that order, each list freed after use. Systems are linked for air make-up only
// after all of them exist.
void TXJCustomBuilding::LoadVarFiles()
{
    TXJCustomProject* base = FProject ? XJ_LINK(ProjectBase)(FProject) : nullptr;
    const std::string lib = base ? base->PathLIB() : std::string();
    const std::string tag2 = GetTag2();

    auto building = VarGroup(lib, "varBUIL" + tag2 + ".txt", "G.BUILDING");
    // A negative count becomes 0.
    const int nbZones = std::max(0, IntegerDef(*building, "NB_ZONES", 0));
    const int nbSyst = std::max(0, IntegerDef(*building, "NB_SYST", 0));
    FExitSigns->SetNbOfItems(IntegerDef(*building, "NB_EXS", 0));
    // The exit-sign type is one more than the position found among these texts.
    static constexpr std::array<std::string_view, 2> exitTypes{"INCAND", "DEL"};
    FExitSigns->SetTypeOf(
        static_cast<TXJExitSignsType>(1 + IndexOfText(exitTypes, plat::Trim(building->Values("TYPE_EXS")), 0)));
    static constexpr std::array<std::string_view, 3> weights{"LITE", "MEDIUM", "HEAVY"};
    SetFloorWeight(
        static_cast<TXJFloorWeightType>(1 + IndexOfText(weights, plat::Trim(building->Values("TYPE_FL")), 0)));
    // Keys are "E" followed by the energy's number, and each value passes through
    // SetKwhConsumption and so is divided by the equivalent factor.
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        SetKwhConsumption(static_cast<TXJEnergyType>(e), NumberDef(*building, "E" + std::to_string(e), 0));
    building.reset();

    auto geometry = VarGroup(lib, "varGEOM.txt", "G.GEOMETRY");
    NewGeometry(*geometry);
    // Geometric spaces get their zone index only when the footprint is defined.
    if (FGeometry && FGeometry->GetIsDefined()) {
        FGeometry->Execute();
        TXJGeometricSpaces& gs = FGeometry->GeometricSpaces();
        // Keys run from GZON1. With 3 zones, a GZON2 of 7 is clamped to 2; with no zones every
        // index becomes 0.
        for (int i = 1; i <= gs.Count(); ++i) {
            const int idx = IntegerDef(*geometry, "GZON" + std::to_string(i), 0);
            gs.Items(i - 1)->SetIdxSpace(std::clamp(idx, 0, std::max(0, nbZones - 1)));
        }
    }
    geometry.reset();

    // With a drawn footprint the zone count is not used: each geometric space loads its own zone.
    LoadSpaces(nbZones);

    const int initLoad = FProject ? XJ_LINK(ProjectInitLoadKAL)(FProject) : 0;
    // Each system reads "varSyst<Tag2><i>.txt".
    for (int i = 0; i < nbSyst; ++i) {
        auto sys = VarGroup(lib, "varSyst" + tag2 + std::to_string(i) + ".txt", "G.SYS");
        // An absent index reads as 0; a text that is not an integer stops the loading here.
        const std::string idxText = plat::Trim(sys->Values("IDX_SYS"));
        // An absent index reads as 0, as the comment above says; StrToInt raises on any other
        // non-integer text.
        const int d = idxText.empty() ? 0 : plat::StrToInt(idxText);
        // An index above sysNil or below 0 stops the whole loading with a conversion error.
        if (d < 0 || d > sysNil)
            throw plat::EConvertError("Type de système invalide dans le fichier des variables : " + idxText);
        // Index 0 creates a sys0 system whose subtype is sys4 for "PSZ" and sys5 otherwise.
        TXJHvacCustomSystem* s = d != 0
            ? NewHvac(static_cast<TXJHvacSystemType>(d), sysNil, true)
            : NewHvac(sys0, plat::SameText(plat::Trim(sys->Values("TYPE_SYS")), "PSZ") ? sys4 : sys5, true);
        // A system the factory does not create is skipped with its file.
        if (!s) continue;
        s->LoadVarList(*sys);
        // In load mode 1 the system is initialised after its variables are loaded.
        if (initLoad == 1) s->InitVar();
    }
    // Runs after the loop, when every system it may link exists.
    FHvacSystems->LinkAirMakeUp();

    auto pass = VarGroup(lib, "varPASS" + tag2 + ".txt", "G.PLANTASSIGN");
    // The plant assignment is initialised before its variables are loaded, so values absent from
    // the file keep their defaults.
    FPlantAssign->InitVar();
    FPlantAssign->LoadVarList(*pass);
    pass.reset();

    // The plant file is read even when there is no plant, and then only released.
    auto plant = VarGroup(lib, "varPLAN" + tag2 + ".txt", "G.PLANT");
    if (FPlant) {
        FPlant->InitVar();
        FPlant->LoadVarList(*plant);
    }
    plant.reset();

    // The refrigeration file is read only when items exist, and every item reads the same list.
    if (FRefrigeratedCounters->Count() > 0 || FColdRooms->Count() > 0) {
        auto refr = VarGroup(lib, "varREFR" + tag2 + ".txt", "G.REFR");
        for (int i = 0; i < FRefrigeratedCounters->Count(); ++i) FRefrigeratedCounters->Items(i)->LoadVarList(*refr);
        for (int i = 0; i < FColdRooms->Count(); ++i) FColdRooms->Items(i)->LoadVarList(*refr);
    }
}

// A drawn footprint gives one space per geometric space, with its zone index, name, suffix and
// plenum flag; otherwise SpaceCount plain spaces, indexes 0 to SpaceCount - 1.
void TXJCustomBuilding::LoadSpaces(int SpaceCount)
{
    if (FGeometry && FGeometry->GetIsDefined()) {
        TXJGeometricSpaces& gs = FGeometry->GeometricSpaces();
        for (int i = 0; i < gs.Count(); ++i) {
            const TXJGeometricSpace* g = gs.Items(i);
            LoadSpace(g->IdxSpace(), g->GetAltName(), g->GetSuffix(), g->IsPlenum());
        }
        return;
    }
    // Plain spaces take their default names.
    for (int i = 0; i < SpaceCount; ++i) LoadSpace(i, std::string(), std::string(), false);
}

// Reads "varZone<Tag2><Index>.txt" or the G.LOAD section.
void TXJCustomBuilding::LoadSpace(int Index, const std::string& Name, const std::string& Suffix, bool Plenum)
{
    TXJCustomProject* base = FProject ? XJ_LINK(ProjectBase)(FProject) : nullptr;
    auto sl = VarGroup(base ? base->PathLIB() : std::string(), "varZone" + GetTag2() + std::to_string(Index) + ".txt",
                       "G.LOAD");
    // A space the factory does not create leaves nothing to load.
    TXJCustomBuildingSpace* space = Plenum ? NewPlenumSpace(true) : NewSpace(true);
    if (!space) return;
    space->LoadVarList(*sl);
    // Both loaders read the same list.
    space->loadVar(*sl);
    // A given name wins; otherwise the space's default name followed by the suffix.
    space->SetName(!Name.empty() ? Name : space->Name() + Suffix);
    // Load mode 1 initialises the space after its variables are loaded.
    if (FProject && XJ_LINK(ProjectInitLoadKAL)(FProject) == 1) space->InitVar();
}

// ---------------------------------------------------------------------------------------------------------
// Run-information file

void TXJCustomBuilding::ExecuteInfo()
{
    // Without a run name the file would land in the current folder under the name ".ini".
    const std::string base = FileName();
    // The check stops at the file part, so a folder alone still counts as undefined.
    if (plat::ExtractFileName(base).empty())
        throw plat::EInvalidOperation("Le nom des fichiers de résultats du bâtiment n'est pas défini.");
    // Builds one "key=value" list and writes it whole at the end.
    plat::TStringList sl;
    auto put = [&sl](const std::string& key, const std::string& value) { sl.Add(key + "=" + value); };
    auto num = [&put](const std::string& key, double v) { put(key, FileNumber(v)); };
    TXJBuildingSpaces& spaces = *FBuildingSpaces;

    // P0 holds the exit-sign consumption, and P00 always 0.
    num("P0", FExitSigns->GetConsumption());
    num("P00", 0);
    // The cooking simulation and, when the rule asks, the estimated demand add their own keys to
    // the same list.
    FCookingSimulation->ExecuteInfo(sl);
    if (FRule && XJ_LINK(RuleDoEstDemand)(FRule)) FEstimatedDemand->ExecuteInfo(sl);
    // Cooking power goes under P5 to P7 and process power under P41 to P45, each truncated to a
    // whole BTU/h; LoadInfo reads them back from these keys.
    for (int c = 0; c <= 2; ++c)
        put("P" + std::to_string(c + 5), std::to_string(plat::Trunc(spaces.GetCookingPower(c))));
    for (int p = 1; p <= 5; ++p)
        put("P" + std::to_string(40 + p), std::to_string(plat::Trunc(spaces.GetProcessPower(p))));
    // Keys such as "GN" and "WN" hold the window and wall areas facing each orientation.
    for (int o = 1; o <= 4; ++o) {
        num(std::string("G") + InfoOrientationCodes[o], spaces.GetDirWindowsArea(o));
        num(std::string("W") + InfoOrientationCodes[o], spaces.GetDirWallsArea(o));
    }
    num("FL", spaces.FloorArea());
    num("RF", spaces.RoofArea());
    num("UF", spaces.UGFloorArea());
    num("UW", spaces.UGWallsArea());
    num("PL", spaces.PlenumsArea());
    const TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater();
    // 0 when there is no domestic hot water.
    put("HW", std::to_string(dhw ? static_cast<int>(dhw->Source().TypeOf()) : 0));
    // Thirteen values each, REFG0 to REFG12 and HEAT0 to HEAT12, month 12 being the year.
    for (int m = 0; m <= 12; ++m) num("REFG" + std::to_string(m), FHvacSystems->GetCorrRefgKwh(m));
    for (int m = 0; m <= 12; ++m) num("HEAT" + std::to_string(m), FHvacSystems->GetCorrSpaceHeat(m));
    put("ZN", std::to_string(NbOfBuildingSpaces()));
    // Only real spaces are written, numbered without gaps, so Z0 to Z(ZN-1) match the ZN count.
    for (int i = 0, k = 0; i < spaces.Count(); ++i)
        if (spaces.Items(i)->GetIsReal()) put("Z" + std::to_string(k++), spaces.Items(i)->Name());
    // Each system writes R (number), T (type value) and S (name) under its position.
    put("SN", std::to_string(FHvacSystems->Count()));
    for (int j = 0; j < FHvacSystems->Count(); ++j) {
        const TXJHvacCustomSystem* s = FHvacSystems->Items(j);
        put("R" + std::to_string(j), std::to_string(s->RefNo()));
        put("T" + std::to_string(j), std::to_string(static_cast<int>(s->TypeOf())));
        put("S" + std::to_string(j), s->Name());
    }
    // A message is one line: its two parts joined by ". ", and no line break left to split the key.
    auto oneLine = [](const std::string& s) {
        // "A.\n\nB" becomes "A. B", and every other line break becomes a space.
        std::string t = plat::StringReplace(s, "\n\n", ". ");
        std::replace(t.begin(), t.end(), '\n', ' ');
        std::replace(t.begin(), t.end(), '\r', ' ');
        return t;
    };
    // Error and warning counts precede their items, which LoadInfo reads in the same order.
    put("ERN", std::to_string(FErrors->Count()));
    for (int k = 0; k < FErrors->Count(); ++k) put("ER" + std::to_string(k), oneLine(FErrors->Get(k)));
    put("WAN", std::to_string(FWarnings->Count()));
    for (int k = 0; k < FWarnings->Count(); ++k) put("WA" + std::to_string(k), oneLine(FWarnings->Get(k)));
    // Made again at every run: written whole, not synced.
    plat::AtomicWriteFileNoSync(base + ".ini", sl.Text());
}

// Reads the run-information file written by ExecuteInfo, after emptying the model parts in the
// same order as Clear but keeping errors and warnings.
void TXJCustomBuilding::LoadInfo(const std::string& cFileName)
{
    // An empty name means the building's own file name plus ".ini".
    const std::string file = cFileName.empty() ? FileName() + ".ini" : cFileName;
    // What points at the spaces goes before them.
    FThermalSpaces->Clear();
    // The simulated systems are those of the systems that go.
    FSimulatedHvacSystems->Clear();
    // The systems go before the equipment and the spaces they refer to.
    FHvacSystems->Clear();
    FPools->Clear();
    FRefrigeratedCounters->Clear();
    FColdRooms->Clear();
    FBuildingSpaces->Clear();
    // A missing file leaves the building emptied, with no error.
    if (!plat::FileExists(file)) return;
    plat::TStringList sl;
    sl.LoadFromFile(file);
    TXJBuildingSpaces& spaces = *FBuildingSpaces;

    // The spaces first: adding a space clears the list's totals, written back below.
    const int zn = CountDef(sl, "ZN");
    // Names are searched among Z0 to Z(2·ZN-1), each space taking the next key present. With ZN 2
    // and keys Z0 and Z3, the spaces get the names of Z0 and Z3.
    for (int n = 0, i = 0; n < zn; ++n) {
        TXJCustomBuildingSpace* space = NewSpace(true);
        // i is shared across spaces, so the next search starts after the key just used.
        for (; i < 2 * zn; ++i) {
            const int k = sl.IndexOfName("Z" + std::to_string(i));
            if (k >= 0) {
                if (space) space->SetName(sl.ValueFromIndex(k));
                ++i;
                break;
            }
        }
    }
    // The exit signs get their consumption, not their count.
    FExitSigns->SetConsumption(NumberDef(sl, "P0", 0));
    FCookingSimulation->LoadInfo(sl);
    for (int c = 0; c <= 2; ++c) {
        double v = 0;
        // The current key P5 to P7 wins when it holds a number.
        if (!ReadNumber(sl.Values("P" + std::to_string(c + 5)), v)) {
            // The older key held kilowatts for electricity.
            v = NumberDef(sl, "P" + std::to_string(c + 2), 0);
            // The older electric value is multiplied by BtuhPerKw to turn kilowatts into BTU/h,
            // like the current keys.
            if (c == 0) v *= BtuhPerKw;
            FCookingSimulation->SetPower(1, c, v);
        }
        // Written whether it came from the current or the older key.
        spaces.SetCookingPower(c, v);
    }
    // Process powers 1 to 5 are read back from P41 to P45.
    for (int p = 1; p <= 5; ++p) spaces.SetProcessPower(p, NumberDef(sl, "P" + std::to_string(40 + p), 0));
    // -1 when missing, which the range check refuses.
    const int hw = IntegerDef(sl, "HW", -1);
    // Only hsNone to hsHotLtWater is accepted; any other value leaves the hot-water source as it
    // was.
    if (hw >= hsNone && hw <= hsHotLtWater)
        if (TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater())
            dhw->Source().SetTypeOf(static_cast<TXJHeatingSource>(hw));
    for (int o = 1; o <= 4; ++o) {
        spaces.SetDirWindowsArea(o, NumberDef(sl, std::string("G") + InfoOrientationCodes[o], 0));
        spaces.SetDirWallsArea(o, NumberDef(sl, std::string("W") + InfoOrientationCodes[o], 0));
    }
    spaces.SetFloorArea(NumberDef(sl, "FL", 0));
    spaces.SetRoofArea(NumberDef(sl, "RF", 0));
    spaces.SetUGFloorArea(NumberDef(sl, "UF", 0));
    spaces.SetUGWallsArea(NumberDef(sl, "UW", 0));
    spaces.SetPlenumsArea(NumberDef(sl, "PL", 0));
    // Month 12 is the year figure.
    for (int m = 0; m <= 12; ++m) {
        FHvacSystems->SetCorrRefgKwh(m, NumberDef(sl, "REFG" + std::to_string(m), 0));
        FHvacSystems->SetCorrSpaceHeat(m, NumberDef(sl, "HEAT" + std::to_string(m), 0));
    }
    // The estimated demand reads its own keys.
    FEstimatedDemand->LoadInfo(sl);

    // Systems are recreated without initialisation, just typed, numbered and named.
    const int sn = CountDef(sl, "SN");
    for (int j = 0; j < sn; ++j) {
        const int t = IntegerDef(sl, "T" + std::to_string(j), sysNil);
        // A type outside sys0 to sysNil becomes sysNil.
        const auto type = t >= sys0 && t <= sysNil ? static_cast<TXJHvacSystemType>(t) : sysNil;
        TXJHvacCustomSystem* s = NewHvac(type, sysNil, false);
        if (!s) continue;
        // A missing R key keeps the number NewHvac gave.
        s->SetRefNo(IntegerDef(sl, "R" + std::to_string(j), s->RefNo()));
        s->SetName(sl.Values("S" + std::to_string(j)));
    }
    // A count of 0 leaves the list with its earlier messages; blank items are skipped, so the list
    // may end shorter than its count.
    auto reload = [&sl](TXJMsgValidationList& list, const char* countKey, const char* itemKey) {
        const int n = CountDef(sl, countKey);
        if (n <= 0) return;
        list.Clear();
        for (int k = 0; k < n; ++k) {
            const std::string text = sl.Values(itemKey + std::to_string(k));
            if (!plat::Trim(text).empty()) list.AddObject(text, nullptr);
        }
    };
    // Errors and warnings are restored separately, each from its own count and keys.
    reload(*FErrors, "ERN", "ER");
    reload(*FWarnings, "WAN", "WA");
}

int TXJCustomBuilding::Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                            std::string& ErrMsg)
{
    oName.clear();
    ErrMsg.clear();
    SetEnabled(false);
    // A new path is passed to the project and the kept folder is cleared, so PathRES asks again.
    if (!cPath.empty()) {
        if (FProject) XJ_LINK(ProjectSetPathRES)(FProject, CalculationType(), cPath);
        // The folder kept from before would still name the old results.
        FPathRES.clear();
    }
    // A given file name loses its extension and becomes the base name; otherwise the building's
    // own file name is used.
    oName = !cFileName.empty() ? RemoveFileExtension(cFileName) : FileName();
    // Clear also empties errors and warnings, which LoadInfo may then restore.
    Clear();
    // Without the check no file is read: the building is emptied and enabled.
    if (CheckIni) {
        ErrMsg = oName + ".ini" + " ???";
        if (!plat::FileExists(oName + ".ini")) return -1;
        LoadInfo(oName + ".ini");
    }
    // The message is cleared only once the file exists or is not required.
    ErrMsg.clear();
    SetEnabled(true);
    return 0;
}

// Each shorter overload ends in the five-argument Load; these three require the .ini file.
int TXJCustomBuilding::Load()
{
    std::string msg;
    return Load(msg);
}

// An empty path keeps the current results folder.
int TXJCustomBuilding::Load(std::string& ErrMsg) { return Load(std::string(), ErrMsg); }

// An empty file name makes Load use the building's own file name.
int TXJCustomBuilding::Load(const std::string& cPath, std::string& ErrMsg)
{
    std::string name;
    return Load(cPath, std::string(), true, name, ErrMsg);
}

// No .ini check, so only the base name is taken and the model cleared.
int TXJCustomBuilding::LoadFile(const std::string& cFileName)
{
    std::string name, msg;
    return Load(std::string(), cFileName, false, name, msg);
}

// ---------------------------------------------------------------------------------------------------------
// Monthly table and inspection dump

void TXJCustomBuilding::WriteMonthlyTable(plat::TStringList& List) const
{
    // Captions come from the results table of the globals by their number.
    const TXJSimulationGlobals& g = SimulationGlobals();
    auto str = [&g](int k) { return g.ResultsCaption(k); };
    auto cell = [](double v) { return FormatFloatTab(2, 15, v); };
    const bool estDemand = FRule && XJ_LINK(RuleDoEstDemand)(FRule);
    const std::string ruleAbrev = FRule ? XJ_LINK(RuleAbrev)(FRule) : std::string();
    const double minKwh = FCalculation ? XJ_LINK(CalculationMinKwh)(FCalculation) : 0;

    // The first line holds the caption, the building name and the rule abbreviation, after "#".
    List.Add("#\t" + str(14) + "\t" + Name() + "\t" + ruleAbrev);
    List.Add("");
    // The group and fuel column names, shared by both tables.
    auto groupNames = [](std::string& line) {
        line += std::string(ElectricalOrFuelCaptions(uElectrical)) + "\t" +
            std::string(ElectricalOrFuelCaptions(uFuel)) + "\t";
        for (int e = etNaturalGas; e <= etMazoutOil; ++e)
            line += std::string(EnergyCaptions(static_cast<std::size_t>(e))) + "\t";
    };
    std::string names = "\t";
    groupNames(names);
    // The end-use names appear twice, the second set with " ©" appended.
    for (const char* suffix : {"", " ©"})
        for (TXJUsageID use : ReportedEndUses) names += std::string(EndUseCaptions(use)) + suffix + "\t";
    names += str(8) + "\t" + str(51) + "\t";
    if (estDemand) names += "PERC\tP25\tP50\tP75\t";
    List.Add(names);
    // The units row: kWh for the consumption columns, then kW for the demand, then the
    // estimated-demand columns when used.
    std::string units = "\t";
    for (int i = 0; i < 28; ++i) units += "kWh\t";
    units += "kW\t";
    if (estDemand) units += "\tkW\tkW\tkW\t";
    List.Add(units);

    // The fuel columns get numbers only when some fuel's year consumption differs from its
    // month-12 total by more than the minimum kWh; otherwise they hold only tabs.
    bool fuelColumns = false;
    for (int e = etNaturalGas; e <= etMazoutOil; ++e) {
        const auto energy = static_cast<TXJEnergyType>(e);
        if (std::fabs(GetYearConsumption(energy) - GetMonthlyConsumption(energy, 12)) > minKwh) fuelColumns = true;
    }
    // Rows 0 to 11 are months and row 12 is "Total", which has no demand column.
    for (int m = 0; m <= 12; ++m) {
        std::string line = m < 12 ? std::string(MonthNames(static_cast<TXJMonth>(m))) : std::string("Total");
        line += "\t" + cell(GetMonthlyEnergy(uElectrical, m)) + cell(GetMonthlyEnergy(uFuel, m));
        // Empty fuel cells keep the columns aligned.
        for (int e = etNaturalGas; e <= etMazoutOil; ++e)
            line += fuelColumns ? cell(GetMonthlyConsumption(static_cast<TXJEnergyType>(e), m)) : std::string("\t");
        for (TXJElectricalOrFuel group : {uElectrical, uFuel})
            for (TXJUsageID use : ReportedEndUses) line += cell(GetUsageConsumption(group, use, m));
        // The monthly total adds the electrical and fuel totals.
        line += cell(GetTotalConsumption(uElectrical, m) + GetTotalConsumption(uFuel, m));
        if (m < 12) {
            line += cell(GetMonthlyDemand(etElectricity, m));
            if (estDemand) {
                // The percentile is written without decimals; the three statistical markers use
                // two.
                line += FormatFloatTab(0, 15, FEstimatedDemand->GetPercentile(m));
                for (int k = 0; k <= 2; ++k) line += cell(FEstimatedDemand->GetStatisticalMarker(k, m));
            }
        }
        List.Add(line);
    }
    // The second table gives, per end use, the year's energy by group and by fuel.
    List.Add("");
    std::string names2 = "\t";
    groupNames(names2);
    List.Add(names2);
    List.Add("\tkWh\tkWh\tkWh\tkWh\tkWh\t");
    for (TXJUsageID use : ReportedEndUses) {
        std::string line = std::string(EndUseCaptions(use)) + "\t" + cell(GetEnergyUsage(uElectrical, use)) +
            cell(GetEnergyUsage(uFuel, use));
        for (int e = etNaturalGas; e <= etMazoutOil; ++e)
            line += cell(GetEnergyYearUsage(static_cast<TXJEnergyType>(e), use));
        List.Add(line);
    }
    // The totals row closes the second table with the year consumption of each fuel.
    std::string total = str(8) + "\t" + cell(GetTotalEnergyUsage(uElectrical)) + cell(GetTotalEnergyUsage(uFuel));
    for (int e = etNaturalGas; e <= etMazoutOil; ++e) total += cell(GetYearConsumption(static_cast<TXJEnergyType>(e)));
    List.Add(total);
    List.Add("");
    // Counts of systems, real spaces and thermal spaces.
    List.Add(str(61) + "\t" + std::to_string(FHvacSystems->Count()));
    List.Add(str(62) + "\t" + std::to_string(NbOfBuildingSpaces()));
    List.Add(str(27) + "\t" + std::to_string(NbOfThermalSpaces()));
    TXJBuildingSpaces& spaces = *FBuildingSpaces;
    // Cooking power per source, in BTU/h as stored.
    for (int c = 0; c <= 2; ++c)
        List.Add(str(47) + "-" + std::string(CookingEnergyNames(static_cast<std::size_t>(c))) + " [BTU/H]\t" +
                 cell(spaces.GetCookingPower(c)));
    for (int p = 1; p <= 5; ++p)
        List.Add(str(63) + "-" + ProcessSourceCodes[static_cast<std::size_t>(p)] + " [BTU/H]\t" +
                 cell(spaces.GetProcessPower(p)));
    FCookingSimulation->WriteTable(List);
    FHourlyReports->WriteTable(List);
    // The area block, in square feet.
    List.Add(str(64) + " [pi²]");
    for (int o = 1; o <= 4; ++o)
        List.Add(" " + str(74) + "-" + std::string(OrientationNames(static_cast<TXJOrientation>(o))) + "\t" +
                 cell(spaces.GetDirWindowsArea(o)));
    for (int o = 1; o <= 4; ++o)
        List.Add(" " + str(73) + "-" + std::string(OrientationNames(static_cast<TXJOrientation>(o))) + "\t" +
                 cell(spaces.GetDirWallsArea(o)));
    List.Add(" " + str(65) + "\t" + cell(Area()));
    List.Add(" " + str(66) + "\t" + cell(spaces.RoofArea()));
    List.Add(" " + str(67) + "\t" + cell(spaces.FloorArea()));
    List.Add(" " + str(68) + "\t" + cell(spaces.UGFloorArea()));
    List.Add(" " + str(69) + "\t" + cell(spaces.UGWallsArea()));
    List.Add(" " + str(70) + "\t" + cell(spaces.PlenumsArea()));
    // The ratios come from the spaces list.
    List.Add(str(71) + "\t" + cell(spaces.AreaToFloorRatio()));
    List.Add(str(72) + "\t" + cell(spaces.RoofToFloorRatio()));
    List.Add(str(24) + "\t" + std::to_string(FErrors->Count()));
    List.Add(str(23) + "\t" + std::to_string(FWarnings->Count()));
    // Each system gives type, subtype (only when IsSysAm is true) and name.
    for (int j = 0; j < FHvacSystems->Count(); ++j) {
        const TXJHvacCustomSystem* s = FHvacSystems->Items(j);
        // The subtype cell stays empty, not absent, so columns stay aligned.
        List.Add("S" + std::to_string(j) + "\t" + std::to_string(static_cast<int>(s->TypeOf())) + "\t" +
                 (s->IsSysAm() ? std::to_string(static_cast<int>(s->SubType())) : std::string()) + "\t" + s->Name());
    }
    // Real spaces are numbered as in ExecuteInfo.
    for (int i = 0, k = 0; i < spaces.Count(); ++i)
        if (spaces.Items(i)->GetIsReal()) List.Add("Z" + std::to_string(k++) + "\t" + spaces.Items(i)->Name());
    for (int k = 0; k < FErrors->Count(); ++k) List.Add("E" + std::to_string(k) + "\t" + FErrors->Get(k));
    for (int k = 0; k < FWarnings->Count(); ++k) List.Add("W" + std::to_string(k) + "\t" + FWarnings->Get(k));
    List.Add("");
}

// The building's node and class name are always listed; its details only when it is enabled.
void TXJCustomBuilding::Vlist(TXJvarList& sl)
{
    // Inspection only: no check is run and no cached value of the building is stored. "IsValid" is not
    // listed: asking it would run the checks again and add their messages a second time.
    auto yes = [](bool b) { return std::string(YesNoTexts(b ? 1 : 0)); };
    // For example idx("HasEnergy", "ELEC") gives "HasEnergy[ELEC]".
    auto idx = [](const std::string& key, const std::string& index) { return key + "[" + index + "]"; };
    // Months are written two-digit and one-based: 0 gives "01", 9 gives "10", and 12 gives "TL".
    auto month = [](int m) { return m < 12 ? (m < 9 ? "0" : "") + std::to_string(m + 1) : std::string("TL"); };
    // Indexed by loop type minus one.
    static constexpr std::array<const char*, 8> loopCodes{"EC", "EF", "EM", "EB", "ES", "ER", "EFY", "ERG"};

    sl.AddNodeAndTitle(Name());
    sl.addFmt("ClassName", ClassName());
    // A disabled building shows only its title and class name.
    if (Enabled()) {
        // Only the building's own keys are sorted; the children below are listed unsorted.
        sl.SetGoSort(true);
        sl.addFmt("PathRES", FPathRES);
        sl.addFmt("PathCAL", PathCAL());
        sl.addFmt("Tag2", GetTag2());
        sl.addFmt("TagID", GetTagID());
        sl.addFmt("GoSysPlant", yes(FGoSysPlant));
        sl.addFmt("RefNo", std::to_string(RefNo()));
        sl.addFmt("Idex", std::to_string(Fidex));
        // When the area is not yet cached, PeekArea shows it without filling the cache.
        sl.addFmt("Area", FileNumber(Farea != 0 ? Farea : FBuildingSpaces->PeekArea()));
        sl.addFmt("TypeOf", std::string(BuildingTypeNames(FTypeOf)));
        sl.addFmt("RunOK", yes(FRunOK));
        sl.addFmt("FloorWeight", std::to_string(static_cast<int>(FFloorWeight)));
        sl.addFmt("FloorWeightValue", FileNumber(FFloorWeightValue));
        sl.addFmt("TagLayer", GetTagLayer());
        sl.addFmt("TagConst", GetTagConst());
        sl.addFmt("AutoSizeALL", yes(AutoSizeALL()));
        // The thermal-space count is shown the same way, without filling its cache.
        sl.addFmt("NbOfThermalSpaces",
                  std::to_string(FNbOfThermalSpaces != 0 ? FNbOfThermalSpaces : FThermalSpaces->Count()));
        sl.addFmt("NbOfBuildingSpaces", std::to_string(NbOfBuildingSpaces()));
        sl.addFmt("HasCooking", yes(HasCooking()));
        sl.addFmt("HasProcess", yes(HasProcess()));
        sl.addFmt("HasElectricCooking", yes(HasElectricCooking()));
        sl.addFmt("HasGasCooking", yes(HasGasCooking()));
        sl.addFmt("HasExitSigns", yes(HasExitSigns()));
        sl.addFmt("HasPools", yes(HasPools()));
        sl.addFmt("HasRefrigeratedCounters", yes(HasRefrigeratedCounters()));
        sl.addFmt("HasColdRooms", yes(HasColdRooms()));
        sl.addFmt("HasRefrigeration", yes(HasRefrigeration()));
        sl.addFmt("HasWaterCooledRefrigeration", yes(HasWaterCooledRefrigeration()));
        sl.addFmt("HasPumps", yes(HasPumps()));
        sl.addFmt("HasCooling", yes(HasCooling()));
        sl.addFmt("HasElectricalHumidifier", yes(HasElectricalHumidifier()));
        sl.addFmt("HasHotWaterHumidifier", yes(HasHotWaterHumidifier()));
        sl.addFmt("NeedChiller", yes(NeedChiller()));
        sl.addFmt("NeedCoolingTower", yes(GetNeedCoolingTower()));
        sl.addFmt("NeedGeothermalExchange", yes(NeedGeothermalExchange()));
        sl.addFmt("NeedPlant", yes(NeedPlant()));
        sl.addFmt("TotalKwhConsumption", FileNumber(TotalKwhConsumption()));
        sl.addFmt("TotalAirMakeUpFlow", FileNumber(TotalAirMakeUpFlow()));
        sl.addFmt("TotalAutoSizedFlow", FileNumber(TotalAutoSizedFlow()));
        sl.addFmt("TotalExhaustAir", FileNumber(GetTotalExhaustAir()));
        sl.addFmt("TotalOutsideAirRatio", FileNumber(GetTotalOutsideAirRatio()));
        sl.addFmt("TotalOutsideAirByPers", FileNumber(GetTotalOutsideAirByPers()));
        sl.addFmt("CookingGasRatio%", FileNumber(CookingGasRatio() * 100));
        // The other energy is included here, unlike the per-energy block further down.
        for (int e = etOther; e <= etMazoutOil; ++e) {
            const auto energy = static_cast<TXJEnergyType>(e);
            sl.addFmt(idx("KwhConsumption", EnergyCodes[static_cast<std::size_t>(e)]),
                      FileNumber(GetKwhConsumption(energy)));
            sl.addFmt(idx("HasEnergy", EnergyCodes[static_cast<std::size_t>(e)]), yes(GetHasEnergy(energy)));
        }
        // One pair of keys per section, loads through economics.
        for (int s = dstLOADS; s <= dstECONOMICS; ++s) {
            const auto section = static_cast<TXJDoe2SectionType>(s);
            sl.addFmt(idx("DoHourlyReport", SectionCodes[static_cast<std::size_t>(s)]), yes(HasHourlyReports(section)));
            sl.addFmt(idx("GoAutoSize", SectionCodes[static_cast<std::size_t>(s)]), yes(GetGoAutoSize(section)));
        }
        for (int m = etmHeating; m <= etmCooling; ++m) {
            const auto mode = static_cast<TXJEnergyTransfertMode>(m);
            const std::string code = ModeCodes[static_cast<std::size_t>(m)];
            sl.addFmt(idx("SimulatedPeakModeMonth", code), std::to_string(GetPeakMonth(mode)));
            sl.addFmt(idx("SimulatedPeakModeDate", code), FileNumber(GetSimulatedPeakModeDate(mode)));
            sl.addFmt(idx("SimulatedPlantEquipmentsMaxLoad", code),
                      FileNumber(GetSimulatedPlantEquipmentsMaxLoad(mode)));
            sl.addFmt(idx("SimulatedPeakLoad", code), FileNumber(GetSimulatedPeakLoad(mode)));
            sl.addFmt(idx("IsUnderSizing", code), yes(GetIsUnderSizing(mode)));
            sl.addFmt(idx("UnderSizingHours", code), FileNumber(GetUnderSizingHours(mode)));
            sl.addFmt(idx("IsOverLoaded", code), yes(GetIsOverLoaded(mode)));
            sl.addFmt(idx("OverLoadedHours", code), FileNumber(GetOverLoadedHours(mode)));
            for (int mo = 0; mo <= 12; ++mo)
                sl.addFmt(idx(idx("SimulatedModeMonthlyLoad", code), month(mo)),
                          FileNumber(GetSimulatedModeMonthlyLoad(mode, mo)));
        }
        for (int c = 0; c <= 2; ++c)
            sl.addFmt(idx("TotalCookingPower", std::to_string(c)), FileNumber(GetTotalCookingPower(c)));
        // Each loop type from hot to geothermal cooled, with its code from loopCodes.
        for (int t = wltHot; t <= wltCooledGeo; ++t) {
            const auto loop = static_cast<TXJWaterLoopType>(t);
            sl.addFmt(idx("NeedWaterLoop", loopCodes[static_cast<std::size_t>(t - 1)]), yes(GetNeedWaterLoop(loop)));
            sl.addFmt(idx("SimulatedLoopRatedValue", loopCodes[static_cast<std::size_t>(t - 1)]),
                      FileNumber(GetSimulatedLoopRatedValue(loop, etmHeating)));
        }
        // Sorting ends before the child objects add their own nodes.
        sl.SetGoSort(false);

        // Children are listed in a fixed order, each under its own node.
        FBuildingSpaces->Vlist(sl);
        FThermalSpaces->Vlist(sl);
        FHvacSystems->Vlist(sl);
        FPlantAssign->Vlist(sl);
        if (FPlant) FPlant->Vlist(sl);
        FWaterLoops->Vlist(sl);
        FPools->Vlist(sl);
        FExitSigns->Vlist(sl);
        FRefrigerationEquipments->Vlist(sl);
        FHourlyReports->Vlist(sl);
        FEstimatedDemand->Vlist(sl);
        FCookingSimulation->Vlist(sl);
        FHrSimAnalysis->Vlist(sl);
        FSimulatedHvacSystems->Vlist(sl);
        if (FGeometry) FGeometry->Vlist(sl);
        // The heat-pump node groups the five per-kind lists, and DecLevel closes it.
        sl.AddNodeAndTitle("HeatPumps");
        for (TXJHeatPumps* kind :
             {FHeatPumpsWWH.get(), FHeatPumpsWWC.get(), FHeatPumpsWAH.get(), FHeatPumpsWAC.get(), FHeatPumpsAA.get()})
            kind->Vlist(sl);
        sl.DecLevel(1);
        FEtmWaterLoops[etmHeating]->Vlist(sl);
        FEtmWaterLoops[etmCooling]->Vlist(sl);

        // The energy node repeats the per-energy figures, for the four billed energies only.
        sl.AddNodeAndTitle("Énergies");
        for (int e = etElectricity; e <= etMazoutOil; ++e) {
            const auto energy = static_cast<TXJEnergyType>(e);
            const std::string code = EnergyCodes[static_cast<std::size_t>(e)];
            sl.addFmt(idx("UnitConsumption", code), FileNumber(GetUnitConsumption(energy)));
            sl.addFmt(idx("YearConsumption", code), FileNumber(GetYearConsumption(energy)));
            sl.addFmt(idx("WinterDemand", code), FileNumber(GetWinterDemand(energy)));
            for (int m = 0; m <= 12; ++m) {
                sl.addFmt(idx(idx("MonthlyConsumption", code), month(m)), FileNumber(GetMonthlyConsumption(energy, m)));
                sl.addFmt(idx(idx("MonthlyDemand", code), month(m)), FileNumber(GetMonthlyDemand(energy, m)));
                sl.addFmt(idx(idx("AddedConsumption", code), month(m)), FileNumber(GetAddedConsumption(energy, m)));
            }
            for (TXJUsageID use : ReportedEndUses)
                sl.addFmt(idx(idx("EnergyYearUsage", code), std::string(EndUseCaptions(use, lgEnglish))),
                          FileNumber(GetEnergyYearUsage(energy, use)));
        }
        // One value per group and reported end use, with English captions as keys.
        for (TXJElectricalOrFuel group : {uElectrical, uFuel, uBoth})
            for (TXJUsageID use : ReportedEndUses)
                sl.addFmt(idx(idx("UsageYearConsumption", std::string(ElectricalOrFuelCaptions(group, lgEnglish))),
                              std::string(EndUseCaptions(use, lgEnglish))),
                          FileNumber(GetUsageYearConsumption(use, group)));
        // Closes the energy node.
        sl.DecLevel(1);
    }
    // Closes the building's node in both cases.
    sl.DecLevel(1);
}

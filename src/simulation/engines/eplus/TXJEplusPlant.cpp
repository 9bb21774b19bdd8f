/*
 * Rewrites the EnergyPlus plant objects that the library wrote into the expanded input, then sets
 * up a dummy chiller and the tower before the runs. ExecuteExpanded takes the expanded input of
 * the building's EnergyPlus calculation and applies two patches. When the heat-pump loop shares a
 * cooling tower, branches of other loops are taken out of its mixed loop. Outside autosizing runs,
 * geothermal boilers and chillers become water-to-water heat pumps on a ground exchanger. The
 * helpers work on one current object at a time: PlantLoad loads it, the item helpers edit it, and
 * ReplaceBlock, ModifBlock or DeleteBlock with AddBlock write it back. A patch that cannot apply
 * is reported through PlantSkip and left out, never raised.
 */
#include "TXJEplusPlant.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusExtractor.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusPlant

namespace {

// The rows of the hot-water loop objects: name, and the suffix of the heat pumps' branches in them.
constexpr std::array<std::array<const char*, 2>, 4> PlantHotWaterLoopObjects{{
    {"HW Supply Side Branches", "Load Branch"},
    {"HW Supply Splitter", "Load Branch"},
    {"HW Supply Mixer", "Load Branch"},
    {"HW Supply Setpoint Nodes", "LoadSide Outlet"},
}};
// Objects of the chiller's loop, each prefixed with the loop name, that are commented out when its
// chiller becomes heat pumps.
constexpr std::array<const char*, 3> PlantCondenserObjectsRetired{"Condenser Operation", "All Condensers",
                                                                  "Condenser Operation All Hours"};
// Objects whose first-unit item is swapped for one branch per heat pump: Source branches in the
// CndW Demand ones, Load branches in the ChW Supply ones.
constexpr std::array<const char*, 6> PlantChilledWaterLoopObjects{
    "ChW Supply Side Branches", "CndW Demand Side Branches", "ChW Supply Splitter",
    "CndW Demand Splitter",     "ChW Supply Mixer",          "CndW Demand Mixer"};
// Objects of the condenser supply side whose tower branch item is renamed to the ground exchanger
// branch.
constexpr std::array<const char*, 3> PlantCondenserSupplyObjects{"CndW Supply Side Branches", "CndW Supply Mixer",
                                                                 "CndW Supply Splitter"};
// Name, and the name of the items that list the heat pumps' source branches.
constexpr std::array<std::array<const char*, 2>, 3> PlantCondenserDemandObjects{{
    {"CndW Demand Side Branches", "Branch"},
    {"CndW Demand Splitter", "Outlet Branch"},
    {"CndW Demand Mixer", "Inlet Branch"},
}};
// Indexed by TXJEnergyTransfertMode, so heating must be 0 and cooling 1; PlantModeName lower-cases
// the entry.
constexpr std::array<const char*, 2> PlantModeNames{"HEATING", "COOLING"};
// Suffixes joined to names such as "<loop> Mixed Supply " and "<loop> CndW Demand ".
constexpr std::array<const char*, 3> PlantMixedObjects{"Side Branches", "Splitter", "Mixer"};
// The mode name is appended to it, giving one heat-pump class per mode.
constexpr const char* PlantHeatPumpClass = "HeatPump:WaterToWater:EquationFit:";

// A patch the expanded input cannot take (an object or an item it lacks) is left out and said here.
void PlantSkip(const std::string& What) { plat::DebugOutput("Plant EnergyPlus, correction ignorée : " + What); }

// at() throws std::out_of_range for a mode beyond the two entries.
std::string PlantModeName(TXJEnergyTransfertMode Mode) { return plat::LowerCase(PlantModeNames.at(Mode)); }

// The keyword starts the names of the heat-pump condenser loop, schedule and ground exchanger
// (keyword-CWL, keyword-GHX).
std::string PlantTypeName(TXJPlantEquipmentType Type) { return std::string(PlantEquipmentKeywords.at(Type)); }

// The loop temperature of the ground exchanger for the mode, from the plant view.
double PlantGeoTemperature(TXJEnergyTransfertMode Mode) { return XJViewF(XJPlantView(), "GEO_TPUI", Mode); }

// Makes the object current; false, said, when the input lacks it.
bool PlantLoad(TXJEplusExpandFile& E, const std::string& Name, const std::string& Title = std::string())
{
    // Callers pass a class as Title where one name serves several objects, e.g. "<loop> Condenser
    // Water Loop" is retired as Sizing:Plant and loaded as CondenserLoop.
    if (E.FindAndGetBlock(Name, Title)) return true;
    PlantSkip("objet « " + Name + " » absent");
    return false;
}

// Comments the object out; said when the input lacks it.
void PlantRetire(TXJEplusExpandFile& E, const std::string& Name, const std::string& Title = std::string())
{
    // FindBlock gives a negative index when the object is not there; DeleteBlock then works by
    // index without loading the object.
    const int n = E.FindBlock(Name, Title);
    if (n < 0) {
        PlantSkip("objet « " + Name + " » absent, rien à retirer");
        return;
    }
    E.DeleteBlock(n);
}

// The first item of the current object after its name whose value holds Text; -1 when none (or no text).
// Patches look past the name: an object named after what they look for keeps its name.
int PlantFind(const TXJEplusExpandFile& E, const std::string& Text)
{
    // Without this guard, find("") matches at position 0 and item 1 would always be returned.
    if (Text.empty()) return -1;
    // Item 0 is the object's name, so the search starts at 1.
    for (int i = 1; i < E.NbLinesBlok(); ++i)
        if (E.GetValue(i).find(Text) != std::string::npos) return i;
    return -1;
}

// Item 0 of the current object holds its name.
std::string PlantObjectName(const TXJEplusExpandFile& E) { return E.GetValue(0); }

void PlantSkipItem(const TXJEplusExpandFile& E, const std::string& Text)
{
    PlantSkip("« " + Text + " » : champs absents de « " + PlantObjectName(E) + " »");
}

// Removes nb items from the one holding Text on (-2: that item and the one before, never the name); said
// when they are not all there.
bool PlantRemove(TXJEplusExpandFile& E, const std::string& Text, int nb)
{
    const int k = PlantFind(E, Text);
    // The item found must be at 1 or beyond, or at 2 or beyond for nb == -2 so the item before it
    // is not the name; e.g. a match at item 3 with -2 takes items 2 and 3, and a match at item 1
    // is refused.
    if (k >= (nb == -2 ? 2 : 1) && E.RemoveItemsInRange(k, nb)) return true;
    PlantSkipItem(E, Text);
    return false;
}

// The value holding Old becomes New; said when none holds it.
void PlantChange(TXJEplusExpandFile& E, const std::string& Old, const std::string& New)
{
    // A SetValue that fails is reported like a missing value.
    const int k = PlantFind(E, Old);
    if (k < 0 || !E.SetValue(k, New)) PlantSkipItem(E, Old);
}

// Item No becomes Value; said when the object is shorter.
bool PlantSet(TXJEplusExpandFile& E, int No, const std::string& Value)
{
    // Callers write the object back only on true, so an object too short is left unchanged.
    if (E.SetValue(No, Value)) return true;
    PlantSkip("champ " + std::to_string(No) + " absent de « " + PlantObjectName(E) + " »");
    return false;
}

bool PlantInsert(TXJEplusExpandFile& E, int No, const std::string& Name, const std::string& Value)
{
    // On failure the object stays as it was and the caller's insertion position is not advanced.
    if (E.InsertItemInRange(No, Name, Value)) return true;
    PlantSkip("position " + std::to_string(No) + " hors de « " + PlantObjectName(E) + " »");
    return false;
}

std::string PlantTowerName(const TXJCustomWaterLoop* Loop)
{
    // A null loop and a loop without tower both give an empty name, which the callers treat as no
    // tower.
    const TXJCoolingTower* tower = Loop ? Loop->CoolingTower() : nullptr;
    return tower ? tower->Name() : std::string();
}

std::string PlantLoopName(const TXJCustomWaterLoop* Loop) { return Loop ? Loop->Name() : std::string(); }

std::string PlantEnabledNameCode(const TXJBoilers& Boilers, int i)
{
    // An index past the list or a disabled boiler gives an empty name, which PlantMixedLoops
    // skips.
    return i < Boilers.Count() && Boilers.Items(i)->Enabled() ? Boilers.Items(i)->NameCode() : std::string();
}

// The heat-pump loop shares its cooling tower with the boilers' and chillers' loops: the branches and
// equipment the library wrote for the mixed loop that belong to the other loops are taken out.
void PlantMixedLoops(const TXJEplusPlant& Plant, TXJEplusExpandFile& E)
{
    TXJCustomBuilding& b = *Plant.Building();
    const TXJCustomWaterLoop* hpLoop = b.HpWaterLoop();
    const TXJCustomWaterLoop* chLoop = b.ChilledWaterLoop();
    const std::string HP = PlantLoopName(hpLoop);
    const std::string CH = PlantLoopName(chLoop);
    const std::string HW = PlantLoopName(b.HotWaterLoop());
    // B is the boiler assigned to the heat-pump loop: it keeps its branch there under its HW name
    // and leaves the hot-water loop's supply objects and equipment list.
    const std::string B = b.PlantAssign().BoilerHP().NameCode();
    const std::string TH = PlantTowerName(hpLoop);
    const std::string TC = PlantTowerName(chLoop);
    const std::string B0 = PlantEnabledNameCode(Plant.Boilers(), 0);
    const std::string B1 = PlantEnabledNameCode(Plant.Boilers(), 1);
    const bool boilers = Plant.Boilers().GetIsEnabled();
    const bool chillers = Plant.Chillers().GetIsEnabled();
    const TXJCoolingTower* tower = Plant.GetCoolingTower();
    const TXJGeothermalExchange* ground = Plant.GetGeoThermalExchange();
    // A ground exchanger counts like a tower for taking the chilled loop's tower out of the
    // heat-pump loop.
    const bool towers = (tower && tower->Enabled()) || (ground && ground->Enabled());
    // Without the heat-pump loop's tower, its branches cannot be told apart: left as they are.
    if (TH.empty()) PlantSkip("la boucle « " + HP + " » n'a pas de tour d'eau");

    // Each object is written back before the next PlantLoad, since the input holds a single
    // current object.
    for (const char* S : PlantMixedObjects) {
        if (PlantLoad(E, HP + " Mixed Supply " + S)) {
            if (boilers) PlantChange(E, B + " Mixed Branch", B + " HW Branch");
            // The heat-pump loop's tower keeps its branch there under its CndW name and leaves the
            // chilled loop's condenser supply objects (below).
            if (chillers && !TH.empty()) PlantChange(E, TH + " Mixed Branch", TH + " CndW Branch");
            if (boilers)
                for (const std::string& Bi : {B0, B1})
                    if (!Bi.empty()) PlantRemove(E, Bi + " Mixed Branch", 1);
            if (towers && !TC.empty()) PlantRemove(E, TC + " Mixed Branch", 1);
            E.ReplaceBlock();
        }
        if (towers && !TH.empty() && PlantLoad(E, CH + " CndW Supply " + S)) {
            PlantRemove(E, TH + " CndW Branch", 1);
            E.ReplaceBlock();
        }
        if (boilers && PlantLoad(E, HW + " HW Supply " + S)) {
            PlantRemove(E, B + " HW Branch", 1);
            E.ReplaceBlock();
        }
    }
    // Chiller condenser branches, one per unit of QuantityVSD, leave the mixed demand side; the
    // heat-pump systems' space condenser branches leave the chilled loop's condenser demand side.
    if (chillers) {
        for (const char* S : PlantMixedObjects)
            if (PlantLoad(E, HP + " Mixed Demand " + S)) {
                for (int i = 0; i < Plant.Chillers().Count(); ++i) {
                    const TXJChiller* c = Plant.Chillers().Items(i);
                    if (!c->Enabled()) continue;
                    for (int q = 0; q < c->QuantityVSD(); ++q) PlantRemove(E, c->FindNameCodeQ(q) + " CndW Branch", 1);
                }
                E.ReplaceBlock();
            }
        for (const char* S : PlantMixedObjects)
            if (PlantLoad(E, CH + " CndW Demand " + S)) {
                for (int i = 0; i < b.HvacSystems().Count(); ++i) {
                    const TXJHvacCustomSystem* sys = b.HvacSystems().Items(i);
                    if (!sys->IsHP()) continue;
                    for (int k = 0; k < sys->ThermalSpaces().Count(); ++k)
                        PlantRemove(E, sys->ThermalSpaces().Items(k)->GetTagSystems() + " Cooling Condenser Branch", 2);
                }
                E.ReplaceBlock();
            }
    }
    // In equipment lists a unit is a type item followed by a name item, so -2 on the name removes
    // the whole pair.
    if (boilers && PlantLoad(E, HP + " All Heating Equipment")) {
        for (const std::string& Bi : {B0, B1})
            if (!Bi.empty()) PlantRemove(E, Bi, -2);
        E.ReplaceBlock();
    }
    if (towers && PlantLoad(E, HP + " All Cooling Equipment")) {
        if (!TC.empty()) PlantRemove(E, TC, -2);
        E.ReplaceBlock();
    }
    if (boilers && PlantLoad(E, HW + " All Equipment")) {
        PlantRemove(E, B, -2);
        E.ReplaceBlock();
    }
    // Called once, after every object has been written back.
    E.extract();
}

// The name codes of the n heat pumps that replace Equ.
std::vector<std::string> PlantHeatPumpNames(const TXJPlantEquipment& Equ, int n)
{
    std::vector<std::string> names;
    // The count n comes from the heat-pump list and may differ from Equ.Quantity().
    for (int q = 0; q < n; ++q) names.push_back(Equ.FindNameCodeQHP(q));
    return names;
}

// The equipment list of the loop L (current object) loses the pairs of Equ's units; a pair per heat pump
// takes their place, under the names of the first pair. Retired and appended; left as it is, said, when it
// does not list Equ's units.
bool PlantRebuildEquipmentList(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, const std::vector<std::string>& K,
                               const std::string& Mode)
{
    // Example: two units, the first named at item 4: items 3 to 6 are removed, then three heat
    // pumps insert six items from 3, each type "HeatPump:WaterToWater:EquationFit:" plus the mode,
    // reusing the first pair's item names.
    const int k = PlantFind(E, Equ.FindNameCodeQ(0));
    const std::string typeName = E.GetName(k - 1);
    const std::string nameName = E.GetName(k);
    // The units' pairs must follow one another; k below 2 would put the type item on the name.
    if (k < 2 || !E.RemoveItemsInRange(k - 1, 2 * Equ.Quantity())) {
        PlantSkipItem(E, Equ.FindNameCodeQ(0));
        return false;
    }
    E.DeleteBlock();
    int at = k - 1;
    for (const std::string& Ki : K) {
        E.InsertItemInRange(at++, typeName, PlantHeatPumpClass + Mode);
        E.InsertItemInRange(at++, nameName, Ki);
    }
    E.AddBlock();
    return true;
}

// Each boiler unit loses its object, HW branch and efficiency curve; the equipment list and the
// hot-water loop objects then name the heat pumps instead.
void PlantReplaceBoiler(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, int n)
{
    const std::string L = Equ.GetLoopName();
    const std::string mode = PlantModeName(Equ.TypeOfETM());
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    for (int q = 0; q < Equ.Quantity(); ++q) {
        const std::string Q = Equ.FindNameCodeQ(q);
        PlantRetire(E, Q, "Boiler:HotWater");
        PlantRetire(E, Q + " HW Branch");
        PlantRetire(E, Q + " Efficiency Curve");
    }
    if (PlantLoad(E, L + " All Equipment")) PlantRebuildEquipmentList(E, Equ, K, mode);
    for (const auto& [name, suffix] : PlantHotWaterLoopObjects) {
        if (!PlantLoad(E, L + " " + name)) continue;
        const int k = PlantFind(E, Equ.FindNameCodeQ(0));
        const std::string itemName = E.GetName(k);
        if (k < 0 || !E.RemoveItemsInRange(k, Equ.Quantity())) {
            PlantSkipItem(E, Equ.FindNameCodeQ(0));
            continue;
        }
        E.DeleteBlock();
        // The setpoint nodes only lose the boilers' items; the other objects get "<heat pump> Load
        // Branch" for each heat pump.
        if (std::string_view(name) != "HW Supply Setpoint Nodes") {
            int at = k;
            for (const std::string& Ki : K) E.InsertItemInRange(at++, itemName, Ki + " " + suffix);
        }
        E.AddBlock();
    }
}

// Swaps a chiller for heat pumps: chiller objects, curves and tower are retired, and the condenser
// loop is renamed and fed by the ground exchanger branch.
void PlantReplaceChiller(const TXJEplusPlant& Plant, TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, int n)
{
    const TXJCoolingTower* tower = Plant.GetCoolingTower();
    const std::string T = tower ? tower->Name() : std::string();
    const std::string L = Equ.GetLoopName();
    // The schedule name S written into the temperature manager; sections are added for it below
    // only when no object already bears it.
    const std::string S = L + "-" + "CndW" + "-" + "SCH";
    // The list's code, as the heat-pump objects name the condenser loop and the ground exchanger after it.
    const std::string tag = Plant.Chillers().GetTag0();
    // Renaming the condenser loop to C lets the heat-pump objects, named from the same tag, find
    // it.
    const std::string C = tag + "-" + "CWL";
    const std::string first = Equ.FindNameCodeQ(0);
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    for (int q = 0; q < Equ.Quantity(); ++q) {
        const std::string Q = Equ.FindNameCodeQ(q);
        if (PlantLoad(E, Q)) {
            // Items 7 to 9 of the chiller name its three curves; they are read before the chiller
            // object itself is retired below.
            const std::vector<std::string> curves{E.GetValue(7), E.GetValue(8), E.GetValue(9)};
            for (const std::string& curve : curves)
                if (curve.empty())
                    PlantSkip("courbe absente de « " + Q + " »");
                else
                    PlantRetire(E, curve);
        }
        PlantRetire(E, Q, "Chiller:Electric:EIR");
        PlantRetire(E, Q + " ChW Branch");
        PlantRetire(E, Q + " CndW Branch");
    }
    // The tower's object, inlet node and branch leave with it; the ground exchanger takes its
    // place.
    if (T.empty())
        PlantSkip("pas de tour d'eau à retirer");
    else
        for (const std::string& name : {T, T + " Cooling Tower Outdoor Air Inlet Node", T + " CndW Branch"})
            PlantRetire(E, name);
    for (const char* N : PlantCondenserObjectsRetired) PlantRetire(E, L + " " + N);
    // Only the Sizing:Plant object of this name is retired; the CondenserLoop one stays and is
    // renamed below.
    PlantRetire(E, L + " Condenser Water Loop", "Sizing:Plant");

    if (PlantLoad(E, L + " Condenser Water Loop", "CondenserLoop") && PlantSet(E, 0, C)) E.ModifBlock();
    if (PlantLoad(E, L + " CndW Temp Manager") && PlantSet(E, 2, S)) E.ModifBlock();
    // With no tower name, PlantFind returns -1 and the setpoint nodes are reported and left
    // unchanged.
    if (PlantLoad(E, L + " CndW Supply Setpoint Nodes") && PlantRemove(E, T, 1)) E.ModifBlock();
    if (PlantLoad(E, L + " ChW Supply Setpoint Nodes")) {
        for (int q = 0; q < Equ.Quantity(); ++q) PlantRemove(E, Equ.FindNameCodeQ(q), 1);
        E.ModifBlock();
    }
    for (const char* N : PlantCondenserSupplyObjects) {
        if (!PlantLoad(E, L + " " + N)) continue;
        // Same here: without a tower name each object is reported and left unchanged.
        const int k = PlantFind(E, T);
        if (k < 0) {
            PlantSkipItem(E, T);
            continue;
        }
        E.SetValue(k, tag + "-" + "GHX Branch");
        E.ModifBlock();
    }
    // A list that does not name the chiller stays in the input as it was.
    if (PlantLoad(E, L + " All Chillers") && !PlantRebuildEquipmentList(E, Equ, K, PlantModeName(Equ.TypeOfETM())))
        E.ReplaceBlock();
    for (const char* N : PlantChilledWaterLoopObjects) {
        if (!PlantLoad(E, L + " " + N)) continue;
        const int k = PlantFind(E, first);
        const std::string itemName = E.GetName(k);
        if (k >= 0 && E.RemoveItemsInRange(k, Equ.Quantity())) {
            // Example: "CndW Demand Mixer" holds "Demand", so heat pump K gets "K Source Branch";
            // "ChW Supply Mixer" gets "K Load Branch".
            const std::string side = std::string_view(N).find("Demand") != std::string_view::npos ? " Source" : " Load";
            int at = k;
            for (const std::string& Ki : K) E.InsertItemInRange(at++, itemName, Ki + side + " Branch");
        } else {
            PlantSkipItem(E, first);
        }
        // Written back even when the chiller's item was missing.
        E.ReplaceBlock();
    }
    // A second geothermal chiller of the same loop finds S and adds nothing more.
    if (E.FindBlock(S, std::string()) < 0) {
        E.AddListVal("GEO7", PlantGeoTemperature(Equ.TypeOfETM()), 2);
        E.AddListVal("GEO9", S);
        E.AddStringsPP("GEO.EXP.8", false);
    }
}

// The library's objects of the n heat pumps that replace Equ (number j of the list P), and for heating the
// condenser loop's demand side that gathers their source branches.
void PlantHeatPumpObjects(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, TXJHeatPumps& P, int j, int n)
{
    const TXJEnergyTransfertMode m = Equ.TypeOfETM();
    // Example: keyword K gives condenser loop "K-CWL", ground exchanger "K-GHX" and schedule
    // "K-CWL-SCH".
    const std::string X = PlantTypeName(Equ.TypeOfEqu()) + "-";
    const std::string C = X + "CWL";
    E.AddListVal("GEO2", PlantModeName(m));
    E.AddListVal("GEO3", C);
    E.AddListVal("GEO5", X + "GHX");
    E.AddListVal("GEO7", PlantGeoTemperature(m), 2);
    E.AddListVal("GEO8", Equ.GetLoopName());
    E.AddListVal("GEO9", C + "-" + "SCH");
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    // Each heat pump gets its name in GEO1, the section GEO.EXP.1, and its own values through list
    // index j and unit q.
    for (int q = 0; q < n; ++q) {
        E.AddListVal("GEO1", K[static_cast<std::size_t>(q)]);
        E.AddStringsPP("GEO.EXP.1", false);
        P.ExecuteExpandedWW(E, K[static_cast<std::size_t>(q)], j, q);
    }
    // Cooling heat pumps need no demand objects here; PlantReplaceChiller put their source
    // branches on the chiller loop's condenser demand side.
    if (m != etmHeating) return;
    for (std::size_t i = 0; i < PlantCondenserDemandObjects.size(); ++i) {
        const std::string N = PlantCondenserDemandObjects[i][0];
        const std::string I = PlantCondenserDemandObjects[i][1];
        // Sections GEO.EXP.3 to GEO.EXP.5 match the three demand objects in order.
        const std::string section = "GEO.EXP." + std::to_string(i + 3);
        // An object already there, for instance from the other geothermal boiler of the list
        // sharing C, is retired and appended again with the new branches.
        if (E.FindAndGetBlock(C + " " + N, std::string()))
            E.DeleteBlock();
        else if (!E.GetSection(section, false)) {
            PlantSkip("ni « " + C + " " + N + " » ni la section " + section);
            continue;
        }
        // Branches go before the last item, or the last two for the side-branches object; e.g. a
        // five-item object takes them from item 4, or item 3.
        int at = E.NbLinesBlok() - (N == "CndW Demand Side Branches" ? 2 : 1);
        for (const std::string& Ki : K)
            if (PlantInsert(E, at, I + " Name", Ki + " Source Branch")) ++at;
        E.AddBlockPP(true, true);
    }
}

// One ground exchanger per list; sections GEO.EXP.7 and GEO.EXP.8 are added only when the heat
// pumps heat.
void PlantGroundExchanger(TXJEplusExpandFile& E, TXJHeatPumps& P, const std::string& G)
{
    E.AddStringsPP("GEO.EXP.6", false);
    if (P.Mode() == etmHeating) {
        E.AddStringsPP("GEO.EXP.7", false);
        E.AddStringsPP("GEO.EXP.8", false);
    }
    E.AddStringsPP("GEO.EXP.9", false);
    P.ExecuteExpandedGHX(E, G, -1);
    E.AddStringsPP("GEO.EXP.10", false);
}

// Each unit of Equ takes Equ's curves: item n of the pairs (n, curve index); the curves they named are
// retired. A curve without name leaves its item as it is.
void PlantRenameCurves(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ,
                       std::initializer_list<std::pair<int, int>> Items)
{
    // Each unit's object is loaded, patched item by item, and written back with ModifBlock.
    for (int q = 0; q < Equ.Quantity(); ++q) {
        if (!PlantLoad(E, Equ.FindNameCodeQ(q))) continue;
        for (const auto& [item, index] : Items) {
            const std::string curve = Equ.Curves().Curve(index);
            const std::string old = E.GetValue(item);
            if (curve.empty()) {
                PlantSkip("pas de courbe " + std::to_string(index) + " pour « " + Equ.FindNameCodeQ(q) + " »");
                continue;
            }
            if (!PlantSet(E, item, curve)) continue;
            // The curve it names already stays.
            if (!old.empty() && !plat::SameText(old, curve)) PlantRetire(E, old);
        }
        E.ModifBlock();
    }
}

// Ground-source equipment: water-to-water heat pumps in place of boilers and chillers, on a ground exchanger.
void PlantGeothermal(const TXJEplusPlant& Plant, TXJEplusExpandFile& E)
{
    TXJCustomBuilding& b = *Plant.Building();
    // Each equipment list draws on the water-to-water heat pumps of its own mode.
    for (int l = 0; l < Plant.Equipments().Count(); ++l) {
        TXJCustomPlantEquipments& list = *Plant.Equipments().Items(l);
        TXJHeatPumps& P = b.GetHeatPumpsOf(hptWaterToWater, list.TypeOfETM());
        std::vector<int> geo;
        for (int j = 0; j < list.Count(); ++j) {
            const TXJPlantEquipment* e = list.Items(j);
            if (!e->Enabled() || !e->IsGeothermal()) continue;
            // The heat-pump lists size two pieces of equipment of a mode.
            if (j >= 2) {
                PlantSkip("« " + e->NameCode() + " » : seuls les deux premiers équipements passent en géothermie");
                continue;
            }
            geo.push_back(j);
        }
        for (int j : geo) {
            const TXJPlantEquipment& e = *list.Items(j);
            // Autosized equipment takes the list's autosized capacity, other equipment its total
            // power; both are converted by WattsPerMillionBtuh. Without a water loop the flow is
            // 0.
            const double power = (e.Autosize() ? list.AutoSizedCapacity() : e.TotalPower()) * WattsPerMillionBtuh;
            P.SetWWvalues(j, power, e.COP(), e.WaterLoop() ? e.WaterLoop()->SimulatedPumpFlowRate() : 0);
        }
        for (std::size_t g = 0; g < geo.size(); ++g) {
            const int j = geo[g];
            const TXJPlantEquipment& e = *list.Items(j);
            // Every piece's values are set before ExecuteWW runs once, and NumberOf is read only
            // after it.
            if (g == 0) P.ExecuteWW(0);
            const int n = P.NumberOf(j);
            // Every list not of boilers is handled as chillers.
            if (list.TypeOf() == peBoiler)
                PlantReplaceBoiler(E, e, n);
            else
                PlantReplaceChiller(Plant, E, e, n);
            PlantHeatPumpObjects(E, e, P, j, n);
            E.extract();
        }
        // The exchanger's name comes from the list's type, after all its equipment has been
        // replaced.
        if (!geo.empty()) PlantGroundExchanger(E, P, PlantTypeName(list.TypeOf()) + "-" + "GHX");
    }
    E.extract();
    // Equipment kept conventional takes its curves from its curve set: boilers item 4 from curve
    // 4, chillers items 7, 8, 9 from curves 1, 2, 3.
    for (int i = 0; i < Plant.Boilers().Count(); ++i) {
        const TXJBoiler& boiler = *Plant.Boilers().Items(i);
        if (!boiler.IsGeothermal()) PlantRenameCurves(E, boiler, {{4, 4}});
    }
    for (int i = 0; i < Plant.Chillers().Count(); ++i) {
        const TXJChiller& chiller = *Plant.Chillers().Items(i);
        if (!chiller.IsGeothermal()) PlantRenameCurves(E, chiller, {{7, 1}, {8, 2}, {9, 3}});
    }
}

}   // namespace

TXJEplusPlant::TXJEplusPlant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

bool TXJEplusPlant::GetNeedHeatRejection(TXJHeatRejectionType Kind) const
{
    for (int i = 0; i < FChillers->Count(); ++i) {
        const TXJChiller* c = FChillers->Items(i);
        if (!c->Enabled()) continue;
        const TXJCoolingSystemCondensationType t = c->CondensationType();
        // Example: one enabled geothermal chiller makes the cooling tower needed, since the tower
        // stands for the ground exchanger until the final run; other kinds count only chillers
        // without condensation type.
        if (Kind == hwltCoolingTower ? t == csctCoolingTower || t == csctGeothermal : t == csctUndefined) return true;
    }
    return false;
}

bool TXJEplusPlant::GetNeedDummyChiller() const
{
    const TXJCustomWaterLoop* chilled = XJBuildingWaterLoop(FBuilding, wltChilled);
    // An enabled chilled-water loop makes the dummy chiller unneeded, whatever the base class
    // decides.
    return TXJCustomPlant::GetNeedDummyChiller() && !(chilled && chilled->Enabled());
}

double TXJEplusPlant::GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const
{
    const auto* building = dynamic_cast<const TXJEplusBuilding*>(FBuilding);
    const TXJEplusExtractor* ex = building ? building->Ex1() : nullptr;
    // 0 when the building is not an EnergyPlus one or its first run has left no extractor or no
    // eio results.
    return ex && ex->Eio() ? ex->Eio()->GetPumpRatedFlowRate(LoopType) : 0;
}

void TXJEplusPlant::Execute0()
{
    TXJCustomPlant::Execute0();
    if (GetNeedDummyChiller()) {
        // The dummy chiller takes the third chiller slot; with fewer than three chillers none is
        // made.
        if (FChillers->Count() < 3) {
            PlantSkip("pas de troisième refroidisseur pour le refroidisseur fictif");
        } else {
            TXJChiller* c = FChillers->Items(2);
            // A chiller of the document in that slot is overwritten; the debug output names it.
            if (c->Enabled())
                plat::DebugOutput("Plant EnergyPlus : le refroidisseur fictif remplace le refroidisseur « " +
                                  c->XMLID() + " » du document");
            c->SetEnabled(true);
            c->SetQuantity(1);
            c->SetTypeOf(ctOpenCent);
            c->SetAutosize(true);
            c->SetPriority(2);
            c->SetXMLID("Dummy666");
            c->SetIsDummy(true);
            c->Source().SetNominalPower(1.0);
            c->SetVariableSpeedDrive(false);
            c->SetHotWaterLoopType(wltHot);
            // The dummy chiller sits on the dummy chilled loop, not on the building's chilled
            // loop.
            c->SetWaterLoop(XJBuildingWaterLoop(FBuilding, wltChilledDummy));
            c->SetCompressorType(cscPiston);
            c->SetCondensationType(csctAirCondenser);
            if (const TXJProject* project = FBuilding ? FBuilding->Project() : nullptr)
                c->SetElectricEfficiency(project->GetChillerEfficiency(cscPiston, csctAirCondenser));
        }
    }
    // The condensation types themselves: this plant's needs count a ground-cooled chiller as needing the
    // tower, which stands for the ground exchanger until the final run.
    if (TXJCustomPlant::GetNeedHeatRejection(hwltGeothermic) && !TXJCustomPlant::GetNeedHeatRejection(hwltCoolingTower))
        if (TXJCoolingTower* tower = GetCoolingTower()) {
            tower->SetTypeOf(cttOpened);
            tower->SetRegulationMode(wtrFixedTemperature);
            tower->SetVariableSpeedDrive(false);
            if (TXJCustomWaterLoop* loop = tower->WaterLoop()) loop->SetVariableSpeedDrive(false);
            tower->SetStories(1);
            tower->FreeCooling().SetEnabled(false);
        }
}

void TXJEplusPlant::ExecuteExpanded()
{
    auto* calculation = FBuilding ? dynamic_cast<TXJEplusCalculation*>(FBuilding->Calculation()) : nullptr;
    // Without an EnergyPlus calculation there is no expanded input to patch.
    if (!calculation) return;
    TXJEplusExpandFile& E = calculation->Expand();
    E.ClearList();
    const TXJCustomWaterLoop* hp = FBuilding->HpWaterLoop();
    // The mixed loop is sorted only when the heat-pump loop is enabled, uses a cooling tower, and
    // boilers or chillers are enabled.
    if (hp && hp->Enabled() && hp->UseCoolingTower() && (FBoilers->GetIsEnabled() || FChillers->GetIsEnabled()))
        PlantMixedLoops(*this, E);
    // Autosizing runs keep the boilers and chillers; the heat pumps replace them only in the other
    // runs.
    if (!FBuilding->IsAutoSize() && FEquipments->HaveGeothermy()) PlantGeothermal(*this, E);
}

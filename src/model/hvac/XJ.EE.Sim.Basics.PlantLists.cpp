/*
 * Keeps plant equipment in per-type lists for boilers and chillers, plus one list of those lists
 * that doesn't own them, and writes them into the template input file taken from the simulation
 * globals. A per-type list sums and queries its items. Its Execute writes the shared settings and
 * then each enabled unit. Its ExecuteLA writes the load assignment in the form the building's
 * engine needs: DOE-2 commands, EnergyPlus priorities, or DOE-2.2 equipment lists per water loop.
 * The list of lists sends Execute, ExecuteLA and Vlist only to enabled lists, while AddLogic and
 * IsValid reach every list.
 */
#include "XJ.EE.Sim.Basics.PlantLists.h"

#include <algorithm>
#include <vector>

#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// The template input file that every writer here fills; each caller checks it for null before
// writing.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomPlantEquipments

TXJCustomPlantEquipments::TXJCustomPlantEquipments(TXJPlantEquipmentType cTypeOf, TXJCustomPlant* cPlant,
                                                   const std::string& SufLogic)
    : FTypeOf(cTypeOf), FPlant(cPlant)
{
    // Only boilers and chillers get a real tag; any other type gets "x" for both the tag and the
    // logic tag.
    InitTags(cTypeOf == peBoiler ? "BOILER" : cTypeOf == peChiller ? "CHILLER" : "x");
    SetTagLogic(std::string(cTypeOf == peBoiler ? "boilers" : cTypeOf == peChiller ? "Chillers" : "x") + SufLogic);
    // Chillers transfer cooling, and every other type, boilers included, counts as heating;
    // ListOfMode finds a list by this value.
    FTypeOfETM = cTypeOf == peChiller ? etmCooling : etmHeating;
}

TXJPlantEquipment* TXJCustomPlantEquipments::ItemByXMLID(const std::string& XMLID) const
{
    // The scan never stops early, so with duplicate IDs the last match wins; the result is null
    // when nothing matches.
    TXJPlantEquipment* found = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->XMLID(), XMLID)) found = Items(i);
    return found;
}

bool TXJCustomPlantEquipments::HasEnabledOnLoopType(TXJWaterLoopType LoopType) const
{
    // Equipment with no water loop is skipped rather than compared.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled() && Items(i)->WaterLoop() && Items(i)->WaterLoop()->TypeOf() == LoopType) return true;
    return false;
}

int TXJCustomPlantEquipments::GetNbEnabled() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += Items(i)->Enabled() ? 1 : 0;
    return n;
}

double TXJCustomPlantEquipments::GetTotalSizing() const
{
    double total = 0;
    // Every item is summed, enabled or not, so disabled units still count in the SIZE_EQUIP
    // written for DOE-2.
    for (int i = 0; i < Count(); ++i) total += Items(i)->TotalPower();
    return total;
}

int TXJCustomPlantEquipments::GetTotalQuantity() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i) total += Items(i)->Quantity();
    return total;
}

int TXJCustomPlantEquipments::GetTotalQuantityVSD() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i) total += Items(i)->QuantityVSD();
    return total;
}

bool TXJCustomPlantEquipments::AutoSize() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Autosize()) return true;
    return false;
}

// This is not an average: the first item's temperature stands for the whole list, and an empty
// list gives 0.
double TXJCustomPlantEquipments::GetMeanTemperature() const { return Count() > 0 ? Items(0)->Temperature() : 0; }

bool TXJCustomPlantEquipments::GetIsEnabled() const { return GetNbEnabled() > 0; }

bool TXJCustomPlantEquipments::IsValid() const
{
    // Every enabled equipment is checked, so each adds its own message.
    bool valid = true;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) valid = Items(i)->GetIsValid() && valid;
    return valid;
}

void TXJCustomPlantEquipments::AddLogic()
{
    // The enabled flag is written under the list's logic tag; then every item adds its logic,
    // enabled or not, even when no input file is loaded.
    if (TXJInputFile* input = Input()) input->addValue(GetTagLogic(), GetIsEnabled());
    for (int i = 0; i < Count(); ++i) Items(i)->AddLogic();
}

void TXJCustomPlantEquipments::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    // Shared settings are keyed by the list's tag and written once, before each enabled unit
    // writes its own.
    input->addText(tag + "CTRL", std::string(PlantPumpStartStopKeyword(FWaterPumpControl)));
    input->addValue(tag + "T_AIR", FAirCondenserTemp);
    input->addValue(tag + "T_MOY", GetMeanTemperature());
    input->addValue(tag + "BANDE_T", FThrottlingRange);
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->Execute();
}

void TXJCustomPlantEquipments::ExecuteLA()
{
    const TXJCustomBuilding* building = FPlant ? FPlant->Building() : nullptr;
    // The engines order their equipment differently: DOE-2.1E by load-assignment commands, EnergyPlus by a
    // priority per unit, DOE-2.2 by one equipment list per water loop.
    switch (XJBuildingCalculationType(building)) {
    case ctDOE2: ExecuteLADoe2(); break;
    case ctEPlus: ExecuteLAEplus(); break;
    case ctDOE22: ExecuteLADoe22(); break;
    // Other engines get no load assignment.
    default: break;
    }
}

void TXJCustomPlantEquipments::ExecuteLADoe2()
{
    TXJInputFile* input = Input();
    const int enabled = GetNbEnabled();
    if (!input || enabled == 0) return;
    // Every enabled unit from the second on runs at the priority of the one before it.
    bool samePriority = true;
    // The previous item is compared even when it is disabled.
    for (int i = 1; i < Count(); ++i)
        if (Items(i)->Enabled() && Items(i)->Priority() != Items(i - 1)->Priority()) samePriority = false;
    // RUN-ALL is used only when exactly two units are enabled and the check above held; one, three
    // or more enabled units give RUN-NEEDED.
    const bool runAll = enabled == 2 && samePriority;
    input->addText("X1_LDA", std::string(EnergyTransferModeCodes.at(FTypeOfETM)) + "-LDA");
    input->addText("TYPE_EQUIP", std::string(EnergyTransferModeKeywords.at(FTypeOfETM)));
    input->addText("MOD_EQUIP", runAll ? "RUN-ALL" : "RUN-NEEDED");
    input->addValue("SIZE_EQUIP", GetTotalSizing());
    // A header section comes first, then one LOAD-ASSIGNMENT.1 per written unit, then the closing
    // .2 section.
    input->AddSection("LOAD-ASSIGNMENT.0");
    std::vector<bool> written(static_cast<std::size_t>(Count()), false);
    // Pass j writes each enabled, not yet written unit whose priority is at most j, so units go
    // out by rising priority and ties keep list order. For example, with priorities 2, 1, 3, pass
    // 1 writes the second unit, pass 2 the first and pass 3 the third. A priority above Count is
    // never reached, so that unit is left out.
    for (int j = 1; j <= Count(); ++j)
        for (int i = 0; i < Count(); ++i) {
            TXJPlantEquipment* e = Items(i);
            if (written[static_cast<std::size_t>(i)] || !e->Enabled() || e->Priority() > j) continue;
            input->addText("NAME_EQUIP", e->NameCode());
            input->addValue("NBOF_EQUIP", static_cast<int>(e->Quantity()));
            input->AddSection("LOAD-ASSIGNMENT.1");
            written[static_cast<std::size_t>(i)] = true;
        }
    input->AddSection("LOAD-ASSIGNMENT.2");
}

void TXJCustomPlantEquipments::ExecuteLAEplus()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const TXJCustomBuilding* building = FPlant ? FPlant->Building() : nullptr;
    // Holds the last priority number handed out; it carries over so that items from the third on
    // continue the numbering.
    int a = 0;
    for (int i = 0; i < Count(); ++i) {
        TXJPlantEquipment* e = Items(i);
        if (!e->Enabled()) continue;
        int b = 0;
        if (i <= 1) {
            // The other of the first two, in lists of two or more.
            const int other = 1 - i;
            // If the other of the first two has a lower priority, this item's units are numbered
            // after the other's, giving other quantity + 1 + u. For example, with item 0 at
            // priority 2 and quantity 1, and item 1 at priority 1 and quantity 2, item 0 gets 3
            // and item 1 gets 1 and 2.
            if (other < Count() && Items(other)->Enabled() && Items(other)->Priority() < e->Priority())
                b = Items(other)->Quantity() + 1 - e->Priority();
        } else {
            // From the third item on, b cancels the item's own priority, so its units get a+1,
            // a+2, and so on after the last number written, whatever priority the item holds.
            b = a - e->Priority() + 1;
        }
        for (int u = 0; u < e->Quantity(); ++u) {
            input->addText("TAG" + e->Tag1(), e->GetTag());
            input->addText("TAL" + e->Tag1(), e->GetTagLogic());
            input->addValue(e->GetTagLogic() + "autosize", building && building->GetGoAutoSize(dstPLANT));
            input->addText(e->GetTag() + "NAME", e->FindNameCodeQ(u));
            // With b = 0 the units take priority, priority+1, and so on.
            a = b + e->Priority() + u;
            input->addValue(e->GetTag() + "PRIO", a);
            input->AddSection(GetTag0());
        }
    }
}

void TXJCustomPlantEquipments::ExecuteLADoe22()
{
    TXJInputFile* input = Input();
    const int enabled = GetNbEnabled();
    if (!input || enabled == 0) return;
    // Marks items already placed, across every pass, so each enabled item lands in at most one
    // equipment list.
    std::vector<bool> written(static_cast<std::size_t>(Count()), false);
    int done = 0;
    // Each pass builds one list for a single water loop: the loop of the first item taken; items
    // on other loops are left for a later pass.
    while (done < enabled) {
        std::string n1, n2, prios;
        // k counts this pass's units. level is the value written to PRIOS. firstLevel is the level
        // of the first item at the current priority, so ties can share it. highest is the top
        // level used so far.
        int k = 0, level = 0, lastPriority = 0, firstLevel = 0, highest = 0;
        bool prl = true;
        const TXJCustomWaterLoop* loop = nullptr;
        int passWritten = 0;
        for (int j = 1; j <= Count(); ++j)
            for (int i = 0; i < Count(); ++i) {
                TXJPlantEquipment* e = Items(i);
                // Unlike DOE-2, pass j takes only an exact priority match.
                if (written[static_cast<std::size_t>(i)] || !e->Enabled() || e->Priority() != j) continue;
                if (loop && e->WaterLoop() != loop) continue;
                // An item with the same priority as the one before restarts at that priority's
                // first level, so the two run side by side.
                if (j == lastPriority) {
                    level = firstLevel;
                } else {
                    // PRL becomes NO once a second distinct priority of 1 or 2 appears in the same
                    // list.
                    if (lastPriority > 0 && e->Priority() <= 2) prl = false;
                    // Priorities above 2 start above every level already used.
                    if (e->Priority() > 2) level = highest;
                    level += 1;
                    lastPriority = j;
                    firstLevel = level;
                }
                loop = e->WaterLoop();
                written[static_cast<std::size_t>(i)] = true;
                ++passWritten;
                const int quantity = e->Quantity();
                for (int u = 0; u < quantity; ++u) {
                    ++k;
                    // Each unit of a variable-speed item takes the next level, while
                    // constant-speed units of one item share a level. For example, 3 units
                    // starting at level 1 get levels 1, 2, 3 with a VSD and 1, 1, 1 without.
                    if (u > 0 && e->VariableSpeedDrive()) ++level;
                    highest = std::max(highest, level);
                    // Multiple units get letter suffixes, so 3 units of code B1 become B1A, B1B
                    // and B1C; a single unit keeps the bare code.
                    const std::string unit = e->NameCode() + (quantity != 1 ? std::string(1, char('A' + u)) : "");
                    // Only the first ten units are listed, five per NAMES line; later units still
                    // get their own section below.
                    if (k <= 10) {
                        std::string& names = k <= 5 ? n1 : n2;
                        if (k > 1) names += ", ";
                        names += "\"" + unit + "\"";
                        prios += (k > 1 ? ", " : "") + std::to_string(level);
                    }
                    e->AddLogic();
                    input->addText(e->GetTag() + "NAME", unit);
                    input->addText("TAG" + e->Tag1(), e->GetTag());
                    input->addText("TAL" + e->Tag1(), e->GetTagLogic());
                    input->AddSection(GetTag0());
                }
            }
        // An enabled equipment whose priority lies outside the list is never written: stop there.
        if (passWritten == 0) break;
        done += passWritten;
        input->addText("TYPE", std::string(EnergyTransferModeKeywords.at(FTypeOfETM)));
        input->addText("LOOP", loop ? loop->Name() : std::string());
        // This is the number of five-name lines needed: k = 7 gives 2, and k = 3 gives 1.
        input->addValue("NBNAMES", (k - 1) / 5 + 1);
        input->addText("NAMES1", n1);
        input->addText("NAMES2", n2);
        input->addText("PRIOS", prios);
        input->addText("PRL", prl ? "YES" : "NO");
        input->addText("TAG", GetTag0());
        input->addText("TAGL", loop ? loop->GetTag0() : std::string());
        input->AddSection("EQUIP");
    }
}

void TXJCustomPlantEquipments::Vlist(TXJvarList& sl)
{
    TXJObjectList::Vlist(sl);
    // The totals go under their own sorted node; sorting is turned off again afterwards, and
    // DecLevel(1) closes the node.
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(true);
    sl.addFmt("Tag", GetTag());
    sl.addFmt("Tag0", GetTag0());
    sl.addFmt("TotalSizing", GetTotalSizing(), 4, 15);
    // TotalCount counts enabled items, not units, while TotalQuantity sums the units of all items.
    sl.addFmt("TotalCount", GetNbEnabled());
    sl.addFmt("AutoSize", TXJBool(AutoSize()), "", "");
    sl.addFmt("TagLogic", GetTagLogic());
    sl.addFmt("MeanTemperature", GetMeanTemperature(), 4, 15);
    sl.addFmt("ThrottlingRange", FThrottlingRange, 4, 15);
    sl.addFmt("AirCondenserTemp", FAirCondenserTemp, 4, 15);
    sl.addFmt("WaterPumpControl", std::string(PlantPumpStartStopKeyword(FWaterPumpControl)));
    sl.addFmt("TypeOf", std::string(PlantEquipmentKeywords.at(FTypeOf)));
    sl.addFmt("TotalQuantityVSD", GetTotalQuantityVSD());
    sl.addFmt("TotalQuantity", GetTotalQuantity());
    sl.addFmt("SizingRatio", FSizingRatio, 4, 15);
    sl.addFmt("TypeOfETM", std::string(EnergyTransferModeKeywords.at(FTypeOfETM)));
    sl.addFmt("AutoSizedCapacity", FAutoSizedCapacity, 4, 15);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJBoilers

TXJBoilers::TXJBoilers(TXJCustomPlant* cPlant, const std::string& SufLogic) : TXJTypedList(peBoiler, cPlant, SufLogic)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJChillers

TXJChillers::TXJChillers(TXJCustomPlant* cPlant) : TXJTypedList(peChiller, cPlant, std::string()) {}

// ---------------------------------------------------------------------------------------------------------
// TXJPlantEquipmentsList

TXJPlantEquipmentsList::TXJPlantEquipmentsList(TXJCustomPlant* cPlant) : FPlant(cPlant) { SetOwnsObjects(false); }

TXJCustomPlantEquipments* TXJPlantEquipmentsList::ListOfMode(TXJEnergyTransfertMode Mode) const
{
    // Returns the first list whose mode matches.
    for (int l = 0; l < Count(); ++l)
        if (Items(l)->TypeOfETM() == Mode) return Items(l);
    return nullptr;
}

void TXJPlantEquipmentsList::AddLogic()
{
    // Every list is reached, disabled ones too, so a disabled list still writes its false flag.
    for (int l = 0; l < Count(); ++l) Items(l)->AddLogic();
}

void TXJPlantEquipmentsList::Execute()
{
    // Only lists with at least one enabled unit are written.
    for (int l = 0; l < Count(); ++l)
        if (Items(l)->GetIsEnabled()) Items(l)->Execute();
}

void TXJPlantEquipmentsList::ExecuteLA()
{
    for (int l = 0; l < Count(); ++l)
        if (Items(l)->GetIsEnabled()) Items(l)->ExecuteLA();
}

void TXJPlantEquipmentsList::Vlist(TXJvarList& sl)
{
    for (int l = 0; l < Count(); ++l)
        if (Items(l)->GetIsEnabled()) Items(l)->Vlist(sl);
}

bool TXJPlantEquipmentsList::IsValid() const
{
    bool valid = true;
    // IsValid is called before &&, so every list reports its problems even after one has failed.
    for (int l = 0; l < Count(); ++l) valid = Items(l)->IsValid() && valid;
    return valid;
}

bool TXJPlantEquipmentsList::HaveGeothermy() const
{
    // Returns true as soon as any enabled unit in any list is geothermal; disabled units don't
    // count.
    for (int l = 0; l < Count(); ++l)
        for (int i = 0; i < Items(l)->Count(); ++i)
            if (Items(l)->Items(i)->Enabled() && Items(l)->Items(i)->GetIsGeothermal()) return true;
    return false;
}

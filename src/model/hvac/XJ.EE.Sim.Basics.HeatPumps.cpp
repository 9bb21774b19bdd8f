/*
 * Reads heat pump models from the building's variable library, sizes a list of them against
 * required powers, and passes the results to the engine input and the expand templates.
 * TXJHeatPumps::Execute has each TXJHeatPump fill its fields through ReadModel. SetWWvalues or
 * SetWAvalues then supply the required powers, COPs and rated flow rates. ExecuteWW or ExecuteWA
 * reset the sizing, pick units into FIndexOfSelected, add their capacities to FHpPower, and set
 * the flow rates and the well class. The ExecuteExpanded methods read that state, so models must
 * be read and the list sized before any expansion.
 */
#include "XJ.EE.Sim.Basics.HeatPumps.h"

#include <algorithm>
#include <span>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJInputExpandFile.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Items of the variant of a library line that the view selects (0 when the line is absent or empty). The view
// gives a selector beyond the last item the last item again; counting them tells a missing value apart.
int ItemCount(const TXJvarFile& View, const std::string& Line)
{
    // An empty line has no items, and the view is not consulted.
    if (Line.empty()) return 0;
    // With the item separators masked the view returns the selected variant whole.
    std::string masked = Line;
    // Each '|' becomes '\x1F', so the count at the end can still find the item boundaries. For
    // example, a selected variant "1|2|3" comes back as "1\x1F2\x1F3" and counts 1 + 2 = 3.
    std::replace(masked.begin(), masked.end(), '|', '\x1F');
    const std::string variant = View.GetVar(masked, 0);
    // With no variant, every TLineItems accessor reports its item as missing.
    if (variant.empty()) return 0;
    return 1 + static_cast<int>(std::count(variant.begin(), variant.end(), '\x1F'));
}

// Items 0 .. n-1 of a library line; an item the line lacks is "missing" (-1, or an empty text).
class TLineItems {
public:
    // The line is looked up and counted once. Only a reference to the view is kept, so the view
    // must outlive this object.
    TLineItems(const TXJvarFile& View, const std::string& Name)
        : FView(View), FLine(View.GetLine(Name)), FCount(ItemCount(View, FLine))
    {}
    // The count guards the view's habit of repeating the last item, so a selector past it gives -1
    // instead of a copied value.
    double Number(int k) const { return k < FCount ? FView.GetVarFL(FLine, k) : -1; }
    int Integer(int k) const
    {
        int v = 0;
        // The trimmed text must parse as an int. Text that does not parse gives -1, the same as a
        // missing item; " 7 " gives 7.
        return k < FCount && plat::TryStrToInt(plat::Trim(Text(k)), v) ? v : -1;
    }
    std::string Text(int k) const { return k < FCount ? FView.GetVar(FLine, k) : std::string(); }

private:
    const TXJvarFile& FView;
    std::string FLine;
    int FCount;
};

// The number of values a count asks for, within what the model holds.
int Clamp(int n, int Max) { return std::clamp(n, 0, Max); }

// Air-to-air lists are named by the type code alone, and the other types add a space and the mode
// keyword. TXJHeatPumps::Name uses the same text, so the constructor's name and Name() agree.
std::string ListName(TXJHeatPumpType TypeOf, TXJEnergyTransfertMode Mode)
{
    std::string name(HeatPumpTypeCodes[TypeOf]);
    if (TypeOf != hptAirToAir) name += " " + std::string(EnergyTransferModeKeywords[Mode]);
    return name;
}

// The engine input being built; none outside a calculation.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJHeatPump

TXJHeatPump::TXJHeatPump(TXJHeatPumps* cHeatPumps, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode)
    : TXJObjectOfList(nullptr), FHeatPumps(cHeatPumps), FMode(cMode), FTypeOf(cTypeOf)
{
    NumberOwnWay(-1);
    InitTags("HP", true);
}

std::string TXJHeatPump::Stype() const { return std::string(HeatPumpTypeCodes[FTypeOf]); }

std::string TXJHeatPump::Name() const
{
    // This is also the library line that ReadModel reads the performance from, so a change of
    // RefNo changes which line a model reads.
    std::string name = GetTag() + Stype();
    if (FTypeOf != hptAirToAir) name += std::string(EnergyTransferModeCodes[FMode]) + std::to_string(RefNo());
    return name;
}

void TXJHeatPump::ReadModel(const TXJvarFile& View, const std::string& ListTag)
{
    // The type selects the item of each count line, so one line holds the counts of every heat
    // pump type.
    const int type = FTypeOf;
    // Performance: capacity, [sensible capacity,] power, five load coefficients, [six sensible ones,] five
    // power coefficients.
    const int c = IsWAandCooling() ? 1 : 0;
    // The layout is 12 numbers, or 19 for water-to-air cooling, which adds a sensible capacity and
    // six sensible coefficients.
    const int layout = 12 + 7 * c;
    const int n = View.GetVarI(ListTag + "NB" + std::string(EnergyTransferModeCodes[FMode]), type);
    // With no positive count, the performance fields and FPnb keep their earlier values, which
    // start at 0.
    if (n > 0) {
        // A count above the layout is cut to it, so 25 gives 12 in the plain layout; a count in
        // range stays as it is.
        FPnb = Clamp(n, layout);
        const TLineItems line(View, Name());
        // Number k of the layout, from 1; one the library did not ask for is missing too.
        auto number = [&](int k) { return k <= FPnb ? line.Number(k - 1) : -1.0; };
        FRatedCapacity = number(1);
        if (c == 1) FRatedSensCap = number(2);
        // Positions in the plain layout are power 2, load coefficients 3..7 and power coefficients
        // 8..12. For water-to-air cooling they are sensible capacity 2, power 3, load 4..8,
        // sensible 9..14 and power 15..19.
        FRatedPower = number(2 + c);
        for (int i = 0; i < NbCoeffs; ++i) FQLoadOrCapCoeff[static_cast<std::size_t>(i)] = number(3 + c + i);
        if (c == 1)
            for (int i = 0; i < NbSensCoeffs; ++i) FSensCoeff[static_cast<std::size_t>(i)] = number(9 + i);
        for (int i = 0; i < NbCoeffs; ++i) FPowerCoeff[static_cast<std::size_t>(i)] = number(8 + 7 * c + i);
    }

    const std::string values = ListTag + Stype();
    if (const int ns = View.GetVarI(ListTag + "NBS", type); ns > 0) {
        FSnb = Clamp(ns, NbValues);
        const TLineItems line(View, values + "S");
        // Slots at or past the count keep their earlier contents.
        for (int k = 0; k < FSnb; ++k) FSvalue[static_cast<std::size_t>(k)] = line.Text(k);
    }
    if (const int nf = View.GetVarI(ListTag + "NBF", type); nf > 0) {
        FFnb = Clamp(nf, NbValues);
        const TLineItems line(View, values + "F");
        for (int k = 0; k < FFnb; ++k) FFvalue[static_cast<std::size_t>(k)] = line.Number(k);
    }
    if (const int ni = View.GetVarI(ListTag + "NBI", type); ni > 0) {
        FInb = Clamp(ni, NbValues);
        const TLineItems line(View, values + "I");
        for (int k = 0; k < FInb; ++k) FIvalue[static_cast<std::size_t>(k)] = line.Integer(k);
    }
}

void TXJHeatPump::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, Name());
    sl.addFmt("Name", Name());
    sl.addFmt("Stype", Stype());
    sl.addFmt("Mode", std::string(EnergyTransferModeKeywords[FMode]));
    sl.addFmt("RefNo", RefNo());
    sl.addFmt("IsWAandCooling", TXJBool(IsWAandCooling()), "", "");
    sl.addFmt("RatedCapacity", FRatedCapacity, 4, 0);
    sl.addFmt("RatedPower", FRatedPower, 4, 0);
    sl.addFmt("RatedSensCap", FRatedSensCap, 4, 0);
    sl.addFmt("Pnb", FPnb);
    sl.addFmt("Snb", FSnb);
    sl.addFmt("Fnb", FFnb);
    sl.addFmt("Inb", FInb);
    // Builds the labels "Key[i]" for the array fields.
    auto at = [](const char* key, int i) { return std::string(key) + "[" + std::to_string(i) + "]"; };
    for (int i = 0; i < NbCoeffs; ++i) {
        sl.addFmt(at("QLoadOrCapCoeff", i), FQLoadOrCapCoeff[static_cast<std::size_t>(i)], 8, 0);
        sl.addFmt(at("PowerCoeff", i), FPowerCoeff[static_cast<std::size_t>(i)], 8, 0);
    }
    for (int i = 0; i < NbSensCoeffs; ++i) sl.addFmt(at("SensCoeff", i), FSensCoeff[static_cast<std::size_t>(i)], 8, 0);
    for (int i = 0; i < NbValues; ++i) {
        sl.addFmt(at("Svalue", i), FSvalue[static_cast<std::size_t>(i)]);
        sl.addFmt(at("Fvalue", i), FFvalue[static_cast<std::size_t>(i)], 4, 0);
        sl.addFmt(at("Ivalue", i), FIvalue[static_cast<std::size_t>(i)]);
    }
    sl.SetGoSort(false);
}

void TXJHeatPump::Execute()
{
    // Water-source types reach the engine through their list's expand templates instead.
    if (FTypeOf != hptAirToAir) return;
    TXJInputFile* input = Input();
    // Outside a calculation there is no input, and nothing is written.
    if (!input) return;
    // A heat pump without a list asks for the calculation type of no building.
    const TXJCalculationType calc = XJBuildingCalculationType(FHeatPumps ? FHeatPumps->Building() : nullptr);
    // The fixed slots FIvalue[0], FFvalue[0..2] and FSvalue[0..1] carry these keys. Slots that
    // ReadModel did not fill give 0 or empty text.
    input->addText("SRCE_CH_SUP", std::string(HeatSourceKeyword(calc, FIvalue[0], false)));
    input->addValue("TEMP_HP_MIN", FFvalue[0]);
    input->addValue("DEF_T", FFvalue[1]);
    input->addValue("TEMP_CH_SUP", FFvalue[2]);
    input->addText("DEF_CTRL", FSvalue[0]);
    input->addText("DEF_TYPE", FSvalue[1]);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHeatPumps

TXJHeatPumps::TXJHeatPumps(TXJCustomBuilding* cBuilding, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode)
    : TXJTypedList(ListName(cTypeOf, cMode), "HP"), FBuilding(cBuilding), FMode(cMode), FTypeOf(cTypeOf)
{
    // -1 marks an empty unit slot in both kinds.
    for (auto& kind : FIndexOfSelected) kind.fill(-1);
}

std::string TXJHeatPumps::Name() const { return ListName(FTypeOf, FMode); }

std::string TXJHeatPumps::SMode() const { return plat::LowerCase(std::string(EnergyTransferModeKeywords[FMode])); }

// Takes the larger of the two kinds' requirements, not their sum.
double TXJHeatPumps::TotalRequiredPower() const { return std::max(FRequiredPower[0], FRequiredPower[1]); }

double TXJHeatPumps::SensibleRatio() const
{
    const double required = FRequiredPower[0];
    // -1 means auto-sized and gives a neutral ratio of 1.
    if (required == -1) return 1;
    // A zero required power or a zero sensible capacity gives 0 without dividing.
    if (required == 0 || FRatedSensibleCapacity == 0) return 0;
    // For example, 10000 required against a sensible capacity of 7000 gives 0.7 * 10000 / 7000 =
    // 1.
    return 0.7 * required / FRatedSensibleCapacity;
}

void TXJHeatPumps::SetWWvalues(int no, double cP, double cCOP, double cFlow)
{
    // .at throws std::out_of_range for a kind outside 0..1. The water flow rate is shared by both
    // kinds, so the last call sets it.
    FRequiredPower.at(static_cast<std::size_t>(no)) = cP;
    FCOP.at(static_cast<std::size_t>(no)) = cCOP;
    FRatedWaterFlowRate = cFlow;
}

void TXJHeatPumps::SetWAvalues(double cWFrate, double cAFrate, double cSensCap, double cCap, double cCOP)
{
    FRatedWaterFlowRate = cWFrate;
    FRatedAirFlowRate = cAFrate;
    FRatedSensibleCapacity = cSensCap;
    // Water-to-air uses kind 0 only.
    FRequiredPower[0] = cCap;
    FCOP[0] = cCOP;
}

void TXJHeatPumps::Execute()
{
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    // Without a building view no model is read, and the models keep their earlier values.
    if (!view) return;
    for (int i = 0; i < Count(); ++i) Items(i)->ReadModel(*view, GetTag());
}

void TXJHeatPumps::ResetSizing()
{
    // Units and capacities go back to zero and the slots to -1. The flow rates go back to the
    // nominal ones, and the four well classes are read from items 0..3 of GEO_LONG and GEO_MFLO.
    FNumberOf = {};
    FHpPower = {};
    for (auto& kind : FIndexOfSelected) kind.fill(-1);
    FSourceFlowRate = FNominalWaterFlowRate;
    FLoadFlowRate = FNominalWaterFlowRate;
    FAirVolFlowRate = FNominalAirFlowRate;
    FWellTypeOf = 0;
    const TXJvarFile* plant = XJPlantView();
    for (int k = 0; k < 4; ++k) {
        FWellLength[static_cast<std::size_t>(k)] = XJViewF(plant, "GEO_LONG", k);
        FWellMaxFlowRate[static_cast<std::size_t>(k)] = XJViewF(plant, "GEO_MFLO", k);
    }
}

int TXJHeatPumps::SelectOne(double Required) const
{
    // Models are tried in list order, so the first one that covers the requirement wins. An empty
    // list returns Count() - 1, which is -1.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->RatedCapacity() >= Required) return i;
    return Count() - 1;
}

void TXJHeatPumps::AddUnit(int kind, int Index)
{
    const auto k = static_cast<std::size_t>(kind);
    // Callers keep FNumberOf[kind] below MaxUnits, since this index is not checked. ExecuteWW's
    // loop tests it.
    FIndexOfSelected[k][static_cast<std::size_t>(FNumberOf[k])] = Index;
    ++FNumberOf[k];
    FHpPower[k] += Items(Index)->RatedCapacity();
}

void TXJHeatPumps::ExecuteWA()
{
    ResetSizing();
    // An auto-sized requirement of -1 is covered by any rated capacity of at least -1, so it
    // usually takes the first model.
    const int selected = SelectOne(FRequiredPower[0]);
    // Without a model there is no unit to take.
    if (selected < 0) return;
    AddUnit(0, selected);
    // Only a positive requirement replaces the nominal flow rates from ResetSizing with the rated
    // ones.
    if (FRequiredPower[0] > 0) {
        FSourceFlowRate = FRatedWaterFlowRate;
        FAirVolFlowRate = FRatedAirFlowRate;
    }
}

void TXJHeatPumps::ExecuteWW(int mode)
{
    ResetSizing();
    if (mode == 0) {
        // Without a model the requirement would never go down.
        for (std::size_t kind = 0; kind < 2 && Count() > 0; ++kind) {
            // With models of 5, 10 and 20 listed by ascending capacity, a requirement of 27 takes
            // 20 (7 left), then 5 (2 left), then 5 again (-3 left). MaxUnits ends the loop even
            // while power remains.
            double remaining = FRequiredPower[kind];
            while (remaining > 0 && FNumberOf[kind] < MaxUnits) {
                // The largest model smaller than what remains, else the smallest one.
                int j = Count() - 1;
                while (j > 0 && Items(j)->RatedCapacity() >= remaining) --j;
                AddUnit(static_cast<int>(kind), j);
                remaining -= Items(j)->RatedCapacity();
            }
        }
    } else if (const int selected = SelectOne(FRequiredPower[0]); selected >= 0) {
        AddUnit(0, selected);
    }

    // Without units or a positive rated flow, the nominal flow rates from ResetSizing remain.
    if (TotalNumberOf() > 0 && FRatedWaterFlowRate > 0) {
        if (mode == 0) {
            FSourceFlowRate = TotalPower() / 25092000 / TotalNumberOf();
            // The rated water flow is doubled and shared among the units; 0.002 over 4 units gives
            // 0.001 each.
            FLoadFlowRate = FRatedWaterFlowRate * 2 / TotalNumberOf();
        } else {
            FSourceFlowRate = FRatedWaterFlowRate;
            FLoadFlowRate = FRatedWaterFlowRate;
        }
    }

    // Zero power, with no well length needed, leaves class 0.
    FWellTypeOf = 0;
    // The length is the total capacity / 30. The class is the first of 0..2 whose length is at
    // least that, else 3. For example, 60000 needs 2000, and lengths 1000 and 2500 give class 1.
    if (const double length = WellTotalLength(); length > 0) {
        FWellTypeOf = 3;
        for (int k = 0; k < 3; ++k)
            if (FWellLength[static_cast<std::size_t>(k)] >= length) {
                FWellTypeOf = k;
                break;
            }
    }
}

std::string TXJHeatPumps::ValName(int n) const { return GetTag0() + std::to_string(n); }

void TXJHeatPumps::ExecuteExpanded(TXJInputExpandFile& Expand, const std::string& EquName, int no, int idx)
{
    // An idx outside the kind's units writes nothing. NumberOf uses .at, so a kind outside 0..1
    // throws.
    if (idx < 0 || idx >= NumberOf(no)) return;
    const TXJHeatPump& model = *Items(IndexOfSelected(no, idx));
    Expand.AddListVal(GetTagLogic() + "mode", static_cast<int>(model.Mode()));
    Expand.AddListVal(ValName(1), EquName);
    Expand.AddListVal(ValName(2), SMode());
    // The flow rates belong to the whole list and are the same for each unit. Capacity, power and
    // sensible capacity come from the selected model.
    Expand.AddListVal(ValName(10), FLoadFlowRate, 8);
    Expand.AddListVal(ValName(11), FSourceFlowRate, 8);
    Expand.AddListVal(ValName(12), FAirVolFlowRate, 8);
    Expand.AddListVal(ValName(13), model.RatedCapacity(), 2);
    Expand.AddListVal(ValName(14), model.RatedPower(), 2);
    Expand.AddListVal(ValName(15), model.RatedSensCap(), 2);
    Expand.AddListVal(ValName(16), COP(no), 4);
}

void TXJHeatPumps::ExecuteExpandedWW(TXJInputExpandFile& Expand, const std::string& EquName, int no, int idx)
{
    ExecuteExpanded(Expand, EquName, no, idx);
    // The check is repeated because ExecuteExpanded's return does not stop this caller.
    if (idx < 0 || idx >= NumberOf(no)) return;
    const TXJHeatPump& model = *Items(IndexOfSelected(no, idx));
    // Coefficients 1..3 go out unchanged as values 21..23 and 31..33.
    for (int i = 1; i <= 3; ++i) {
        Expand.AddListVal(ValName(20 + i), model.QLoadOrCapCoeff(i - 1), 8);
        Expand.AddListVal(ValName(30 + i), model.PowerCoeff(i - 1), 8);
    }
    // The fourth coefficients scale with the load flow ratio. A load flow of 0.0002 against a
    // nominal 0.0001 doubles them.
    Expand.AddListVal(ValName(24), LoadFlowRateRatio() * model.QLoadOrCapCoeff(3), 8);
    Expand.AddListVal(ValName(34), LoadFlowRateRatio() * model.PowerCoeff(3), 8);
    Expand.AddListVal(ValName(25), SourceFlowRateRatio() * model.QLoadOrCapCoeff(4), 8);
    Expand.AddListVal(ValName(35), SourceFlowRateRatio() * model.PowerCoeff(4), 8);
    // The template section is added only after every value it reads has been set.
    Expand.AddStringsPP(GetTag0() + ".EXP.0", false);
}

void TXJHeatPumps::ExecuteExpandedWA(TXJInputExpandFile& Expand, const std::string& EquName)
{
    ExecuteExpanded(Expand, EquName, 0, 0);
    // An empty list or an unsized one has no unit 0 to read.
    if (NumberOf(0) == 0) return;
    const TXJHeatPump& model = *Items(IndexOfSelected(0, 0));
    // Auto-sizing gives values 11, 12, 13 and 15 the text "Autosize" after ExecuteExpanded has
    // written them as numbers.
    if (FRequiredPower[0] == -1)
        for (int n : {11, 12, 13, 15}) Expand.AddListVal(ValName(n), "Autosize");
    // Power coefficients scale with the COP against the nominal COP, and sensible coefficients
    // with SensibleRatio.
    const double cop = CopRatio();
    const double sensible = SensibleRatio();
    for (int i = 1; i <= 3; ++i) {
        Expand.AddListVal(ValName(20 + i), model.QLoadOrCapCoeff(i - 1), 8);
        Expand.AddListVal(ValName(30 + i), cop * model.PowerCoeff(i - 1), 8);
    }
    // Sensible coefficients 0..3 become values 41..44. Coefficients 4 and 5 are scaled below by
    // the air and source flow ratios into 45 and 46.
    for (int i = 1; i <= 4; ++i) Expand.AddListVal(ValName(40 + i), sensible * model.SensCoeff(i - 1), 8);
    const double air = AirVolFlowRateRatio();
    const double source = SourceFlowRateRatio();
    Expand.AddListVal(ValName(24), air * model.QLoadOrCapCoeff(3), 8);
    Expand.AddListVal(ValName(34), air * model.PowerCoeff(3) * cop, 8);
    Expand.AddListVal(ValName(45), air * model.SensCoeff(4) * sensible, 8);
    Expand.AddListVal(ValName(25), source * model.QLoadOrCapCoeff(4), 8);
    Expand.AddListVal(ValName(35), source * model.PowerCoeff(4) * cop, 8);
    Expand.AddListVal(ValName(46), source * model.SensCoeff(5) * sensible, 8);
    Expand.AddStringsPP(GetTag0() + ".EXP.1", false);
}

void TXJHeatPumps::ExecuteExpandedGHX(TXJInputExpandFile& Expand, const std::string& GhxName, double cMaxFloRate)
{
    // FWellTypeOf stays within 0..3 as set by ResetSizing and ExecuteWW.
    const double well = FWellMaxFlowRate.at(static_cast<std::size_t>(FWellTypeOf));
    Expand.AddListVal(ValName(5), cMaxFloRate != -1 ? cMaxFloRate : well, 6);
    // A given maximum of 0.02 gives 0.02 and 0.002. With -1, both take the well class's maximum.
    Expand.AddListVal(ValName(6), cMaxFloRate != -1 ? cMaxFloRate / 10 : well, 6);
    Expand.AddListVal(ValName(3), GhxName);
    // One object: its start with the title, left open, then the end of the well class.
    const std::string section = GetTag0() + ".EXP.3.";
    if (Expand.GetSection(section + "0", false)) Expand.AddBlockPP(true, false);
    // The well class k uses section k + 1, so class 2 closes the object with ".EXP.3.3".
    if (Expand.GetSection(section + std::to_string(FWellTypeOf + 1), true)) Expand.AddBlockPP(false, true);
}

void TXJHeatPumps::Vlist(TXJvarList& sl)
{
    // The models are listed first, then the list's totals under their own node.
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(true);
    sl.addFmt("Name", Name());
    sl.addFmt("TypeOf", std::string(HeatPumpTypeCodes[FTypeOf]));
    sl.addFmt("SMode", SMode());
    sl.addFmt("TotalNumberOf", TotalNumberOf());
    sl.addFmt("TotalPower", TotalPower(), 4, 0);
    sl.addFmt("TotalGeothermalPower", TotalGeothermalPower(), 4, 0);
    sl.addFmt("TotalRequiredPower", TotalRequiredPower(), 4, 0);
    sl.addFmt("WellTotalLength", WellTotalLength(), 4, 0);
    sl.addFmt("WellTypeOf", FWellTypeOf);
    sl.addFmt("SourceFlowRate", FSourceFlowRate, 8, 0);
    sl.addFmt("LoadFlowRate", FLoadFlowRate, 8, 0);
    sl.addFmt("AirVolFlowRate", FAirVolFlowRate, 8, 0);
    sl.addFmt("LoadFlowRateRatio", LoadFlowRateRatio(), 8, 0);
    sl.addFmt("SourceFlowRateRatio", SourceFlowRateRatio(), 8, 0);
    sl.addFmt("AirVolFlowRateRatio", AirVolFlowRateRatio(), 8, 0);
    sl.addFmt("CopRatio", CopRatio(), 8, 0);
    sl.addFmt("SensibleRatio", SensibleRatio(), 8, 0);
    sl.addFmt("RatedWaterFlowRate", FRatedWaterFlowRate, 8, 0);
    sl.addFmt("RatedAirFlowRate", FRatedAirFlowRate, 8, 0);
    sl.addFmt("RatedSensibleCapacity", FRatedSensibleCapacity, 4, 0);
    sl.addFmt("NominalWaterFlowRate", FNominalWaterFlowRate, 8, 0);
    sl.addFmt("NominalAirFlowRate", FNominalAirFlowRate, 8, 0);
    sl.addFmt("NominalCOP", FNominalCOP, 4, 0);
    for (int k = 0; k < 4; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        sl.addFmt("WellLength" + at, FWellLength[static_cast<std::size_t>(k)], 4, 0);
        sl.addFmt("WellMaxFlowRate" + at, FWellMaxFlowRate[static_cast<std::size_t>(k)], 8, 0);
    }
    for (int kind = 0; kind < 2; ++kind) {
        const std::string at = "[" + std::to_string(kind) + "]";
        sl.addFmt("NumberOf" + at, NumberOf(kind));
        sl.addFmt("RequiredPower" + at, RequiredPower(kind), 4, 0);
        sl.addFmt("HpPower" + at, HpPower(kind), 4, 0);
        sl.addFmt("HpPowerCOP" + at, HpPower(kind), 4, 0);
        sl.addFmt("COP" + at, COP(kind), 4, 0);
        for (int j = 0; j < MaxUnits; ++j)
            sl.addFmt("IndexOfSelected[" + std::to_string(kind) + "," + std::to_string(j) + "]",
                      IndexOfSelected(kind, j));
    }
    sl.SetGoSort(false);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

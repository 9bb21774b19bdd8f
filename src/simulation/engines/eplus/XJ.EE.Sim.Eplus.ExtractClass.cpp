/*
 * Reads the result files of a building simulation into tables that the rest of the program queries
 * by name, mode or month. The listing report is split into titled sections; FindSection positions
 * a cursor on one so GetLine can read its rows, which fill the system and equipment summaries. The
 * .eio file gives sizing values per system and zone, the meter CSV gives monthly energy in kWh by
 * end use and fuel, and the results CSV gives hourly and monthly column captions and the data
 * lines. Arrays are indexed by rows of name lists and grown with them, and getters return 0 for an
 * unknown name or an out-of-range mode or index.
 */
#include "XJ.EE.Sim.Eplus.ExtractClass.h"

#include <algorithm>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

// Default prefix of a section title line; Execute uses the first entry of Title instead when there
// is one.
constexpr std::string_view ReportTitle = "REPORT:";
// Meter values are divided by this to turn joules into kWh: 7.2e6 J gives 2 kWh.
constexpr double JoulesPerKwh = 3.6 * 1000000;

// A number of a comma-separated file; 0 when the field is not one.
double FieldNumber(std::string_view Field) { return plat::StrToFloatDef(Field, 0, FileFormatSettings); }

// The fields of a line of a comma-separated file as views of the line, empty fields kept (none for an empty
// line, as plat::SplitText gives): a year of hourly lines is split without a copy of each field.
void SplitFields(std::string_view Line, std::vector<std::string_view>& Fields)
{
    // The vector is reused from line to line, so the previous line's views are dropped first.
    Fields.clear();
    if (Line.empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t comma = Line.find(',', start);
        // The last field runs to the end of the line: "a,,b" gives "a", "" and "b", and "a," gives
        // "a" and "".
        Fields.push_back(Line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

// Whether field i of a line of a comma-separated file is there and not blank.
bool HasField(std::string_view Line, std::size_t i)
{
    // Skips i commas to reach the start of field i; running out of commas means the line is too
    // short.
    std::size_t start = 0;
    for (; i > 0; --i) {
        const std::size_t comma = Line.find(',', start);
        if (comma == std::string_view::npos) return false;
        start = comma + 1;
    }
    const std::size_t comma = Line.find(',', start);
    // Only the field itself is scanned: in "1, ,3" field 1 holds a blank alone and counts as
    // absent.
    for (const char c : Line.substr(start, comma == std::string_view::npos ? comma : comma - start))
        if (static_cast<unsigned char>(c) > 32) return true;
    return false;
}

bool IsBlank(std::string_view Line)
{
    // An empty line counts as blank.
    return std::all_of(Line.begin(), Line.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// One more than the comma count, so an empty line still counts as one field.
int FieldCount(std::string_view Line) { return static_cast<int>(std::count(Line.begin(), Line.end(), ',')) + 1; }

// Blank lines after the last one are no part of it: they are taken as its line break.
TXJEplusFileEnd FileEndOf(const TXJListingLines& Lines)
{
    TXJEplusFileEnd end;
    // A file with no line gives the default end, with no columns and no last line.
    if (Lines.Count() == 0) return end;
    // A separator closing the header names no column: lines that leave that field out are whole.
    std::string_view header = Lines.View(0);
    // "Date,A,B, " is trimmed to "Date,A,B", which counts 3 columns.
    while (!header.empty() && (header.back() == ',' || static_cast<unsigned char>(header.back()) <= 32))
        header.remove_suffix(1);
    end.Columns = FieldCount(header);
    int last = Lines.Count() - 1;
    while (last > 0 && IsBlank(Lines.View(last))) --last;
    // One-based number of the last non-blank line: with 10 lines of which the last two are blank,
    // last is 7 and Line is 8. The loop stops at the header, so a file of a header and blank lines
    // gives 1.
    end.Line = last + 1;
    end.Fields = FieldCount(Lines.View(last));
    // Ended when blank lines follow the last one, or when the file's last line has its own break.
    end.Ended = last < Lines.Count() - 1 || Lines.LastLineEnded();
    return end;
}

std::string FieldAt(const std::vector<std::string>& Fields, std::size_t i)
{
    // A field past the end gives an empty string, so short lines read as blank fields.
    return i < Fields.size() ? plat::Trim(Fields[i]) : std::string();
}

bool Contains(std::string_view s, std::string_view sub) { return plat::ContainsText(s, sub); }

// "SYST-1 SUPPLY FAN": the system before the first blank, the component after it (at most 80 characters);
// an object without blank is both.
void SplitObject(const std::string& Object, std::string& System, std::string& Component)
{
    const std::size_t blank = Object.find(' ');
    if (blank == std::string::npos) {
        System = Object;
        Component = Object;
        return;
    }
    System = Object.substr(0, blank);
    Component = plat::Copy(Object.substr(blank + 1), 1, 80);
}

// The row of Name in a list, added at the end when new; the value arrays follow the list.
int RowOf(plat::TStringList& Names, TXJNameRows& Rows, const std::string& Name)
{
    // IndexOf gives a negative index for a name not yet listed, which is then appended.
    const int i = Rows.IndexOf(Names, Name);
    return i >= 0 ? i : Rows.Add(Names, Name);
}

template <class T>
void Grow(std::vector<T>& v, int row)
{
    // Only grows, never shrinks; new entries are value-initialized, so a new row reads as zeros.
    if (static_cast<int>(v.size()) <= row) v.resize(static_cast<std::size_t>(row) + 1, T{});
}

template <class T>
T At(const std::vector<T>& v, int row)
{
    // A row of -1 from a failed lookup, or any row past the end, gives a value-initialized T,
    // which is why unknown names read as 0.
    return row >= 0 && row < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(row)] : T{};
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJEplusSimulationReport

TXJEplusSimulationReport::TXJEplusSimulationReport(TXJCustomExtractor* cExtractor)
    : TXJCustomSimulationReport(cExtractor)
{
    // Gives Execute a title to search for when no other was set.
    Title.Add(std::string(ReportTitle));
}

void TXJEplusSimulationReport::Execute()
{
    // Rebuilt from scratch so a second run over another file keeps no sections of the first.
    FDefined = false;
    ReportsList.Clear();
    NamesList.Clear();
    if (slFile.Count() == 0) return;
    const std::string title = Title.Count() > 0 ? Title.Get(0) : std::string(ReportTitle);
    for (int L = 0; L < slFile.Count(); ++L) {
        const std::string S = plat::Trim(slFile.View(L));
        // Only lines beginning with the title open a section.
        if (!plat::StartsText(title, S)) continue;
        std::string key = S.substr(title.size());
        // The key is the text after the title up to the first '>': "REPORT: Foo> Bar" gives "Foo";
        // with no '>' the whole rest is kept.
        key = plat::Trim(key.substr(0, key.find('>')));
        if (ReportsList.Count() == 0 && L > 0) {
            ReportsList.Add("info=0");
            NamesList.Add("info");
        }
        // Entries are "key=line", the line being the zero-based index of the title in slFile.
        ReportsList.Add(key + "=" + std::to_string(L));
        NamesList.Add(title);
    }
    // Set by the file's length alone, whether or not a title was found.
    FDefined = slFile.Count() > 1;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExtractReport

TXJEplusExtractReport::TXJEplusExtractReport(TXJCustomExtractor* cExtractor, const std::string& IdReport,
                                             const std::string& id2Report)
    : TXJCustomReport(cExtractor, IdReport), FId2Report(id2Report)
{}

std::string TXJEplusExtractReport::GetFileName() const
{
    // Building file name plus this report's suffix; without an extractor or building it is the
    // suffix alone.
    return (FExtractor && FExtractor->Building() ? XJBuildingFileName(FExtractor->Building()) : std::string()) +
        FSuffixName;
}

void TXJEplusExtractReport::ReadReport()
{
    TXJCustomReport::ReadReport();
    // With a second id the report counts as defined only when that section is found, which also
    // leaves the cursor on it.
    if (FDefined && !FId2Report.empty()) FDefined = FindSection(FId2Report);
}

bool TXJEplusExtractReport::FindSection(const std::string& Text)
{
    for (int i = 0; i < slReport.Count(); ++i) {
        if (!plat::StartsStr(Text, plat::Trim(slReport.View(i)))) continue;
        FPptr = i + 1;
        int end = i + 2;
        while (end < slReport.Count() && !plat::Trim(slReport.View(end)).empty()) ++end;
        // A title on the last line gives end one past the list, which is cut back to its count.
        FPptrFinSec = std::min(end, slReport.Count());
        return true;
    }
    return false;
}

bool TXJEplusExtractReport::LoadFile(plat::TStringList& Lines) const
{
    // Cleared first, so a missing file leaves Lines empty; an empty file also returns false.
    Lines.Clear();
    const std::string name = GetFileName();
    if (!plat::FileExists(name)) return false;
    Lines.LoadFromFile(name);
    return Lines.Count() > 0;
}

bool TXJEplusExtractReport::LoadFile(TXJListingLines& Lines) const
{
    Lines.Clear();
    const std::string name = GetFileName();
    if (!plat::FileExists(name)) return false;
    Lines.LoadFromFile(name);
    return Lines.Count() > 0;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusAbupReport

TXJEplusAbupReport::TXJEplusAbupReport(TXJCustomExtractor* cExtractor)
    : TXJEplusExtractReport(cExtractor, "Annual Building Utility Performance Summary")
{}

void TXJEplusAbupReport::ReadReport()
{
    TXJEplusExtractReport::ReadReport();
    // The building area is left as it was when the report or its "Building Area" section is
    // missing.
    if (!FDefined || !FindSection("Building Area")) return;
    TrashLine(1);
    // Takes the first value of the line GetLine reads after TrashLine(1), if that line has a
    // value.
    if (GetLine() && FPnbValues > 0) FBuildingArea = ValueAt(0);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusSysSumReport

TXJEplusSysSumReport::TXJEplusSysSumReport(TXJCustomExtractor* cExtractor)
    : TXJEplusExtractReport(cExtractor, "System Summary", "Time Setpoint Not Met")
{}

void TXJEplusSysSumReport::ReadReport()
{
    TXJEplusExtractReport::ReadReport();
    if (!FDefined) return;
    // The report is defined only when at least one line of the section is read.
    FDefined = false;
    while (GetLine()) {
        // Only rows of a name and exactly four values are kept; values 2 and 3 form the pair
        // indexed by mode, and the name is added at the same row.
        if (FPnbStrings >= 1 && FPnbValues == 4) {
            slNames.Add(StringAt(0));
            FHoursNotMet.push_back({ValueAt(2), ValueAt(3)});
        }
        FDefined = true;
    }
    FNbValues = slNames.Count();
}

double TXJEplusSysSumReport::GetHoursNotMet(TXJEnergyTransfertMode Mode, const std::string& Name) const
{
    // An unknown name reads as zeros through At; modes past etmCooling give 0.
    return Mode <= etmCooling ? At(FHoursNotMet, RowOfName(Name))[Mode] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusEquipSumReport

TXJEplusEquipSumReport::TXJEplusEquipSumReport(TXJCustomExtractor* cExtractor)
    : TXJEplusExtractReport(cExtractor, "Equipment Summary")
{}

int TXJEplusEquipSumReport::Row(const std::string& Name)
{
    // Finds or appends the name, then grows all three arrays so the row is valid in each.
    const int row = RowOfNameOrAdd(plat::Trim(Name));
    Grow(FFlowValues, row);
    Grow(FReturnFlowValues, row);
    Grow(FCoilValues, row);
    FNbValues = slNames.Count();
    return row;
}

void TXJEplusEquipSumReport::ReadReport()
{
    TXJEplusExtractReport::ReadReport();
    if (!FDefined) return;
    FDefined = false;
    FAutosizedPower = {};
    // Names containing "<code>-" of the hot, chilled or heat-pump loop are told apart by these
    // prefixes.
    const std::string ec = std::string(WaterLoopTypeShortCodes[wltHot]) + "-";
    const std::string ef = std::string(WaterLoopTypeShortCodes[wltChilled]) + "-";
    const std::string em = std::string(WaterLoopTypeShortCodes[wltHeatPump]) + "-";
    // Section 0 gives plant capacities, section 1 air flows, and any later section coil
    // capacities; a section not found is skipped.
    for (std::size_t section = 0; section < EplusEquipmentSections.size(); ++section) {
        if (!FindSection(std::string(EplusEquipmentSections[section]))) continue;
        for (int l = FPptr; l < FPptrFinSec; ++l) {
            // Line by line: a blank line of the section must not let the reading run into the next one.
            if (plat::Trim(slReport.View(l)).empty()) continue;
            // The cursor is set to each non-blank line before GetLine, so every line of the
            // section is read once in turn.
            FPptr = l;
            if (!GetLine()) break;
            if (section == 0) {
                if (FPnbValues < 1) continue;
                const std::string name = StringAt(0);
                // Hot and chilled loop capacities are summed over all matching names; the
                // heat-pump loop value is overwritten, so the last one wins. A name holding both
                // prefixes counts as heating.
                if (name.find(ec) != std::string::npos)
                    FAutosizedPower[etmHeating] += ValueAt(0);
                else if (name.find(ef) != std::string::npos)
                    FAutosizedPower[etmCooling] += ValueAt(0);
                else if (name.find(em) != std::string::npos)
                    FAutoSizedBoilerPower = ValueAt(0);
            } else if (section == 1) {
                if (FPnbValues < 3) continue;
                // Column 1 must be exactly SUPPLY or RETURN; value 2 goes into the matching array,
                // and a repeated name overwrites.
                const bool supply = StringAt(1) == "SUPPLY";
                if (!supply && StringAt(1) != "RETURN") continue;
                const auto row = static_cast<std::size_t>(Row(StringAt(0)));
                (supply ? FFlowValues : FReturnFlowValues)[row] = ValueAt(2);
            } else {
                if (FPnbValues < 1) continue;
                // Index of the mode whose keyword equals s, or -1.
                auto modeOf = [](const std::string& s) {
                    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling})
                        if (s == EnergyTransferModeKeywords[m]) return static_cast<int>(m);
                    return -1;
                };
                int mode = modeOf(StringAt(1));
                // The mode keyword may come after "HP" in column 2 or after "SUPP" in column 3:
                // "X, HP, SUPP, <heating keyword>" gives heating.
                if (mode < 0 && StringAt(1) == "HP" && FPnbStrings > 2) mode = modeOf(StringAt(2));
                if (mode < 0 && StringAt(2) == "SUPP" && FPnbStrings > 3) mode = modeOf(StringAt(3));
                if (mode < 0) continue;
                FCoilValues[static_cast<std::size_t>(Row(StringAt(0)))][static_cast<std::size_t>(mode)] = ValueAt(0);
            }
        }
    }
    // Defined once the report is read, even if no section was found.
    FDefined = true;
}

double TXJEplusEquipSumReport::GetCoilValue(const std::string& Name, TXJEnergyTransfertMode Mode) const
{
    // Looked up through GetIdxName: an unknown name reads as 0, and so do modes past etmCooling.
    return Mode <= etmCooling ? At(FCoilValues, GetIdxName(Name))[Mode] : 0;
}

double TXJEplusEquipSumReport::GetFlowValue(const std::string& Name) const { return At(FFlowValues, GetIdxName(Name)); }

double TXJEplusEquipSumReport::GetReturnFlowValue(const std::string& Name) const
{
    return At(FReturnFlowValues, GetIdxName(Name));
}

double TXJEplusEquipSumReport::GetAutosizedPower(TXJEnergyTransfertMode Mode) const
{
    // Sums from the plant section; modes past etmCooling give 0.
    return Mode <= etmCooling ? FAutosizedPower[Mode] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExEioReport

TXJEplusExEioReport::TXJEplusExEioReport(TXJCustomExtractor* cExtractor) : TXJEplusExtractReport(cExtractor)
{
    FSuffixName = ".eio";
}

int TXJEplusExEioReport::SystemIndex(const std::string& System)
{
    // Finds or appends the system, then grows its four value arrays so the row is valid in each.
    const int row = RowOf(slSystNames, FSystRows, System);
    Grow(FWAHPvalues, row);
    Grow(FSupplyFanValues, row);
    Grow(FReturnFanValues, row);
    Grow(FCoilValues, row);
    return row;
}

int TXJEplusExEioReport::ZoneIndex(const std::string& Zone)
{
    const int row = RowOf(slZoneNames, FZoneRows, Zone);
    Grow(FDesignZoneLoad, row);
    return row;
}

void TXJEplusExEioReport::ReadReport()
{
    // Reads the .eio file itself rather than through the report reader.
    plat::TStringList lines;
    FDefined = LoadFile(lines);
    if (!FDefined) return;
    // Index 0 is unused; a loop's flag is cleared when its pump is found, so the first matching
    // line per loop wins.
    std::array<bool, 4> pumpFlags{false, true, true, true};   // loop types 1 to 3
    auto plantPrefix = [](TXJWaterLoopType t) { return "EQU-" + std::string(WaterLoopTypeShortCodes[t]) + "-"; };
    for (int l = 0; l < lines.Count(); ++l) {
        const std::string line = plat::Trim(lines.Get(l));
        // Fields are split from the trimmed line, so the numbers below are positions in it.
        const std::vector<std::string> fields = plat::SplitText(line, ",");
        std::string system, component;
        // Component sizing lines: kind in field 1, object in 2, quantity in 3, value in 4.
        if (plat::StartsText(EplusEioSections[0], line) && fields.size() > 4) {
            const double value = FieldNumber(fields[4]);
            const std::string object = FieldAt(fields, 2);
            const std::string kind = FieldAt(fields, 1);
            const std::string what = FieldAt(fields, 3);
            SplitObject(object, system, component);
            // Anything whose component does not mention HEATING is taken as cooling.
            const TXJEnergyTransfertMode mode = Contains(component, "HEATING") ? etmHeating : etmCooling;
            if ((pumpFlags[1] || pumpFlags[2] || pumpFlags[3]) && plat::SameText(kind, "Pump:ConstantSpeed") &&
                plat::SameText(what, "Rated Flow Rate [m3/s]"))
                for (std::size_t j = 1; j <= 3; ++j) {
                    const TXJEplusLoopPump& pump = EplusLoopPumps[j - 1];
                    const std::string name =
                        std::string(pump.Code) + "-LOOP " + std::string(pump.Fluid) + " SUPPLY PUMP";
                    // The object must equal "<code>-LOOP <fluid> SUPPLY PUMP" built from the
                    // loop's entry; j is also the loop index of FPumpRatedFlowRate.
                    if (pumpFlags[j] && plat::SameText(name, object)) {
                        FPumpRatedFlowRate[j] = value;
                        pumpFlags[j] = false;
                    }
                }
            // Hot-loop plant capacities are summed in slot 0 and chilled-loop ones in slot 1; the
            // heat-pump loop value is overwritten by later lines.
            if (Contains(object, plantPrefix(wltHot)) && Contains(what, "Nominal Capacity"))
                FPlantEquipmentValue[0] += value;
            else if (Contains(object, plantPrefix(wltChilled)) && Contains(what, "Reference Capacity"))
                FPlantEquipmentValue[1] += value;
            else if (Contains(object, plantPrefix(wltHeatPump)) && Contains(what, "Nominal Capacity"))
                FEmBoilerValue = value;
            // Only objects whose system part begins with "SYST-" feed the per-system arrays.
            if (!plat::StartsText("SYST-", system)) continue;
            const auto s = static_cast<std::size_t>(SystemIndex(system));
            if (Contains(kind, "WATERTOAIRHEATPUMP:EQUATIONFIT")) {
                // k is the position of the first value name that the quantity contains.
                std::size_t k = 0;
                while (k < EplusWahpValueNames.size() && !Contains(what, EplusWahpValueNames[k])) ++k;
                FWAHPvalues[s][mode][k] = value;
            }
            if (Contains(what, "Maximum Flow Rate")) {
                if (Contains(component, "SUPPLY FAN"))
                    FSupplyFanValues[s] = value;
                else if (Contains(component, "RETURN FAN")) {
                    FReturnFanValues[s] = value;
                    // A system whose return fan comes first: its supply flow until the supply fan says.
                    if (FSupplyFanValues[s] == 0) FSupplyFanValues[s] = value;
                }
            } else if (Contains(component, "HEATING COIL") && !Contains(component, "SUPP") &&
                       Contains(what, "Capacity"))
                FCoilValues[s][etmHeating] = value;
            else if (Contains(component, "COOLING COIL") && Contains(what, "Total Cooling Capacity"))
                FCoilValues[s][etmCooling] = value;
        } else if (plat::StartsText(EplusEioSections[1], line) && fields.size() > 3) {
            // Zone sizing lines: zone in field 1, mode in field 2 ("Heating", else cooling), load
            // in field 3; only zones beginning "ZC-" are kept.
            const std::string zone = FieldAt(fields, 1);
            const TXJEnergyTransfertMode mode = plat::SameText(FieldAt(fields, 2), "Heating") ? etmHeating : etmCooling;
            if (plat::StartsText("ZC-", zone))
                FDesignZoneLoad[static_cast<std::size_t>(ZoneIndex(zone))][mode] = FieldNumber(fields[3]);
        } else if (Contains(line, EplusEioSections[2]) && fields.size() > 8) {
            const double value = FieldNumber(fields[3]);
            SplitObject(FieldAt(fields, 2), system, component);
            if (!plat::StartsText("SYST-", system)) continue;
            const auto s = static_cast<std::size_t>(SystemIndex(system));
            if (Contains(component, "COOLING COIL"))
                FCoilValues[s][etmCooling] = value;
            else if (Contains(component, "HEATING COIL"))
                FCoilValues[s][etmHeating] = value;
        }
    }
    // The count of systems, not of zones.
    FNbValues = slSystNames.Count();
}

double TXJEplusExEioReport::GetCoilValue(const std::string& System, TXJEnergyTransfertMode Mode) const
{
    // An unknown system gives -1 from IndexOf and reads as 0 through At.
    return Mode <= etmCooling ? At(FCoilValues, FSystRows.IndexOf(slSystNames, System))[Mode] : 0;
}

double TXJEplusExEioReport::GetFanValue(const std::string& System, int Kind) const
{
    const int row = FSystRows.IndexOf(slSystNames, System);
    // Kind 0 is the supply fan, 1 the return fan; any other kind gives 0.
    return Kind == 0 ? At(FSupplyFanValues, row) : Kind == 1 ? At(FReturnFanValues, row) : 0;
}

double TXJEplusExEioReport::GetDesignZoneLoad(int Zone, TXJEnergyTransfertMode Mode) const
{
    // Zone is a row of the zone list, not a name.
    return Mode <= etmCooling ? At(FDesignZoneLoad, Zone)[Mode] : 0;
}

double TXJEplusExEioReport::GetWAHPValue(int System, TXJEnergyTransfertMode Mode, int Kind) const
{
    // Kinds 0 to 3 are the slots of the water-to-air heat pump values.
    if (Mode > etmCooling || Kind < 0 || Kind > 3) return 0;
    return At(FWAHPvalues, System)[Mode][static_cast<std::size_t>(Kind)];
}

double TXJEplusExEioReport::GetPlantEquipmentValue(int Index) const
{
    // Index 0 is the hot loop capacity, 1 the chilled loop capacity.
    return Index >= 0 && Index <= 1 ? FPlantEquipmentValue[static_cast<std::size_t>(Index)] : 0;
}

double TXJEplusExEioReport::GetPumpRatedFlowRate(TXJWaterLoopType Loop) const
{
    // A loop past the array gives 0.
    return Loop < FPumpRatedFlowRate.size() ? FPumpRatedFlowRate[Loop] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusMeterReport

TXJEplusMeterReport::TXJEplusMeterReport(TXJCustomExtractor* cExtractor) : TXJEplusExtractReport(cExtractor)
{
    FSuffixName = "Meter.csv";
    // -1 marks an end use and energy without a column.
    for (auto& row : FItemIndex) row.fill(-1);
}

namespace {

// The energy of a meter code: electricity, natural gas, propane and fuel oil by their heating-source codes.
TXJEnergyType EnergyOfMeterCode(const std::string& Code)
{
    const std::array<std::pair<TXJHeatingSource, TXJEnergyType>, 4> codes{{{hsElectricity, etElectricity},
                                                                           {hsNaturalGas, etNaturalGas},
                                                                           {hsPropane, etPropane},
                                                                           {hsMazoutOil, etMazoutOil}}};
    for (const auto& [source, energy] : codes)
        if (plat::SameText(plat::Trim(Code), HeatingSourceCodes[source])) return energy;
    return etOther;
}

// Month 0 to 11 of a date ("01/31") or of an English month name; 12 for "Total" or an unknown name.
int MonthOfField(const std::string& Field)
{
    const std::string f = plat::Trim(Field);
    if (const std::size_t slash = f.find('/'); slash != std::string::npos) {
        int n = 0;
        // Only the number before the slash is read: "01/31" gives 0 and "12/31" gives 11; an
        // unreadable number gives 0.
        return plat::TryStrToInt(plat::Trim(f.substr(0, slash)), n) ? n - 1 : 0;
    }
    // Names are compared from January through the total entry, so "Total" finds mTot.
    for (int m = mJan; m <= mTot; ++m)
        if (plat::SameText(f, MonthNames(static_cast<std::size_t>(m), lgEnglish))) return m;
    return mTot;
}

}   // namespace

void TXJEplusMeterReport::ReadReport()
{
    FLines.Clear();
    FNbRows = 0;
    FNbMonths = 0;
    // Reset so a missing file leaves no lines, months or file end from an earlier read.
    FFileEnd = {};
    TXJListingLines lines;
    if (!LoadFile(lines)) return;
    FFileEnd = FileEndOf(lines);
    const std::vector<std::string> header = plat::SplitText(lines.View(0), ",");
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        // Only monthly columns are kept; p is the column's position among them and indexes the
        // per-column arrays below.
        if (header[c].find("Monthly") == std::string::npos) continue;
        const auto p = static_cast<int>(columns.size());
        columns.push_back(c);
        TXJEnergyType energy = etOther;
        TXJUsageID endUse = ueUnknown;
        // "Heating:Electricity [J](Monthly)" gives the name "Heating" and, from the text before
        // '[' in the last part, the fuel "Electricity".
        const std::vector<std::string> parts = plat::SplitText(header[c], ":");
        std::string name = plat::Trim(parts.front());
        const std::string& last = parts.back();
        if (const std::size_t bracket = last.find('['); bracket != std::string::npos) {
            const std::string fuel = plat::Trim(last.substr(0, bracket));
            for (int e = etElectricity; e <= etMazoutOil; ++e)
                if (plat::SameText(fuel, EplusFuelNames[static_cast<std::size_t>(e)]))
                    energy = static_cast<TXJEnergyType>(e);
        }
        if (energy != etOther) {
            // A "Name|Code" name takes its energy from the heating-source code after the bar,
            // possibly etOther, which then leaves the column unmatched.
            if (const std::size_t bar = name.find('|'); bar != std::string::npos) {
                energy = EnergyOfMeterCode(name.substr(bar + 1));
                name = plat::Trim(name.substr(0, bar));
            }
            // An end use not found stays ueUnknown and is summed only under ueOther and ueTotal.
            for (std::size_t u = 0; u < EplusEndUseNames.size(); ++u)
                if (plat::SameText(name, EplusEndUseNames[u])) {
                    endUse = static_cast<TXJUsageID>(u);
                    break;
                }
            if (energy != etOther) {
                FItemEnabled[endUse][energy] = true;
                // When two columns share an end use and energy, the later column's index wins.
                FItemIndex[endUse][energy] = p;
            }
        }
        // One entry per monthly column in all three arrays, so p means the same column in each.
        FItems.push_back(endUse);
        FEnergys.push_back(energy);
        FMeterValues.push_back({});
    }
    FNbValues = static_cast<std::int32_t>(columns.size());
    // Without a monthly column nothing is summed; the file still counts as read.
    std::vector<std::string_view> fields;
    for (int l = 1; l < lines.Count() && !columns.empty(); ++l) {
        // The hourly lines leave the monthly columns empty: the first one is looked at before the line is split.
        if (!HasField(lines.View(l), columns[0])) continue;
        SplitFields(lines.View(l), fields);
        // The date is in field 0, present because the check above found a filled column.
        const int month = MonthOfField(std::string(fields[0]));
        if (month < mJan || month > mTot) continue;   // a date the table has no month for
        ++FNbRows;
        if (month != mTot) ++FNbMonths;
        for (std::size_t p = 0; p < columns.size(); ++p) {
            // A line shorter than a monthly column adds 0 for it.
            const double kwh = (columns[p] < fields.size() ? FieldNumber(fields[columns[p]]) : 0) / JoulesPerKwh;
            TXJMonthlyValue& v = FMeterValues[p];
            v[static_cast<std::size_t>(month)] += kwh;
            FTotalValues[static_cast<std::size_t>(month)] += kwh;
            // A year line is counted once.
            if (month != mTot) {
                v[mTot] += kwh;
                FTotalValues[mTot] += kwh;
            }
        }
    }
    FDefined = true;
    // The lines are kept only when asked for; otherwise they are dropped with the local list.
    if (FKeepLines) FLines = std::move(lines);
}

bool TXJEplusMeterReport::ItemEnabled(TXJUsageID EndUse, TXJEnergyType Energy) const
{
    // Out-of-range end uses or energies give false rather than indexing the table.
    return EndUse < FItemEnabled.size() && Energy >= etElectricity && Energy < Energies && FItemEnabled[EndUse][Energy];
}

int TXJEplusMeterReport::GetItemIndex(TXJUsageID EndUse, TXJEnergyType Energy) const
{
    return EndUse < FItemIndex.size() && Energy >= etElectricity && Energy < Energies ? FItemIndex[EndUse][Energy] : -1;
}

double TXJEplusMeterReport::GetMeterValue(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const
{
    if (Month < mJan || Month > mTot) return 0;
    const auto m = static_cast<std::size_t>(Month);
    // ueTotal sums every column of the energy; ueOther only those whose end use was not matched.
    if (EndUse == ueOther || EndUse == ueTotal) {
        double sum = 0;
        for (std::size_t p = 0; p < FMeterValues.size(); ++p)
            if (FEnergys[p] == Energy && (EndUse == ueTotal || FItems[p] == ueUnknown)) sum += FMeterValues[p][m];
        return sum;
    }
    const int p = GetItemIndex(EndUse, Energy);
    // A column recorded for the pair but not enabled, or an index past the arrays, gives 0.
    return ItemEnabled(EndUse, Energy) && p >= 0 && p < static_cast<int>(FMeterValues.size())
        ? FMeterValues[static_cast<std::size_t>(p)][m]
        : 0;
}

double TXJEplusMeterReport::GetUsageValue(TXJElectricalOrFuel Kind, TXJUsageID EndUse, int Month) const
{
    const double electrical = GetMeterValue(etElectricity, EndUse, Month);
    // Fuel is natural gas, propane and fuel oil together.
    const double fuel = GetMeterValue(etNaturalGas, EndUse, Month) + GetMeterValue(etPropane, EndUse, Month) +
        GetMeterValue(etMazoutOil, EndUse, Month);
    switch (Kind) {
    case uElectrical: return electrical;
    case uFuel: return fuel;
    case uBoth: return electrical + fuel;
    default: return 0;
    }
}

double TXJEplusMeterReport::TotalValue(int Month) const
{
    // Month mTot gives the year total over all monthly columns.
    return Month >= mJan && Month <= mTot ? FTotalValues[static_cast<std::size_t>(Month)] : 0;
}

// A column past the arrays gives a value-initialized energy or end use.
TXJEnergyType TXJEplusMeterReport::ColumnEnergy(int Column) const { return At(FEnergys, Column); }

TXJUsageID TXJEplusMeterReport::ColumnEndUse(int Column) const { return At(FItems, Column); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusResultsReport

TXJEplusResultsReport::TXJEplusResultsReport(TXJCustomExtractor* cExtractor, const std::string& cSuffix)
    : TXJEplusExtractReport(cExtractor)
{
    FSuffixName = cSuffix;
}

// The suffix gets ".csv" after it, unlike the other reports.
std::string TXJEplusResultsReport::GetFileName() const { return TXJEplusExtractReport::GetFileName() + ".csv"; }

namespace {

// "Name [unit](Hourly)" as "Name=[unit]"; "[-]" without a unit.
std::string ColumnCaption(const std::string& Header)
{
    const std::size_t bracket = Header.find('[');
    // With no '[' the name ends at '('; with neither, the whole header is the name.
    const std::size_t cut = bracket != std::string::npos ? bracket : Header.find('(');
    std::string unit = "[-]";
    if (bracket != std::string::npos) {
        const std::size_t close = Header.find(']', bracket);
        // "Zone Temp [C](Hourly)" gives "Zone Temp=[C]"; a '[' without ']' gets one appended.
        unit = close != std::string::npos ? Header.substr(bracket, close - bracket + 1) : Header.substr(bracket) + "]";
    }
    return plat::Trim(Header.substr(0, cut)) + "=" + unit;
}

int LeadingNumber(std::string_view Text)
{
    int n = 0;
    // The whole trimmed text must be a number; anything else gives 0.
    return plat::TryStrToInt(plat::Trim(Text), n) ? n : 0;
}

}   // namespace

void TXJEplusResultsReport::ReadReport()
{
    // Values and file end are cleared before loading, so a missing file leaves an empty report.
    ClearValues();
    FNbHours = 0;
    FFileEnd = {};
    if (!LoadFile(FLines)) return;
    ReadLines();
}

void TXJEplusResultsReport::ReadReport(TXJListingLines&& Lines)
{
    ClearValues();
    FNbHours = 0;
    FFileEnd = {};
    // The given lines are taken over, leaving the caller's list moved from.
    FLines = std::move(Lines);
    // As the file's own reading: nothing of a missing or empty file.
    if (FLines.Count() == 0) return;
    ReadLines();
}

void TXJEplusResultsReport::ReadLines()
{
    FTitle = FLines.View(0);
    const std::vector<std::string> header = plat::SplitText(FTitle, ",");
    for (std::size_t c = 0; c < header.size(); ++c) {
        // Hourly and monthly columns are listed apart, each with its original column index and
        // caption in the same order.
        if (header[c].find("Hourly") != std::string::npos) {
            ColIndex.push_back(static_cast<std::int32_t>(c));
            slTitle.Add(ColumnCaption(header[c]));
        } else if (header[c].find("Monthly") != std::string::npos) {
            ColIndexM.push_back(static_cast<std::int32_t>(c));
            slTitleM.Add(ColumnCaption(header[c]));
        }
    }
    FNbValues = slTitle.Count();
    FNbValuesM = slTitleM.Count();
    // Data lines are the ones after the header; a header-only file gives none.
    slValues.SetRange(FLines, 1, FLines.Count() - 1);
    FFileEnd = FileEndOf(FLines);
    if (!ColIndex.empty())
        for (int l = 0; l < slValues.Count(); ++l)
            if (HasField(slValues.View(l), static_cast<std::size_t>(ColIndex[0]))) ++FNbHours;
    if (slValues.Count() > 0) {
        // The second data line gives the begin date; a file with one data line takes it from that line.
        const std::string_view line = slValues.View(slValues.Count() > 1 ? 1 : 0);
        if (const std::size_t slash = line.find('/'); slash != std::string::npos) {
            // Month from the text before the first slash and day from the two characters after it:
            // " 01/15 01:00:00" gives 1 and 15. An unreadable part gives 0, and a line without a
            // slash leaves both as they were.
            FBeginMonthNo = LeadingNumber(line.substr(0, slash));
            FBeginDay = LeadingNumber(line.substr(slash + 1, 2));
        }
    }
    // Defined even when no hourly or monthly column was found.
    FDefined = true;
}

void TXJEplusResultsReport::ClearValues()
{
    // Cleared together with FLines, since the data lines are a range of it.
    slValues.Clear();
    FLines.Clear();
}

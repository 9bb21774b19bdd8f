// Test data: the mini family document (see MiniFamilyDocument.h).
#include "MiniFamilyDocument.h"

#include <charconv>
#include <stdexcept>

#include "TXMLVocationContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.XML.Building.h"

namespace minidoc {

namespace {

// Makes text fit for both element text and attribute values in Xml(): each &, <, > and " becomes
// its entity and every other character, the apostrophe included, is copied. For example "a<b"
// gives "a&lt;b".
std::string Escape(const std::string& Text)
{
    std::string r;
    for (char c : Text) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// to_chars without a format writes the shortest text that reads back as the same double, with no
// locale. So 12 gives "12" and 0.5 gives "0.5"; result.ptr marks where the written characters end.
std::string NumberText(double Value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, result.ptr);
}

// A zone category with its template zone at position 0.
TXmlElement& AddCategory(TXmlElement& Categories, int Index, const std::string& Name, const std::string& Options)
{
    // Each category gets a Data list whose first item is the template. AddZone appends real zones
    // after it, and ClearZones keeps exactly that first item.
    TXmlElement& category = Categories.Add("ZoneCategoryDataItem");
    category.Scalar("Index", std::to_string(Index));
    category.Scalar("DisplayName", Name);
    category.Scalar("Options", Options);
    TXmlElement& model = category.Child("Data").Add("DataItem");
    model.Scalar("IsTemplate", "1");
    model.Scalar("DisplayName", "Modèle");
    return category;
}

void FillOffice(TXmlElement& z)
{
    // Several cells here overwrite what AddZone already wrote, because Num clears a cell before
    // writing. ZonesHeight goes from 10 to 12, and the set points go from 76/68 to 75/70.
    z.Num("ZonesHeight", 12).Num("ZonesWallHeight", 10);
    z.Str("ZonesScheduleIdx", "A1");
    // Schedule item IDs are base-36 codes: A1 is 361.
    z.Id("ZonesScheduleOccupation", 361).Id("ZonesScheduleLighting", 362).Id("ZonesSchedulePlugsLoad", 363);
    z.Id("ZonesScheduleProcess", 364).Id("ZonesScheduleVentilation", 365).Id("ZonesScheduleCoolingSetPoint", 366);
    z.Id("ZonesScheduleHeatingSetPoint", 367).Id("ZonesScheduleNewAir", 368);
    z.Num("ZonesEshaustDevicesFlow", 250);
    z.Num("ZonesProcessPower", 5000).Id("ZonesProcessEnergy", 2);
    z.Num("ZonesProcessHeatGainSens", 60).Num("ZonesProcessHeatGainLat", 20);
    z.Num("ZonesCoolingSetPoint", 75).Num("ZonesHeatingSetPoint", 70);
    // NumWithDefault stores 1.2 as the value and records 1 as the DefMod attribute of the same
    // ValueDouble.
    z.Id("ZonesLightingType", 1801).NumWithDefault("ZonesLightingDensity", 1.2, 1.0);
    z.Num("ZonesLightingCtrlsFraction", 25).Id("ZonesLightingCtrlsType", 1485);
    z.Num("ZonesPlugsLoad", 0.75).Num("ZonesPeopleHeatGainSens", 250).Num("ZonesPeopleHeatGainLat", 200);
    z.Flag("ZonesSoilContactSlab", true).Num("ZonesSlabOnGradeArea", 400);
    z.Id("ZonesSlabOnGradeIsolation", 1683).Num("ZonesSlabOnGradeThermalFactor", 0.5);
    z.Flag("ZonesNewAirIsPerSurface", false).Flag("ZonesNewAirIsPerOccupant", true);
    z.Num("ZonesNewAirPerOccupant", 15).Num("ZonesNewAirPerSurface", 0.1).Num("ZonesOccupationDensity", 200);
    z.Num("ZonesWallIsolation", 12).Num("ZonesWallInfiltration", 0.3);
    z.Num("ZonesWallAreaN", 300).Num("ZonesWallAreaS", 310).Num("ZonesWallAreaE", 320).Num("ZonesWallAreW", 330);
    z.Num("ZonesWindowAreaN", 50).Id("ZonesWindowTypeN", 1312).Num("ZonesWindowUN", 9).Num("ZonesWindowCARSN", 9);
    z.Num("ZonesWindowAreaS", 60).Id("ZonesWindowTypeS", 1399).Num("ZonesWindowUS", 0.45).Num("ZonesWindowCARSS", 0.55);
    z.Num("ZonesWindowAreaE", 70).Id("ZonesWindowTypeE", 1310);
    z.Num("ZonesWindowAreaW", 80).Id("ZonesWindowTypeW", 1399).Num("ZonesWindowUW", 0.5).Num("ZonesWindowCARSW", 0.6);
    z.Id("ZonesWindowsMountType", 3402);
    z.Num("ZonesRoofArea", 1000).Id("ZonesRoofType", 3301).Num("ZonesRoofIsolation", 20);
    z.Flag("ZonesSoilContactBasement", true).Num("ZonesBasementFloorArea", 400);
    z.Id("ZonesBasementWallIsolation", 1572).Num("ZonesBasementWallThermalFactor", 0.7);
    z.Num("ZonesBasementWallArea", 150).Num("ZonesBasementWallHeight", 8);
    z.Num("ZonesTHZ1MinArea", 100)
        .Num("ZonesTHZ2MinArea", 200)
        .Num("ZonesTHZMaxDepth", 15)
        .Num("ZonesTHZNormDepth", 12);
    z.Id("ZonesCVCTerminalHeatingType", 1440).Num("ZonesCVCTerminalHeatingPower", 8000);
    z.Id("ZonesCVCTerminalPerimHeatingType", 1471).Num("ZonesCVCTerminalPerimHeatingPower", 3000);
}

void FillCoolers(TXmlElement& z)
{
    TXmlElement& coolers = z.Child("ZonesWalkInCoolers");
    coolers.Id("CompressorCondensingType", 2601).Id("PressureControl", 2701).Num("CoolingRecoveryValue", 12000);
    // areas and tags are indexed together by i. The low level (i=0) gets area 100, lighting 0.5,
    // air flow 1000, efficiency 70 and defrost 2301. The mid level (i=1) gets 50, 1.5, 1100, 71
    // and 2302.
    const double areas[] = {100, 50};
    const char* tags[] = {"LowTempWalkInCooler", "MidTempWalkInCooler"};
    for (int i = 0; i < 2; ++i) {
        TXmlElement& level = coolers.Child(tags[i]);
        level.Num("CoolerArea", areas[i]).Num("CoolerLighting", 0.5 + i).Num("CoolerAirFlow", 1000 + 100 * i);
        // Mechanical under-cooling is set only on the low level, and lighting regulation only on
        // the mid level.
        level.Num("Efficiency", 70 + i).Flag("MechanicUnderCooling", i == 0).Id("DefrostingType", 2301 + i);
        level.Id("DefrostingControlType", 2400 + i).Flag("CoolerLightingRegulation", i == 1);
    }
}

void FillCounters(TXmlElement& z)
{
    TXmlElement& counters = z.Child("ZonesChilledCounters");
    counters.Id("CompressorCondensingType", 2600).Id("PressureControl", 2702);
    counters.Id("ChilledCountersDehumidification", 3200).Num("CoolingRecoveryValue", 8000);
    counters.Id("AntiCondensationControlType", 2802);
    const char* tags[] = {"LowTempChilledCounter", "MidTempChilledCounter", "HighTempChilledCounter"};
    // Counts per level: low gets two counters, mid gets one, and high gets none, so the high level
    // ends with an empty Data element.
    const int counts[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        TXmlElement& level = counters.Child(tags[i]);
        level.Num("Efficiency", 60 + i).Flag("MechanicUnderCooling", i == 1).Id("DefrostingType", i == 2 ? 0 : 2303);
        level.Id("DefrostingControlType", 2401).Flag("CoolingLightingRegulation", i == 0);
        TXmlElement& data = level.Child("ChilledCounter").Child("Data");
        for (int j = 0; j < counts[i]; ++j) {
            TXmlElement& c = data.Add("DataItem");
            // Ids come out as "cc-0-0", "cc-0-1" and "cc-1-0". The class 3100+i*3+j gives 3100,
            // 3101 and 3103 for them.
            c.Scalar("Id", "cc-" + std::to_string(i) + "-" + std::to_string(j));
            c.Id("ChilledCounterClass", 3100 + i * 3 + j).Num("ChilledCounterLength", 8 + j);
            c.Num("ChilledCounterAirFlow", 100 + j).Num("ChilledCounterLightingDensity", 10 + j);
            c.Num("ChilledCounterAntiCondensation", 5 + j);
        }
    }
}

// These are the cells every system shares. The element is returned so callers can chain an
// override; a later Num or Flag on the same tag replaces the cell rather than adding a second one.
TXmlElement& FillSystemCells(TXmlElement& s, int Type)
{
    s.Id("SystemType", Type).Id("CVCCentralCoolingSystem", 1).Id("CVCCentralPreheatingEnergy", 0);
    s.Id("CVCCentralHeatingEnergy", 1030).Num("CVCCentralHeatingEfficiency", 100);
    s.Id("CVCCentralAirHumidifierEnergy", 0).Id("CVCCentralAirHeatRecoveryType", 1166);
    s.Id("CVCCentralInputAirTemperatureMode", 1).Num("CVCCentralAirFlowRate", 5000);
    s.Num("CVCCentralCoolingEfficiency", 10).Num("CVCCentralCoolingIntakeTemperature", 55);
    s.Num("CVCCentralHeatingIntakeTemperature", 95).Num("CVCCentralStaticPressure", 2.5);
    // Both ducts get identical temperature limits.
    for (const char* duct : {"CVCCentralDuct1", "CVCCentralDuct2"}) {
        TXmlElement& d = s.Child(duct);
        d.Num("HighIntakeTemperature", 100).Num("LowIntakeTemperature", 55);
        d.Num("HighExteriorTemperature", 60).Num("LowExteriorTemperature", -10);
    }
    s.Scalar("IsAssigned", "1").Scalar("IsIndirectAssigned", "0");
    return s;
}

// Returns the loop so the chilled-water call can pass it straight on to FillRejection.
TXmlElement& FillLoop(TXmlElement& Loop, double SetPoint)
{
    Loop.Num("SetPoint", SetPoint).Id("TemperatureControl", 1).Id("PumpsFlowRegulation", 2);
    return Loop;
}

void FillRejection(TXmlElement& Loop)
{
    TXmlElement& tower = Loop.Child("CoolingTower");
    tower.Id("TypeOf", 1660).Num("Stories", 2).Id("TemperatureControl", 2).Flag("FreeCooling", false);
    tower.Id("FansFlowRegulation", 2).Id("PumpsFlowRegulation", 1);
    // The cooling tower and the geothermal exchange both sit under the same loop that is passed
    // in.
    Loop.Child("GeothermalExchange").Id("TypeOf", 1640).Num("WellDepth", 300).Id("PumpsFlowRegulation", 2);
}

// Both variants are built identically except for DisplayName; even Index is "5" for both.
TXmlElement MiniVariant(bool Proposed)
{
    TXmlElement v("VocationItem");
    v.Scalar("Index", "5");
    v.Scalar("DisplayName", Proposed ? "Proposé" : "Référence");
    TXmlElement& study = v.Child("Etude");
    study.Num("BldgZoneGeoMode", 0).Num("BldgZoneInputMode", 2).Num("BldgConstructionType", 2);
    study.Id("DHWEnergy", 1002).Num("DHWPower", 150000).Num("DHWEfficiency", 80).Id("DHWSchedule", 361);
    study.Num("DHWConsumption", 3412.14163312794);
    study.Id("ExtLightingType", 2).Num("ExtLightingPower", 1200).Flag("ExtLightingRegulationCentralized", true);
    study.Num("ExtLightingRegulationCentralizedPct", 30).Num("ExtLightingPct", 10).Id("HeatPumpsType", 1630);

    TXmlElement& categories = v.Child("Zones").Child("ZoneCategoryData");
    // The order of these calls fixes each category's position in ZoneCategoryData. That position
    // is the number AddZone and CategoryAt take, with the "Modèle" category at 0.
    AddCategory(categories, 0, "Modèle", "");
    AddCategory(categories, 5001, "Bureaux", "NO_CO2=1|NO_CENTRAL_COMMAND=1");
    AddCategory(categories, 5002, "Corridors", "CORRIDOR=1");
    AddCategory(categories, 5003, "Piscine", "POOL=1");
    AddCategory(categories, 5004, "Chambres froides", "WALK_IN_COOLER=1");
    AddCategory(categories, 5005, "Comptoirs", "CHILLED_COUNTER=1");
    AddCategory(categories, 5006, "Plénums", "PLENUM=1");

    TXmlElement& systems = v.Child("CVC").Child("Data");
    // The template system comes first, with type 0, the IsTemplate mark and no Id. SystemById
    // skips it because Find("Id") returns null for it.
    FillSystemCells(systems.Add("DataItem"), 0).Scalar("IsTemplate", "1");
    AddSystem(v, "s-0", "Aucun", 0);
    AddSystem(v, "s-1213", "Monobloc", 1213);
    AddSystem(v, "s-2001", "Unizone", 2001)
        .Id("CVCCentralAirHeatRecoveryType", 1163)
        .Num("CVCCentralAirHeatRecoveryEfficiency", 70);
    AddSystem(v, "s-2002", "Air neuf", 2002);
    AddSystem(v, "s-2003", "Indirect", 2003);
    AddSystem(v, "s-2004", "Multizone", 2004).Id("CVCCentralVentilationFanCurve", 2);
    // AddSystem returned this same element; looking it up again by Id lets a Scalar be added after
    // the chained Id call.
    SystemById(v, "s-2004").Scalar("CVCCentralExhaustAirPlenumID", "Z-PLENUM");
    AddSystem(v, "s-2005", "Double conduit", 2005).Id("CVCCentralCoolingSystem", 2);
    AddSystem(v, "s-2006", "Air neuf multizone", 2006);
    AddSystem(v, "s-1500", "Inconnu", 1500);

    // The zone is found again by Id before FillOffice, so the office cells are written onto the
    // zone AddZone just appended.
    AddZone(v, mcOffices, "z-bureau", "Bureau", 1000).Scalar("CVC", "s-2004");
    FillOffice(ZoneById(v, "z-bureau"));
    TXmlElement& hp = AddZone(v, mcOffices, "z-pac", "Atelier", 500);
    // The workshop zone overrides only the terminal cells and keeps AddZone's defaults for
    // everything else.
    hp.Id("ZonesCVCTerminalHeatingType", 1442).Flag("ZonesCVCTerminalLocalNewAir", true);
    hp.Flag("ZonesCVCTerminalCoolingEnabled", true).Num("ZonesCVCTerminalHeatingEfficiency", 4);
    hp.Num("ZonesCVCTerminalCoolingEfficiency", 12);
    AddZone(v, mcCorridors, "z-corridor", "Corridor", 200).Scalar("CVC", "s-2004");
    AddZone(v, mcPool, "z-piscine", "Piscine", 800)
        .Num("ZonesPoolArea", 300)
        .Id("ZonesPoolDeshumidificationType", 2202)
        .Scalar("CVC", "s-2001");
    FillCoolers(AddZone(v, mcColdRooms, "z-froid", "Chambre froide", 400).Scalar("CVC", "s-1213"));
    FillCounters(AddZone(v, mcCounters, "z-comptoir", "Comptoirs", 600).Scalar("CVC", "s-1213"));
    AddZone(v, mcPlenum, "z-plenum", "Plénum", 1000);
    // The geometry's order of the zones (read in geometry mode only).
    const char* order[] = {"z-bureau", "z-pac", "z-corridor", "z-piscine", "z-froid", "z-comptoir", "z-plenum"};
    // Each zone receives its index in order as text, "0" through "6".
    for (int i = 0; i < 7; ++i) ZoneById(v, order[i]).Scalar("ZonesGeometryIndex", std::to_string(i));

    TXmlElement& boilers = v.Child("Chaudiere").Child("Data");
    // The template boiler is written first and empty apart from its mark.
    boilers.Add("DataItem").Scalar("IsTemplate", "1");
    TXmlElement& hpBoiler = boilers.Add("DataItem");
    // The heat-pump boiler is the only read-only and autosized one.
    hpBoiler.Scalar("Id", "b-pac").Scalar("ReadOnly", "1").Id("BoilersType", 3803).Num("BoilersEfficiency", 3);
    hpBoiler.Num("BoilersNumber", 1).Id("BoilersEnergySource", 1530).Flag("BoilersAutoSize", true);
    for (int i = 2; i <= 3; ++i) {
        TXmlElement& b = boilers.Add("DataItem");
        // For i=2 and i=3 this gives b-2 and b-3. Their capacities are 1,000,000 and 1,500,000,
        // their efficiencies 80 and 95, and their priorities 1 and 2; only b-3 modulates.
        b.Scalar("Id", "b-" + std::to_string(i)).Id("BoilersType", i == 2 ? 3801 : 3802);
        b.Num("BoilersNumber", 1).Id("BoilersEnergySource", 1531).Flag("BoilersAutoSize", false);
        b.Num("BoilersCapacity", 500000.0 * i).Num("BoilersEfficiency", i == 2 ? 80 : 95).Num("BoilersPriority", i - 1);
        b.Flag("BoilersHaveModulation", i == 3);
    }
    TXmlElement& chillers = v.Child("Refroidisseur").Child("Data");
    chillers.Add("DataItem").Scalar("IsTemplate", "1");
    for (int i = 1; i <= 2; ++i) {
        TXmlElement& c = chillers.Add("DataItem");
        // r-1 and r-2 share capacity and efficiency. They differ in type and condenser, take
        // priorities 1 and 2, and only r-2 has a variable-speed compressor.
        c.Scalar("Id", "r-" + std::to_string(i)).Num("ChillersNumber", 1).Id("ChillersType", i == 1 ? 1601 : 1603);
        c.Id("ChillersCondenserType", i == 1 ? 1620 : 1621).Num("ChillerEficiency", 12).Flag("ChillersAutoSize", false);
        c.Num("ChillerCapacity", 1200000).Num("ChillersPriority", i).Flag("ChillersVariableSpeedCompressor", i == 2);
    }
    FillLoop(v.Child("HotWaterLoop"), 180);
    FillRejection(FillLoop(v.Child("ChilledWaterLoop"), 44));
    // The heat-pump loop skips FillLoop, so it has no SetPoint or TemperatureControl. It gets only
    // a type and pump regulation before the same rejection equipment.
    TXmlElement& hpLoop = v.Child("HPWaterLoop");
    hpLoop.Id("TypeOf", 1630).Id("PumpsFlowRegulation", 2);
    FillRejection(hpLoop);
    return v;
}

// The drawn geometry held in the "DOV" section.
const char* const GeometryText =
    "<Root><Info><Forme>1</Forme><ImportMateriaux>1</ImportMateriaux><TypeZonage>1</TypeZonage>"
    "<NbEtage>2</NbEtage><HauteurMurs>3.5</HauteurMurs><HauteurPlenum>0.6</HauteurPlenum>"
    "<HauteurSousSol>2.5</HauteurSousSol><Longueur1>40</Longueur1><Longueur2>20</Longueur2>"
    "<Largeur1>30</Largeur1><Largeur2>10</Largeur2><Bout1>1</Bout1><Bout2>2</Bout2><Ecart1>3</Ecart1>"
    "<Ecart2>4</Ecart2><Ecart3>5</Ecart3><W2WRatioNorth>0.2</W2WRatioNorth><W2WRatioSouth>0.4</W2WRatioSouth>"
    "<W2WRatioWest>0.3</W2WRatioWest><W2WRatioEast>0.25</W2WRatioEast></Info>"
    "<IDF><NomFichier>geo.idf</NomFichier><Contenu>Zone, Z1;</Contenu></IDF></Root>";

}   // namespace

TXmlElement::TXmlElement(std::string Tag, std::string Text) : FTag(std::move(Tag)), FText(std::move(Text)) {}

void TXmlElement::SetAttribute(const std::string& Name, const std::string& Value)
{
    // An existing attribute is updated in place, so attribute order stays that of first insertion.
    // A new name is appended at the end.
    for (auto& a : FAttributes)
        if (a.first == Name) {
            a.second = Value;
            return;
        }
    FAttributes.emplace_back(Name, Value);
}

TXmlElement* TXmlElement::Find(std::string_view Tag)
{
    // Returns the first child with the tag, or null. Later duplicates, such as repeated DataItem
    // entries, are only reachable through Children().
    for (auto& c : FChildren)
        if (c.FTag == Tag) return &c;
    return nullptr;
}

TXmlElement& TXmlElement::Child(std::string_view Tag)
{
    // This is find-or-create: repeated Child calls with one tag reuse the first match. Lookup
    // helpers built on it therefore add empty elements to a variant where the path is missing.
    if (TXmlElement* c = Find(Tag)) return *c;
    return Add(Tag);
}

TXmlElement& TXmlElement::Add(std::string_view Tag)
{
    // Always appends, even when the tag already exists; lists of DataItem rely on this.
    FChildren.emplace_back(std::string(Tag));
    return FChildren.back();
}

bool TXmlElement::Remove(std::string_view Tag)
{
    // Only the first child with the tag is erased. The return says whether one was found.
    for (auto it = FChildren.begin(); it != FChildren.end(); ++it)
        if (it->FTag == Tag) {
            FChildren.erase(it);
            return true;
        }
    return false;
}

TXmlElement& TXmlElement::Num(std::string_view Tag, double Value)
{
    TXmlElement& cell = Child(Tag);
    // Clearing the cell makes a second Num on the same tag replace the value instead of adding
    // another ValueDouble. The cell's own text and attributes are left alone.
    cell.FChildren.clear();
    cell.Add("ValueDouble").FText = NumberText(Value);
    return *this;
}

TXmlElement& TXmlElement::Flag(std::string_view Tag, bool Value)
{
    TXmlElement& cell = Child(Tag);
    cell.FChildren.clear();
    // Booleans are stored as "1" or "0" under a Value child.
    cell.Add("Value").FText = Value ? "1" : "0";
    return *this;
}

TXmlElement& TXmlElement::Str(std::string_view Tag, const std::string& Value)
{
    TXmlElement& cell = Child(Tag);
    cell.FChildren.clear();
    cell.Add("Value").FText = Value;
    return *this;
}

TXmlElement& TXmlElement::Scalar(std::string_view Tag, const std::string& Value)
{
    // Unlike Num, Flag and Str, the text goes directly on the child with no wrapper element, and
    // the child's existing children are kept.
    Child(Tag).FText = Value;
    return *this;
}

TXmlElement& TXmlElement::NumWithDefault(std::string_view Tag, double Value, double Default)
{
    Num(Tag, Value);
    // Num has just made ValueDouble the cell's only child, so Child finds that element. The result
    // looks like <ZonesLightingDensity><ValueDouble
    // DefMod="1">1.2</ValueDouble></ZonesLightingDensity>.
    Child(Tag).Child("ValueDouble").SetAttribute("DefMod", NumberText(Default));
    return *this;
}

std::string TXmlElement::Xml() const
{
    // Output has no whitespace, no self-closing tags and no XML declaration; callers prepend the
    // declaration themselves. Text is written before the children, and tag and attribute names are
    // not escaped.
    std::string r = "<" + FTag;
    for (const auto& a : FAttributes) r += " " + a.first + "=\"" + Escape(a.second) + "\"";
    r += ">" + Escape(FText);
    for (const auto& c : FChildren) r += c.Xml();
    return r + "</" + FTag + ">";
}

TXmlElement& Variant(TXmlElement& Root, int Index)
{
    int n = 0;
    // Only VocationItem children are counted, so Version and Project do not shift the index.
    // Because of the post-increment, Index 0 returns the first variant.
    for (auto& c : Root.Children())
        if (c.Tag() == "VocationItem" && n++ == Index) return c;
    throw std::out_of_range("variante absente");
}

TXmlElement& CategoryAt(TXmlElement& Variant, int Position)
{
    // Position counts every child of ZoneCategoryData, template category included. at() throws
    // out_of_range past the end, and a negative Position converts to a huge size and throws as
    // well.
    return Variant.Child("Zones").Child("ZoneCategoryData").Children().at(static_cast<std::size_t>(Position));
}

TXmlElement& ZoneById(TXmlElement& Variant, const std::string& Id)
{
    // Every category's Data list is searched, and template items without an Id are skipped. The
    // first matching zone wins; if none matches, out_of_range names the missing Id.
    for (auto& category : Variant.Child("Zones").Child("ZoneCategoryData").Children())
        for (auto& zone : category.Child("Data").Children())
            if (TXmlElement* id = zone.Find("Id"); id && id->Text() == Id) return zone;
    throw std::out_of_range("zone absente : " + Id);
}

TXmlElement& SystemList(TXmlElement& Variant) { return Variant.Child("CVC").Child("Data"); }
TXmlElement& BoilerList(TXmlElement& Variant) { return Variant.Child("Chaudiere").Child("Data"); }
TXmlElement& ChillerList(TXmlElement& Variant) { return Variant.Child("Refroidisseur").Child("Data"); }

TXmlElement& SystemById(TXmlElement& Variant, const std::string& Id)
{
    for (auto& s : SystemList(Variant).Children())
        if (TXmlElement* id = s.Find("Id"); id && id->Text() == Id) return s;
    throw std::out_of_range("système absent : " + Id);
}

// These are default cells for any zone. Callers override them by writing the same tag again; for
// example, FillOffice turns ZonesHeight 10 into 12.
TXmlElement& AddZone(TXmlElement& Variant, int Position, const std::string& Id, const std::string& Name, double Area)
{
    TXmlElement& zone = CategoryAt(Variant, Position).Child("Data").Add("DataItem");
    zone.Scalar("Id", Id).Scalar("DisplayName", Name).Num("ZonesArea", Area).Num("ZonesHeight", 10);
    zone.Num("ZonesCoolingSetPoint", 76).Num("ZonesHeatingSetPoint", 68).Num("ZonesOccupationDensity", 150);
    zone.Id("ZonesWindowTypeN", 1310).Id("ZonesWindowTypeS", 1310).Id("ZonesWindowTypeE", 1310);
    zone.Id("ZonesWindowTypeW", 1310).Id("ZonesWindowsMountType", 3401).Id("ZonesRoofType", 3300);
    zone.Id("ZonesSlabOnGradeIsolation", 1680).Id("ZonesBasementWallIsolation", 1570);
    return zone;
}

TXmlElement& AddSystem(TXmlElement& Variant, const std::string& Id, const std::string& Name, int Type)
{
    TXmlElement& s = SystemList(Variant).Add("DataItem");
    s.Scalar("Id", Id).Scalar("DisplayName", Name);
    return FillSystemCells(s, Type);
}

void ClearZones(TXmlElement& Variant)
{
    // Each category keeps only its first data item, the template written by AddCategory, and all
    // zones after it are dropped.
    auto& categories = Variant.Child("Zones").Child("ZoneCategoryData").Children();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        auto& zones = categories[c].Child("Data").Children();
        zones.erase(zones.begin() + 1, zones.end());
    }
}

std::string FirstDifference(const std::string& A, const std::string& B)
{
    // Returns empty when the texts are equal; otherwise at becomes the length of the common
    // prefix.
    if (A == B) return std::string();
    std::size_t at = 0;
    while (at < A.size() && at < B.size() && A[at] == B[at]) ++at;
    // Three lines before the difference and three after, in B.
    std::size_t from = at;
    // Walks back until just after the fourth newline before at, or to the start. With B =
    // "a\nb\nc\nd\ne\nf\ng\n" and at on "e" (8), from stops at 2, on "b".
    for (int lines = 0; from > 0; --from)
        if (B[from - 1] == '\n' && ++lines == 4) break;
    std::size_t to = at;
    // Walks forward past three newlines, or to the end of B. In the same example to reaches 14, so
    // the excerpt holds lines b to g: three before the differing line and two after it.
    for (int n = 0; to < B.size() && n < 3; ++to)
        if (B[to] == '\n') ++n;
    return "octet " + std::to_string(at) + " :\n" + B.substr(from, to - from);
}

TXmlElement MiniFamilyDocument()
{
    // The reference variant is pushed first and the proposed one second, so Variant(root, 0) is
    // the reference. Project follows both.
    TXmlElement root("Root");
    root.Scalar("Version", "4.1");
    root.Children().push_back(MiniVariant(false));
    root.Children().push_back(MiniVariant(true));
    // The geometry is stored as plain text, so Xml() writes it escaped, and the parsed document
    // reads it back as a string rather than as elements.
    root.Child("Project").Child("DOV").Scalar("EPlusGeoInfo", GeometryText);
    return root;
}

TMiniDocument::TMiniDocument(const TXmlElement& Root)
{
    // Class registration comes before parsing, followed by the XML declaration and the element
    // tree's text.
    RegisterBuildingDocumentClasses();
    FDoc = std::make_shared<plat::XmlDocument>();
    FDoc->LoadFromBytes("<?xml version=\"1.0\" encoding=\"utf-8\"?>" + Root.Xml());
    FRoot = GetVocationRoot(*FDoc, plat::XmlClass<TXMLVocationContainer>());
}

// Index counts the vocation items in document order, with 0 being the reference variant built by
// MiniFamilyDocument.
IXMLVocationPtr TMiniDocument::Vocation(int Index) const { return FRoot->Get_VocationItem()->Get_Item(Index); }

IXMLZonePtr TMiniDocument::Zone(int Variant, const std::string& Id) const
{
    auto categories = ZoneCategoriesOf(Vocation(Variant).get());
    // Returns null when the variant has no zone categories; otherwise the lookup by Id decides the
    // result.
    return categories ? categories->FindZoneById(Id) : nullptr;
}

}   // namespace minidoc

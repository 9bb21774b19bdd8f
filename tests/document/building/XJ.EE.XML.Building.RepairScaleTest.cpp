// A generated two-building document (100 zones in each building, duplicate Ids, zones and systems without
// companion, counters and walk-in coolers everywhere): its root repair writes exactly the bytes it wrote when
// every look-up by Id scanned the other building (the digest below was taken from that scanning repair, the
// cells it adds added in the zone's order of cells whatever the compiler), and
// the look-ups by key answer as those scans do, before and after each kind of change to the document.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "BuildingServicesTestSupport.h"

namespace {

// Builds a tag holding one ValueDouble, e.g. Cell("ZonesArea", "83") gives
// <ZonesArea><ValueDouble>83</ValueDouble></ZonesArea>.
std::string Cell(const char* Tag, const std::string& Number)
{
    return std::string("<") + Tag + "><ValueDouble>" + Number + "</ValueDouble></" + Tag + ">";
}

// One counter level: an efficiency of 10, a counter list whose first item is a model with an empty
// Id, then one item per class. Ids join the zone and class, e.g. zone 3 and class 3100 give
// c3-3100, and lengths run from 3 to 7 by Zone % 5.
std::string Counters(const char* Level, std::initializer_list<int> Classes, int Zone)
{
    std::string s = std::string("<") + Level + ">" + Cell("Efficiency", "10") +
        "<ChilledCounter><MinOccurs>0</MinOccurs><MaxOccurs>99</MaxOccurs><Data>"
        "<DataItem><Id/><DisplayName>Modèle</DisplayName></DataItem>";
    for (int c : Classes)
        s += "<DataItem><Id>c" + std::to_string(Zone) + "-" + std::to_string(c) + "</Id>" +
            Cell("ChilledCounterClass", std::to_string(c)) +
            Cell("ChilledCounterLength", std::to_string(3 + Zone % 5)) + "</DataItem>";
    return s + "</Data></ChilledCounter></" + Level + ">";
}

// Zone Number of a building; Shift changes the values the companion holds.
std::string ZoneXml(const std::string& Id, int Number, int Shift)
{
    // The companion's numbers differ by Shift, e.g. zone 3 has area 83 in the reference and 84 in
    // the proposed. The Id and the CVC link come from Number and stay alike.
    const int n = Number + Shift;
    // The CVC link runs from s-0 to s-11. BuildingXml makes no system s-0, s-10 or s-11 in either
    // building, and no s-9 in the proposed one.
    std::string s = "<DataItem><Id>" + Id + "</Id><DisplayName>Zone " + std::to_string(Number) +
        "</DisplayName><CVC>s-" + std::to_string(Number % 12) + "</CVC>" +
        Cell("ZonesArea", std::to_string(80 + n % 40)) + Cell("ZonesNewAir", "7.5") +
        Cell("ZonesWallAreaN", std::to_string(200 + n % 9)) + Cell("ZonesLightingDensity", n % 3 ? "1.1" : "14") +
        Cell("ZonesCookingElectricPower", std::to_string(n % 4 * 100)) +
        Cell("ZonesCVCTerminalHeatingType", n % 2 ? "1440" : "0") + Cell("ZonesRoofType", "3300");
    // Every zone carries three counter levels with five classes in all, and two walk-in coolers,
    // so each repair pass has these lists in all 200 zones.
    s += "<ZonesChilledCounters>" + Cell("CompressorCondensingType", "2600") +
        Counters("LowTempChilledCounter", {3100, 3103}, n) + Counters("MidTempChilledCounter", {3101, 3104}, n) +
        Counters("HighTempChilledCounter", {3107}, n) + "</ZonesChilledCounters>";
    s += "<ZonesWalkInCoolers>" + Cell("PressureControl", "2700") + "<LowTempWalkInCooler>" +
        Cell("CoolerArea", std::to_string(10 + n % 6)) + "</LowTempWalkInCooler><MidTempWalkInCooler>" +
        Cell("CoolerArea", "20") + "</MidTempWalkInCooler></ZonesWalkInCoolers>";
    return s + "</DataItem>";
}

// The zone Ids of a building: "z-7" twice in each, zones 95.. of the reference and 5.. of the proposed without
// companion, and one zone without Id.
std::string ZoneId(bool Proposed, int Number)
{
    // Zone 40 repeats zone 7's Id and zone 60 gets an empty Id. The p- and r- Ids exist in one
    // building only, so zones 0 to 4 of the proposed and 95 to 99 of the reference have no
    // companion.
    if (Number == 40) return "z-7";
    if (Number == 60) return "";
    if (Proposed && Number < 5) return "p-" + std::to_string(Number);
    if (!Proposed && Number >= 95) return "r-" + std::to_string(Number);
    return "z-" + std::to_string(Number);
}

std::string BuildingXml(bool Proposed)
{
    // A model category with Index 0 and one model zone comes first. Categories 101 to 104 follow
    // with 25 zones each, numbered 0 to 99 across them in order.
    std::string s = std::string("<VocationItem><Index>888</Index><DisplayName>") +
        (Proposed ? "Proposé" : "Référence") +
        "</DisplayName><Etude><New><Value>0</Value><ValueDouble>0</ValueDouble></New>"
        "<WeatherData><Value>Montréal</Value><ValueDouble>1</ValueDouble></WeatherData></Etude>"
        "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Index>0</Index><Data><DataItem><Id/></DataItem></Data>"
        "</ZoneCategoryDataItem>";
    int zone = 0;
    for (int c = 1; c <= 4; ++c) {
        // Only category 102 gets NOCOOKING; every category allows counters and walk-in coolers.
        s += "<ZoneCategoryDataItem><Index>" + std::to_string(100 + c) + "</Index><MaxOccurs>9999</MaxOccurs>" +
            "<Options>CHILLED_COUNTER=1|WALK_IN_COOLER=1" + (c == 2 ? "|NOCOOKING=1" : "") +
            "</Options><Data><DataItem><Id/></DataItem>";
        for (int z = 0; z < 25; ++z, ++zone) s += ZoneXml(ZoneId(Proposed, zone), zone, Proposed ? 1 : 0);
        s += "</Data></ZoneCategoryDataItem>";
    }
    s += "</ZoneCategoryData></Zones><CVC><MaxOccurs>9999</MaxOccurs><Data><DataItem><Id>model</Id></DataItem>";
    for (int k = 1; k <= 10; ++k) {
        // System 10 takes the Id s-3 again, and system 9 of the proposed is s-p. The air flow adds
        // 7 in the proposed, e.g. system 4 has 4400 and 4407.
        const std::string id = k == 10 ? "s-3" : Proposed && k == 9 ? "s-p" : "s-" + std::to_string(k);
        s += "<DataItem><Id>" + id + "</Id><DisplayName>Système " + std::to_string(k) + "</DisplayName>" +
            Cell("SystemType", std::to_string(1211 + k % 14)) +
            Cell("CVCCentralHeatingEnergy", k % 3 ? "1031" : "1030") +
            Cell("CVCCentralAirFlowRate", std::to_string(4000 + 100 * k + (Proposed ? 7 : 0))) + "</DataItem>";
    }
    // The boiler, chiller and measure lists carry only model items.
    return s +
        "</Data></CVC><Chaudiere><Data><DataItem><Id>model</Id></DataItem></Data></Chaudiere>"
        "<Refroidisseur><Data><DataItem><Id>model</Id></DataItem></Data></Refroidisseur>"
        "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
        "</MesureCategoryDataItem></MesureCategoryData></Mesures></VocationItem>";
}

std::string ProjectXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Version>4.2</Version>"
           "<Project><Velta><VeltaEnabled><Value>0</Value><ValueDouble>0</ValueDouble></VeltaEnabled></Velta>"
           "</Project><EnergyHistory><ElectricityHistory/><PropaneHistory/><GazHistory/><Mazout2History/>"
           "<Mazout6History/></EnergyHistory>" +
        BuildingXml(false) + BuildingXml(true) + "</Root>\n";
}

// The digest of the saved bytes, the Ids the repair made (those of new counters: the clock's and chance's)
// numbered in their order of appearance so that two runs compare.
std::uint64_t Digest(const std::string& Bytes)
{
    // Before hashing, the repair's generated Ids are renumbered by first appearance. An Id stays
    // as it is when empty, when it is "model" or when it holds a dash (every Id this file writes).
    // Otherwise the first distinct one becomes #0, the next #1, and a repeat reuses its number.
    std::string text;
    text.reserve(Bytes.size());
    std::unordered_map<std::string, std::size_t> made;
    std::size_t at = 0;
    for (std::size_t open; (open = Bytes.find("<Id>", at)) != std::string::npos;) {
        const std::size_t from = open + 4;
        const std::size_t to = Bytes.find('<', from);
        std::string id = Bytes.substr(from, to - from);
        // The text before each Id, its tag included, is copied unchanged.
        text.append(Bytes, at, from - at);
        // try_emplace receives made.size() before inserting, so the first new Id maps to 0 and a
        // known Id keeps its number.
        if (!id.empty() && id != "model" && id.find('-') == std::string::npos)
            id = "#" + std::to_string(made.try_emplace(id, made.size()).first->second);
        text += id;
        at = to;
    }
    text.append(Bytes, at);
    // This is the 64-bit FNV-1a hash over the normalized text, so a change to any byte outside the
    // renumbered Ids changes the digest.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

class RepairScaleTest : public TBuildingServicesTest {
protected:
    // Each test works on its own freshly generated document, loaded after the template and the
    // model lines for an existing building; root is the vocation root both tests read.
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        host.LoadTemplate(std::string(MOR_INSTALL_DIR) + "/Vocation.xml");
        UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3", "[== V.SYS14 ==]",
                  "RF_EIR=0|0.341214163312794|0.5", "RECUP_EFF=0|0.7|0.6|0.65|0.5|0.4", "[== V.SYS3 ==]",
                  "CH_EIR=0.3|0.25", "RF_EIR=0.28|0.22", "[== V.MNECB-A ==]", "OL-A.ROF1=0.5|0.4",
                  "OL-A.EWALL=0.25|0.2", "[== V.LOAD ==]", "LIGHT_REG=0|0.5|0.5"},
                 ptExistingBuilding);
        doc.LoadFromBytes(ProjectXml());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    }
};

// The scans the indexed look-ups replace: first match in document order, model items skipped.
IXMLZonePtr ScanZone(IXMLZoneCategoryDataContainer& Categories, const std::string& Id)
{
    // Categories and zones start at 1, so the model category and each model zone are never
    // answers. An empty Id answers nullptr, and a category without a Data child is passed over.
    for (int c = 1; !Id.empty() && c < Categories.Count(); ++c) {
        auto zones = std::dynamic_pointer_cast<IXMLDataContainer>(Categories.Get_Item(c)->FindChildNode("Data"));
        for (int z = 1; zones && z < zones->Count(); ++z)
            if (zones->Get_Item(z)->FindChildRef("Id").Text() == Id) return zones->Get_Item(z);
    }
    return nullptr;
}

IXMLCVCPtr ScanSystem(IXMLCVCDataContainer& Systems, const std::string& Id)
{
    // Item 0, the model system, is skipped, so the Id "model" answers nullptr.
    for (int s = 1; !Id.empty() && s < Systems.Count(); ++s)
        if (Systems.Get_Item(s)->FindChildRef("Id").Text() == Id) return Systems.Get_Item(s);
    return nullptr;
}

IXMLZoneContainerPtr ScanCategory(IXMLZoneCategoryDataContainer& Categories, int Index)
{
    // Categories start at 0 here, but an Index of 0 answers nullptr.
    for (int c = 0; Index != 0 && c < Categories.Count(); ++c)
        if (Categories.Get_Item(c)->Get_Index() == Index) return Categories.Get_Item(c);
    return nullptr;
}

}   // namespace

TEST_F(RepairScaleTest, LookUpsByKeyAnswerAsTheScansThroughEveryKindOfChange)
{
    // Ids present, absent, duplicated, made by the steps below, or held only by a model item, plus
    // every third z- Id.
    std::vector<std::string> zoneIds = {"", "z-7", "absent", "p-1", "r-96", "moved", "fresh", "z-7b", "model-zone"};
    for (int z = 0; z < 100; z += 3) zoneIds.push_back("z-" + std::to_string(z));
    const std::vector<std::string> systemIds = {"", "model", "s-1", "s-3", "s-9", "s-p", "s-10", "renamed", "added"};
    const std::vector<int> indexes = {0, 101, 102, 104, 105, 888};
    // check compares each look-up by key with its scan in both buildings. Only the reference is
    // changed, so the proposed shows that a change reaches no look-up of the other building.
    auto check = [&](const char* Step) {
        SCOPED_TRACE(Step);
        for (int b = 0; b < 2; ++b) {
            auto building = root->Get_VocationItem()->Get_Item(b);
            auto categories = building->Get_Zones()->Get_ZoneCategoryData();
            auto systems = building->Get_CVC()->Get_Data();
            for (const std::string& id : zoneIds)
                EXPECT_EQ(categories->FindZoneById(id), ScanZone(*categories, id)) << b << " " << id;
            for (const std::string& id : systemIds)
                EXPECT_EQ(systems->FindSystemById(id), ScanSystem(*systems, id)) << b << " " << id;
            for (int index : indexes)
                EXPECT_EQ(categories->FindCategoryByIndex(index), ScanCategory(*categories, index))
                    << b << " " << index;
        }
    };
    auto ref = root->Get_VocationItem()->Get_Item(0);
    auto categories = ref->Get_Zones()->Get_ZoneCategoryData();
    auto systems = ref->Get_CVC()->Get_Data();
    auto zones = [&](int c) { return categories->Get_Item(c)->Get_Data(); };
    check("as read");
    // Zone 7 comes before zone 40 in document order, so it is the first z-7. The clone below is
    // taken from it and put at item 1 of category 101, ahead of zone 7, where it becomes the first
    // z-7.
    ASSERT_EQ(categories->FindZoneById("z-7")->Get_DisplayName(), "Zone 7");

    // A copy of the second "z-7" put before the first, then one appended last under a new Id.
    zones(1)->InsertItem(1, ScanZone(*categories, "z-7")->CloneNode(true));
    check("copy inserted before");
    // Zone 27, item 3 of category 102, is cloned to the end of category 104, behind its original,
    // and then renamed.
    auto appended = plat::IntfCast<IXMLZone>(zones(4)->InsertItem(-1, zones(2)->Get_Item(3)->CloneNode(true)));
    check("copy appended");
    appended->Set_Id("moved");
    check("Id set");
    // Copies appended whose Id a zone holds already: after the holder (it stays the answer), or before it
    // in document order (the copy becomes the answer), then given their own Ids, with and without a look-up
    // between.
    zones(4)->InsertItem(-1, ScanZone(*categories, "z-10")->CloneNode(true));
    check("copy of an earlier zone appended");
    // z-80 lives in category 104, so its clone at the end of category 101 comes first in document
    // order.
    auto before = plat::IntfCast<IXMLZone>(zones(1)->InsertItem(-1, ScanZone(*categories, "z-80")->CloneNode(true)));
    check("copy of a later zone appended");
    before->Set_Id("fresh");
    check("that copy given its own Id");
    // Zone 3 sits in category 101 ahead of this clone, and zone 12 sits in category 101 ahead of
    // the new item of category 102, so both originals stay the answers.
    plat::IntfCast<IXMLZone>(zones(1)->InsertItem(-1, ScanZone(*categories, "z-90")->CloneNode(true)))->Set_Id("z-3");
    zones(2)->AddItem(-1)->SetChildValue("Id", "z-12");
    check("copies appended and renamed to held Ids without a look-up between");
    // The scan's first z-7 is the clone at item 1; after the rename zone 7 answers again.
    ScanZone(*categories, "z-7")->Set_Id("z-7b");
    check("the first of two holders renamed");
    // The scans skip item 0, so model-zone must answer nullptr.
    zones(2)->Get_Item(0)->SetChildValue("Id", "model-zone");
    check("the model zone given an Id");
    // The clone repeats Index 102 and all its zones' Ids after the originals.
    categories->InsertItem(-1, categories->Get_Item(2)->CloneNode(true));
    check("category copy appended");
    plat::IntfCast<IXMLZoneContainer>(categories->Get_Item(categories->Count() - 1))->Set_Index(888);
    check("its index set");
    auto system = plat::IntfCast<IXMLCVC>(systems->InsertItem(-1, systems->Get_Item(4)->CloneNode(true)));
    check("system copy appended");
    system->Set_Id("added");
    check("system copy given its own Id");
    // The Id is written as the text of its child, not through Set_Id.
    zones(3)->Get_Item(2)->ChildRef("Id").SetText("absent");
    check("Id text written");
    // Item 1 of category 101 is the clone renamed z-7b.
    zones(1)->Remove(*zones(1)->Get_Item(1));
    check("zone removed");
    // Item 1 of category 102, already in the document, is inserted at the end of category 101.
    zones(1)->InsertItem(-1, zones(2)->Get_Item(1));
    check("zone moved");
    categories->InsertItem(1, categories->Get_Item(3));
    check("category moved");
    categories->Get_Item(2)->Set_Index(105);
    check("category index set");
    // Category item 1 loses its Data child; ScanZone then finds no list there and passes over it.
    categories->Get_Item(1)->RemoveChildNamed("Data");
    check("zone list removed");
    zones(2)->AddItem(-1)->SetChildValue("Id", "z-7");
    check("empty zone appended, then given an Id");
    // Item 2 is renamed and item 3 deleted with no check between them.
    systems->Get_Item(2)->Set_Id("renamed");
    systems->Delete(3);
    check("systems renamed and removed");
    // The reload replaces the document and root is fetched again, so the look-ups must match the
    // scans on freshly read data.
    doc.LoadFromBytes(ProjectXml());
    root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    check("document reloaded");
}

TEST_F(RepairScaleTest, TheRootRepairWritesTheBytesOfTheScanningRepair)
{
    // The first pass runs over all 200 zones; no dialog may appear, and LastMessage shows one if
    // it did.
    root->Repair();
    const std::string once = doc.SaveToBytes();
    EXPECT_TRUE(inst.UI.Dialogs.empty()) << LastMessage();
    // Repaired again: the cells the first pass added are read by the second.
    root->Repair();
    const std::string twice = doc.SaveToBytes();
    // The sizes and digests pin the exact output of both passes; the second pass adds 32166 bytes
    // to what the first wrote.
    EXPECT_EQ(once.size(), 6771078u);
    EXPECT_EQ(Digest(once), 12219874210505174662u);
    EXPECT_EQ(twice.size(), 6803244u);
    EXPECT_EQ(Digest(twice), 9162413821935570339u);
}

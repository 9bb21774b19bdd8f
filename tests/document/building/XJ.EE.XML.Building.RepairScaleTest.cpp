// The root repair of a generated two-building document (100 zones in each building, duplicate Ids, zones and
// systems without companion, counters and walk-in coolers everywhere) writes exactly the bytes it wrote when
// every look-up by Id scanned the other building: the digest below was taken from that scanning repair.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "BuildingServicesTestSupport.h"

namespace {

std::string Cell(const char* Tag, const std::string& Number)
{
    return std::string("<") + Tag + "><ValueDouble>" + Number + "</ValueDouble></" + Tag + ">";
}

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
    const int n = Number + Shift;
    std::string s = "<DataItem><Id>" + Id + "</Id><DisplayName>Zone " + std::to_string(Number) +
        "</DisplayName><CVC>s-" + std::to_string(Number % 12) + "</CVC>" +
        Cell("ZonesArea", std::to_string(80 + n % 40)) + Cell("ZonesNewAir", "7.5") +
        Cell("ZonesWallAreaN", std::to_string(200 + n % 9)) + Cell("ZonesLightingDensity", n % 3 ? "1.1" : "14") +
        Cell("ZonesCookingElectricPower", std::to_string(n % 4 * 100)) +
        Cell("ZonesCVCTerminalHeatingType", n % 2 ? "1440" : "0") + Cell("ZonesRoofType", "3300");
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
    if (Number == 40) return "z-7";
    if (Number == 60) return "";
    if (Proposed && Number < 5) return "p-" + std::to_string(Number);
    if (!Proposed && Number >= 95) return "r-" + std::to_string(Number);
    return "z-" + std::to_string(Number);
}

std::string BuildingXml(bool Proposed)
{
    std::string s = std::string("<VocationItem><Index>888</Index><DisplayName>") +
        (Proposed ? "Proposé" : "Référence") +
        "</DisplayName><Etude><New><Value>0</Value><ValueDouble>0</ValueDouble></New>"
        "<WeatherData><Value>Montréal</Value><ValueDouble>1</ValueDouble></WeatherData></Etude>"
        "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Index>0</Index><Data><DataItem><Id/></DataItem></Data>"
        "</ZoneCategoryDataItem>";
    int zone = 0;
    for (int c = 1; c <= 4; ++c) {
        s += "<ZoneCategoryDataItem><Index>" + std::to_string(100 + c) + "</Index><MaxOccurs>9999</MaxOccurs>" +
            "<Options>CHILLED_COUNTER=1|WALK_IN_COOLER=1" + (c == 2 ? "|NOCOOKING=1" : "") +
            "</Options><Data><DataItem><Id/></DataItem>";
        for (int z = 0; z < 25; ++z, ++zone) s += ZoneXml(ZoneId(Proposed, zone), zone, Proposed ? 1 : 0);
        s += "</Data></ZoneCategoryDataItem>";
    }
    s += "</ZoneCategoryData></Zones><CVC><MaxOccurs>9999</MaxOccurs><Data><DataItem><Id>model</Id></DataItem>";
    for (int k = 1; k <= 10; ++k) {
        const std::string id = k == 10 ? "s-3" : Proposed && k == 9 ? "s-p" : "s-" + std::to_string(k);
        s += "<DataItem><Id>" + id + "</Id><DisplayName>Système " + std::to_string(k) + "</DisplayName>" +
            Cell("SystemType", std::to_string(1211 + k % 14)) +
            Cell("CVCCentralHeatingEnergy", k % 3 ? "1031" : "1030") +
            Cell("CVCCentralAirFlowRate", std::to_string(4000 + 100 * k + (Proposed ? 7 : 0))) + "</DataItem>";
    }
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
    std::string text;
    text.reserve(Bytes.size());
    std::unordered_map<std::string, std::size_t> made;
    std::size_t at = 0;
    for (std::size_t open; (open = Bytes.find("<Id>", at)) != std::string::npos;) {
        const std::size_t from = open + 4;
        const std::size_t to = Bytes.find('<', from);
        std::string id = Bytes.substr(from, to - from);
        text.append(Bytes, at, from - at);
        if (!id.empty() && id != "model" && id.find('-') == std::string::npos)
            id = "#" + std::to_string(made.try_emplace(id, made.size()).first->second);
        text += id;
        at = to;
    }
    text.append(Bytes, at);
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

class RepairScaleTest : public TBuildingServicesTest {
protected:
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

}   // namespace

TEST_F(RepairScaleTest, TheRootRepairWritesTheBytesOfTheScanningRepair)
{
    root->Repair();
    const std::string once = doc.SaveToBytes();
    EXPECT_TRUE(inst.UI.Dialogs.empty()) << LastMessage();
    // Repaired again: the cells the first pass added are read by the second.
    root->Repair();
    const std::string twice = doc.SaveToBytes();
    EXPECT_EQ(once.size(), 6771078u);
    EXPECT_EQ(Digest(once), 4280579456060263854u);
    EXPECT_EQ(twice.size(), 6803244u);
    EXPECT_EQ(Digest(twice), 5892020201654171371u);
}

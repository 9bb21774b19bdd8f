// A family document made from the installed template through the container's API as its user makes it (three
// categories with counters and walk-in coolers, three systems, the proposed building copied, then zones added
// with AddZone, each given a system in both buildings, its counters a length and its coolers an area before the
// next one is added), then opened as the program opens it: at its own version (the root repair only) and as a
// 4.0 document (the whole upgrade). The bytes of each are pinned: the digests below were taken before the
// binding layer kept, beside its objects, which elements have their children's positions recorded and the
// places it last looked up. Identifiers come from a fixed clock and a seeded chance, and are numbered in their
// order of appearance, so that a run after other tests compares.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "Plat.Clock.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLZoneCategoryContainer.h"
#include "TempDir.h"
#include "UpgradeDriverTestSupport.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.XML.AutoUpdate.h"
#include "XJ.EE.XML.GUIRootContainer.h"

namespace {

constexpr int kCategories = 3;
constexpr int kSystems = 3;
constexpr int kZones = 24;

class TAddedZonesTest : public TUpgradeDriverTestBase {
protected:
    void SetUp() override
    {
        TUpgradeDriverTestBase::SetUp();
        host.LoadTemplate(std::string(MOR_INSTALL_DIR) + "/Vocation.xml");
        templateBefore = host.TemplateDocPtr->SaveToBytes();
        FreshAnswers();
        host.Silent = true;
        const std::string file = dir.Path() + "/varlib.txt";
        {
            std::ofstream f(file, std::ios::binary);
            f << "; Test data: a variable library written for the added zones' test.\n"
                 "[== V.BUILDING ==]\nEFF_DEFO=0|1|1|1.6|1.25|3|0.3\n[== V.SYS3 ==]\nCH_EIR=0.3|0.25\n"
                 "RF_EIR=0.28|0.22\n[== V.MNECB-A ==]\nOL-A.ROF1=0.5|0.4\nOL-A.EWALL=0.25|0.2\n"
                 "[== V.LOAD ==]\nLIGHT_REG=0|0.5|0.5\n";
        }
        SimulationGlobals().LoadVariableLibrary(file);
        model = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
        model->InitVar();
        host.Model = model.get();
        plat::SetClock(&clock);
        plat::SetRandom(&chance);
    }
    void TearDown() override
    {
        plat::SetRandom(nullptr);
        plat::SetClock(nullptr);
        host.Model = nullptr;
        model.reset();
        TUpgradeDriverTestBase::TearDown();
    }

    // What the user gives the z-th zone of a building.
    static void Furnish(IXMLZone& Zone, IXMLCVCDataContainer& Systems, int z)
    {
        Zone.AssignCVC(Systems.Get_Item(1 + z % (Systems.Count() - 1))->Get_Id(), false);
        auto counters = Zone.Get_ZonesChilledCounters();
        for (auto level : {counters->Get_LowTempChilledCounter(), counters->Get_MidTempChilledCounter(),
                           counters->Get_HighTempChilledCounter()}) {
            auto list = level->Get_ChilledCounter()->Get_Data();
            for (int i = 1; i < list->Count(); ++i)
                list->Get_Item(i)->Get_ChilledCounterLength()->Set_ValueDouble(3 + (z + i) % 5);
        }
        auto coolers = Zone.Get_ZonesWalkInCoolers();
        coolers->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(10 + z % 7);
        coolers->Get_MidTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(20);
    }

    // The document made, as its text.
    std::string Made()
    {
        TGUIRootContainer c(888, pkExistingBuilding);
        auto categories = c.GetVocation(0)->Get_Zones()->Get_ZoneCategoryData();
        for (int k = 1; k <= kCategories; ++k) {
            auto category = plat::IntfCast<IXMLZoneContainer>(categories->Get_Item(0)->CloneNode(true));
            category->Set_Index(100 + k);
            category->Set_DisplayName("Catégorie " + std::to_string(k));
            category->Set_MaxOccurs(9999);
            category->Set_Options("CHILLED_COUNTER=1|WALK_IN_COOLER=1");
            category->RemoveChildNamed("IsTemplate");
            c.ImportZoneCategory(category);
        }
        auto systems = c.GetVocation(0)->Get_CVC()->Get_Data();
        for (int s = 1; s <= kSystems; ++s) systems->AddSystem("Système " + std::to_string(s), false);
        c.CopyDataToProposedBuilding();
        auto proposedSystems = c.GetVocation(1)->Get_CVC()->Get_Data();
        for (int z = 0; z < kZones; ++z) {
            auto list =
                std::dynamic_pointer_cast<TXMLDataContainer>(categories->Get_Item(1 + z % kCategories)->Get_Data());
            auto zone = list->AddZone("Zone " + std::to_string(z + 1), false, true);
            EXPECT_TRUE(zone);
            if (!zone) break;
            Furnish(*zone, *systems, z);
            auto companion = FindCompanionZone(zone);
            EXPECT_TRUE(companion);
            if (companion) Furnish(*companion, *proposedSystems, z);
        }
        return c.XMLRoot()->OwnerDocument().SaveToBytes();
    }

    // The text opened as the program opens it, as a document of that version (none: its own).
    std::string Opened(const std::string& Text, const char* Version = nullptr)
    {
        plat::XmlDocument d;
        d.LoadFromBytes(Text);
        auto r = GetVocationRoot(d, plat::XmlClass<TXMLVocationContainer>());
        if (Version) r->Set_Version(Version);
        EXPECT_EQ(UpdateVocationDocument(*host.Template, *r, false), 0);
        return d.SaveToBytes();
    }

    // The digest of a text, the identifiers made here numbered in their order of appearance.
    std::uint64_t Digest(const std::string& Bytes)
    {
        const std::string prefix = FirstIdPrefix();
        std::string text;
        text.reserve(Bytes.size());
        std::unordered_map<std::string, std::size_t> made;
        std::size_t at = 0;
        for (std::size_t found; !prefix.empty() && (found = Bytes.find(prefix, at)) != std::string::npos;) {
            const std::string id = Bytes.substr(found, prefix.size() + 3);
            text.append(Bytes, at, found - at);
            text += "#" + std::to_string(made.try_emplace(id, made.size()).first->second);
            at = found + id.size();
        }
        text.append(Bytes, at);
        std::uint64_t h = 14695981039346656037ull;
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        return h;
    }
    // The part the clock gives every identifier made here (all but the last three characters).
    std::string FirstIdPrefix()
    {
        if (idPrefix.empty()) {
            const std::string id = NewUniqueID();
            idPrefix = id.substr(0, id.size() - 3);
        }
        return idPrefix;
    }

    TempDir dir{"zonesajoutees"};
    std::unique_ptr<TXJProject> model;
    plat::FixedClock clock{plat::EncodeDateTime(2031, 7, 19, 13, 37, 42, 123)};
    plat::SeededRandom chance{20310719};
    std::string idPrefix;
};

}   // namespace

TEST_F(TAddedZonesTest, OpenedAndUpgradedTheDocumentKeepsItsBytes)
{
    FirstIdPrefix();
    const std::string made = Made();
    ASSERT_NE(made.find("<Version>4.2</Version>"), std::string::npos);
    const std::string repaired = Opened(made);
    const std::string upgraded = Opened(made, "4.0");
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(made.size(), 1432998u);
    EXPECT_EQ(Digest(made), 6740155045626814031u);
    EXPECT_EQ(repaired.size(), 1739370u);
    EXPECT_EQ(Digest(repaired), 12353884112539380077u);
    EXPECT_EQ(upgraded.size(), 1741059u);
    EXPECT_EQ(Digest(upgraded), 13941297867198634546u);
}

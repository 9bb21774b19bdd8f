/*
 * Builds two look-up tables on demand. TXJModelSystemIndex reads only the systems appended since
 * its last call into two maps: the last position by upper-cased XMLID, and every position by exact
 * XMLID. TXJExhaustPlenumIndex groups document system Ids by their upper-cased plenum zone once
 * per list.
 */
#include "XJ.EE.Sim.XmlSystemIndex.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.XML.Interfaces.h"

void TXJModelSystemIndex::Follow(const TXJHvacSystems& Systems)
{
    // A different list, or one shorter than what was read, resets both maps.
    if (FList != &Systems || Systems.Count() < FRead) {
        FList = &Systems;
        FRead = 0;
        FLast.clear();
        FAll.clear();
    }
    for (; FRead < Systems.Count(); ++FRead) {
        const std::string& id = Systems.Items(FRead)->XMLID();
        // Later duplicates overwrite, so the last wins. Example: "a" at 0 and "A" at 1 give "A" →
        // 2, while FAll keeps "a" → [0] and "A" → [1].
        FLast[plat::UpperCase(id)] = FRead + 1;
        FAll[id].push_back(FRead);
    }
}

int TXJModelSystemIndex::LastOf(const TXJHvacSystems& Systems, const std::string& Id)
{
    Follow(Systems);
    const auto found = FLast.find(plat::UpperCase(Id));
    return found != FLast.end() ? found->second : -1;
}

const std::vector<int>& TXJModelSystemIndex::AllOf(const TXJHvacSystems& Systems, const std::string& Id)
{
    static const std::vector<int> none;
    Follow(Systems);
    const auto found = FAll.find(Id);
    return found != FAll.end() ? found->second : none;
}

const std::vector<std::string>& TXJExhaustPlenumIndex::SystemsThrough(IXMLCVCDataContainer& Systems,
                                                                      const std::string& ZoneId)
{
    static const std::vector<std::string> none;
    if (FList != &Systems) {
        FList = &Systems;
        FByPlenum.clear();
        // Starts at 1, so item 0 of the document list is never indexed.
        for (int i = 1; i < Systems.Count(); ++i) {
            auto item = Systems.Get_Item(i);
            FByPlenum[plat::UpperCase(item->Get_CVCCentralExhaustAirPlenumID())].push_back(item->Get_Id());
        }
    }
    const auto found = FByPlenum.find(plat::UpperCase(ZoneId));
    return found != FByPlenum.end() ? found->second : none;
}

#pragma once
// Look-ups the zones make in system lists, answered from tables read once per conversion instead of a scan
// per zone: the model systems by the document system each was made from (their XMLID), the document
// systems by the plenum zone their exhaust air goes through.
//
// The model table follows its list as the zones append their own systems: each look-up first reads the
// systems added since the last one (a list that got shorter or another list is read again from the start).
// It relies on what the conversion does: a listed system keeps its XMLID.
#include <string>
#include <unordered_map>
#include <vector>

class IXMLCVCDataContainer;
class TXJHvacSystems;

class TXJModelSystemIndex {
public:
    // The position, counted from 1, of the last system whose XMLID is Id, ASCII case ignored; -1 when none.
    int LastOf(const TXJHvacSystems& Systems, const std::string& Id);
    // The positions, counted from 0 in list order, of the systems whose XMLID is exactly Id.
    const std::vector<int>& AllOf(const TXJHvacSystems& Systems, const std::string& Id);

private:
    void Follow(const TXJHvacSystems& Systems);
    const TXJHvacSystems* FList = nullptr;
    int FRead = 0;
    std::unordered_map<std::string, int> FLast;   // upper-cased XMLID -> position from 1
    std::unordered_map<std::string, std::vector<int>> FAll;
};

class TXJExhaustPlenumIndex {
public:
    // The Ids, in document order from position 1, of the document systems whose
    // "CVCCentralExhaustAirPlenumID" is ZoneId, ASCII case ignored. The list is read on the first call (the
    // conversion does not change the document).
    const std::vector<std::string>& SystemsThrough(IXMLCVCDataContainer& Systems, const std::string& ZoneId);

private:
    const IXMLCVCDataContainer* FList = nullptr;
    std::unordered_map<std::string, std::vector<std::string>> FByPlenum;   // upper-cased zone Id -> system Ids
};

#pragma once
// The study's "FinancialAidDetails": the aid details ("FinancialAidDetail" items) with their tiers.
#include "XJ.EE.XML.Interfaces.h"

class TXMLFinancialAidDetails : public virtual IXMLFinancialAidDetails {
public:
    // The pass that completes the details and their tiers comes with the aid records; until then it leaves
    // the element as it is.
    void Repair() override {}

protected:
    void AfterConstruction() override;
};

#pragma once
// The block file of an engine input text, bound to its calculation.
#include "TXJCustomExpandFile.h"

class TXJCustomCalculation;
class TXJCustomBuilding;

// The block file of an engine input bound to a calculation, and once bound to a building.
class TXJInputExpandFile : public TXJCustomExpandFile {
public:
    explicit TXJInputExpandFile(TXJCustomCalculation* cCalculation);
    TXJInputExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings);

    TXJCustomCalculation* Calculation() const { return FCalculation; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    virtual void AddStringsPP(const plat::TStringList& sl);
    // The library section of the calculation's prefix and SectionName becomes the current block, its first
    // line the title unless NoTitle; false when the section is absent or has no line.
    virtual bool GetSection(const std::string& SectionName, bool NoTitle);
    // The section expanded through the page producer, appended after an empty line (blank lines left out
    // with Trimm); nothing when it is absent.
    virtual void AddStringsPP(const std::string& SectionName, bool Trimm);

protected:
    TXJCustomCalculation* FCalculation;
    TXJCustomBuilding* FBuilding = nullptr;
};

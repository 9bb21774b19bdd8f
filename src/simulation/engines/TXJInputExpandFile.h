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

protected:
    TXJCustomCalculation* FCalculation;
    TXJCustomBuilding* FBuilding = nullptr;
};

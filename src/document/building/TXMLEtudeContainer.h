#pragma once
// The study "Etude" of a building variant: its children from the study's tag table, and its rules: defaults
// from the model (hot water, roofs, walls), the proposed exterior lighting, the plant-regulation options that
// apply to the building's equipment, the reset of the control options, the size test and a checksum.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLEtudeContainer : public virtual IXMLEtudeContainer {
public:
    XJ_ETUDE_TAGS(XJ_TAG_IMPL)
    IXMLEC_Plant_RegulationPtr Get_PlantRegulation() override { return Get_RegulationChaudiereAjustementTempExt(); }
    // The study's repair pass (XJ.EE.XML.Building.Repair.h) with the project services' flavour.
    void Repair() override;

    bool IsDHWElectric() override;
    bool GetTerminalRegulationFlag10() override;
    bool GetBoilerRegulationFlag3() override;
    bool GetBoilerRegulationFlag2() override;
    bool GetChillerRegulationFlag7() override;
    bool GetChillerRegulationFlag8() override;
    bool GetChillerRegulationFlag6() override;
    bool GetTowerRegulationFlag15() override;
    TXJWaterTowerRegulation GetTowerRegulation() override;
    bool IsLargeProject() override;
    bool UpdateProposedExteriorLightingPower() override;
    double GetDefaultDHWEfficiency() override;
    bool ApplyDefaultDHWEfficiency() override;
    // The sum of the UTF-16 code units of the element as the document layer writes it, folded below
    // 1000001; a sum beyond 32 bits raises plat::EIntOverflow.
    int GetChecksum() override;
    void ResetRegulationOptions() override;
    double GetDefaultRoofIsolation() override;
    bool ApplyDefaultRoofIsolation(bool Force) override;
    double GetDefaultWallIsolation() override;
    bool ApplyDefaultWallIsolation(bool Force) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;

private:
    IXMLVocationPtr OwnerVocation();
    bool HasBoilers();
    bool HasChillers();
};

// The folding of GetChecksum: while the sum is above 1000000, (sum div 1000000) + (sum mod 1000000).
int FoldChecksum(int Sum);

#pragma once
// The project-information record of the simulation project: project name, project document, building
// vocation texts, prescriber, numbers of measures and the utility-invoice value. It writes itself into the
// export sheet, the run-information lines and the variable dump, and reads itself back from run information.
#include <cstdint>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat

// What the record asks of its project (the simulation project implements it).
class IXJinfoKALProject {
public:
    virtual ~IXJinfoKALProject() = default;
    virtual TXJBuildingVocation GetBuildingVocation() const = 0;
};

class TXJinfoKAL : public TXJObject {
public:
    // cProject: the owning project (not owned; may be absent, the vocation is then undefined).
    explicit TXJinfoKAL(const IXJinfoKALProject* cProject);

    const IXJinfoKALProject* Project() const { return Fproject; }
    const std::string& FichierWqa() const { return FFichierWqa; }
    void SetFichierWqa(const std::string& v) { FFichierWqa = v; }
    const std::string& Projet() const { return Fprojet; }
    void SetProjet(const std::string& v) { Fprojet = v; }
    const std::string& VocationBuilding() const { return FVocationBuilding; }
    void SetVocationBuilding(const std::string& v) { FVocationBuilding = v; }
    const std::string& Prescripteur() const { return FPrescripteur; }
    void SetPrescripteur(const std::string& v) { FPrescripteur = v; }
    std::int32_t NbMesures() const { return FnbMesures; }
    void SetNbMesures(std::int32_t v) { FnbMesures = v; }
    std::int32_t NbMesuresMan() const { return FnbMesuresMan; }
    void SetNbMesuresMan(std::int32_t v) { FnbMesuresMan = v; }
    double FactureXJ() const { return FFactureXJ; }
    void SetFactureXJ(double v) { FFactureXJ = v; }
    // The display name of the project's building vocation in the model's language.
    std::string VocationKAL() const;

    // Eight "caption<TAB>value" lines of the export sheet, then six empty lines.
    void ExportValues(plat::TStringList& sl) const;
    // The run-information lines FI, PR, VB, VP, PP, NB and XJ (numbers with ".").
    void SaveInfo(plat::TStringList& sl) const;
    // Sets the line NM (replaced when present).
    void SaveManualMeasures(plat::TStringList& sl) const;
    // Reads FI, PR, VB, PP, NB, NM and XJ back; VP follows the project. Numbers read with "." or ",".
    void LoadInfo(const plat::TStringList& sl);

    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    const IXJinfoKALProject* Fproject;
    std::string FFichierWqa;
    std::string Fprojet;
    std::string FVocationBuilding;
    std::string FPrescripteur;
    std::int32_t FnbMesures = 0;
    std::int32_t FnbMesuresMan = 0;
    double FFactureXJ = 0;
};

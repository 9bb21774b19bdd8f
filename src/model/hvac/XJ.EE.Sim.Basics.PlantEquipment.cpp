#include "XJ.EE.Sim.Basics.PlantEquipment.h"

#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCurveFit

TXJCurveFit::TXJCurveFit(const std::string& cTag) { SetTag(cTag); }

std::string TXJCurveFit::Curve(int Index) const
{
    const std::string& name = PeekCurve(Index);
    if (name.empty() || name.starts_with("SDL")) return name;
    return name + std::string(CurveKindSuffixes.at(static_cast<std::size_t>(Index)));
}

const std::string& TXJCurveFit::PeekCurve(int Index) const { return Flist.at(static_cast<std::size_t>(Index)); }

void TXJCurveFit::SetCurve(int Index, const std::string& Name) { Flist.at(static_cast<std::size_t>(Index)) = Name; }

// ---------------------------------------------------------------------------------------------------------
// TXJPlantEquipment

TXJPlantEquipment::TXJPlantEquipment(TXJCustomBuilding* cBuilding, TXJPlantEquipmentType cTypeOfEqu,
                                     TXJCustomWaterLoop* cLoop, std::int32_t cRefNo, const std::string& cPreTag,
                                     const std::string& cSufTag)
    : TXJObjectOfList(nullptr), FTypeOfEqu(cTypeOfEqu), FBuilding(cBuilding), FWaterLoop(cLoop)
{
    static constexpr const char* tags[] = {"x", "BOIL", "CHIL"};
    static constexpr const char* keys[] = {"x", "BOILER", "CHILLER"};
    const std::string tag0 = tags[cTypeOfEqu];
    InitTags(tag0);
    SetTag((cPreTag.empty() ? std::string() : cPreTag + "_") + tag0 + cSufTag + "_");
    SetTagLogic(plat::LowerCase(keys[cTypeOfEqu]) + std::to_string(cRefNo));
    Ftag1 = tag0.substr(0, 1);
    FTag2 = std::string(keys[cTypeOfEqu]) + "_";
    FCurves = XJCreate<TXJCurveFit>(GetTag());
    FSource = XJCreate<TXJCustomSource>(nullptr, GetTag());
    NumberOwnWay(cRefNo);
    FSource->SetBuilding(cBuilding);
    SetEnabled(false);
}

TXJPlantEquipment::~TXJPlantEquipment() = default;

std::string TXJPlantEquipment::GetTagCode() const { XJ_ABSTRACT(TXJPlantEquipment, GetTagCode); }

bool TXJPlantEquipment::GetIsValid()
{
    if (FTypeOfEqu != peBoiler && FTypeOfEqu != peChiller) XJ_ABSTRACT(TXJPlantEquipment, GetIsValid);
    // Enabled without a power and not sized by the engine.
    if (!Enabled() || FSource->PeekNominalPower() != 0 || FAutosize) return true;
    if (FBuilding) {
        const bool boiler = FTypeOfEqu == peBoiler;
        FBuilding->Errors().AddError(
            boiler ? 100014 : 100010,
            {std::string(boiler ? "BoilerName=" : "ChillerName=") + GetName(), "XMLID=" + FXMLID}, FXMLID);
    }
    return false;
}

std::string TXJPlantEquipment::GetName() const
{
    return std::string(PlantEquipmentNames(FTypeOfEqu)) + " #" + std::to_string(RefNo());
}

double TXJPlantEquipment::GetSimulatedCapacity(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJPlantEquipment, GetSimulatedCapacity);
}

void TXJPlantEquipment::AddLogic() { XJ_ABSTRACT(TXJPlantEquipment, AddLogic); }

void TXJPlantEquipment::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJPlantEquipment, Vlist); }

void TXJPlantEquipment::Execute() { XJ_ABSTRACT(TXJPlantEquipment, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJBoiler

TXJBoiler::TXJBoiler(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo,
                     const std::string& cPreTag, const std::string& cSufTag)
    : TXJPlantEquipment(cBuilding, peBoiler, cLoop, cRefNo, cPreTag, cSufTag)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJBoilerHPloop

TXJBoilerHPloop::TXJBoilerHPloop(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop)
    : TXJBoiler(cBuilding, cLoop, 0, LoopTag0(cLoop), std::string())
{}

bool TXJBoilerHPloop::GetEnabled() const
{
    return FWaterLoop && FWaterLoop->Enabled() && FWaterLoop->GetUseCoolingTower();
}

std::string TXJBoilerHPloop::GetName() const
{
    return std::string(PlantEquipmentNames(FTypeOfEqu)) + "-" + LoopTag0(FWaterLoop);
}

// ---------------------------------------------------------------------------------------------------------
// TXJChiller

TXJChiller::TXJChiller(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo)
    : TXJPlantEquipment(cBuilding, peChiller, cLoop, cRefNo, std::string(), std::to_string(cRefNo))
{
    FTypeOfETM = etmCooling;
    // a chiller runs on electricity: its power reads through its source
    FSource->SetTypeOf(hsElectricity);
}

std::string LoopTag0(const TXJCustomWaterLoop* Loop) { return Loop ? Loop->GetTag0() : std::string(); }

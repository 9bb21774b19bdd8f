#include "TXJscheduleList.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleExpand

TXJScheduleExpand::TXJScheduleExpand(TXJscheduleList* cOwner) : FOwner(cOwner) { EndPer.SetSorted(true); }

int TXJScheduleExpand::NbOfPeriods() const { return EndPer.Count(); }

std::unique_ptr<plat::TStringList> TXJScheduleExpand::PeriodsDates() const
{
    XJ_ABSTRACT(TXJScheduleExpand, PeriodsDates);
}

// ---------------------------------------------------------------------------------------------------------
// TXJscheduleList

TXJscheduleList::TXJscheduleList() : TXJCustomReport(nullptr, std::string()), FExpand(XJCreate<TXJScheduleExpand>(this))
{}

TXJscheduleList::~TXJscheduleList() = default;

void TXJscheduleList::SetName(const std::string& /*Value*/) { XJ_ABSTRACT(TXJscheduleList, SetName); }

void TXJscheduleList::LoadExpand(const std::string& /*ScheduleName*/) { XJ_ABSTRACT(TXJscheduleList, LoadExpand); }

void TXJscheduleList::Condense() { XJ_ABSTRACT(TXJscheduleList, Condense); }

double TXJscheduleList::MaxV() const { XJ_ABSTRACT(TXJscheduleList, MaxV); }

double TXJscheduleList::MinV() const { XJ_ABSTRACT(TXJscheduleList, MinV); }

std::string TXJscheduleList::GetTagSys() const { XJ_ABSTRACT(TXJscheduleList, GetTagSys); }

bool TXJscheduleList::GetIsCustom() const { XJ_ABSTRACT(TXJscheduleList, GetIsCustom); }

void TXJscheduleList::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJscheduleList, Vlist); }

void TXJscheduleList::Execute() { XJ_ABSTRACT(TXJscheduleList, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListVN

TXJScheduleListVN::TXJScheduleListVN(TXJHvacCustomSystem* cHvacSystem) : TXJscheduleList()
{
    FHvacSystem = cHvacSystem;
    InitSchedule("VN", 0, 1, 2);
    FStripHoursMode = 1;
}

void TXJScheduleListVN::Execute() { XJ_ABSTRACT(TXJScheduleListVN, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListOA

TXJScheduleListOA::TXJScheduleListOA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID) : TXJscheduleList()
{
    FHvacSystem = cHvacSystem;
    InitSchedule(cID, 0, 0, 3);
}

void TXJScheduleListOA::Execute() { XJ_ABSTRACT(TXJScheduleListOA, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListDA

TXJScheduleListDA::TXJScheduleListDA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID) : TXJscheduleList()
{
    FHvacSystem = cHvacSystem;
    FtypeOf = stAN;
    InitSchedule(cID, 0, 3, 2);
    FLim = -999.0;
    Fniv1 = 1.0;
    Fniv2 = 0.0;
}

void TXJScheduleListDA::Execute() { XJ_ABSTRACT(TXJScheduleListDA, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpace

TXJScheduleListSpace::TXJScheduleListSpace(TXJCustomBuildingSpace* cBuildingSpace, std::int32_t cMode,
                                           const std::string& cID)
    : TXJscheduleList()
{
    FBuildingSpace = cBuildingSpace;
    InitSchedule(cID, 1, cMode, 2);
}

void TXJScheduleListSpace::Execute() { XJ_ABSTRACT(TXJScheduleListSpace, Execute); }

std::string TXJScheduleListSpace::GetTagSys() const { XJ_ABSTRACT(TXJScheduleListSpace, GetTagSys); }

bool TXJScheduleListSpace::GetIsCustom() const { XJ_ABSTRACT(TXJScheduleListSpace, GetIsCustom); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceHT

TXJScheduleListSpaceHT::TXJScheduleListSpaceHT(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 11, "PC")
{}

void TXJScheduleListSpaceHT::Execute() { XJ_ABSTRACT(TXJScheduleListSpaceHT, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceCL

TXJScheduleListSpaceCL::TXJScheduleListSpaceCL(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 0, "PR")
{}

void TXJScheduleListSpaceCL::Execute() { XJ_ABSTRACT(TXJScheduleListSpaceCL, Execute); }

void TXJScheduleListSpaceCL::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJScheduleListSpaceCL, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceEC

TXJScheduleListSpaceEC::TXJScheduleListSpaceEC(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 3, "EC")
{}

void TXJscheduleList::InitSchedule(const std::string& cID, std::int32_t cDigits, std::int32_t cMode,
                                   std::int32_t cLines)
{
    FID = cID;
    FnbDigits = cDigits;
    Fmode = cMode;
    FNbLines = cLines;
}

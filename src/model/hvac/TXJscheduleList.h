#pragma once
// Engine schedules of the model: the schedule and its profiles, its expansion, and the schedules of HVAC
// systems and building spaces.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Types.h"

class TXJHvacCustomSystem;
class TXJCustomBuildingSpace;
class TXJPlantAssignment;

// 24 hourly values, hour 1 to hour 24.
using tSchValues = std::array<double, 24>;

struct rSchDay {
    bool Enabled = false;
    bool Check = false;
    std::string Id;
    tSchValues Values{};
};

struct rSchWeek {
    bool Enabled = false;
    std::string Id;
    std::int32_t SameDaysIdx = -1;
    std::array<std::int32_t, 8> DaysIdx{-1, -1, -1, -1, -1, -1, -1, -1};
};

struct rSchPeriod {
    bool Enabled = false;
    std::int32_t month = 0;
    std::int32_t Day = 0;
    std::int32_t WeekIdx = -1;
    std::int32_t DayIdx = -1;
    double Value = 0;
    std::string Code;
    std::string Per;
};

struct rSchExpand {
    std::int32_t Indx = -1;
    tSchValues v{};
};

class TXJscheduleList;

// The expansion of a schedule: 8 expanded days (MON .. HOL) per period end.
class TXJScheduleExpand : public TXJObject {
public:
    explicit TXJScheduleExpand(TXJscheduleList* cOwner);

    TXJscheduleList* Owner() const { return FOwner; }

    int NbOfPeriods() const;
    virtual std::unique_ptr<plat::TStringList> PeriodsDates() const;

protected:
    std::vector<rSchExpand> Values;
    std::vector<rSchExpand> Values0;
    plat::TStringList EndPer;
    TXJscheduleList* FOwner;
};

// One engine schedule: its day profiles, weeks and periods, its text (stFinal) and its expansion.
// FID holds the schedule's type id; the tag its own name within the library.
class TXJscheduleList : public TXJCustomReport {
public:
    TXJscheduleList();
    ~TXJscheduleList() override;

    TXJScheduleExpand& Expand() const { return *FExpand; }
    TXJScheduleType TypeOf() const { return FtypeOf; }
    void SetTypeOf(TXJScheduleType v) { FtypeOf = v; }
    const std::string& Title() const { return Ftitle; }
    void SetTitle(const std::string& v) { Ftitle = v; }
    std::int32_t NbDigits() const { return FnbDigits; }
    void SetNbDigits(std::int32_t v) { FnbDigits = v; }
    std::int32_t Mode() const { return Fmode; }
    void SetMode(std::int32_t v) { Fmode = v; }
    std::int32_t NbLines() const { return FNbLines; }
    void SetNbLines(std::int32_t v) { FNbLines = v; }
    const std::string& sTag1() const { return FsTag1; }
    void SetsTag1(const std::string& v) { FsTag1 = v; }
    const std::string& sTag2() const { return FsTag2; }
    void SetsTag2(const std::string& v) { FsTag2 = v; }
    const std::string& sTag3() const { return FsTag3; }
    void SetsTag3(const std::string& v) { FsTag3 = v; }
    bool CompressOnSave() const { return FCompressOnSave; }
    void SetCompressOnSave(bool v) { FCompressOnSave = v; }
    double ModifDate() const { return FModifDate; }
    void SetModifDate(double v) { FModifDate = v; }
    std::int32_t StripHoursMode() const { return FStripHoursMode; }
    void SetStripHoursMode(std::int32_t v) { FStripHoursMode = v; }
    const std::string& Name() const { return FName; }
    TXJscheduleList* LinkedSchedule() const { return FLinkedSchedule; }
    void SetLinkedSchedule(TXJscheduleList* v) { FLinkedSchedule = v; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJPlantAssignment* PlantAssign() const { return FPlantAssign; }

    const plat::TStringList& stFinal() const { return FstFinal; }
    plat::TStringList& stFinal() { return FstFinal; }
    virtual void SetName(const std::string& Value);
    virtual void LoadExpand(const std::string& ScheduleName);
    virtual void Condense();
    virtual double MaxV() const;
    virtual double MinV() const;
    virtual std::string GetTagSys() const;
    virtual bool GetIsCustom() const;
    using TXJCustomReport::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    // The type id (FID) and, for the subclasses, their construction settings.
    void InitSchedule(const std::string& cID, std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines);

protected:
    TXJScheduleType FtypeOf = stOC;
    TXJHvacCustomSystem* FHvacSystem = nullptr;
    TXJCustomBuildingSpace* FBuildingSpace = nullptr;
    TXJPlantAssignment* FPlantAssign = nullptr;
    TXJscheduleList* FLinkedSchedule = nullptr;
    std::string Ftitle;
    std::string Ftitle2;
    double FModifDate = 0;
    std::string FsTag1;
    std::string FsTag2;
    std::string FsTag3;
    std::int32_t FnbDigits = 0;
    std::int32_t Fmode = 0;
    std::int32_t FNbLines = 0;
    std::int32_t FStripHoursMode = 0;
    bool FGoStripHours = false;
    bool FGoCO2sensor = false;
    std::string FName;
    plat::TStringList FstFinal;
    std::unique_ptr<TXJScheduleExpand> FExpand;
    bool FCompressOnSave = true;
    std::vector<rSchDay> Days;
    std::vector<rSchWeek> Weeks;
    std::vector<rSchPeriod> Periods;
    std::int32_t nbDays = 0;
    std::int32_t nbWeeks = 0;
    std::int32_t nbPeriods = 0;
    double FLim = 0;
    double Fniv1 = 0;
    double Fniv2 = 0;
};

// The ventilation schedule of an HVAC system.
class TXJScheduleListVN : public TXJscheduleList {
public:
    explicit TXJScheduleListVN(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The outside-air schedule of an HVAC system.
class TXJScheduleListOA : public TXJscheduleList {
public:
    TXJScheduleListOA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID);

    void Execute() override;
};

// The outside-air damper schedule of an HVAC system.
class TXJScheduleListDA : public TXJscheduleList {
public:
    TXJScheduleListDA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID);

    void Execute() override;
};

// A schedule of a building space.
class TXJScheduleListSpace : public TXJscheduleList {
public:
    TXJScheduleListSpace(TXJCustomBuildingSpace* cBuildingSpace, std::int32_t cMode, const std::string& cID);

    void Execute() override;
    std::string GetTagSys() const override;
    bool GetIsCustom() const override;
};

// The heating set-point schedule of a building space.
class TXJScheduleListSpaceHT : public TXJScheduleListSpace {
public:
    explicit TXJScheduleListSpaceHT(TXJCustomBuildingSpace* cBuildingSpace);

    void Execute() override;
};

// The cooling set-point schedule of a building space.
class TXJScheduleListSpaceCL : public TXJScheduleListSpace {
public:
    explicit TXJScheduleListSpaceCL(TXJCustomBuildingSpace* cBuildingSpace);

    void Execute() override;
    using TXJScheduleListSpace::Vlist;
    void Vlist(TXJvarList& sl) override;
};

// The lighting schedule of a building space.
class TXJScheduleListSpaceEC : public TXJScheduleListSpace {
public:
    explicit TXJScheduleListSpaceEC(TXJCustomBuildingSpace* cBuildingSpace);
};

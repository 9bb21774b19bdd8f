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

// The expansion of a schedule: 8 expanded days (MON .. HOL) of 24 values per period end. The expanded day of
// period p and day type d is element p * 8 + d of Values (working) and Values0 (the source being combined).
class TXJScheduleExpand : public TXJObject {
public:
    explicit TXJScheduleExpand(TXJscheduleList* cOwner);

    TXJscheduleList* Owner() const { return FOwner; }

    int NbOfPeriods() const;
    // The end code (MMDD) of a period; empty for one that is none.
    std::string PeriodCode(int Period) const;
    virtual std::unique_ptr<plat::TStringList> PeriodsDates() const;

    // The threshold and the two levels of the final transformations 3 and 4.
    double Lim() const { return FLim; }
    void SetLim(double v) { FLim = v; }
    double Niv1() const { return Fniv1; }
    void SetNiv1(double v) { Fniv1 = v; }
    double Niv2() const { return Fniv2; }
    void SetNiv2(double v) { Fniv2 = v; }

    bool IsValidSlot(int Period, int DayType, int Hour) const;
    // Part 0 the month, part 1 the day of a period end; -1 for a period that is none.
    int GetPeriodDatePart(int Period, int Part) const;
    int GetSlotRef(int Period, int DayType) const;
    void SetSlotRef(int Period, int DayType, int Value);
    int GetRefAt(int Index) const;
    // The 24 working values; 24 values -1 for a slot that is none.
    tSchValues GetSlotValues(int Period, int DayType) const;

    void CollectPeriodEnds();
    void ResetValues();
    void Clear();
    void FillFromSchedule();
    void CopyToValues();
    void ExpandLoaded();
    // The owner loads its library section, or parses the section text when one is given, then is expanded.
    void LoadSch(const std::string& cTag, const std::string& cID);
    void LoadSch(const std::string& cTag, const std::string& cID, const std::string& cSection);
    // Mode 0/10 minimum, 1/11 maximum, 2 outside-air flow of the owner system's space of index Space.
    void Combine(int Space, int Mode);
    // Mode 2 outside-air fraction, 3 two levels, 4 whole days.
    void Finish(int Mode);
    void Deduplicate();

    // Editing of the period ends; refused indexes change nothing.
    int AddPeriod(std::int32_t newMonth, std::int32_t newDay);
    void DeletePeriod(int iPer);
    void DeletePeriod(std::int32_t Month, std::int32_t Day);
    int ModifPeriodDate(int iPer, std::int32_t NewMonth, std::int32_t NewDay);
    int ModifPeriodDate(std::int32_t Month, std::int32_t Day, std::int32_t NewMonth, std::int32_t NewDay);
    int PeriodIndex(std::int32_t Month, std::int32_t Day) const;
    bool PeriodExists(std::int32_t Month, std::int32_t Day) const { return PeriodIndex(Month, Day) >= 0; }
    void CopyDays(int Period, int FromDayType, const std::vector<int>& DayTypes);
    void CopyPeriod(int SrcPer, int DestPer);
    void SetDaysValues(int Period, const std::vector<int>& DayTypes, const tSchValues& cValues);
    void SwapPeriodSlots(int a, int b);

protected:
    friend class TXJscheduleList;

    bool IsValidPeriod(int Period) const;
    // The first end whose code is not below Code; -1 when none.
    int FirstEndNotBelow(const std::string& Code) const;

    std::vector<rSchExpand> Values;
    std::vector<rSchExpand> Values0;
    plat::TStringList EndPer;
    TXJscheduleList* FOwner;
    double FLim = 0;
    double Fniv1 = 0;
    double Fniv2 = 0;
};

class TXJCustomCalculation;

// One engine schedule: its day profiles, weeks and periods, its text (stFinal) and its expansion.
// FID holds the schedule's type id; the tag its own name within the library. The text is DOE-2 schedule text:
// BuildFinal writes it, ParseFinal (through LoadText, LoadStrings, LoadSch) reads it back.
class TXJscheduleList : public TXJCustomReport {
public:
    // The full form: FID is the type's id, FsTag2 "00", FsTag3 the id; no profile, a new expansion.
    TXJscheduleList(TXJHvacCustomSystem* cHvacSystem, TXJPlantAssignment* cPlantAssign, TXJScheduleType cTypeOf,
                    std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines);
    // The type of the id (stOC for an id that is none).
    TXJscheduleList(TXJHvacCustomSystem* cHvacSystem, const std::string& cID, std::int32_t cDigits, std::int32_t cMode,
                    std::int32_t cLines);
    TXJscheduleList(const std::string& cID, std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines);
    // 2 digits, mode 1, 3 lines.
    explicit TXJscheduleList(const std::string& cID);
    TXJscheduleList();
    TXJscheduleList(TXJPlantAssignment* cPlantAssign, std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines,
                    TXJScheduleType cTypeOf);
    ~TXJscheduleList() override;

    TXJScheduleExpand& Expand() const { return *FExpand; }
    TXJScheduleType TypeOf() const { return FtypeOf; }
    void SetTypeOf(TXJScheduleType v) { FtypeOf = v; }
    const std::string& Title() const { return Ftitle; }
    void SetTitle(const std::string& v) { Ftitle = v; }
    const std::string& Title2() const { return Ftitle2; }
    void SetTitle2(const std::string& v) { Ftitle2 = v; }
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
    bool GoStripHours() const { return FGoStripHours; }
    bool GoCO2sensor() const { return FGoCO2sensor; }
    const std::string& Name() const { return FName; }
    TXJscheduleList* LinkedSchedule() const { return FLinkedSchedule; }
    void SetLinkedSchedule(TXJscheduleList* v) { FLinkedSchedule = v; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJPlantAssignment* PlantAssign() const { return FPlantAssign; }
    bool IsCustom() const { return GetIsCustom(); }

    const plat::TStringList& stFinal() const { return FstFinal; }
    plat::TStringList& stFinal() { return FstFinal; }

    // The profiles, as read or built.
    const std::vector<rSchDay>& DaysList() const { return Days; }
    const std::vector<rSchWeek>& WeeksList() const { return Weeks; }
    const std::vector<rSchPeriod>& PeriodsList() const { return Periods; }
    std::int32_t NbDays() const { return nbDays; }
    std::int32_t NbWeeks() const { return nbWeeks; }
    std::int32_t NbPeriods() const { return nbPeriods; }
    // An enabled day profile (24 values), an enabled week (shared profile or none, all day types unset); their
    // index.
    int AddDay(const std::string& cId, const tSchValues& cValues);
    int AddWeek(const std::string& cId, std::int32_t cSameDaysIdx);
    // Sets a week's profile of a day type and a period's week, day profile and value; out-of-range indexes
    // are ignored.
    void SetWeekDay(int iWeek, int DayType, std::int32_t iDay);
    void SetPeriodContent(int iPer, std::int32_t cWeekIdx, std::int32_t cDayIdx, double cValue);

    // The type of a two-letter id (any case); stOC for an id that is none.
    static TXJScheduleType ScheduleTypeOfId(const std::string& cID);
    // The short id of a day or week name: "SD-01-OC" gives 01, "SD0100OC" (compressed form) 00.
    static std::string ExtractShortId(const std::string& Name);

    // Naming: "SY-" + tag + "-" + id (empty when either is), the type that of the id.
    void SetName(const std::string& cTag, const std::string& cID);
    // A full name: the id from its end, the tag from its middle (SY-01-OC: tag 01, id OC).
    virtual void SetName(const std::string& Value);
    // Whether the template library, else the custom schedule library, holds the section.
    static bool Exists(const std::string& sName);
    // The section of the name from the template library, else from the custom library; without one the
    // schedule keeps what it holds.
    void LoadSch(const std::string& cTag);
    void LoadSch(const std::string& cTag, const std::string& cID);
    // The profiles emptied, the text replaced and parsed.
    void LoadText(const std::string& Text);
    void LoadStrings(const plat::TStringList& Lines);
    // Profiles, expansion, titles and text emptied, no date.
    void Clear();
    void ClearProfiles();
    // The calculation of the owner's building: through the system, else the space, else the plant assignment.
    TXJCustomCalculation* GetCalculation() const;
    // The owning system's number as a two-character code; empty without a system.
    virtual std::string GetTagSys() const;
    // Whether the first space the owning system serves has a custom schedule of this type.
    virtual bool GetIsCustom() const;

    // Periods. NewPeriod appends without sorting; the others keep the periods sorted by their code (MMDD).
    int NewPeriod(std::int32_t Month, std::int32_t Day, double Value);
    void SetPeriodDate(int Index, std::int32_t Month, std::int32_t Day);
    void SortPeriods();
    int AddPeriod(std::int32_t newMonth, std::int32_t newDay);
    int PeriodIndex(std::int32_t Month, std::int32_t Day) const;
    bool PeriodExists(std::int32_t Month, std::int32_t Day) const { return PeriodIndex(Month, Day) >= 0; }
    // -1 and nothing changed for a date already used, an index outside the periods or above 255.
    int ModifPeriodDate(int iPer, std::int32_t NewMonth, std::int32_t NewDay);
    int ModifPeriodDate(std::int32_t Month, std::int32_t Day, std::int32_t NewMonth, std::int32_t NewDay);
    // The last period is never deleted.
    void DeletePeriod(int iPer);
    void DeletePeriod(std::int32_t Month, std::int32_t Day);
    // One entry per period: its end date in 2007, "d mmmm" in the user's locale (the caller's list).
    std::unique_ptr<plat::TStringList> PeriodsDates() const;

    // The value of an hour (0 .. 23) of a day type (0 .. 7) in a period; 0 for a period or profile that is none.
    double GetHourValue(int Period, int DayType, int Hour) const;
    // Extremes over the constant periods and the 24 values of every day profile (999999999 and -999999999
    // without any).
    virtual double MaxV() const;
    virtual double MinV() const;

    // The text read into the profiles (the text list is kept).
    void ParseFinal();
    // The text list rebuilt from the profiles; convert writes Fahrenheit temperatures in Celsius.
    void BuildFinal(bool convert);
    // One value of a day profile as BuildFinal writes it.
    std::string FormatDayValue(int Day, int Hour) const;

    // Writing into the engine input under the field "SY_" + tag3: by name when the template library holds
    // the schedule, else through the calculation (the custom library's section, else the text list).
    void Save(const std::string& tag1);
    void Save(const std::string& tag1, const std::string& tag2);
    void Save(const std::string& tag1, const std::string& tag2, const std::string& tag3);
    // A library schedule expanded through the page producer.
    void SaveLibrary(const std::string& name);
    // The library schedule "SY-OFF".
    void ExecuteOFF();
    // The built text under the name "SY" + system tag + tag2 + tag3, written once per input.
    void Save2();
    void Save2(const std::string& Field, const std::string& Sname);
    void Save2(const std::string& Field, const std::string& Sname, const std::string& AddTitle);

    // Merging of library schedules in the expansion, then compression into profiles (Fmode is the mode).
    void MergeSchedules(const std::vector<std::string>& Names);
    void MergeSchedulesOfType(const std::vector<std::string>& Names, TXJScheduleType TypeOf);
    void MergeSchedulesWithPeriodsOf(const std::vector<std::string>& Names, const std::vector<std::string>& OtherNames,
                                     TXJScheduleType TypeOf, TXJScheduleType OtherTypeOf);
    // The profiles rebuilt from the expansion with as few days, weeks and periods as it takes.
    void Compress(int nbDigID);
    // The full name's schedule (or the section text given) loaded into the expansion.
    void LoadExpand(const std::string& ScheduleName);
    virtual void LoadExpand(const std::string& ScheduleName, const std::string& Section);
    // The expansion compressed and written in the library's form ("SD-" + tag + id + "-" + type id).
    virtual void Condense();
    void Condense(const std::string& cTag, const std::string& cID);
    // Strips the first and last on-hours (mode 1) and marks the low-flow hours (mode 2) of every day profile.
    void StripHours();
    void StripHour(tSchValues& cValues, int Hour, int Direction, double Low) const;
    using TXJCustomReport::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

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

private:
    // Set by BuildFinal for the values FormatDayValue writes.
    bool FConvert = false;

    std::string Picture() const;
    // The value lines of a day profile (FormatDayValue, or the picture alone for a period's profile).
    void AddValueLines(int Day, bool PeriodProfile);
    int DayOfShortId(const std::string& Id) const;
    friend class TXJScheduleExpand;
    int WeekOfShortId(const std::string& Id) const;
    void SyncCounts();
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

    // The space's schedule name for the type.
    std::string SpaceScheduleName() const;
    using TXJscheduleList::LoadSch;
    void LoadSch();
    void Execute() override;
    std::string GetTagSys() const override;
    bool GetIsCustom() const override;
    // Loads a set-point schedule and rewrites its day profiles from the operation of the linked schedule.
    void ExecuteLink(const std::string& IdxSchedule);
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

    // Whether the space needs the engine's cooling function (a system without cooling of its own).
    bool GetNeedFunction() const;
    void Execute() override;
    using TXJScheduleListSpace::Vlist;
    void Vlist(TXJvarList& sl) override;
};

// The lighting schedule of a building space.
class TXJScheduleListSpaceEC : public TXJScheduleListSpace {
public:
    explicit TXJScheduleListSpaceEC(TXJCustomBuildingSpace* cBuildingSpace);
};

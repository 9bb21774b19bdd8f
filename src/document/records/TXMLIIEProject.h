#pragma once
// "IIE" under "Project": the federal programme's data and the project's building groups, each with its
// chillers and exploitation schedules. The three lists grow when read past their end (Get_Item appends
// empty items up to the index asked for). Naming, renaming and deleting a group ask the user through the
// frame's dialogs.
#include <memory>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

class IXMLIIEBuildingGroup;
class IXMLIIEChiller;
class IXMLIIEExploitationSchedule;
using IXMLIIEBuildingGroupPtr = std::shared_ptr<IXMLIIEBuildingGroup>;
using IXMLIIEChillerPtr = std::shared_ptr<IXMLIIEChiller>;
using IXMLIIEExploitationSchedulePtr = std::shared_ptr<IXMLIIEExploitationSchedule>;
using IXMLIIEBuildingGroupListPtr = std::shared_ptr<IXMLIIEBuildingGroupList>;
using IXMLIIEChillerListPtr = std::shared_ptr<IXMLIIEChillerList>;
using IXMLIIEExploitationScheduleListPtr = std::shared_ptr<IXMLIIEExploitationScheduleList>;

class IXMLIIEProject : public virtual plat::TXMLNode {
public:
    virtual IXMLIIEBuildingGroupListPtr Get_BuildingGroups() = 0;
    virtual IXMLElementCoquillePtr Get_IIEEnabled() = 0;
    virtual IXMLElementCoquillePtr Get_CanTransmit() = 0;
    virtual IXMLElementCoquillePtr Get_OtherSourceCosts() = 0;
    virtual IXMLElementCoquillePtr Get_OtherAdmissibleCosts() = 0;
    virtual IXMLElementCoquillePtr Get_IsEligible() = 0;
    virtual bool Get_Warning() = 0;   // false when absent
    virtual void Set_Warning(bool Value) = 0;
};

class IXMLIIEBuildingGroup : public virtual plat::TXMLNode {
public:
    virtual std::string Get_DisplayName() = 0;   // the element's own text
    virtual IXMLElementCoquillePtr Get_MonthUsed() = 0;
    virtual IXMLElementCoquillePtr Get_TotalArea() = 0;
    virtual IXMLElementCoquillePtr Get_IsLightingMeasures() = 0;
    virtual IXMLElementCoquillePtr Get_IsChillersReplacement() = 0;
    virtual IXMLElementCoquillePtr Get_LightingMeasuresPct() = 0;
    virtual IXMLIIEChillerListPtr Get_Chillers() = 0;
    virtual IXMLIIEExploitationScheduleListPtr Get_ExploitationSchedules() = 0;
    virtual void Set_DisplayName(const std::string& Value) = 0;
    // An empty name asks for one (false on cancel); the name is stored trimmed.
    virtual bool RenameGroup(const std::string& NewName) = 0;
    // With Confirm, asks first (false unless Yes); removes the group's element.
    virtual bool DeleteGroup(bool Confirm) = 0;
};

class IXMLIIEBuildingGroupList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLIIEBuildingGroupPtr Get_Item(int Index) = 0;   // grows the list; EListError below 0
    virtual IXMLIIEBuildingGroupPtr Add() = 0;
    virtual IXMLIIEBuildingGroupPtr Insert(int Index) = 0;
    // Always asks for the name (proposing "Sans titre" for an empty one); none on cancel.
    virtual IXMLIIEBuildingGroupPtr NewBuildingGroup(const std::string& Name) = 0;
    // False, and nothing changes, for an index outside the list.
    virtual bool DeleteBuildingGroup(int Index, bool Confirm) = 0;
    virtual double GetTotalArea() = 0;
};

class IXMLIIEChiller : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Efficiency() = 0;
    virtual IXMLElementCoquillePtr Get_NominalLoad() = 0;
};

class IXMLIIEChillerList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLIIEChillerPtr Get_Item(int Index) = 0;   // grows the list; EListError below 0
    virtual IXMLIIEChillerPtr Add() = 0;
    virtual IXMLIIEChillerPtr Insert(int Index) = 0;
};

class IXMLIIEExploitationSchedule : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Active() = 0;
    virtual IXMLElementCoquillePtr Get_FromDay() = 0;
    virtual IXMLElementCoquillePtr Get_ToDay() = 0;
    virtual IXMLElementCoquillePtr Get_FromTime() = 0;
    virtual IXMLElementCoquillePtr Get_ToTime() = 0;
    // Hours from "FromTime" to "ToTime" inclusive, past midnight when "ToTime" is the smaller; 0 when
    // inactive or when a time is not a whole number.
    virtual int GetHourCount() = 0;
};

class IXMLIIEExploitationScheduleList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLIIEExploitationSchedulePtr Get_Item(int Index) = 0;   // grows the list; EListError below 0
    virtual IXMLIIEExploitationSchedulePtr Add() = 0;
    virtual IXMLIIEExploitationSchedulePtr Insert(int Index) = 0;
    virtual int GetTotalHourCount() = 0;
};

// ---- Bindings ----------------------------------------------------------------------------------------------

class TXMLIIEProject : public virtual IXMLIIEProject {
public:
    IXMLIIEBuildingGroupListPtr Get_BuildingGroups() override { return FBuildingGroups; }
    IXMLElementCoquillePtr Get_IIEEnabled() override;
    IXMLElementCoquillePtr Get_CanTransmit() override;
    IXMLElementCoquillePtr Get_OtherSourceCosts() override;
    IXMLElementCoquillePtr Get_OtherAdmissibleCosts() override;
    IXMLElementCoquillePtr Get_IsEligible() override;
    bool Get_Warning() override;
    void Set_Warning(bool Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLIIEBuildingGroupListPtr FBuildingGroups;   // the view over this element's "BuildingGroup" children
};

class TXMLIIEBuildingGroup : public virtual IXMLIIEBuildingGroup {
public:
    std::string Get_DisplayName() override;
    IXMLElementCoquillePtr Get_MonthUsed() override;
    IXMLElementCoquillePtr Get_TotalArea() override;
    IXMLElementCoquillePtr Get_IsLightingMeasures() override;
    IXMLElementCoquillePtr Get_IsChillersReplacement() override;
    IXMLElementCoquillePtr Get_LightingMeasuresPct() override;
    IXMLIIEChillerListPtr Get_Chillers() override { return FChillers; }
    IXMLIIEExploitationScheduleListPtr Get_ExploitationSchedules() override { return FExploitationSchedules; }
    void Set_DisplayName(const std::string& Value) override;
    bool RenameGroup(const std::string& NewName) override;
    bool DeleteGroup(bool Confirm) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLIIEChillerListPtr FChillers;
    IXMLIIEExploitationScheduleListPtr FExploitationSchedules;
};

class TXMLIIEBuildingGroupList : public virtual IXMLIIEBuildingGroupList {
public:
    IXMLIIEBuildingGroupPtr Get_Item(int Index) override;
    IXMLIIEBuildingGroupPtr Add() override;
    IXMLIIEBuildingGroupPtr Insert(int Index) override;
    IXMLIIEBuildingGroupPtr NewBuildingGroup(const std::string& Name) override;
    bool DeleteBuildingGroup(int Index, bool Confirm) override;
    double GetTotalArea() override;
};

class TXMLIIEChiller : public virtual IXMLIIEChiller {
public:
    IXMLElementCoquillePtr Get_Efficiency() override;
    IXMLElementCoquillePtr Get_NominalLoad() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLIIEChillerList : public virtual IXMLIIEChillerList {
public:
    IXMLIIEChillerPtr Get_Item(int Index) override;
    IXMLIIEChillerPtr Add() override;
    IXMLIIEChillerPtr Insert(int Index) override;
};

class TXMLIIEExploitationSchedule : public virtual IXMLIIEExploitationSchedule {
public:
    IXMLElementCoquillePtr Get_Active() override;
    IXMLElementCoquillePtr Get_FromDay() override;
    IXMLElementCoquillePtr Get_ToDay() override;
    IXMLElementCoquillePtr Get_FromTime() override;
    IXMLElementCoquillePtr Get_ToTime() override;
    int GetHourCount() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLIIEExploitationScheduleList : public virtual IXMLIIEExploitationScheduleList {
public:
    IXMLIIEExploitationSchedulePtr Get_Item(int Index) override;
    IXMLIIEExploitationSchedulePtr Add() override;
    IXMLIIEExploitationSchedulePtr Insert(int Index) override;
    int GetTotalHourCount() override;
};

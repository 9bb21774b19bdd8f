#pragma once
// The calculation messages of a building variant ("Warnings" / "Warning"): counts of the visible ones, the
// duplicate test and the append the calculations use (through IXJCalculationWarnings, which the container
// implements), and the export of a filtered selection as a tab-separated UTF-8 text, CR LF after each line.
#include <string>

#include "XJ.EE.XML.CalculationMessages.h"
#include "XJ.EE.XML.Interfaces.h"

class IXMLWarningContainer : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLWarningList> Get_Warning() = 0;
};

class TXMLWarning : public virtual IXMLWarning {
public:
    int Get_ID() override;
    std::string Get_Message() override;
    std::string Get_Solution() override;
    std::uint8_t Get_MessageType() override;   // 1 and 2 as themselves, anything else 0
    int Get_SimBuilding() override;   // 2 .. 6 as themselves, anything else 1 (7 and 8 too)
    int Get_SimCalcType() override;   // 2 and 3 as themselves, anything else 1
    bool Get_Hide() override;
    void Set_ID(int Value) override;
    void Set_Message(const std::string& Value) override;
    void Set_Solution(const std::string& Value) override;
    void Set_MessageType(std::uint8_t Value) override;
    void Set_SimBuilding(int Value) override;   // stored as given
    void Set_SimCalcType(int Value) override;
    void Set_Hide(bool Value) override;
};

class TXMLWarningList : public virtual IXMLWarningList {
public:
    std::shared_ptr<IXMLWarning> Get_Item(int Index) override;
    std::shared_ptr<IXMLWarning> Add() override;
    std::shared_ptr<IXMLWarning> Insert(int Index) override;
    int CountOfType(std::uint8_t MessageType) override;
    // ID, message (exact), type and engine; the stored building code takes part only for codes 5 and 6.
    bool WarningExists(int ID, const std::string& Message, std::uint8_t MessageType, int SimBuilding,
                       int SimCalcType) override;
    int VisibleCount() override;
    void AddWarning(int ID, const std::string& Message, const std::string& Solution, std::uint8_t MessageType,
                    int SimBuilding, int SimCalcType, bool Hide) override;
    // Tabs and line breaks inside a field become one space, so each warning stays one row. Written through
    // an atomic replace; a failure raises the file error.
    bool ExportToFile(const std::string& FileName, std::uint8_t Engines, std::uint16_t Buildings,
                      bool IncludeHidden) override;
};

class TXMLWarningContainer : public virtual IXMLWarningContainer, public IXJCalculationWarnings {
public:
    std::shared_ptr<IXMLWarningList> Get_Warning() override { return FWarnings; }

    // The calculations' view, arguments in their order.
    int CountVisible(int MessageType) override;
    bool Exists(int ID, const std::string& Message, int SimCalcType, int SimBuilding, int MessageType) override;
    void Add(int ID, const std::string& Message, bool Hide, int SimCalcType, int SimBuilding, int MessageType,
             const std::string& Solution) override;
    void Clear() override;

protected:
    void AfterConstruction() override;

private:
    std::shared_ptr<IXMLWarningList> FWarnings;   // the view over the "Warning" children
};

#pragma once
// The value cell: one element holding a text "Value", a number "ValueDouble", their defaults, a display name,
// a validated flag, a second value set ("PEBCValue", "PEBCValueDouble"), the "Mod" flag and bounds. Nothing
// is cached: every read goes to the element, every write into it at once. Numbers are written with "." and
// read with either decimal separator, whatever the user's settings.
#include <memory>
#include <string>

#include "XJ.EE.XML.Basics.interfaces.h"

class TXMLElementCoquille : public virtual IXMLElementCoquille {
public:
    int Get_Validated() override;
    std::string Get_NameDisplay() override;
    std::string Get_Value() override;
    double Get_ValueDouble() override;
    std::string Get_PEBCValue() override;
    double Get_PEBCValueDouble() override;
    int Get_ValueInteger() override;
    bool Get_ValueBoolean() override;
    int Get_PEBCValueInteger() override;
    bool Get_PEBCValueBoolean() override;
    bool Get_PropChanged() override;
    int Get_PropChangedMask() override;
    double Get_Min() override;   // 4.9406564584124654E-324 when absent
    double Get_Max() override;   // 1.7E308 when absent
    bool HasMin() override;
    bool HasMax() override;
    double Get_ValueFloat() override;
    double Get_PEBCValueFloat() override;
    double Get_DefaultValueDouble() override;
    void Set_Validated(int Value) override;
    void Set_NameDisplay(const std::string& Value) override;
    void Set_Value(const std::string& Value) override;
    void Set_ValueDouble(double Value) override;
    void Set_ValueInteger(int Value) override;   // the raw integer write: "Value" and OnChange
    void Set_ValueBoolean(bool Value) override;
    void Set_PropChanged(bool Value) override;   // False removes the attribute
    void Set_PropChangedMask(int Value) override;
    void Set_PEBCValue(const std::string& Value) override;
    void Set_PEBCValueDouble(double Value) override;
    void Set_Min(double Value) override;
    void Set_Max(double Value) override;
    // The raw number writes: no "Mod", no virtual setter, the event always.
    void Set_ValueDoubleNoMod(double Value) override;
    void Set_PEBCValueDoubleNoMod(double Value) override;
    void Set_DefaultValueDouble(double Value) override;
    void Set_Modified(bool Value) override;
    bool Get_Modified() override;
    TXMLNotifyEvent Get_OnChange() override;
    void Set_OnChange(TXMLNotifyEvent Value) override;
    TXMLNotifyEvent Get_OnPEBCChange() override;
    void Set_OnPEBCChange(TXMLNotifyEvent Value) override;
    std::string Get_DefaultValue() override;
    void Set_DefaultValue(const std::string& Value) override;
    bool HasDefaultValue() override;
    bool HasDefaultValueDouble() override;
    bool HasDefault() override;
    bool HasModified() override;
    plat::TDateTime ValueAsDate(plat::TDateTime Default) override;
    double ValueAsDouble(double Default) override;
    std::string ValueAsString(const std::string& Default) override;
    int ValueAsInteger(int Default) override;
    bool ValueAsBoolean(bool Default) override;
    double PEBCValueAsDouble(double Default) override;
    int PEBCValueAsInteger(int Default) override;
    bool PEBCValueAsBoolean(bool Default) override;
    int ValueAsId(int Default) override;   // the default is not used: an empty cell gives 0
    bool IsSameId(int ID) override;
    bool IsEmpty() override;
    double Get_DefValueDouble() override;
    double Get_ValueDoubleOrLegacy(bool Existing) override;
    void Assign(IXMLElementCoquille& Source) override;
    void SetValues(const std::string& Text, double Number) override;
    void SetAllValues(const std::string& Text, const std::string& PEBCText, double Number, double PEBCNumber) override;
    int ApplyPercentChange(double Percent, double Min, double Max) override;
    int ApplyOffset(double Delta, double Min, double Max) override;
    int AverageWith(double X) override;
    int ApplyPercentChangeToChoice(const plat::TStringList& Table, double& Percent) override;

    // The five setters that typed cells override, in slot order; the interface setters go through them.
    virtual void SetValueAsString(const std::string& Text);
    virtual void SetValueAsDouble(double X);
    virtual void SetPEBCValueAsString(const std::string& Text);
    virtual void SetPEBCValueAsDouble(double X);
    virtual void SetValueAsBoolean(bool B);

protected:
    void DoChange();   // fires OnChange when a handler is set
    void DoPEBCChange();   // fires OnPEBCChange when a handler is set

private:
    // The two events, made when a handler is first set: most cells never get one, and a cell is bound for
    // every leaf of a document.
    struct TEvents {
        TXMLNotifyEvent FOnChange;
        TXMLNotifyEvent FOnPEBCChange;
    };
    std::unique_ptr<TEvents> FEvents;
};

// The cell's number of "ValueDouble" as ValueAsInteger reads it, then of "Value", without creating either
// child (for finders and queries that must add nothing); the default when neither holds a number.
int CellIntegerOrDefault(const plat::TXMLNode& Cell, int Default);
// The cell read as ValueAsDouble, ValueAsBoolean, ValueAsString and Get_DefaultValueDouble read it, without
// creating any child: the default (0 for the template's number, "" for the text) when the child is missing or
// holds none.
double CellNumberOrDefault(const plat::TXMLNode& Cell, double Default);
bool CellBooleanOrDefault(const plat::TXMLNode& Cell, bool Default);
std::string CellTextOrEmpty(const plat::TXMLNode& Cell);
double CellDefaultNumberOrZero(const plat::TXMLNode& Cell);

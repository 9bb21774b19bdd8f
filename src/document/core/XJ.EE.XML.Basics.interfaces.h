/*
 * Declares the value cell that nearly every leaf element of the project documents implements, and
 * the named pair of numbers used for summaries, both as abstract interfaces over the platform's
 * XML node. A value cell carries a main value and a PEBC value side by side, each readable as
 * text, double, integer or boolean, with its own setters and its own change handler. Around these
 * it keeps bounds, a default, a validation state, change flags, and arithmetic edits that take
 * bounds and return an int. The usage and summary types are only forward-declared here, so
 * including this header stays light.
 */
#pragma once
// Interfaces of the value cell and of the simulated-usage elements of the family's project document.
#include <functional>
#include <memory>
#include <string>

#include "Plat.DateTime.h"
#include "Plat.XmlBinding.h"

namespace plat {
// Only forward-declared, since the string list is taken by reference alone, in
// ApplyPercentChangeToChoice.
class TStringList;
}   // namespace plat

// A change event of a value cell: the handler receives the cell.
using TXMLNotifyEvent = std::function<void(plat::TXMLNode* Sender)>;

// Declared ahead so that the shared-pointer alias can be named before the class body.
class IXMLElementCoquille;
using IXMLElementCoquillePtr = std::shared_ptr<IXMLElementCoquille>;

// The value cell: nearly every leaf element of both project documents. Operations in declaration order.
class IXMLElementCoquille : public virtual plat::TXMLNode {
public:
    // The validation state is an int, not a bool, and is set through Set_Validated.
    virtual int Get_Validated() = 0;
    virtual std::string Get_NameDisplay() = 0;
    virtual std::string Get_Value() = 0;
    virtual double Get_ValueDouble() = 0;
    virtual std::string Get_PEBCValue() = 0;
    virtual double Get_PEBCValueDouble() = 0;
    virtual int Get_ValueInteger() = 0;
    virtual bool Get_ValueBoolean() = 0;
    virtual int Get_PEBCValueInteger() = 0;
    virtual bool Get_PEBCValueBoolean() = 0;
    // Besides the flag, a separate int mask is kept and set through its own pair of accessors.
    virtual bool Get_PropChanged() = 0;
    virtual int Get_PropChangedMask() = 0;
    // Each bound is paired with a HasMin or HasMax query declared apart from its getter and
    // setter.
    virtual double Get_Min() = 0;
    virtual double Get_Max() = 0;
    virtual bool HasMin() = 0;
    virtual bool HasMax() = 0;
    virtual double Get_ValueFloat() = 0;
    virtual double Get_PEBCValueFloat() = 0;
    virtual double Get_DefaultValueDouble() = 0;
    virtual void Set_Validated(int Value) = 0;
    virtual void Set_NameDisplay(const std::string& Value) = 0;
    virtual void Set_Value(const std::string& Value) = 0;
    virtual void Set_ValueDouble(double Value) = 0;
    virtual void Set_ValueInteger(int Value) = 0;
    virtual void Set_ValueBoolean(bool Value) = 0;
    virtual void Set_PropChanged(bool Value) = 0;
    virtual void Set_PropChangedMask(int Value) = 0;
    virtual void Set_PEBCValue(const std::string& Value) = 0;
    virtual void Set_PEBCValueDouble(double Value) = 0;
    virtual void Set_Min(double Value) = 0;
    virtual void Set_Max(double Value) = 0;
    virtual void Set_ValueDoubleNoMod(double Value) = 0;
    virtual void Set_PEBCValueDoubleNoMod(double Value) = 0;
    virtual void Set_DefaultValueDouble(double Value) = 0;
    virtual void Set_Modified(bool Value) = 0;
    virtual bool Get_Modified() = 0;
    // The main value and the PEBC value each hold their own handler, and a cell can carry both at
    // once; each handler gets the cell as a TXMLNode pointer.
    virtual TXMLNotifyEvent Get_OnChange() = 0;
    virtual void Set_OnChange(TXMLNotifyEvent Value) = 0;
    virtual TXMLNotifyEvent Get_OnPEBCChange() = 0;
    virtual void Set_OnPEBCChange(TXMLNotifyEvent Value) = 0;
    virtual std::string Get_DefaultValue() = 0;
    virtual void Set_DefaultValue(const std::string& Value) = 0;
    virtual bool HasDefaultValue() = 0;
    virtual bool HasDefaultValueDouble() = 0;
    virtual bool HasDefault() = 0;
    virtual bool HasModified() = 0;
    // Each typed read takes the caller's own fallback value as its parameter.
    virtual plat::TDateTime ValueAsDate(plat::TDateTime Default) = 0;
    virtual double ValueAsDouble(double Default) = 0;
    virtual std::string ValueAsString(const std::string& Default) = 0;
    virtual int ValueAsInteger(int Default) = 0;
    virtual bool ValueAsBoolean(bool Default) = 0;
    virtual double PEBCValueAsDouble(double Default) = 0;
    virtual int PEBCValueAsInteger(int Default) = 0;
    virtual bool PEBCValueAsBoolean(bool Default) = 0;
    virtual int ValueAsId(int Default) = 0;
    virtual bool IsSameId(int ID) = 0;
    virtual bool IsEmpty() = 0;
    virtual double Get_DefValueDouble() = 0;
    virtual double Get_ValueDoubleOrLegacy(bool Existing) = 0;
    // Takes the source cell by reference, so a caller cannot pass an absent cell.
    virtual void Assign(IXMLElementCoquille& Source) = 0;
    virtual void SetValues(const std::string& Text, double Number) = 0;
    // Sets the text and the number of both the main value and the PEBC value in one call.
    virtual void SetAllValues(const std::string& Text, const std::string& PEBCText, double Number,
                              double PEBCNumber) = 0;
    // These edits get their bounds from the caller and return an int, not the new value.
    virtual int ApplyPercentChange(double Percent, double Min, double Max) = 0;
    virtual int ApplyOffset(double Delta, double Min, double Max) = 0;
    virtual int AverageWith(double X) = 0;
    // Table: lines "ID=number". Percent comes back as the change applied, a fraction.
    virtual int ApplyPercentChangeToChoice(const plat::TStringList& Table, double& Percent) = 0;
};

// Simulated usage and summaries: declared with their operations by the records family (XJ.EE.XML.Usage.h).
class IXMLEC_MonthlyAjustedDemand;
class IXMLMonthlyUsage;
class IXMLSourceUsage;
class IXMLVocationSummary;
class IXMLZoneSummaryList;
// A summary element: a named pair of numbers ("Value1", "Value2" read 0 when empty, written with ".").
class IXMLSummaryElement : public virtual plat::TXMLNode {
public:
    // Besides the name and the two numbers, each element holds the ID of a zone as text.
    virtual std::string Get_ZoneID() = 0;
    virtual std::string Get_Name() = 0;
    virtual double Get_Value1() = 0;
    virtual double Get_Value2() = 0;
    virtual void Set_ZoneID(const std::string& Value) = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_Value1(double Value) = 0;
    virtual void Set_Value2(double Value) = 0;
};
// Forward-declared like the usage types above, for interfaces that only name it.
class IXMLEnergyEndUsage;

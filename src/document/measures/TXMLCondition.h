#pragma once
// A condition of a catalogue measure ("Condition"): the kind of test in "Compare", the cell it reads in
// "Field", two numbers and a text as parameters. The tests themselves belong to the condition engine.
#include <optional>

#include "XJ.EE.XML.Interfaces.h"

// The kind named by Text (letter case ignored, names without "mc"); none for any other text.
std::optional<TMeasureCompare> ParseCompare(const std::string& Text);
// The name of a kind without "mc" ("Value", "3lamps", ...).
const char* MeasureCompareName(TMeasureCompare Kind);

class TXMLCondition : public virtual IXMLCondition {
public:
    void Set_Compare(const std::string& Value) override;
    void Set_ElementIDAfter(double Value) override;
    void Set_ElementIDBefore(double Value) override;
    void Set_Field(const std::string& Value) override;
    void Set_TextParam(const std::string& Value) override;
    std::string Get_Compare() override;
    double Get_ElementIDAfter() override;
    double Get_ElementIDBefore() override;
    std::string Get_Field() override;
    std::string Get_TextParam() override;
    std::string Get_FieldName() override;
    TMeasureCompare Get_IntegerCompare() override;

protected:
    void AfterConstruction() override;

private:
    std::optional<TMeasureCompare> FIntegerCompare;   // none while "Compare" names no kind
};

class TXMLConditionList : public virtual IXMLConditionList {
public:
    IXMLConditionPtr Get_Item(int Index) override;
    IXMLConditionPtr Add() override;
    IXMLConditionPtr Insert(int Index) override;
};

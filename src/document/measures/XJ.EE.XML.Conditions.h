#pragma once
// The tests of the condition kinds: one test per kind, run by the catalogue's EvaluateConditions on a pair
// made of an object of the reference building (Ref) and its companion in the proposed building (Prop).
// Cells are read without being created: a cell the objects lack reads as its default.
#include <memory>
#include <string_view>

#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"

// x rounded to two decimals, halves away from zero, in extended precision.
double ConditionRound2(double X);
// After or Before of a condition rounded half to even; ERangeError outside the 32-bit signed range.
int ConditionRoundParam(double X);

// The value cell Tag of X read as the cell's own readers do (ValueAsDouble, ValueAsInteger, ValueAsBoolean, all
// with default 0 or false), adding nothing: neither the cell nor its "Value" and "ValueDouble" children.
double ReadCellNumber(const std::shared_ptr<plat::TXMLNode>& X, std::string_view Tag);
int ReadCellInteger(const std::shared_ptr<plat::TXMLNode>& X, std::string_view Tag);
bool ReadCellBoolean(const std::shared_ptr<plat::TXMLNode>& X, std::string_view Tag);

// One condition on the pair; either object may be missing (a kind that needs it answers false).
bool EvaluateCondition(const IXMLConditionPtr& Condition, const std::shared_ptr<plat::TXMLNode>& Ref,
                       const std::shared_ptr<plat::TXMLNode>& Prop);

/*
 * Implements the base value cell, kept in the child elements "Value" (text), "ValueDouble"
 * (number), "PEBCValue" and "PEBCValueDouble", with the attributes "Mod", "DefMod", "Min" and
 * "Max". Numbers are parsed by the local Number and Integer helpers, and integer reads take
 * "ValueDouble" and fall back to the text only when the number gives the default. Setters store
 * first and then fire OnChange or OnPEBCChange through an event block that is created when the
 * first handler is assigned. A default lives in the child's "DefMod" attribute, and "Mod" decides
 * whether a new default overwrites the value.
 */
#include "TXMLElementCoquille.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.Variant.h"
#include "XJ.EE.VarConvert.h"

namespace {

// The smallest positive double, returned by Get_Min when there is no "Min" attribute.
constexpr double kAbsentMin = 4.9406564584124654E-324;
// Returned by Get_Max when there is no "Max" attribute.
constexpr double kAbsentMax = 1.7E308;
// Marks an empty number in the default setter; a stored -999 is taken as empty too.
constexpr double kNoValue = -999;

// The value of a legacy attribute of "ValueDouble": for a new building "New", "Exist", "Def", for an existing
// one "Exist", "New", "Def"; the first present one counts. (The document services' routine reads the same.)
plat::Variant LegacyValue(plat::TXMLNode& valueDouble, bool newBuilding)
{
    static const char* const kNew[] = {"New", "Exist", "Def"};
    static const char* const kExisting[] = {"Exist", "New", "Def"};
    for (const char* name : newBuilding ? kNew : kExisting)
        if (valueDouble.HasAttribute(name)) return valueDouble.GetAttribute(name);
    return plat::Variant::Null();
}

std::string TextOf(const plat::Variant& v) { return VarToStringDef(v, ""); }

// The document's numbers: "." or "," as decimal separator, whatever the user's settings (a document moves
// between users), no thousand separator. An empty text is no value.
double Number(std::string_view text, double def) { return plat::XmlTextToDouble(text, def); }
double Number(const plat::Variant& v, double def)
{
    // A null Variant gives the default without parsing.
    return v.IsNull() ? def : plat::XmlTextToDouble(std::string_view(VarToStringDef(v, "")), def);
}

// An integer as VarToIntegerDef gives it (half to even, the default out of range), from the document's number.
int Integer(std::string_view text, int def)
{
    // Traced: "2.5" floors to 2, which is even, and stays 2; "3.5" becomes 4; "-2.5" floors to -3,
    // which is odd, and becomes -2; empty or unreadable text, and "3e10" out of range, give the
    // default.
    const double d = Number(text, std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(d)) return def;
    double r = std::floor(d);
    const double diff = d - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    if (r < -2147483648.0 || r > 2147483647.0) return def;
    return static_cast<int>(r);
}
int Integer(const plat::Variant& v, int def)
{
    return v.IsNull() ? def : Integer(std::string_view(VarToStringDef(v, "")), def);
}
// Only a number above 0 is true: "-1" and "0" are false; the default counts only for unreadable
// text.
bool Boolean(std::string_view text, bool def) { return Integer(text, def ? 1 : 0) > 0; }
bool Boolean(const plat::Variant& v, bool def) { return Integer(v, def ? 1 : 0) > 0; }

// A child's number and text (an empty text is no value), the child created when missing, without a Variant
// or a copy of the text on the way.
double NumberOf(plat::TXMLNode& cell, std::string_view child, double def)
{
    return Number(cell.ChildRef(child).Text(), def);
}
std::string TextOf(plat::TXMLNode& cell, std::string_view child) { return std::string(cell.ChildRef(child).Text()); }

}   // namespace

// A handler may replace or clear itself while it runs (a control letting go of the cell): the call goes
// through a copy, so the running handler is not destroyed under it.
void TXMLElementCoquille::DoChange()
{
    if (!FEvents || !FEvents->FOnChange) return;
    const TXMLNotifyEvent handler = FEvents->FOnChange;
    handler(this);
}

void TXMLElementCoquille::DoPEBCChange()
{
    if (!FEvents || !FEvents->FOnPEBCChange) return;
    const TXMLNotifyEvent handler = FEvents->FOnPEBCChange;
    handler(this);
}

TXMLNotifyEvent TXMLElementCoquille::Get_OnChange() { return FEvents ? FEvents->FOnChange : TXMLNotifyEvent(); }
TXMLNotifyEvent TXMLElementCoquille::Get_OnPEBCChange() { return FEvents ? FEvents->FOnPEBCChange : TXMLNotifyEvent(); }

void TXMLElementCoquille::Set_OnChange(TXMLNotifyEvent Value)
{
    // The event block exists only once a handler is set, so a cell without handlers carries none
    // and DoChange returns at once.
    if (!FEvents) FEvents = std::make_unique<TEvents>();
    FEvents->FOnChange = std::move(Value);
}

void TXMLElementCoquille::Set_OnPEBCChange(TXMLNotifyEvent Value)
{
    if (!FEvents) FEvents = std::make_unique<TEvents>();
    FEvents->FOnPEBCChange = std::move(Value);
}

int CellIntegerOrDefault(const plat::TXMLNode& Cell, int Default)
{
    // A "ValueDouble" that gives exactly the default is not told apart from an empty one:
    // "ValueDouble" "0" and "Value" "7" with default 0 give 7.
    const int r = Integer(Cell.FindChildRef("ValueDouble").Text(), Default);
    if (r != Default) return r;
    return Integer(Cell.FindChildRef("Value").Text(), Default);
}

double CellNumberOrDefault(const plat::TXMLNode& Cell, double Default)
{
    // The number only, with no fallback to the text.
    return Number(Cell.FindChildRef("ValueDouble").Text(), Default);
}

bool CellBooleanOrDefault(const plat::TXMLNode& Cell, bool Default)
{
    // The text only, unlike the integer read.
    return Boolean(Cell.FindChildRef("Value").Text(), Default);
}

std::string CellTextOrEmpty(const plat::TXMLNode& Cell) { return std::string(Cell.FindChildRef("Value").Text()); }

double CellDefaultNumberOrZero(const plat::TXMLNode& Cell)
{
    auto value = Cell.FindChildNode("ValueDouble");
    // The "DefMod" attribute of "ValueDouble", or 0 without that child.
    return value ? Number(value->GetAttribute("DefMod"), 0) : 0;
}

int TXMLElementCoquille::Get_Validated() { return Integer(ChildValue("Validated"), 0); }
std::string TXMLElementCoquille::Get_NameDisplay() { return TextOf(*this, "NameDisplay"); }
std::string TXMLElementCoquille::Get_Value() { return TextOf(*this, "Value"); }
double TXMLElementCoquille::Get_ValueDouble() { return NumberOf(*this, "ValueDouble", 0); }
std::string TXMLElementCoquille::Get_PEBCValue() { return TextOf(*this, "PEBCValue"); }
double TXMLElementCoquille::Get_PEBCValueDouble() { return NumberOf(*this, "PEBCValueDouble", 0); }
int TXMLElementCoquille::Get_ValueInteger() { return ValueAsInteger(0); }
bool TXMLElementCoquille::Get_ValueBoolean() { return ValueAsBoolean(false); }
int TXMLElementCoquille::Get_PEBCValueInteger() { return PEBCValueAsInteger(0); }
bool TXMLElementCoquille::Get_PEBCValueBoolean() { return PEBCValueAsBoolean(false); }
bool TXMLElementCoquille::Get_PropChanged() { return Boolean(AttributeValue("PropChanged"), false); }
int TXMLElementCoquille::Get_PropChangedMask() { return Integer(AttributeValue("PropChangedMask"), 0); }
double TXMLElementCoquille::Get_Min() { return Number(AttributeValue("Min"), kAbsentMin); }
double TXMLElementCoquille::Get_Max() { return Number(AttributeValue("Max"), kAbsentMax); }
// HasMin and HasMax tell an absent bound from a stored one, since Get_Min and Get_Max return a
// number either way.
bool TXMLElementCoquille::HasMin() { return !AttributeValue("Min").IsNull(); }
bool TXMLElementCoquille::HasMax() { return !AttributeValue("Max").IsNull(); }
double TXMLElementCoquille::Get_ValueFloat() { return NumberOf(*this, "ValueDouble", 0); }
double TXMLElementCoquille::Get_PEBCValueFloat() { return NumberOf(*this, "PEBCValueDouble", 0); }

// The default of the number, 0 when none is stored.
double TXMLElementCoquille::Get_DefaultValueDouble() { return Number(ChildAttribute("ValueDouble", "DefMod"), 0); }

void TXMLElementCoquille::Set_Validated(int Value) { SetChildValue("Validated", Value); }
void TXMLElementCoquille::Set_NameDisplay(const std::string& Value) { ChildRef("NameDisplay").SetText(Value); }
void TXMLElementCoquille::Set_Value(const std::string& Value) { SetValueAsString(Value); }
void TXMLElementCoquille::Set_ValueDouble(double Value) { SetValueAsDouble(Value); }

void TXMLElementCoquille::Set_ValueInteger(int Value)
{
    // Only the text is written and "ValueDouble" is left, yet ValueAsInteger still prefers a
    // readable "ValueDouble", so callers clear it first, as the regulation cells do; the handler
    // fires even for the same value.
    ChildRef("Value").SetText(plat::IntToStr(Value));
    DoChange();
}

void TXMLElementCoquille::Set_ValueBoolean(bool Value) { SetValueAsBoolean(Value); }

void TXMLElementCoquille::Set_PropChanged(bool Value)
{
    // True stores "1", false a null Variant; Get_PropChanged reads both through Boolean.
    SetAttribute("PropChanged", Value ? plat::Variant(std::string("1")) : plat::Variant::Null());
}

void TXMLElementCoquille::Set_PropChangedMask(int Value) { SetAttribute("PropChangedMask", Value); }
void TXMLElementCoquille::Set_PEBCValue(const std::string& Value) { SetPEBCValueAsString(Value); }
void TXMLElementCoquille::Set_PEBCValueDouble(double Value) { SetPEBCValueAsDouble(Value); }
void TXMLElementCoquille::Set_Min(double Value) { SetAttribute("Min", Value); }
void TXMLElementCoquille::Set_Max(double Value) { SetAttribute("Max", Value); }

void TXMLElementCoquille::Set_ValueDoubleNoMod(double Value)
{
    // Leaves "Mod" as it is and always fires the handler.
    ChildRef("ValueDouble").SetText(DoubleToPointStr(Value));
    DoChange();
}

void TXMLElementCoquille::Set_PEBCValueDoubleNoMod(double Value)
{
    ChildRef("PEBCValueDouble").SetText(DoubleToPointStr(Value));
    DoPEBCChange();
}

void TXMLElementCoquille::Set_DefaultValueDouble(double Value)
{
    SetChildAttribute("ValueDouble", "DefMod", DoubleToPointStr(Value));
    // The first default decides the flag: a cell already holding the default is taken as set by the user.
    if (!HasAttribute("Mod") && ValueAsDouble(kNoValue) != kNoValue)
        Set_Modified(Get_DefaultValueDouble() == Get_ValueDouble());
    // Handlers may run up to three times here: Set_Modified, Set_ValueDoubleNoMod and the final
    // DoChange each fire once.
    if (!Get_Modified() || ValueAsDouble(kNoValue) == kNoValue) Set_ValueDoubleNoMod(Value);
    DoChange();
}

void TXMLElementCoquille::Set_Modified(bool Value)
{
    // Fires the handler even when the flag is unchanged.
    SetAttributeText("Mod", Value ? "1" : "0");
    DoChange();
}

bool TXMLElementCoquille::Get_Modified() { return Boolean(AttributeValue("Mod"), false); }

std::string TXMLElementCoquille::Get_DefaultValue() { return TextOf(ChildAttribute("Value", "DefMod")); }

void TXMLElementCoquille::Set_DefaultValue(const std::string& Value)
{
    SetChildAttribute("Value", "DefMod", Value);
    // The text counterpart of the number rule, compared exactly; the value is written through the
    // virtual SetValueAsString, so a derived cell's rules run, and a text write never sets "Mod",
    // so later defaults keep following while it stays 0.
    if (!HasAttribute("Mod")) Set_Modified(Get_Value() == Value);
    if (!Get_Modified()) SetValueAsString(Value);
    DoChange();
}

bool TXMLElementCoquille::HasDefaultValue() { return ChildHasAttribute("Value", "DefMod"); }
bool TXMLElementCoquille::HasDefaultValueDouble() { return ChildHasAttribute("ValueDouble", "DefMod"); }
bool TXMLElementCoquille::HasDefault() { return HasDefaultValueDouble() || HasDefaultValue(); }
bool TXMLElementCoquille::HasModified() { return HasAttribute("Mod"); }

// Truncated toward zero, the default as well.
plat::TDateTime TXMLElementCoquille::ValueAsDate(plat::TDateTime Default) { return std::trunc(ValueAsDouble(Default)); }

double TXMLElementCoquille::ValueAsDouble(double Default) { return NumberOf(*this, "ValueDouble", Default); }

std::string TXMLElementCoquille::ValueAsString(const std::string& Default)
{
    const std::string_view text = ChildRef("Value").Text();
    // Empty text gives the default.
    return text.empty() ? Default : std::string(text);
}

int TXMLElementCoquille::ValueAsInteger(int Default)
{
    // The same fallback as CellIntegerOrDefault, except that missing children are created.
    const int r = Integer(ChildRef("ValueDouble").Text(), Default);
    if (r != Default) return r;
    return Integer(ChildRef("Value").Text(), Default);
}

bool TXMLElementCoquille::ValueAsBoolean(bool Default) { return Boolean(ChildRef("Value").Text(), Default); }

double TXMLElementCoquille::PEBCValueAsDouble(double Default) { return NumberOf(*this, "PEBCValueDouble", Default); }

int TXMLElementCoquille::PEBCValueAsInteger(int Default)
{
    const int r = Integer(ChildRef("PEBCValueDouble").Text(), Default);
    if (r != Default) return r;
    return Integer(ChildRef("PEBCValue").Text(), Default);
}

bool TXMLElementCoquille::PEBCValueAsBoolean(bool Default) { return Boolean(ChildRef("PEBCValue").Text(), Default); }

// The default is ignored and only the low 16 bits count: 70000 gives 4464.
int TXMLElementCoquille::ValueAsId(int /*Default*/) { return ValueAsInteger(0) & 0xFFFF; }

bool TXMLElementCoquille::IsSameId(int ID) { return (ValueAsInteger(0) & 0xFFFF) == ID; }

// Looks at the text only: a cell holding just a number counts as empty.
bool TXMLElementCoquille::IsEmpty() { return ValueAsString("").empty(); }

double TXMLElementCoquille::Get_DefValueDouble() { return Number(ChildAttribute("ValueDouble", "Def"), 0); }

double TXMLElementCoquille::Get_ValueDoubleOrLegacy(bool Existing)
{
    // A blank number, spaces included, falls back to the legacy attributes; Existing false picks
    // the new-building order.
    if (!plat::Trim(TextOf(ChildValue("ValueDouble"))).empty()) return Get_ValueDouble();
    return Number(LegacyValue(*ChildNode("ValueDouble"), !Existing), 0);
}

void TXMLElementCoquille::Assign(IXMLElementCoquille& Source)
{
    // Only the values of the four children are copied; the cell's own attributes stay as they are.
    for (const char* name : {"Value", "ValueDouble", "PEBCValue", "PEBCValueDouble"})
        SetChildValue(name, Source.ChildValue(name));
    // Both handlers fire once, whether anything changed or not.
    DoChange();
    DoPEBCChange();
}

void TXMLElementCoquille::SetValues(const std::string& Text, double Number)
{
    // Text first, then number; each setter may fire the handler.
    SetValueAsString(Text);
    SetValueAsDouble(Number);
}

void TXMLElementCoquille::SetAllValues(const std::string& Text, const std::string& PEBCText, double Number,
                                       double PEBCNumber)
{
    SetValueAsString(Text);
    SetValueAsDouble(Number);
    SetPEBCValueAsString(PEBCText);
    SetPEBCValueAsDouble(PEBCNumber);
}

int TXMLElementCoquille::ApplyPercentChange(double Percent, double Min, double Max)
{
    const double old = Get_ValueDouble();
    double v = old * (1 + Percent / 100);
    // Max is applied before Min, so Min wins when it exceeds Max; 200 with 10 percent and Max 210
    // stores 210.
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    SetValueAsDouble(v);
    // Compares the number read back from the stored text with the old one.
    return Get_ValueDouble() != old ? 1 : 0;
}

int TXMLElementCoquille::ApplyOffset(double Delta, double Min, double Max)
{
    const double old = Get_ValueDouble();
    double v = old + Delta;
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    SetValueAsDouble(v);
    return Get_ValueDouble() != old ? 1 : 0;
}

int TXMLElementCoquille::AverageWith(double X)
{
    const double old = Get_ValueDouble();
    // For example, 10 averaged with 20 stores 15 and returns 1.
    SetValueAsDouble((old + X) / 2);
    return Get_ValueDouble() != old ? 1 : 0;
}

int TXMLElementCoquille::ApplyPercentChangeToChoice(const plat::TStringList& Table, double& Percent)
{
    // A current ID missing from the table, an unreadable number or a current number of 0 leave the cell alone
    // and report no change.
    constexpr double kUnread = -1.7E308;
    const std::string current = plat::IntToStr(ValueAsInteger(0));
    const int at = Table.IndexOfName(current);
    const double a = at < 0 ? kUnread : VarToDoubleDef(Table.ValueFromIndex(at), kUnread);
    if (a == kUnread || a == 0) {
        Percent = 0;
        return 0;
    }
    // Traced with rows 1=10, 2=20, 3=30 and current 1: Percent 100 aims at 20, picks 2, returns 1
    // and leaves Percent at 1, a fraction rather than a percent; Percent 50 aims at 15, ties 1 and
    // 2 at 5, keeps the first one found, 1, and returns 0 with Percent 0.
    const double target = a * (1 + Percent / 100);
    std::string best = current;
    double bestNumber = a;
    double distance = 1.7E308;
    for (int i = 0; i < Table.Count(); ++i) {
        const double n = VarToDoubleDef(Table.ValueFromIndex(i), kUnread);
        int id = 0;
        // Rows whose name is not an integer or whose number is unreadable are skipped.
        if (n == kUnread || !plat::TryStrToInt(plat::Trim(Table.Names(i)), id)) continue;
        const double d = std::fabs(n - target);
        if (d < distance) {
            best = plat::Trim(Table.Names(i));
            bestNumber = n;
            distance = d;
        }
    }
    // Stored even when the best is the current ID; the handler fires only if the stored number
    // differs.
    SetValueAsDouble(plat::StrToInt(best));
    const int result = plat::SameText(best, current) ? 0 : 1;
    Percent = (bestNumber - a) / a;
    return result;
}

// The setters reach their child once: read the old value, write the new one, test the default, and only
// then run handlers (which may do anything to the element).
void TXMLElementCoquille::SetValueAsString(const std::string& Text)
{
    plat::TXMLChildRef value = ChildRef("Value");
    // Compared ignoring case: a case-only change stores the new text but fires no handler.
    const bool changed = !plat::SameText(value.Text(), Text);
    value.SetText(Text);
    if (changed) DoChange();
}

void TXMLElementCoquille::SetValueAsDouble(double X)
{
    plat::TXMLChildRef number = ChildRef("ValueDouble");
    // An empty number reads 0, so writing 0 into an empty cell stores "0" without a handler.
    const double old = Number(number.Text(), 0);
    number.SetText(DoubleToPointStr(X));
    const bool changed = !plat::SameValue(X, old);
    // A changed number on a cell with a default marks it modified, which fires the handler once
    // more before the DoChange below.
    if (changed && number.HasAttribute("DefMod")) Set_Modified(true);
    if (changed) DoChange();
}

void TXMLElementCoquille::SetPEBCValueAsString(const std::string& Text)
{
    plat::TXMLChildRef value = ChildRef("PEBCValue");
    const bool changed = !plat::SameText(value.Text(), Text);
    value.SetText(Text);
    if (changed) DoPEBCChange();
}

void TXMLElementCoquille::SetPEBCValueAsDouble(double X)
{
    plat::TXMLChildRef number = ChildRef("PEBCValueDouble");
    const double old = Number(number.Text(), 0);
    number.SetText(DoubleToPointStr(X));
    // Compared exactly here, and "Mod" is never touched.
    if (X != old) DoPEBCChange();
}

void TXMLElementCoquille::SetValueAsBoolean(bool B)
{
    // Fires even when the text is unchanged.
    ChildRef("Value").SetText(B ? "1" : "0");
    DoChange();
}

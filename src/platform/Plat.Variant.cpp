/*
 * Converts a tagged value held in a std::variant whose alternative order matches TVarType, so
 * VarType is just the variant's index. Each To* method switches on that type: Empty reads as zero,
 * false or empty text, Null raises EConvertError through CastError (except in ToString), and text
 * is parsed with the caller's format settings. Equality compares the stored alternatives directly.
 */
#include "Plat.Variant.h"

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"

namespace plat {

namespace {

// Gives the type's name for conversion error messages; "?" for a value outside the enum.
const char* TypeName(TVarType t)
{
    switch (t) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varInteger: return "Int64";
    case varDouble: return "Double";
    case varBoolean: return "Boolean";
    case varString: return "String";
    case varDate: return "Date";
    }
    return "?";
}

// Never returns, so the switch cases that call it need no return or break after it.
[[noreturn]] void CastError(TVarType from, const char* to)
{
    throw EConvertError(std::string("Impossible de convertir une variante de type (") + TypeName(from) + ") en type (" +
                        to + ")");
}

}   // namespace

// Null and dates carry their own tag types so they stay distinct alternatives from Empty
// (monostate) and from a plain double.
Variant Variant::Null()
{
    Variant v;
    v.FValue = NullTag{};
    return v;
}

// Widened so that int and int64 values share the single varInteger alternative.
Variant::Variant(int v) : FValue(std::int64_t(v)) {}
Variant::Variant(std::int64_t v) : FValue(v) {}
Variant::Variant(double v) : FValue(v) {}
Variant::Variant(bool v) : FValue(v) {}
// A null pointer is stored as an empty string rather than being dereferenced.
Variant::Variant(const char* v) : FValue(std::string(v ? v : "")) {}
Variant::Variant(std::string v) : FValue(std::move(v)) {}

Variant Variant::FromDate(TDateTime v)
{
    Variant r;
    r.FValue = DateTag{v};
    return r;
}

TVarType Variant::VarType() const
{
    // Adding or reordering a variant alternative must keep TVarType in the same order, or every
    // switch below reads the wrong type.
    return static_cast<TVarType>(FValue.index());   // alternatives are declared in TVarType order
}

bool Variant::IsNull() const { return VarType() == varNull; }
bool Variant::IsEmpty() const { return VarType() == varEmpty; }

bool Variant::IsNumeric() const
{
    TVarType t = VarType();
    return t == varInteger || t == varDouble || t == varBoolean || t == varDate;
}

std::int64_t Variant::ToInt64(const TFormatSettings& fs) const
{
    switch (VarType()) {
    case varEmpty: return 0;
    case varNull: CastError(varNull, "Int64");
    case varInteger: return std::get<std::int64_t>(FValue);
    case varDouble: return Round(std::get<double>(FValue));
    case varBoolean: return std::get<bool>(FValue) ? -1 : 0;   // True converts to -1
    case varDate: return Round(std::get<DateTag>(FValue).v);
    case varString: {
        const std::string& s = std::get<std::string>(FValue);
        std::int64_t i;
        // Whole-number text is tried first, after trimming; otherwise float text is accepted and
        // rounded, and only text failing both raises.
        if (TryStrToInt64(Trim(s), i)) return i;
        double d;
        if (TryStrToFloat(s, d, fs)) return Round(d);
        CastError(varString, "Int64");
    }
    }
    // Reached only if VarType answered a value outside the enum.
    return 0;
}

double Variant::ToDouble(const TFormatSettings& fs) const
{
    switch (VarType()) {
    case varEmpty: return 0;
    case varNull: CastError(varNull, "Double");
    case varInteger: return double(std::get<std::int64_t>(FValue));
    case varDouble: return std::get<double>(FValue);
    case varBoolean: return std::get<bool>(FValue) ? -1.0 : 0.0;
    case varDate: return std::get<DateTag>(FValue).v;
    case varString: {
        double d;
        if (TryStrToFloat(std::get<std::string>(FValue), d, fs)) return d;
        CastError(varString, "Double");
    }
    }
    return 0;
}

bool Variant::ToBool(const TFormatSettings& fs) const
{
    switch (VarType()) {
    case varEmpty: return false;
    case varNull: CastError(varNull, "Boolean");
    case varInteger: return std::get<std::int64_t>(FValue) != 0;
    case varDouble: return std::get<double>(FValue) != 0;
    case varBoolean: return std::get<bool>(FValue);
    case varDate: return std::get<DateTag>(FValue).v != 0;
    case varString: {
        // Trimmed text compares case-insensitively with True/False, then falls back to a number,
        // so " 0 " gives false and "2" gives true.
        const std::string s = Trim(std::get<std::string>(FValue));
        if (SameText(s, "True")) return true;
        if (SameText(s, "False")) return false;
        double d;
        if (TryStrToFloat(s, d, fs)) return d != 0;
        CastError(varString, "Boolean");
    }
    }
    return false;
}

std::string Variant::ToString(const TFormatSettings& fs) const
{
    switch (VarType()) {
    case varEmpty:
    // Unlike the other conversions, Null yields empty text here instead of raising.
    case varNull: return std::string();
    case varInteger: return IntToStr(std::get<std::int64_t>(FValue));
    case varDouble: return FloatToStr(std::get<double>(FValue), fs);
    case varBoolean: return std::get<bool>(FValue) ? "True" : "False";
    case varDate: return DateTimeToStr(std::get<DateTag>(FValue).v, fs);
    case varString: return std::get<std::string>(FValue);
    }
    return std::string();
}

// Type matters: Variant(1) differs from Variant(1.0), while Null equals Null and Empty equals
// Empty.
bool Variant::operator==(const Variant& other) const { return FValue == other.FValue; }

}   // namespace plat

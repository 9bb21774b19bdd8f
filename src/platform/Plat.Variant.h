#pragma once
// One value type that tells Null, Empty, integer, float, boolean, text and date apart.
#include <cstdint>
#include <string>
#include <variant>

#include "Plat.DateTime.h"
#include "Plat.FormatSettings.h"

namespace plat {

enum TVarType : std::uint8_t { varEmpty, varNull, varInteger, varDouble, varBoolean, varString, varDate };

class Variant {
public:
    Variant() = default;   // Empty
    static Variant Null();
    Variant(int v);
    Variant(std::int64_t v);
    Variant(double v);
    Variant(bool v);
    Variant(const char* v);
    Variant(std::string v);
    static Variant FromDate(TDateTime v);

    TVarType VarType() const;
    bool IsNull() const;
    bool IsEmpty() const;
    bool IsNumeric() const;   // integer, float, boolean or date

    // Conversions: text reads with the given settings (EConvertError when it does not), Null raises
    // EConvertError except for ToString (empty text).
    std::int64_t ToInt64(const TFormatSettings& fs) const;
    double ToDouble(const TFormatSettings& fs) const;
    bool ToBool(const TFormatSettings& fs) const;
    // The text form: integers in decimal, floats in the general form of FloatToStr, booleans "True"/"False",
    // dates by DateTimeToStr; Null and Empty give "".
    std::string ToString(const TFormatSettings& fs) const;

    bool operator==(const Variant& other) const;   // same type and value; Null equals Null

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    struct DateTag {
        TDateTime v;
        bool operator==(const DateTag& o) const { return v == o.v; }
    };
    std::variant<std::monostate, NullTag, std::int64_t, double, bool, std::string, DateTag> FValue;
};

}   // namespace plat

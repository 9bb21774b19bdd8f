#pragma once
// Small helpers shared by the tests: the message of a raised error, and format records written out here so
// no test depends on the machine's locale.
#include <functional>
#include <string>

#include "Plat.Exceptions.h"
#include "Plat.FormatSettings.h"

// The message of the platform error f raises, or "(pas d'erreur)" when it raises none.
inline std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const plat::Exception& e) {
        return e.Message();
    }
    return "(pas d'erreur)";
}

// The invariant record, built once.
inline const plat::TFormatSettings& Inv()
{
    static const plat::TFormatSettings fs = plat::TFormatSettings::Invariant();
    return fs;
}

// The numbers of the application's files: English (Canada), "." and no thousand separator.
inline plat::TFormatSettings FileSettings()
{
    plat::TFormatSettings fs = plat::TFormatSettings::ForLocaleId(4105);
    fs.ThousandSeparator.clear();
    return fs;
}

// A bare record with only its two separators set.
inline plat::TFormatSettings SeparatorSettings(const std::string& dec, const std::string& thou)
{
    plat::TFormatSettings fs;
    fs.DecimalSeparator = dec;
    fs.ThousandSeparator = thou;
    return fs;
}

#pragma once
// The application's option stores: switches and values held in memory as INI text, one for the
// installation's configuration and one for the command line (both owned by the application object).
#include <memory>
#include <string>

namespace plat {
class TMemIniFile;
class TStringList;
}   // namespace plat

// Switches and values held in memory as INI text: "Switches" (on/off) and "Values" (texts). Section and key
// names compare without regard to letter case.
class TBrelOptions {
public:
    TBrelOptions();
    ~TBrelOptions();
    TBrelOptions(const TBrelOptions&) = delete;
    TBrelOptions& operator=(const TBrelOptions&) = delete;

    // On for a non-zero integer, off for 0; DefValue when absent or not an integer.
    bool GetSwitchState(const std::string& SwitchName, bool DefValue) const;
    void SetSwitchState(const std::string& SwitchName, bool Value);   // "1" or "0"
    std::string GetParamValue(const std::string& ParamName, const std::string& DefValue) const;
    void SetParamValue(const std::string& ParamName, const std::string& Value);
    // Replaces the list's lines with the whole INI text.
    void List(plat::TStringList& sl) const;
    // Replaces the store with INI lines.
    void SetStrings(const plat::TStringList& sl);
    void SetText(const std::string& Text);

private:
    std::unique_ptr<plat::TMemIniFile> FOptions;
};

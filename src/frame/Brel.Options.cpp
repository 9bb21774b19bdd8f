/*
 * Wraps an in-memory INI store. Switches are kept as booleans in the section "Switches" and values
 * as text in "Values". The whole store can be dumped to INI lines, or replaced from lines or from
 * text. The constructor creates the store, and the pointer is never reset afterwards.
 */
#include "Brel.Options.h"

#include "Plat.IniFile.h"
#include "Plat.StringList.h"

namespace {

const char* const SwitchesSection = "Switches";
const char* const ValuesSection = "Values";

}   // namespace

TBrelOptions::TBrelOptions() : FOptions(std::make_unique<plat::TMemIniFile>()) {}

// Defined here, where TMemIniFile is complete, because the unique_ptr's deleter needs the full
// type that the header only declares.
TBrelOptions::~TBrelOptions() = default;

bool TBrelOptions::GetSwitchState(const std::string& SwitchName, bool DefValue) const
{
    return FOptions->ReadBool(SwitchesSection, SwitchName, DefValue);
}

void TBrelOptions::SetSwitchState(const std::string& SwitchName, bool Value)
{
    FOptions->WriteBool(SwitchesSection, SwitchName, Value);
}

std::string TBrelOptions::GetParamValue(const std::string& ParamName, const std::string& DefValue) const
{
    return FOptions->ReadString(ValuesSection, ParamName, DefValue);
}

void TBrelOptions::SetParamValue(const std::string& ParamName, const std::string& Value)
{
    FOptions->WriteString(ValuesSection, ParamName, Value);
}

void TBrelOptions::List(plat::TStringList& sl) const
{
    // Cleared first so that no earlier line of sl stays beside the INI text.
    sl.Clear();
    FOptions->GetStrings(sl);
}

// Both setters replace the whole store, so every switch and value set before is dropped.
void TBrelOptions::SetStrings(const plat::TStringList& sl) { FOptions->SetStrings(sl); }

void TBrelOptions::SetText(const std::string& Text) { FOptions->SetText(Text); }

#pragma once
// The variables the model reads by name from the variable library, one table per library section. Each
// part of the model registers its names once at start-up; when a project loads its library, every name the
// library lacks is reported once (a debug line, and the project's list for the calculation's messages).
// Such a variable still reads -1.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TXJCustomVarFile;

// Adds names to the table of the section ("V.LOAD", "V.BUILDING"...); a name registered twice counts once.
void RegisterLibraryVariables(const std::string& Section, std::initializer_list<std::string_view> Names);
// The registered names of the section, in registration order.
std::vector<std::string> LibraryVariables(const std::string& Section);
// The sections that have a table.
std::vector<std::string> LibraryVariableSections();
// The names of the section's table that View lacks; every name when there is no view.
std::vector<std::string> MissingLibraryVariables(const std::string& Section, const TXJCustomVarFile* View);
// Empties every table (tests).
void ClearLibraryVariables();

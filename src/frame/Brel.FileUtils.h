#pragma once
// The program's own file, its version and its date.
//
// Linux executables carry no version resource: the program's version is the one compiled in (the project
// version), so GetFileVersionText answers it for the program file and "" for any other file.
#include <string>

// Full file name of the running program.
std::string GetAppFileName();
// "a.b.c.d" for the program file; "" for a missing file or a file other than the program.
std::string GetFileVersionText(const std::string& FileName);
// The program's version text and last-modification date; "" and 0 when not available.
void GetExeVersionAndDate(double& Date, std::string& Version);
// Cuts the text before its second dot ("2.0.3.70" becomes "2.0"); False, text unchanged, with fewer dots.
bool TruncateVersionText(std::string& Version);

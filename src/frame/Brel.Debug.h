#pragma once
// The unit-usage debug log: every unit that takes part adds its identification line at start-up; at the
// end of the process the lines go to "BrelDebug.Output" when the log is active. The log is active when
// "BrelDebug.ini" lies beside the program or an argument "/BDPATH" (optionally ":folder") asks for it. A folder
// that does not exist turns the log off and says so in a box, or on standard error under "/StartupCheck"
// (nobody is there to answer).
#include <memory>
#include <string>

#include "Plat.StringList.h"

class TBrelDebugInfo {
public:
    // Reads the marker file and the arguments of the program (Brel.ProgramInfo).
    TBrelDebugInfo();
    virtual ~TBrelDebugInfo();
    TBrelDebugInfo(const TBrelDebugInfo&) = delete;
    TBrelDebugInfo& operator=(const TBrelDebugInfo&) = delete;

    // Appends one line, whether or not the log is active.
    void LogUnitUsed(const std::string& aStr);

    bool Active() const { return FActive; }
    const std::string& Folder() const { return FFolder; }   // with trailing "/"
    const plat::TStringList& UnitList() const { return FUnitList; }
    std::string OutputFileName() const;

    // Writes the lines (CR LF after each) over the output file when active. A file that cannot be written
    // is lost without a word: the process must end normally.
    void WriteOutput() const;

private:
    bool FActive = false;
    std::string FFolder;
    plat::TStringList FUnitList;
};

// The instance, created on first use.
TBrelDebugInfo& GetDebugInfo();
bool DebugInfoExists();

// The identification line of a unit: "$Header: <file>,v <program version> $".
std::string UnitVersionLine(const char* UnitFile);

// Start-up: creates the instance, which records its own line, and sends the debug output to standard error
// while the log is active. Shut-down (after every unit initialised after this one): stops that, writes the
// log when active and frees the instance.
void InitializeBrelDebug();
void FinalizeBrelDebug();

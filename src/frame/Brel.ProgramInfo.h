#pragma once
// What the process was started with, for the frame's units: the program file, the command-line arguments
// (without the program name) and the resources compiled into the program. main records the arguments; tests
// set all of it to stand for a program installed in a folder of their own.
#include <string>
#include <vector>

// The arguments after the program name, as main received them. The first form also records the current
// folder as the start folder: main calls it before anything changes folder.
void SetProgramArguments(int argc, const char* const* argv);
void SetProgramArguments(std::vector<std::string> Args);
const std::vector<std::string>& ProgramArguments();

// The folder the program was started in, with trailing "/"; "" when none was recorded (names then stay as
// given, read from the current folder).
void SetStartFolder(std::string Folder);
const std::string& StartFolder();
// A file or folder named on the command line, as the user meant it: a relative name is taken from the start
// folder, whatever the current folder has become since.
std::string ArgumentPath(const std::string& Name);

// The program file; "" puts back the running program's own file.
void SetProgramFileName(std::string FileName);
std::string ProgramFileName();
// The program's folder, with trailing "/".
std::string ProgramFolder();

// On Linux an argument that names an existing file or folder (from the start folder) is a path, never a
// switch (switches begin with "-" or "/", and so do absolute paths).
bool IsPathArgument(const std::string& Arg);

// Raw-data resources compiled into the program, by name (letter case ignored). The program registers them
// at start-up; there is no resource library beside the program on this system.
void RegisterProgramResource(const std::string& Name, std::string Bytes);
void UnregisterProgramResource(const std::string& Name);
bool FindProgramResource(const std::string& Name, std::string& Bytes);
void ClearProgramResources();

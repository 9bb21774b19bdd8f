#pragma once
// What the process was started with, for the frame's units: the program file, the command-line arguments
// (without the program name) and the resources compiled into the program. main records the arguments; tests
// set all of it to stand for a program installed in a folder of their own.
#include <string>
#include <vector>

// The arguments after the program name, as main received them.
void SetProgramArguments(int argc, const char* const* argv);
void SetProgramArguments(std::vector<std::string> Args);
const std::vector<std::string>& ProgramArguments();

// The program file; "" puts back the running program's own file.
void SetProgramFileName(std::string FileName);
std::string ProgramFileName();
// The program's folder, with trailing "/".
std::string ProgramFolder();

// On Linux an argument that names an existing file or folder is a path, never a switch (switches begin
// with "-" or "/", and so do absolute paths).
bool IsPathArgument(const std::string& Arg);

// Raw-data resources compiled into the program, by name (letter case ignored). The program registers them
// at start-up; there is no resource library beside the program on this system.
void RegisterProgramResource(const std::string& Name, std::string Bytes);
void UnregisterProgramResource(const std::string& Name);
bool FindProgramResource(const std::string& Name, std::string& Bytes);
void ClearProgramResources();

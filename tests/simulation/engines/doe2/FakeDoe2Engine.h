#pragma once
// A fake DOE-2 engine for the tests. No engine program is installed on a test machine, so each program of the
// engine is a small "#!/bin/sh" script written into an engine folder under the name the calculation starts
// ("doebdl.exe", "doesim.exe"), with its exec bits.
//
// A call of a program, in this order:
//   1. records itself in the record folder, numbered from 1 over all programs: "<n>.program" (its name),
//      "<n>.argv" (its arguments, NUL-ended), "<n>.folder" (its working folder), "<n>.environ" (its own
//      environment block as the process got it, from /proc), "<n>.input" (a copy of the file named by
//      "input2.tmp" in that environment, when there is one) and "<n>.kept" (which of the kept loads files
//      named by "dsnfil.tmp" and "ldsout.tmp" were there when it started, one name a line);
//   2. writes its output, the file named by "<program>.out" in its environment: the first fixture whose part
//      occurs in that name, else one line of text;
//   3. copies its data files (the CEC files of an hourly run, for instance) into its working folder;
//   4. writes its log, the file named by "<program>.log": one line, then the "ERRORS NO SIMULATION" lines
//      asked for;
//   5. prints one line, then the last line asked for ("*ERR*" for an internal error);
//   6. sleeps, then ends with its exit code.
// Fixtures are copied without their first line when it is the test-data marker, so a data file reads as the
// engine would write it.
//
// Typical use:
//     TFakeDoe2Engine engine(calc->GetPathExecute());
//     engine.Options().Sim.Outputs = {{"", Fixture("systems-systems21.txt")}};
//     engine.Write();
//     ... run ...
//     const auto calls = engine.Calls();
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Plat.Files.h"

namespace fakedoe2 {

// The first line of a fixture authored for the tests.
inline constexpr const char* FixtureMarker = "test data, hand-written for this project";

// What one program of the fake engine does.
struct TFakeDoe2Program {
    // Its output: (part of the output name, fixture); the first whose part occurs in the name wins, an empty
    // part matches every name.
    std::vector<std::pair<std::string, std::string>> Outputs;
    // Files written into its working folder: (file name, fixture).
    std::vector<std::pair<std::string, std::string>> Files;
    // How many "ERRORS NO SIMULATION" lines its log holds.
    int NoSimulationLines = 0;
    // Printed as its last line of output when not empty (e.g. "*ERR* ...").
    std::string LastLine;
    int SleepSeconds = 0;
    int ExitCode = 0;
    // False: the program is not in the engine folder (Write removes an earlier one).
    bool Installed = true;
};

struct TFakeDoe2Options {
    // Where the calls are recorded; the engine folder + "appels/" when empty.
    std::string RecordFolder;
    TFakeDoe2Program Bdl;   // "doebdl.exe"
    TFakeDoe2Program Sim;   // "doesim.exe"
};

// One recorded call of a program.
struct TFakeDoe2Call {
    std::string Program;   // "doebdl" or "doesim"
    std::vector<std::string> Argv;
    std::string Folder;   // without trailing "/"
    std::vector<std::string> Environment;   // "name=value" entries, in their order
    bool HasInput = false;
    std::string Input;
    // The kept loads files ("dsnfil.tmp", "ldsout.tmp") there when it started.
    std::vector<std::string> Kept;

    // The value of an environment entry; empty when absent.
    std::string Value(const std::string& Name) const
    {
        for (const std::string& e : Environment)
            if (e.size() > Name.size() && e.compare(0, Name.size(), Name) == 0 && e[Name.size()] == '=')
                return e.substr(Name.size() + 1);
        return std::string();
    }
    // The names of the environment entries, in their order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const std::string& e : Environment) names.push_back(e.substr(0, e.find('=')));
        return names;
    }
};

class TFakeDoe2Engine {
public:
    // The engine in EngineFolder (with its trailing "/"); the programs are written by Write.
    explicit TFakeDoe2Engine(std::string EngineFolder, TFakeDoe2Options Options = {})
        : FFolder(std::move(EngineFolder)), FOptions(std::move(Options))
    {}

    TFakeDoe2Options& Options() { return FOptions; }
    const std::string& Folder() const { return FFolder; }
    std::string RecordFolder() const
    {
        return FOptions.RecordFolder.empty() ? FFolder + "appels/" : WithSlash(FOptions.RecordFolder);
    }

    // Writes both programs (again, after a change of the options) and creates the record folder.
    void Write() const
    {
        plat::ForceDirectories(FFolder);
        plat::ForceDirectories(RecordFolder());
        WriteProgram("doebdl", FOptions.Bdl);
        WriteProgram("doesim", FOptions.Sim);
    }

    // The calls recorded so far, in their order.
    std::vector<TFakeDoe2Call> Calls() const
    {
        std::vector<TFakeDoe2Call> calls;
        const std::string rec = RecordFolder();
        for (int n = 1;; ++n) {
            const std::string p = rec + std::to_string(n);
            if (!plat::FileExists(p + ".program")) break;
            TFakeDoe2Call c;
            c.Program = TrimEnd(ReadAll(p + ".program"));
            c.Argv = SplitNul(ReadAll(p + ".argv"));
            c.Folder = TrimEnd(ReadAll(p + ".folder"));
            c.Environment = SplitNul(ReadAll(p + ".environ"));
            c.HasInput = plat::FileExists(p + ".input");
            if (c.HasInput) c.Input = ReadAll(p + ".input");
            std::istringstream kept(ReadAll(p + ".kept"));
            for (std::string k; std::getline(kept, k);)
                if (!k.empty()) c.Kept.push_back(k);
            calls.push_back(std::move(c));
        }
        return calls;
    }

    // The programs called, in their order.
    std::vector<std::string> Programs() const
    {
        std::vector<std::string> names;
        for (const TFakeDoe2Call& c : Calls()) names.push_back(c.Program);
        return names;
    }

    // Forgets the recorded calls.
    void ClearCalls() const
    {
        plat::DeleteTree(RecordFolder());
        plat::ForceDirectories(RecordFolder());
    }

    // Text in single quotes for the shell.
    static std::string Quote(const std::string& s)
    {
        std::string q = "'";
        for (char ch : s) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        return q + "'";
    }

    // The shell lines that number a call in Record and record its program name, arguments, folder and
    // environment ("$n" is the call's number afterwards).
    static std::string RecordCall(const std::string& Record, const std::string& Name)
    {
        std::ostringstream s;
        s << "rec=" << Quote(Record) << "\n";
        s << "n=$(cat \"$rec/count\" 2>/dev/null || echo 0)\n";
        s << "n=$((n + 1))\n";
        s << "echo \"$n\" > \"$rec/count\"\n";
        s << "echo " << Quote(Name) << " > \"$rec/$n.program\"\n";
        s << "printf '%s\\000' \"$0\" \"$@\" > \"$rec/$n.argv\"\n";
        s << "pwd > \"$rec/$n.folder\"\n";
        s << "cat /proc/$$/environ > \"$rec/$n.environ\"\n";
        return s.str();
    }

private:
    static std::string WithSlash(const std::string& f) { return !f.empty() && f.back() == '/' ? f : f + "/"; }

    static std::string ReadAll(const std::string& FileName)
    {
        std::ifstream f(FileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    static std::string TrimEnd(std::string s)
    {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }

    static std::vector<std::string> SplitNul(const std::string& s)
    {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start < s.size()) {
            std::size_t end = s.find('\0', start);
            if (end == std::string::npos) end = s.size();
            parts.push_back(s.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    }

    // A sed expression that matches an environment name (its dots taken literally).
    static std::string EnvPattern(const std::string& Name)
    {
        std::string p;
        for (char ch : Name) {
            if (ch == '.') p += '\\';
            p += ch;
        }
        return p;
    }

    // A fixture copied without its marker line.
    static std::string CopyFixture(const std::string& Fixture, const std::string& Target)
    {
        return "sed '1{/^" + std::string(FixtureMarker) + "/d;}' " + Quote(Fixture) + " > " + Target + "\n";
    }

    void WriteProgram(const std::string& Name, const TFakeDoe2Program& P) const
    {
        std::ostringstream s;
        s << "#!/bin/sh\n";
        s << "# A fake engine program of the tests.\n";
        // $$ is this shell even inside $( ): its environment is the block the process was started with.
        s << "value() { tr '\\000' '\\n' < /proc/$$/environ | sed -n \"s/^$1=//p\" | head -n 1; }\n";
        s << RecordCall(RecordFolder(), Name);
        s << "in=$(value 'input2\\.tmp')\n";
        s << "if [ -n \"$in\" ] && [ -f \"$in\" ]; then cp \"$in\" \"$rec/$n.input\"; fi\n";
        s << ": > \"$rec/$n.kept\"\n";
        for (const char* kept : {"dsnfil.tmp", "ldsout.tmp"}) {
            s << "k=$(value " << Quote(EnvPattern(kept)) << ")\n";
            s << "if [ -n \"$k\" ] && [ -f \"$k\" ]; then echo " << kept << " >> \"$rec/$n.kept\"; fi\n";
        }
        s << "out=$(value " << Quote(EnvPattern(Name + ".out")) << ")\n";
        s << "if [ -n \"$out\" ]; then\n";
        s << "  case \"$out\" in\n";
        for (const auto& [part, fixture] : P.Outputs)
            s << "  *" << Quote(part) << "*) " << CopyFixture(fixture, "\"$out\"") << "    ;;\n";
        s << "  *) echo " << Quote("fake " + Name) << " > \"$out\" ;;\n";
        s << "  esac\n";
        s << "fi\n";
        for (const auto& [file, fixture] : P.Files) s << CopyFixture(fixture, Quote(file));
        s << "log=$(value " << Quote(EnvPattern(Name + ".log")) << ")\n";
        s << "if [ -n \"$log\" ]; then\n";
        s << "  echo " << Quote("fake " + Name + " log") << " > \"$log\"\n";
        for (int i = 0; i < P.NoSimulationLines; ++i)
            s << "  echo " << Quote(" **** ERRORS NO SIMULATION " + std::to_string(i + 1)) << " >> \"$log\"\n";
        s << "fi\n";
        s << "echo " << Quote(Name + " running") << "\n";
        if (!P.LastLine.empty()) s << "echo " << Quote(P.LastLine) << "\n";
        if (P.SleepSeconds > 0) s << "sleep " << P.SleepSeconds << "\n";
        s << "exit " << P.ExitCode << "\n";
        const std::string file = FFolder + Name + ".exe";
        if (!P.Installed) {
            std::remove(file.c_str());
            return;
        }
        {
            std::ofstream f(file, std::ios::binary | std::ios::trunc);
            f << s.str();
        }
        ::chmod(file.c_str(), 0755);
    }

    std::string FFolder;
    TFakeDoe2Options FOptions;
};

}   // namespace fakedoe2

#pragma once
// A fake EnergyPlus engine for the tests: the two wrappers an installation puts in the engine folder
// ("Epl-run1.bat", "Epl-run2.bat") are "#!/bin/sh" scripts with their exec bits. They record each call as the
// fake DOE-2 engine does (so its Calls reads them back), and then, F being the "epout" of their environment:
//   - the first one copies the generated input F + ".idf" to "in.idf" in its working folder, as the engine's
//     expansion step would leave it;
//   - the second one copies "in.idf" (the patched expanded input) to F + ".expidf";
// each then writes the files asked for (F + suffix, or a name in its working folder) from fixtures without
// their marker line or from given lines, cuts those asked for as a run stopped midway leaves them, prints its
// lines ("Simulation at 01/05 ..." progress lines, a "forrtl: error" line...), sleeps and ends with its exit
// code. Without "eplusout.end" among its files the engine wrote no completion line.
// WriteYearMeterFile and WriteYearHourlyFile make from a fixture the files of a whole year's run.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../doe2/FakeDoe2Engine.h"

namespace fakeeplus {

using fakedoe2::FixtureMarker;
using fakedoe2::TFakeDoe2Call;

// F + Suffix as a run stopped midway leaves it: its first Lines lines, then the first Chars characters of the
// next one without its line break (none when Chars is 0).
struct TFakeEplusCut {
    std::string Suffix;
    int Lines = 0;
    int Chars = 0;
};

struct TFakeEplusProgram {
    // Copies the input of this step ("in.idf" from F + ".idf", or F + ".expidf" from "in.idf").
    bool CopyInput = true;
    // (suffix of F, fixture) and (suffix of F, text lines).
    std::vector<std::pair<std::string, std::string>> Outputs;
    std::vector<std::pair<std::string, std::vector<std::string>>> Texts;
    // (name in the working folder, fixture).
    std::vector<std::pair<std::string, std::string>> Files;
    // Applied after the files are written.
    std::vector<TFakeEplusCut> Cuts;
    // Printed on the standard output, in order.
    std::vector<std::string> Lines;
    int SleepSeconds = 0;
    int ExitCode = 0;
};

struct TFakeEplusOptions {
    TFakeEplusProgram Run1;   // "Epl-run1.bat"
    TFakeEplusProgram Run2;   // "Epl-run2.bat"
};

class TFakeEplusEngine {
public:
    static constexpr const char* Run1Name = "Epl-run1.bat";
    static constexpr const char* Run2Name = "Epl-run2.bat";

    explicit TFakeEplusEngine(std::string EngineFolder) : FFolder(std::move(EngineFolder)), FRecorder(FFolder) {}

    TFakeEplusOptions& Options() { return FOptions; }
    std::string RecordFolder() const { return FRecorder.RecordFolder(); }

    void Write() const
    {
        plat::ForceDirectories(FFolder);
        plat::ForceDirectories(RecordFolder());
        WriteProgram(Run1Name, FOptions.Run1, true);
        WriteProgram(Run2Name, FOptions.Run2, false);
    }

    std::vector<TFakeDoe2Call> Calls() const { return FRecorder.Calls(); }
    std::vector<std::string> Programs() const { return FRecorder.Programs(); }
    void ClearCalls() const { FRecorder.ClearCalls(); }

private:
    static std::string Quote(const std::string& s) { return fakedoe2::TFakeDoe2Engine::Quote(s); }

    static std::string CopyFixture(const std::string& Fixture, const std::string& Target)
    {
        return "sed '1{/^" + std::string(FixtureMarker) + "/d;}' " + Quote(Fixture) + " > " + Target + "\n";
    }

    void WriteProgram(const std::string& Name, const TFakeEplusProgram& P, bool First) const
    {
        std::ostringstream s;
        s << "#!/bin/sh\n";
        s << "# A fake EnergyPlus wrapper of the tests.\n";
        s << fakedoe2::TFakeDoe2Engine::RecordCall(RecordFolder(), Name);
        s << "F=\"$epout\"\n";
        if (P.CopyInput) {
            if (First)
                s << "[ -f \"$F.idf\" ] && cp \"$F.idf\" in.idf\n";
            else
                s << "[ -f in.idf ] && cp in.idf \"$F.expidf\"\n";
        }
        for (const auto& [suffix, fixture] : P.Outputs) s << CopyFixture(fixture, "\"$F\"" + Quote(suffix));
        for (const auto& [suffix, lines] : P.Texts) {
            s << ": > \"$F\"" << Quote(suffix) << "\n";
            for (const std::string& l : lines) s << "echo " << Quote(l) << " >> \"$F\"" << Quote(suffix) << "\n";
        }
        for (const auto& [file, fixture] : P.Files) s << CopyFixture(fixture, Quote(file));
        for (const TFakeEplusCut& c : P.Cuts) {
            const std::string file = "\"$F\"" + Quote(c.Suffix);
            s << "{ head -n " << c.Lines << " " << file << "; sed -n '" << c.Lines + 1 << "p' " << file << " | head -c "
              << c.Chars << "; } > " << file << ".cut && mv " << file << ".cut " << file << "\n";
        }
        for (const std::string& l : P.Lines) s << "echo " << Quote(l) << "\n";
        if (P.SleepSeconds > 0) s << "sleep " << P.SleepSeconds << "\n";
        s << "exit " << P.ExitCode << "\n";
        const std::string file = FFolder + Name;
        {
            std::ofstream f(file, std::ios::binary | std::ios::trunc);
            f << s.str();
        }
        ::chmod(file.c_str(), 0755);
    }

    std::string FFolder;
    fakedoe2::TFakeDoe2Engine FRecorder;
    TFakeEplusOptions FOptions;
};

namespace detail {

// The fixture's lines without its marker line.
inline std::vector<std::string> FixtureLines(const std::string& Fixture)
{
    std::ifstream in(Fixture, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!(lines.empty() && l.rfind(FixtureMarker, 0) == 0)) lines.push_back(l);
    }
    return lines;
}

// The fields of a line after its first one.
inline std::string Values(const std::string& Line)
{
    const std::size_t comma = Line.find(',');
    return comma == std::string::npos ? std::string() : Line.substr(comma);
}

}   // namespace detail

// The meter file of a year's run (1 January to 31 December) from a fixture: its header, its first data line as
// January's, and a line of zeros in every column for each month after.
inline void WriteYearMeterFile(const std::string& Fixture, const std::string& Target)
{
    static const char* const Months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const std::vector<std::string> lines = detail::FixtureLines(Fixture);
    std::ofstream out(Target, std::ios::binary | std::ios::trunc);
    out << lines.at(0) << "\n"
        << " January" << detail::Values(lines.at(1)) << "\n";
    std::string zeros;
    for (const char c : lines.at(0))
        if (c == ',') zeros += ",0";
    for (int m = 1; m < 12; ++m) out << " " << Months[m] << zeros << "\n";
}

// The results file of a year's run from a fixture: its header, then its first data line's values at each of
// the 8760 hours of a year without 29 February.
inline void WriteYearHourlyFile(const std::string& Fixture, const std::string& Target)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::vector<std::string> lines = detail::FixtureLines(Fixture);
    const std::string values = detail::Values(lines.at(1));
    std::ofstream out(Target, std::ios::binary | std::ios::trunc);
    out << lines.at(0) << "\n";
    char date[32];
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= Days[m - 1]; ++d)
            for (int h = 1; h <= 24; ++h) {
                std::snprintf(date, sizeof date, " %02d/%02d  %02d:00:00", m, d, h);
                out << date << values << "\n";
            }
}

}   // namespace fakeeplus

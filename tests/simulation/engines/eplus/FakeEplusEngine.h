#pragma once
// A fake EnergyPlus engine for the tests: the two wrappers an installation puts in the engine folder
// ("Epl-run1.bat", "Epl-run2.bat") are "#!/bin/sh" scripts with their exec bits. They record each call as the
// fake DOE-2 engine does (so its Calls reads them back), and then, F being the "epout" of their environment:
//   - the first one copies the generated input F + ".idf" to "in.idf" in its working folder, as the engine's
//     expansion step would leave it;
//   - the second one copies "in.idf" (the patched expanded input) to F + ".expidf";
// each then writes the files asked for (F + suffix, or a name in its working folder) from fixtures without
// their marker line or from given lines, prints its lines ("Simulation at 01/05 ..." progress lines, a
// "forrtl: error" line...), sleeps and ends with its exit code.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../doe2/FakeDoe2Engine.h"

namespace fakeeplus {

using fakedoe2::FixtureMarker;
using fakedoe2::TFakeDoe2Call;

struct TFakeEplusProgram {
    // Copies the input of this step ("in.idf" from F + ".idf", or F + ".expidf" from "in.idf").
    bool CopyInput = true;
    // (suffix of F, fixture) and (suffix of F, text lines).
    std::vector<std::pair<std::string, std::string>> Outputs;
    std::vector<std::pair<std::string, std::vector<std::string>>> Texts;
    // (name in the working folder, fixture).
    std::vector<std::pair<std::string, std::string>> Files;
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

}   // namespace fakeeplus

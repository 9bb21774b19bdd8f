/*
 * Checks how TBrelDebugInfo decides, when constructed, whether its log is active and which folder
 * it writes to. A "BrelDebug.ini" marker beside the program, or a /BDPATH switch in any case with
 * an optional ":folder", turns the log on. A named folder that does not exist turns it off and is
 * reported in a message box, or on standard error under /StartupCheck. Lines passed to LogUnitUsed
 * are kept whether or not the log is active. WriteOutput replaces BrelDebug.Output with those
 * lines, each ending in CRLF, but only when the log is active. InitializeBrelDebug and
 * FinalizeBrelDebug create and destroy a singleton, and while it is active plat::DebugOutput goes
 * to standard error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Brel.Debug.h"
#include "FrameTestInstall.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"

namespace {

// Every missing-folder case relies on this path not existing on the machine.
const char* const MissingFolder = "/nonexistent-brel-debug-folder/logs";

}   // namespace

TEST(BrelDebugInfo, ActivationAndFolder)
{
    struct Case {
        const char* name;
        bool marker;   // "BrelDebug.ini" beside the program
        std::vector<std::string> args;   // "<logs>" stands for an existing folder
        bool active;
        bool inLogs;   // output in <logs>, else in the program folder
        int messages;   // message boxes shown
        // This defaults to false so the rows without a start-up check can leave it out.
        bool said = false;   // the missing folder on standard error instead
    };
    const std::string missing = std::string("/BDPATH:") + MissingFolder;
    // "/BDPATHX" still counts as the switch, and a later plain "/BDPATH" turns the log back on
    // after a missing folder has shown its box. "/StartupCheckX" does not silence the box.
    const std::vector<Case> cases = {
        {"nothing", false, {}, false, false, 0},
        {"marker file", true, {}, true, false, 0},
        {"lower case switch", false, {"/bdpath"}, true, false, 0},
        {"existing folder", false, {"/BDPATH:<logs>"}, true, true, 0},
        {"folder without trailing slash", false, {"/BDPATH:<logs-noslash>"}, true, true, 0},
        {"no colon", false, {"/BDPATHX"}, true, false, 0},
        {"missing folder", false, {std::string("/BDPATH:") + MissingFolder}, false, false, 1},
        {"missing folder overrides marker", true, {std::string("/BDPATH:") + MissingFolder}, false, false, 1},
        {"missing then plain", false, {std::string("/BDPATH:") + MissingFolder, "/BDPATH"}, true, false, 1},
        {"dash is not the switch", false, {"-BDPATH"}, false, false, 0},
        // Nobody answers a box under the start-up check.
        {"missing folder under the start-up check", false, {missing, "/StartupCheck"}, false, false, 0, true},
        {"start-up check first, any case, with a value", true, {"-startupcheck:1", missing}, false, false, 0, true},
        {"existing folder under the start-up check", false, {"/StartupCheck", "/BDPATH:<logs>"}, true, true, 0},
        {"not the start-up check", false, {"/StartupCheckX", missing}, false, false, 1},
        {"other switches ignored", false, {"/FORCE_UPDATE", "projet.xjicc"}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameTestInstall inst;
        // Every box is answered OK, so the missing-folder message returns normally instead of
        // raising.
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        // A fresh folder for each case inside the install folder gives "<logs>" an existing
        // target.
        const std::string logs = plat::CreateUniqueTempFolder("breldbg", inst.Folder());
        std::vector<std::string> args;
        for (std::string a : c.args) {
            // 6 and 14 are the lengths of "<logs>" and "<logs-noslash>". The second form drops the
            // trailing separator, yet Folder() must still equal logs, so the separator is put
            // back.
            if (auto p = a.find("<logs>"); p != std::string::npos) a.replace(p, 6, logs);
            if (auto p = a.find("<logs-noslash>"); p != std::string::npos)
                a.replace(p, 14, plat::ExcludeTrailingPathDelimiter(logs));
            args.push_back(a);
        }
        inst.SetArgs(args);
        if (c.marker) inst.WriteFile("BrelDebug.ini", "");

        // Capture surrounds construction alone, because that is when the missing-folder notice is
        // given.
        testing::internal::CaptureStderr();
        TBrelDebugInfo info;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.said
                      ? std::string("Dossier pour debuggage (") + MissingFolder + ") inexistant ! Debuggage désactivé\n"
                      : "");
        EXPECT_EQ(info.Active(), c.active);
        // Folder() ends with a separator, because the output file name is appended to it directly
        // below.
        EXPECT_EQ(info.Folder(), c.inLogs ? logs : inst.Folder());
        ASSERT_EQ(int(inst.UI.Dialogs.size()), c.messages);
        if (c.messages) {
            const plat::TDialogRequest& r = inst.UI.Dialogs[0];
            EXPECT_EQ(r.Title, "DEBUG");
            EXPECT_EQ(r.Instruction,
                      std::string("Dossier pour debuggage (") + MissingFolder +
                          ") inexistant !\n\nDebuggage désactivé");
            EXPECT_FALSE(r.ShowIcon);
            EXPECT_EQ(r.Buttons, std::vector<plat::TMsgDlgBtn>{plat::mbOK});
        }

        // These lines are logged even when the log is inactive; only the write depends on
        // Active().
        info.LogUnitUsed("$Header: a.cpp,v 1 $");
        info.LogUnitUsed("$Header: b.cpp,v 2 $");
        info.WriteOutput();
        const std::string out = info.Folder() + "BrelDebug.Output";
        EXPECT_EQ(plat::FileExists(out), c.active);
        if (c.active) {
            EXPECT_EQ(plat::ReadFileBytes(out), "$Header: a.cpp,v 1 $\r\n$Header: b.cpp,v 2 $\r\n");
        }
        // The other candidate folder must stay empty, so the output is written in one place only.
        EXPECT_FALSE(plat::FileExists((c.inLogs ? inst.Folder() : logs) + "BrelDebug.Output"));
    }
}

TEST(BrelDebugInfo, MissingFolderWithoutUserInterfaceStillDisablesTheLog)
{
    TFrameTestInstall inst({std::string("/BDPATH:") + MissingFolder});
    // No answer queued: the scripted services raise, as start-up before any window would.
    TBrelDebugInfo info;
    // Even with no queued answer to the box, construction completes and the log stays off. The
    // request is still recorded.
    EXPECT_FALSE(info.Active());
    EXPECT_EQ(inst.UI.Dialogs.size(), 1u);
}

TEST(BrelDebugInfo, LinesAreKeptWhetherActiveOrNotAndReplaceTheFile)
{
    TFrameTestInstall inst({"/BDPATH"});
    // The old content is longer than the new, so an exact match afterwards shows the file is
    // replaced rather than written over in place.
    inst.WriteFile("BrelDebug.Output", "old content that is longer than the new one\r\n");
    TBrelDebugInfo info;
    info.LogUnitUsed("é unité");
    EXPECT_EQ(info.UnitList().Count(), 1);
    info.WriteOutput();
    // The UTF-8 text is written byte for byte, followed by CRLF.
    EXPECT_EQ(plat::ReadFileBytes(inst.Folder() + "BrelDebug.Output"), "é unité\r\n");
}

TEST(BrelDebugInfo, SingletonWritesAtShutdownAndSurvivesAnUnwritableFolder)
{
    {
        TFrameTestInstall inst({"/bdpath"});
        // Finalizing first removes any singleton left by another test, so Finalize must accept
        // being called when none exists.
        FinalizeBrelDebug();   // whatever an earlier test left
        InitializeBrelDebug();
        ASSERT_TRUE(DebugInfoExists());
        GetDebugInfo().LogUnitUsed(UnitVersionLine("Brel.App.cpp"));
        FinalizeBrelDebug();
        EXPECT_FALSE(DebugInfoExists());
        const std::string text = plat::ReadFileBytes(inst.Folder() + "BrelDebug.Output");
        // rfind at 0 is a prefix test. The first line is the debug unit's own header, logged by
        // InitializeBrelDebug before any line from a caller.
        EXPECT_EQ(text.rfind("$Header: Brel.Debug.cpp,v ", 0), 0u) << text;
        // The CRLF in front shows the caller's line comes after at least one earlier line.
        EXPECT_NE(text.find("\r\n$Header: Brel.App.cpp,v "), std::string::npos) << text;
    }
    {
        TFrameTestInstall inst;
        const std::string logs = plat::CreateUniqueTempFolder("breldbg", inst.Folder());
        inst.SetArgs({"/BDPATH:" + logs});
        InitializeBrelDebug();
        EXPECT_TRUE(GetDebugInfo().Active());
        // With the folder deleted, the write at FinalizeBrelDebug cannot succeed, yet finalizing
        // must not throw and must still remove the singleton.
        plat::DeleteTree(logs);   // the folder is gone at exit: the log is lost, nothing raises
        EXPECT_NO_THROW(FinalizeBrelDebug());
        EXPECT_FALSE(DebugInfoExists());
    }
}

TEST(BrelDebugInfo, TheDebugOutputGoesToStandardErrorFromStartUpToShutDownWhileTheLogIsActive)
{
    struct Case {
        const char* name;
        bool marker;
        std::vector<std::string> args;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"nothing asked", false, {"/StartupCheck"}, false},
        {"switch", false, {"/BDPATH", "/StartupCheck"}, true},
        {"marker file", true, {}, true},
        {"missing folder", false, {std::string("/BDPATH:") + MissingFolder, "/StartupCheck"}, false},
    };
    FinalizeBrelDebug();   // whatever an earlier test left
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameTestInstall inst(c.args);
        if (c.marker) inst.WriteFile("BrelDebug.ini", "");
        testing::internal::CaptureStderr();
        InitializeBrelDebug();
        // Output from initialization, such as the missing-folder line, is thrown away so the next
        // capture holds only the trace.
        testing::internal::GetCapturedStderr();   // a missing folder is said there
        testing::internal::CaptureStderr();
        plat::DebugOutput("Trace é");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown ? "Trace é\n" : "");
        // Routing to standard error does not install the detail sink.
        EXPECT_FALSE(plat::DebugSinkInstalled());   // detail lines stay off
        FinalizeBrelDebug();
        testing::internal::CaptureStderr();
        plat::DebugOutput("Après");
        // Once finalized, debug output goes nowhere again.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

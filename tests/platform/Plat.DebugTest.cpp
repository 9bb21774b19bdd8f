#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Debug.h"

TEST(PlatDebug, TheSinkElseStandardErrorWhenTurnedOnElseNothing)
{
    // Off when the process starts: a user who did not ask for debugging sees nothing.
    EXPECT_FALSE(plat::SetDebugToStandardError(false));

    struct Case {
        const char* name;
        bool sink;
        bool standardError;
        std::string written;   // on standard error
        bool received;   // by the sink
    };
    const Case cases[] = {
        {"nothing asked", false, false, "", false},
        {"standard error on", false, true, "Ressource : é\n\n", false},
        {"sink", true, false, "", true},
        {"sink and standard error on", true, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        plat::TDebugSink previous;
        if (c.sink) previous = plat::SetDebugSink([&](const std::string& text) { lines.push_back(text); });
        EXPECT_FALSE(previous);
        EXPECT_FALSE(plat::SetDebugToStandardError(c.standardError));
        EXPECT_EQ(plat::DebugSinkInstalled(), c.sink);   // the standard-error channel is no sink

        testing::internal::CaptureStderr();
        plat::DebugOutput("Ressource : é");
        plat::DebugOutput("");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written);
        const std::vector<std::string> received = {"Ressource : é", ""};
        EXPECT_EQ(lines, c.received ? received : std::vector<std::string>{});

        EXPECT_EQ(plat::SetDebugToStandardError(false), c.standardError);
        // Restoring the empty sink gives the default back; the sink set before is returned.
        EXPECT_EQ(static_cast<bool>(plat::SetDebugSink(nullptr)), c.sink);
        EXPECT_FALSE(plat::DebugSinkInstalled());
        testing::internal::CaptureStderr();
        plat::DebugOutput("deux");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(lines.size(), c.received ? 2u : 0u);
    }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Debug.h"

TEST(PlatDebug, StandardErrorOrTheSink)
{
    testing::internal::CaptureStderr();
    plat::DebugOutput("Ressource : é");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ressource : é\n");

    EXPECT_FALSE(plat::DebugSinkInstalled());
    std::vector<std::string> lines;
    plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& text) { lines.push_back(text); });
    EXPECT_FALSE(previous);
    testing::internal::CaptureStderr();
    plat::DebugOutput("un");
    plat::DebugOutput("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"un", ""}));
    EXPECT_TRUE(plat::DebugSinkInstalled());

    // Restoring the empty sink gives standard error back; the sink set before is returned.
    EXPECT_TRUE(plat::SetDebugSink(nullptr));
    EXPECT_FALSE(plat::DebugSinkInstalled());
    testing::internal::CaptureStderr();
    plat::DebugOutput("deux");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "deux\n");
    EXPECT_EQ(lines.size(), 2u);
}

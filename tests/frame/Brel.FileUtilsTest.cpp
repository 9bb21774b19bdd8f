/*
 * Tests the file-version helpers. TruncateVersionText cuts a dotted version down to its first two
 * fields. The running program's version text matches the build's MOR_VERSION numbers, and its date
 * equals the file's date. Files without a version, missing files and an empty name all give an
 * empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "Brel.FileUtils.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"

TEST(BrelFileUtils, TruncateVersionText)
{
    struct Case {
        const char* text;
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {"2.0.3.70", true, "2.0"}, {"2.0.", true, "2.0"}, {"2", false, "2"},          {"2.0", false, "2.0"},
        {"", false, ""},           {"..", true, "."},     {"10.22.1", true, "10.22"},
    };
    for (const auto& c : cases) {
        std::string v = c.text;
        EXPECT_EQ(TruncateVersionText(v), c.result) << c.text;
        EXPECT_EQ(v, c.after) << c.text;
    }
}

TEST(BrelFileUtils, ProgramFileVersionAndDate)
{
    const std::string app = GetAppFileName();
    ASSERT_FALSE(app.empty());
    EXPECT_TRUE(plat::FileExists(app));
    // The program file name is an absolute path.
    EXPECT_EQ(app[0], '/');

    const std::string expected = std::to_string(MOR_VERSION_MAJOR) + "." + std::to_string(MOR_VERSION_MINOR) + "." +
        std::to_string(MOR_VERSION_PATCH) + "." + std::to_string(MOR_VERSION_TWEAK);
    EXPECT_EQ(GetFileVersionText(app), expected);

    // The sentinel values must be overwritten by the call.
    double date = -1;
    std::string version = "x";
    GetExeVersionAndDate(date, version);
    EXPECT_EQ(version, expected);
    EXPECT_DOUBLE_EQ(date, plat::FileDate(app));
    EXPECT_GT(date, plat::EncodeDate(2000, 1, 1));
}

TEST(BrelFileUtils, OtherFilesHaveNoVersion)
{
    const std::string file = plat::CreateUniqueTempFile("ver");
    EXPECT_EQ(GetFileVersionText(file), "");
    plat::DeleteFile(file);
    EXPECT_EQ(GetFileVersionText(file), "");   // missing
    EXPECT_EQ(GetFileVersionText(""), "");
    // /proc/self/exe names the running program, so it must give the same version text.
    EXPECT_EQ(GetFileVersionText("/proc/self/exe"), GetFileVersionText(GetAppFileName()));   // same file, other name
}

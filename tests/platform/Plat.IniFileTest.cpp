/*
 * Exercises TMemIniFile, which holds sections and keys in memory. Text given to SetText or read
 * from the named file is parsed and looked up without regard to ASCII letter case. Values are read
 * as strings, integers, booleans and floats, edited, and written back by UpdateFile. The tests
 * also cover the file's text encoding on load and what a failed save leaves on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.IniFile.h"
#include "Plat.StringList.h"

using plat::TMemIniFile;

namespace {

// Each line tests one parsing rule: a comment, a key before any section, padded keys and values, a
// padded section name, a value holding '=', a line with no '=', and a section repeated in other
// letter case.
const char* kSample = "; installation settings\r\n"
                      "orphan=dropped\r\n"
                      "[Switches]\r\n"
                      "  CHECK_IS_LATEST_VERSION = 1  \r\n"
                      "Verbose=True\r\n"
                      "Hex=0x1F\r\n"
                      "\r\n"
                      "[ Values ]\r\n"
                      "Url =  http://example.invalid/a=b  \r\n"
                      "Ratio=2,5\r\n"
                      "Point=0.25\r\n"
                      "bare line\r\n"
                      "[switches]\r\n"
                      "Late=0\r\n";

}   // namespace

TEST(TMemIniFile, ReadsTrimmedCaseInsensitiveValues)
{
    TMemIniFile ini;
    ini.SetText(kSample);
    struct Case {
        std::string section, key, expected;
    };
    const std::vector<Case> cases = {
        {"switches", "check_is_latest_version", "1"},
        {"SWITCHES", "verbose", "True"},
        {"values", "URL", "http://example.invalid/a=b"},
        {"Values", "bare line", "(def)"},
        {"Values", "missing", "(def)"},
        {"Nowhere", "Url", "(def)"},
        {"Switches", "Late", "0"},   // second [switches] merged into the first
        {"Switches", "orphan", "(def)"},   // lines before any section are dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "(def)"), c.expected) << c.section << "/" << c.key;

    // The merged section keeps the spelling it was first seen with, and keys stay in the order
    // read, so Late comes after the first section's keys.
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Switches", "Values"}));
    EXPECT_EQ(ini.SectionKeys("switches"),
              (std::vector<std::string>{"CHECK_IS_LATEST_VERSION", "Verbose", "Hex", "Late"}));
}

TEST(TMemIniFile, TypedReads)
{
    TMemIniFile ini;
    ini.SetText(kSample);
    EXPECT_TRUE(ini.ReadBool("Switches", "CHECK_IS_LATEST_VERSION", false));
    // ReadBool goes through the integer reading: 1 is true, 0 is false, and text that is no
    // integer yields the default, as Url does for ReadInteger.
    EXPECT_FALSE(ini.ReadBool("Switches", "Verbose", false));   // "True" is not an integer: default
    EXPECT_TRUE(ini.ReadBool("Switches", "Verbose", true));
    EXPECT_FALSE(ini.ReadBool("Switches", "Late", true));
    // 0x1F is read as hex, giving 31.
    EXPECT_EQ(ini.ReadInteger("Switches", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Values", "Url", -5), -5);
    // A comma and a dot both serve as the decimal separator: 2,5 gives 2.5.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "Ratio", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "Point", 0), 0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "Url", 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "Missing", 1.5), 1.5);
}

TEST(TMemIniFile, WritesEditsAndRoundTripsThroughFile)
{
    const std::string folder = plat::CreateUniqueTempFolder("initest");
    const std::string name = folder + "Calc.Ini";
    {
        TMemIniFile ini(name);   // no file yet: empty
        EXPECT_TRUE(ini.SectionNames().empty());
        ini.WriteString("Général", "Nom", "Été");
        ini.WriteInteger("Général", "Count", -3);
        ini.WriteBool("Switches", "On", true);
        ini.WriteFloat("Switches", "Rate", 0.1);
        // The key keeps its first place but takes the new spelling, as the saved text shows with
        // NOM=Hiver first in its section.
        ini.WriteString("général", "NOM", "Hiver");   // same key, other case: replaced
        ini.WriteString("Temp", "x", "1");
        ini.EraseSection("TEMP");
        ini.WriteString("Switches", "Gone", "1");
        ini.DeleteKey("switches", "gone");
        ini.UpdateFile();
    }
    // Lines end in CRLF and a blank line follows each section; booleans are saved as 1.
    EXPECT_EQ(plat::ReadFileBytes(name),
              "[Général]\r\nNOM=Hiver\r\nCount=-3\r\n\r\n[Switches]\r\nOn=1\r\nRate=0.1\r\n\r\n");
    TMemIniFile back(name);
    // É and é differ outside ASCII, so this section name matches nothing.
    EXPECT_EQ(back.ReadString("GÉNÉRAL", "nom", ""), "");   // letter case folds ASCII only
    EXPECT_EQ(back.ReadString("Général", "nom", ""), "Hiver");
    EXPECT_EQ(back.ReadInteger("Général", "count", 0), -3);
    EXPECT_TRUE(back.ReadBool("switches", "on", false));
    EXPECT_DOUBLE_EQ(back.ReadFloat("switches", "rate", 0), 0.1);
    EXPECT_TRUE(back.SectionExists("SWITCHES"));
    EXPECT_FALSE(back.SectionExists("Temp"));
    EXPECT_TRUE(back.ValueExists("switches", "RATE"));
    EXPECT_FALSE(back.ValueExists("switches", "Gone"));

    plat::TStringList keys, values, sections;
    back.ReadSection("switches", keys);
    back.ReadSectionValues("switches", values);
    back.ReadSections(sections);
    EXPECT_EQ(keys.ToVector(), (std::vector<std::string>{"On", "Rate"}));
    EXPECT_EQ(values.ToVector(), (std::vector<std::string>{"On=1", "Rate=0.1"}));
    EXPECT_EQ(sections.ToVector(), (std::vector<std::string>{"Général", "Switches"}));
    plat::DeleteTree(folder);
}

TEST(TMemIniFile, LoadsWindows1252AndFailedSaveKeepsFile)
{
    const std::string folder = plat::CreateUniqueTempFolder("initest");
    plat::AtomicWriteFile(folder + "old.ini",
                          "[Sect]\r\nCl\xE9=Donn\xE9"
                          "e\r\n");
    TMemIniFile ini(folder + "old.ini");
    // The 0xE9 bytes are taken as Windows-1252 and held as UTF-8 text, so a lookup with the raw
    // byte no longer matches.
    EXPECT_EQ(ini.ReadString("sect", "Cl\xE9", "?"), "?");   // read as text, not bytes
    EXPECT_EQ(ini.SectionKeys("Sect"), (std::vector<std::string>{"Clé"}));
    EXPECT_EQ(ini.ReadString("Sect", "Clé", ""), "Donnée");

    // A folder stands where the ini would be written, so UpdateFile cannot create the file and
    // throws, and the folder is left in place.
    plat::ForceDirectories(folder + "blocked.ini");
    ini.Rename(folder + "blocked.ini", false);
    EXPECT_THROW(ini.UpdateFile(), plat::EFCreateError);
    EXPECT_TRUE(plat::DirectoryExists(folder + "blocked.ini"));
    plat::DeleteTree(folder);
}

/*
 * Tests for TXJKeyTable, a table of numbered keys read from an ini file. Every test first calls
 * LoadFromFile. Results of GetEncryptionKey are compared with Entry(i) from the same table, so no
 * key text appears in the tests. The tests cover which entry each client, app and version gets,
 * which combinations raise errors, how bad entry lines are refused on load, and that the installed
 * file holds distinct 32-character keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "XJ.KeyTable.h"

namespace {

// The fixture path is built from the MOR_TEST_FIXTURES macro, so it is fixed at build time and
// does not depend on the working folder.
const std::string kFixture = std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini";

TEST(KeyTable, ChoosesTheEntryOfEachMember)
{
    TXJKeyTable table;
    table.LoadFromFile(kFixture);
    struct Case {
        TVeltaApplicationClient client;
        TVeltaApplicationApp app;
        int version;
        // Entry(0) itself throws a range error, so a zero here is turned into an empty string at
        // the comparison below and never looked up.
        int entry;
    };   // 0: none
    // For example, MOR versions 0 and 1 share entry 1 and version 2 uses entry 2, while 3 and -1
    // give an empty key. Prescriptif versions 0, 1, 3 and 5 map to 1, 3, 5 and 7. The RAX client
    // gets entry 8 even with the MOR app and version 9, and NUV still gets 9 at version -4.
    const std::vector<Case> cases = {
        {vakPLIM_TIV, vaaTIV_Evoluation_MOR, 0, 1},
        {vakPLIM_TIV, vaaTIV_Evoluation_MOR, 1, 1},
        {vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2, 2},
        {vakPLIM_TIV, vaaTIV_Evoluation_MOR, 3, 0},
        {vakPLIM_TIV, vaaTIV_Evoluation_MOR, -1, 0},
        {vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, 0, 1},
        {vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, 1, 3},
        {vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, 3, 5},
        {vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, 5, 7},
        {vakPLIM_TIV, vaaTIV_NARUToolbar, 2, 0},
        {vakPLIM_TIV, vaaUnknown, 0, 0},
        {vakPLIM_RAX, vaaRAX_KAMIL, 0, 8},
        {vakPLIM_RAX, vaaTIV_Evoluation_MOR, 9, 8},
        {vakNUV, vaaNUV_TORVA, -4, 9},
        {vakPLIM_WOB, vaaOther, 1, 10},
        {vakKORVANT, vaaKORVANT_ZEK, 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.client) + "/" + std::to_string(c.app) + "/" + std::to_string(c.version));
        const std::string key = table.GetEncryptionKey(c.client, c.app, c.version);
        // An empty key counts as a pass only where the case holds 0; a missing entry elsewhere
        // fails against the loaded Entry text.
        EXPECT_EQ(key, c.entry ? table.Entry(c.entry) : std::string());
        if (c.entry) {
            // Every chosen entry must be 32 characters long, so a blank fixture line for a used
            // entry fails here even if the lookup is right.
            EXPECT_EQ(key.size(), 32u);
        }
    }
}

TEST(KeyTable, RaisesTheTableErrors)
{
    TXJKeyTable table;
    table.LoadFromFile(kFixture);
    // Unlike MOR, where an unknown version yields an empty key, these Prescriptif versions raise
    // an exception.
    for (int v : {6, -1, 100}) {
        try {
            table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, v);
            ADD_FAILURE() << v;
        } catch (const plat::Exception& e) {
            // The whole message is compared, including the trailing space, so any change to its
            // wording breaks this test.
            EXPECT_EQ(e.Message(), "AppVersion non prévue pour Prescriptif (" + std::to_string(v) + ") ");
        }
    }
    try {
        // An integer cast to a client value the table does not handle raises a different message
        // than an unknown version does.
        table.GetEncryptionKey(static_cast<TVeltaApplicationClient>(5), vaaTIV_Evoluation_MOR, 2);
        ADD_FAILURE();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Unsupported VeltaAppClient");
    }
}

TEST(KeyTable, MalformedOrMissingEntriesAndFiles)
{
    // Each case writes a one-line [Keys] file into this unique folder, which is deleted at the
    // end.
    const std::string dir = plat::CreateUniqueTempFolder("keys");
    struct Case {
        const char* line;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"Entry3=0123456789ABCDEF0123456789ABCDEF", true},  {"Entry3=", true},   // missing: empty key
        {"Entry3=0123456789abcdef0123456789abcdef", false},   // the characters are the key: case matters
        {"Entry3=0123456789ABCDEF0123456789ABCDE", false},  {"Entry3=0123456789ABCDEF0123456789ABCDEG", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string file = dir + "k.ini";
        // The same file is rewritten for each case, and a new table is built so that no entry
        // carries over.
        plat::AtomicWriteFile(file, std::string("[Keys]\n") + c.line + "\n");
        TXJKeyTable table;
        if (c.ok) {
            table.LoadFromFile(file);
            const std::string line = c.line;
            // substr(7) drops the seven characters of "Entry3=", so the expected key is the text
            // after the equals sign, empty in the blank case.
            EXPECT_EQ(table.Entry(3), line.substr(7));
            // An entry absent from the file reads back as an empty string, not as an error.
            EXPECT_EQ(table.Entry(1), "");
        } else {
            try {
                table.LoadFromFile(file);
                ADD_FAILURE();
            } catch (const plat::EConvertError& e) {
                const std::string msg = e.what();
                EXPECT_NE(msg.find("entrée 3"), std::string::npos) << msg;
                // The error must name the entry number but must not contain any part of the
                // rejected text.
                EXPECT_EQ(msg.find("0123456789"), std::string::npos) << "a key must never be shown";
            }
        }
    }
    TXJKeyTable table;
    // A missing file and indices 0 and 12 each raise their own exception type, checked on an empty
    // table.
    EXPECT_THROW(table.LoadFromFile(dir + "absent.ini"), plat::EFOpenError);
    EXPECT_THROW(table.Entry(0), plat::ERangeError);
    EXPECT_THROW(table.Entry(12), plat::ERangeError);
    plat::DeleteTree(dir);
}

TEST(KeyTable, InstallationTableHoldsElevenDistinctKeys)
{
    TXJKeyTable table;
    // Reads the file shipped in the install folder instead of the test fixture.
    table.LoadFromFile(std::string(MOR_INSTALL_DIR) + "/" + KeyTableFileName);
    std::set<std::string> keys;
    for (int i = 1; i <= TXJKeyTable::EntryCount; ++i) {
        EXPECT_EQ(table.Entry(i).size(), 32u) << i;
        keys.insert(table.Entry(i));
    }
    // The set drops duplicates, so two equal keys would make the count smaller than 11.
    EXPECT_EQ(keys.size(), 11u);
    // After Clear, reading an entry gives an empty string rather than an exception.
    table.Clear();
    EXPECT_EQ(table.Entry(2), "");
}

}   // namespace

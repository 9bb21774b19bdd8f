// A variant's calculation messages: reading the codes, the duplicate test (building codes only for 5 and 6),
// the calculations' view, and the tab-separated export with its filters.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "RecordsTestSupport.h"
#include "TempDir.h"
#include "XJ.EE.XML.CalculationMessages.h"
#include "XJ.EE.XML.Warnings.h"

using records_test::TDoc;

namespace {

// The warning list sits under the first vocation item's Warnings element, and the result of
// Get_Warnings is cast to IXMLWarningContainer to reach its Get_Warning list.
std::shared_ptr<IXMLWarningList> Warnings(TDoc& d)
{
    return plat::IntfCast<IXMLWarningContainer>(d.Root->Get_VocationItem()->Get_Item(0)->Get_Warnings())->Get_Warning();
}

// Items goes inside Warnings exactly as given, so callers pass whole Warning elements or an empty
// string for an empty list.
TDoc WithWarnings(const std::string& Items)
{
    return TDoc("<Root><VocationItem><Warnings>" + Items + "</Warnings></VocationItem></Root>");
}

// Every bit is set, so all engines and all buildings pass the export filters. Those filters test
// one bit per code; for example, building 3 is the bit 1u << 3.
constexpr std::uint8_t AllEngines = 0xFF;
constexpr std::uint16_t AllBuildings = 0xFFFF;

}   // namespace

TEST(Warnings, CodesReadAsTheirDefaults)
{
    // Each case shows how a code falls back. A missing or out-of-range code reads as its default:
    // message type 0, building 1, engine 1. Here MessageType 7, SimBuilding 7 or 8, and
    // SimCalcType 4 or 0 are out of range, while Hide is true only for "1" and false for "0" or
    // text that is not a number.
    struct Case {
        const char* Xml;
        int Type, Building, Engine;
        bool Hide;
    } cases[] = {
        {"<Warning/>", 0, 1, 1, false},
        {"<Warning><MessageType>2</MessageType><SimBuilding>6</SimBuilding><SimCalcType>3</SimCalcType>"
         "<Hide>1</Hide></Warning>",
         2, 6, 3, true},
        {"<Warning><MessageType>7</MessageType><SimBuilding>7</SimBuilding><SimCalcType>4</SimCalcType>"
         "<Hide>0</Hide></Warning>",
         0, 1, 1, false},
        {"<Warning><MessageType>1</MessageType><SimBuilding>8</SimBuilding><SimCalcType>0</SimCalcType>"
         "<Hide>abc</Hide></Warning>",
         1, 1, 1, false},
    };
    for (const Case& c : cases) {
        TDoc d = WithWarnings(c.Xml);
        auto w = Warnings(d)->Get_Item(0);
        EXPECT_EQ(w->Get_MessageType(), c.Type) << c.Xml;
        EXPECT_EQ(w->Get_SimBuilding(), c.Building) << c.Xml;
        EXPECT_EQ(w->Get_SimCalcType(), c.Engine) << c.Xml;
        EXPECT_EQ(w->Get_Hide(), c.Hide) << c.Xml;
    }
}

TEST(Warnings, AddCountAndDuplicateTest)
{
    TDoc d = WithWarnings("");
    auto list = Warnings(d);
    EXPECT_EQ(list->VisibleCount(), 0);
    EXPECT_EQ(list->CountOfType(mvltError), 0);
    list->AddWarning(10, "Débit trop faible", "Augmentez-le", mvltError, 1, 2, false);
    // The last argument hides the warning, which is stored as Hide "1".
    list->AddWarning(11, "Caché", "", mvltError, 1, 2, true);
    list->AddWarning(12, "Zone 5", "", mvltWarning, 5, 1, false);
    list->AddWarning(13, "Bâtiment 7", "", mvltWarning, 7, 1, false);
    EXPECT_EQ(list->Get_Item(3)->FindChildNode("SimBuilding")->Text(), "7");   // stored as written
    EXPECT_EQ(list->Get_Item(1)->FindChildNode("Hide")->Text(), "1");
    // Hidden warnings are left out of VisibleCount and also out of CountOfType. That is why two
    // errors were added but the error count is 1.
    EXPECT_EQ(list->VisibleCount(), 3);
    EXPECT_EQ(list->CountOfType(mvltError), 1);
    EXPECT_EQ(list->CountOfType(mvltWarning), 2);

    // WarningExists matches the ID, the exact message, the message type and the engine. The
    // building is compared only when the one asked for is 5 or 6, and it is compared against the
    // stored value as read, so a stored 7 compares as 1.
    struct Case {
        int ID;
        const char* Message;
        std::uint8_t Type;
        int Building, Engine;
        bool Exists;
    } cases[] = {
        {10, "Débit trop faible", mvltError, 1, 2, true},
        {10, "Débit trop faible", mvltError, 3, 2, true},   // the building takes no part
        {10, "débit trop faible", mvltError, 1, 2, false},   // case counts
        {10, "Débit trop faible", mvltWarning, 1, 2, false},
        {10, "Débit trop faible", mvltError, 1, 1, false},
        {11, "Caché", mvltError, 1, 2, true},   // hidden ones count as held
        {12, "Zone 5", mvltWarning, 5, 1, true},
        {12, "Zone 5", mvltWarning, 6, 1, false},   // 5 and 6 compare the building
        {12, "Zone 5", mvltWarning, 1, 1, true},
        {13, "Bâtiment 7", mvltWarning, 5, 1, false},   // 7 reads 1
        {13, "Bâtiment 7", mvltWarning, 1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->WarningExists(c.ID, c.Message, c.Type, c.Building, c.Engine), c.Exists)
            << c.ID << " " << c.Message << " " << c.Building << " " << c.Engine;
}

TEST(Warnings, TheCalculationsReachTheVariantsListThroughItsElement)
{
    TDoc d = WithWarnings("");
    // CalculationWarnings works on the same list that Warnings(d) reads. Add takes ID, message,
    // hide, engine, building, type and solution, while Exists takes engine, building and type in
    // that order, unlike WarningExists.
    IXJCalculationWarningsPtr calc = CalculationWarnings(d.Root->Get_VocationItem()->Get_Item(0));
    calc->Add(5000, "Problème", false, 3, 6, 2, "Corriger");
    auto w = Warnings(d)->Get_Item(0);
    EXPECT_EQ(w->Get_ID(), 5000);
    EXPECT_EQ(w->Get_Solution(), "Corriger");
    EXPECT_EQ(w->Get_SimCalcType(), 3);
    EXPECT_EQ(w->Get_SimBuilding(), 6);
    EXPECT_EQ(w->Get_MessageType(), 2);
    EXPECT_TRUE(calc->Exists(5000, "Problème", 3, 6, 2));
    // The building asked for is 5 and the stored one is 6, so the building is compared here and
    // the two differ.
    EXPECT_FALSE(calc->Exists(5000, "Problème", 3, 5, 2));
    EXPECT_EQ(calc->CountVisible(2), 1);
    // Clear removes every warning from the underlying list.
    calc->Clear();
    EXPECT_EQ(Warnings(d)->Count(), 0);
}

TEST(Warnings, ExportFiltersAndKeepsOneRowPerWarning)
{
    TempDir dir{"recwarn"};
    const std::string file = dir / "avertissements.txt";
    // The header row is written even when there are no warnings, and every row ends in CR LF.
    const std::string header = "ID\tMessage\tSolution\tMessageType\tSimBuilding\tSimCalcType\tHide\r\n";

    TDoc empty = WithWarnings("");
    EXPECT_TRUE(Warnings(empty)->ExportToFile(file, AllEngines, AllBuildings, false));
    EXPECT_EQ(plat::ReadFileBytes(file), header);

    TDoc d = WithWarnings("<Warning><ID>1</ID><Message>Ligne 1\r\nLigne 2\n\nLigne 4</Message>"
                          "<Solution>a\tb</Solution><SimCalcType>2</SimCalcType></Warning>"
                          "<Warning><ID>2</ID><Message>Caché</Message><MessageType>2</MessageType><Hide>1</Hide>"
                          "<SimBuilding>3</SimBuilding></Warning>"
                          "<Warning><ID>3</ID><Message>Sept</Message><MessageType>1</MessageType>"
                          "<SimBuilding>7</SimBuilding><SimCalcType>3</SimCalcType></Warning>");
    auto list = Warnings(d);
    // In a message, each line break becomes one space and empty lines are dropped, and a tab in
    // the solution becomes a space. The codes are written as labels: type 0, 1 and 2 give gen, war
    // and err, and Hide is written as 0 or -1.
    const std::string row1 = "1\tLigne 1 Ligne 2 Ligne 4\ta b\tgen\tXJ\tDOE-2.2\t0\r\n";
    const std::string row2 = "2\tCaché\t\terr\tDOV\tDOE-2.1\t-1\r\n";
    const std::string row3 = "3\tSept\t\twar\tXJ\tEplus\t0\r\n";
    // Engines and Buildings are bit masks indexed by code, so a warning is exported only when both
    // its engine bit and its building bit are set, and a hidden warning only when Hidden is true.
    // For example, engines 1u << 3 with buildings 1u << 1 keeps only warning 3, whose building 7
    // reads as 1; an engine mask of 0 keeps nothing.
    struct Case {
        std::uint8_t Engines;
        std::uint16_t Buildings;
        bool Hidden;
        std::string Expected;
    } cases[] = {
        {AllEngines, AllBuildings, false, header + row1 + row3},
        {AllEngines, AllBuildings, true, header + row1 + row2 + row3},
        {AllEngines, 1u << 3, true, header + row2},
        {AllEngines, 1u << 7, true, header},   // building 7 reads as 1
        {1u << 3, 1u << 1, false, header + row3},
        {0, AllBuildings, true, header},
    };
    for (const Case& c : cases) {
        // Each export rewrites the whole file rather than appending, so every case compares the
        // entire file.
        EXPECT_TRUE(list->ExportToFile(file, c.Engines, c.Buildings, c.Hidden));
        EXPECT_EQ(plat::ReadFileBytes(file), c.Expected) << int(c.Engines) << " " << c.Buildings << " " << c.Hidden;
    }

    // A folder that cannot be written raises; the earlier export stays.
    const std::string locked = dir / "verrou";
    plat::ForceDirectories(locked);
    ::chmod(locked.c_str(), 0500);
    // The check runs only when the folder really refuses writes, because a superuser can write
    // whatever the folder's mode says.
    if (::access((locked + "/.").c_str(), W_OK) != 0) {
        EXPECT_THROW(list->ExportToFile(locked + "/a.txt", AllEngines, AllBuildings, true), plat::EFileError);
        // The failed export leaves no partial file behind.
        EXPECT_FALSE(plat::FileExists(locked + "/a.txt"));
    }
    ::chmod(locked.c_str(), 0700);
    // A missing parent folder is not created; the export raises plat::EFileError instead.
    EXPECT_THROW(list->ExportToFile(dir / "absent/a.txt", AllEngines, AllBuildings, true), plat::EFileError);
}

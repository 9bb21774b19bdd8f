/*
 * Exercises the general library's helpers in a fixed environment: item lists keyed by integer IDs,
 * French message and input dialogs run through a scripted UI, text and number parsing, flag
 * strings, clock-based identifiers, date conversions, moving files to a freedesktop-style trash,
 * and the measure code catalogue. Every case derives from KallibTest, which resets captions and
 * installs a fixed clock and a seeded random source before each test, then removes them
 * afterwards. DialogTest adds the scripted UI. TrashTest points XDG_DATA_HOME into a temporary
 * folder. TopTrashTest also works on a second file system and takes an exclusive lock so
 * concurrent runs take turns with the top-level trash folders.
 */
#include "XJ.EE.kallib.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Plat.Clock.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TestSupport.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

namespace {

// Captions registered afresh, a fixed clock and a seeded random source for every test.
class KallibTest : public ::testing::Test {
protected:
    // Localization is finalized before the captions are registered, so each test registers its
    // captions afresh rather than on a localizer that an earlier test changed.
    void SetUp() override
    {
        FinalizeLocalization();
        InitCaptionsRes();
        plat::SetClock(&Clock);
        plat::SetRandom(&Rnd);
    }
    // The global clock and random hooks are cleared before the fixture's Clock and Rnd members are
    // destroyed, so no global pointer outlives them.
    void TearDown() override
    {
        plat::SetClock(nullptr);
        plat::SetRandom(nullptr);
        FinalizeLocalization();
    }
    // Every clock-dependent expectation below comes from this instant: the "d4ue0509123"
    // identifier prefix and the trash DeletionDate of 2013-04-30T14:05:09.
    plat::FixedClock Clock{plat::EncodeDateTime(2013, 4, 30, 14, 5, 9, 123)};
    // A fixed seed keeps the random draws the same on every run.
    plat::SeededRandom Rnd{42};
};

// ---------------------------------------------------------------------------------------------------------
// Item lists

TEST_F(KallibTest, ItemListLookups)
{
    TXJItemList empty("Vide");
    EXPECT_EQ(empty.Name(), "Vide");
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.IndexOfID(0), -1);
    // An empty list has no default item to fall back on, so DefaultItem fails with the same
    // message as an unknown ID.
    EXPECT_EQ(ErrorOf([&] { empty.DefaultItem(); }), "Erreur ID invalide");

    TXJItemList list("Choix");
    list.AddItem(517, "Cinq cent dix-sept", "Five hundred seventeen", 0);
    list.AddItem(5, "Cinq", "Five", 6);
    list.AddItem(7, "Sept", "Seven", 0);
    // A duplicate ID is stored as a fourth item rather than replacing the first, and lookups by ID
    // still find the earlier one.
    list.AddItem(5, "Cinq bis", "Five again", 9);
    list.SetDefaultID(7);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.DefaultItem().Description, "Sept");

    struct Case {
        int id;
        int index;
        const char* desc;
    };
    // Each ID maps to the index where it was first added, so the duplicate 5 at index 3 is never
    // reached by ID.
    for (const Case& c : std::vector<Case>{{517, 0, "Cinq cent dix-sept"}, {5, 1, "Cinq"}, {7, 2, "Sept"}}) {
        EXPECT_EQ(list.IndexOfID(c.id), c.index) << c.id;
        const TXJItemOfList item = list.GetItemByID(c.id);
        EXPECT_EQ(item.Description, c.desc) << c.id;
    }
    EXPECT_EQ(list.GetItemByID(5).ReplacedByID, 6);   // the first of two equal IDs
    EXPECT_EQ(list.IndexOfID(8), -1);
    EXPECT_EQ(ErrorOf([&] { list.GetItemByID(8); }), "Erreur ID invalide");

    // A copy: changing it leaves the list alone.
    TXJItemOfList copy = list.Items(2);
    copy.Description = "changé";
    EXPECT_EQ(list.Items(2).Description, "Sept");
    // Valid indices run from 0 to Count-1. Both 4 and -1 fall outside and raise EListError rather
    // than the ID error.
    EXPECT_THROW(list.Items(4), plat::EListError);
    EXPECT_THROW(list.Items(-1), plat::EListError);

    // SetDefaultID accepts an ID that is not in the list; the failure only shows when DefaultItem
    // looks it up.
    list.SetDefaultID(99);
    EXPECT_EQ(ErrorOf([&] { list.DefaultItem(); }), "Erreur ID invalide");
}

TEST_F(KallibTest, ItemListMaskedLookups)
{
    TXJItemList list("Masque");
    list.AddItem(517, "a", "a", 0);   // low 8 bits: 5
    list.AddItem(5, "b", "b", 0);
    list.AddItem(-1, "c", "c", 0);   // every bit set
    list.AddItem(0x10000, "d", "d", 0);

    struct Case {
        int id;
        int bits;
        const char* desc;
    };
    // Only the low bits of the query and of each item's ID are compared, and the first match in
    // insertion order wins. 261 is 0x105, whose low 8 bits are 5, so it meets 517 (0x205) before
    // 5. With 3 bits, 5 also meets 517 first. For 0x7FFFFFFF with 31 bits, 517 and 5 are skipped
    // and -1 matches. 0x30000 with 17 bits keeps 0x10000, which -1 (0x1FFFF) lacks and the last
    // item has. 0 with 1 bit needs an even ID, and only 0x10000 is even.
    for (const Case& c : std::vector<Case>{{261, 8, "a"},
                                           {5, 32, "b"},
                                           {5, 3, "a"},
                                           {-1, 32, "c"},
                                           {0x7FFFFFFF, 31, "c"},
                                           {0x30000, 17, "d"},
                                           {0, 1, "d"}}) {
        EXPECT_EQ(list.GetItemByMaskedID(c.id, c.bits).Description, c.desc) << c.id << "/" << c.bits;
    }
    // 6 matches none of the four IDs in all 32 bits, so the lookup fails the same way GetItemByID
    // does.
    EXPECT_EQ(ErrorOf([&] { list.GetItemByMaskedID(6, 32); }), "Erreur ID invalide");
    // Bit counts from 1 to 32 are accepted; 0, 33 and -1 are refused before any item is compared.
    for (int bits : {0, 33, -1}) EXPECT_EQ(ErrorOf([&] { list.GetItemByMaskedID(5, bits); }), "NbBits invalide");
    TXJItemList empty("Vide");
    EXPECT_EQ(ErrorOf([&] { empty.GetItemByMaskedID(5, 0); }), "NbBits invalide");   // before any item
}

// ---------------------------------------------------------------------------------------------------------
// Dialogs

class DialogTest : public KallibTest {
protected:
    // The base setup runs first so the clock and captions exist when the scripted UI is installed.
    // Teardown undoes them in reverse order.
    void SetUp() override
    {
        KallibTest::SetUp();
        plat::SetUI(&UI);
    }
    void TearDown() override
    {
        plat::SetUI(nullptr);
        KallibTest::TearDown();
    }
    // The scripted UI records each request it receives in Dialogs, InputPrompts and
    // InputButtonCaptions for the checks below.
    plat::ScriptedUI UI;
};

TEST_F(DialogTest, FrameMessageDlgIsFrenchWithTheFrameButtons)
{
    using plat::TMsgDlgBtn;
    struct Case {
        plat::TMsgDlgType type;
        plat::TSet<TMsgDlgBtn> buttons;
        std::optional<TMsgDlgBtn> press;   // nullopt: closed without a button
        const char* title;
        std::vector<TMsgDlgBtn> shown;
        int result;
    };
    // The shown buttons come out in a fixed order: Yes, No, Cancel in the first case, and OK
    // before Retry in the third. Abort, Ignore, Help and YesToAll are dropped, so the warning
    // shows no button at all. The title follows the dialog type, with "Dialogue" for a custom one.
    // Closing without a button returns mrCancel.
    for (const Case& c : std::vector<Case>{
             {plat::mtConfirmation,
              {plat::mbCancel, plat::mbNo, plat::mbYes},
              plat::mbNo,
              "Confirmation",
              {plat::mbYes, plat::mbNo, plat::mbCancel},
              plat::mrNo},
             {plat::mtWarning, {plat::mbAbort, plat::mbIgnore}, std::nullopt, "Avertissement", {}, plat::mrCancel},
             {plat::mtError,
              {plat::mbRetry, plat::mbOK, plat::mbHelp, plat::mbYesToAll},
              plat::mbRetry,
              "Erreur",
              {plat::mbOK, plat::mbRetry},
              plat::mrRetry},
             {plat::mtInformation, {plat::mbOK}, plat::mbOK, "Information", {plat::mbOK}, plat::mrOk},
             {plat::mtCustom, {plat::mbOK}, std::nullopt, "Dialogue", {plat::mbOK}, plat::mrCancel},
         }) {
        // The answer is queued before FrameMessageDlg is called; a default TDialogResult carries
        // no pressed button.
        if (c.press)
            UI.QueueButton(*c.press);
        else
            UI.QueueDialog(plat::TDialogResult{});
        // Clearing after queueing keeps only this case's request, so the size check of 1 holds for
        // every case.
        UI.Dialogs.clear();
        EXPECT_EQ(FrameMessageDlg("Enregistrer ?", c.type, c.buttons, 55), c.result) << c.title;
        ASSERT_EQ(UI.Dialogs.size(), 1u);
        const plat::TDialogRequest& r = UI.Dialogs[0];
        EXPECT_EQ(r.Language, plat::dlFrench);
        EXPECT_EQ(r.Title, c.title);
        EXPECT_EQ(r.Instruction, "Enregistrer ?");
        EXPECT_EQ(r.Buttons, c.shown) << c.title;
        EXPECT_EQ(r.DlgType, c.type);
        EXPECT_EQ(r.HelpContext, 0);   // not used by the frame's message box
        std::vector<std::string> captions;   // the frame's French captions
        // The expected captions are the toolkit's French captions in the shown order, so they must
        // line up one for one with r.Buttons.
        for (plat::TMsgDlgBtn b : c.shown) captions.push_back(plat::ButtonCaption(b, plat::dlFrench));
        EXPECT_EQ(r.ButtonCaptions, captions) << c.title;
    }
}

TEST_F(DialogTest, InputQueryDlg)
{
    struct Case {
        std::optional<std::string> entry;
        bool ok;
        const char* answer;
    };
    // An empty entry still returns true but keeps the previous answer. A cancelled prompt returns
    // false and also keeps it. Forty characters are cut to the first 35.
    for (const Case& c : std::vector<Case>{
             {std::string("Zone nord"), true, "Zone nord"},
             {std::string(""), true, "Ancienne"},   // an empty entry keeps the answer
             {std::nullopt, false, "Ancienne"},
             {std::string(40, 'x'), true, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},   // 35 at most
         }) {
        // Each case queues one answer; nullopt cancels the prompt.
        UI.QueueInput(c.entry);
        std::string answer = "Ancienne";
        EXPECT_EQ(InputQueryDlg("Création d'une zone", "Nom :", answer), c.ok);
        EXPECT_EQ(answer, c.answer);
    }
    // There is one prompt per case, four in all. Each prompt also records its button captions
    // joined by "|".
    EXPECT_EQ(UI.InputPrompts.size(), 4u);
    // The buttons carry the localizer's captions, not the toolkit's own.
    ASSERT_EQ(UI.InputButtonCaptions.size(), 4u);
    EXPECT_EQ(UI.InputButtonCaptions[0], "OK|Annuler");
    // The cancel caption is read from the localizer at each call, so changing STRAnnuler for
    // French shows in the very next dialog.
    GetLocalizer().SetRessString(blFR, "STRAnnuler", "Abandonner");
    UI.QueueInput(std::nullopt);
    std::string answer;
    InputQueryDlg("Titre", "Nom :", answer);
    EXPECT_EQ(UI.InputButtonCaptions.back(), "OK|Abandonner");
}

// ---------------------------------------------------------------------------------------------------------
// Texts and numbers

TEST_F(KallibTest, ValidEmail)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Surrounding blanks are ignored. A valid address needs text before the "@" and a dot after
    // it, where that dot is neither right after the "@" nor the last character.
    for (const Case& c : std::vector<Case>{
             {"jean@exemple.com", true},
             {"  jean.dupont@exemple.qc.ca  ", true},
             {"@exemple.com", false},   // nothing before the "@"
             {".jean@exemple.com", false},   // a leading dot: middle -1
             {"jean@.com", false},   // the only dot right after the "@"
             {"jean@exemple.", false},   // ends with a dot
             {"jean@exemple", false},   // no dot behind the "@"
             {"jean.dupont@exemple", false},   // a dot, but before the "@"
             {"j.ean@x.com", true},   // first dot at position 2 gives 0: computed again at the next
             {"é@exemple.com", true},   // characters, not bytes
             {"", false},
         }) {
        EXPECT_EQ(IsValidEmail(c.text), c.valid) << c.text;
    }
}

TEST_F(KallibTest, NewUniqueIDFromTheClock)
{
    // At this instant the identifier has 14 characters: an 11-character prefix built from the
    // clock and a 3-character random suffix.
    const std::string id = NewUniqueID();
    ASSERT_EQ(id.size(), 14u);
    // The year from 2000, the month, the day and the hour are each one base-36 digit, followed by
    // minutes, seconds and milliseconds in decimal. 2013 gives "d" for 13, April "4", the 30th
    // "u", 14 h "e", then "05", "09" and "123".
    EXPECT_EQ(id.substr(0, 11), "d4ue0509123");
    for (char c : id.substr(11))
        EXPECT_NE(std::string("0123456789abcdefghijklmnopqrstuvwxyz").find(c), std::string::npos);

    // The same instant many times over: never the same identifier twice.
    std::set<std::string> seen{id};
    // With the clock frozen, every identifier shares the prefix, so 3000 calls rely on the suffix
    // part to stay distinct. The set reports any repeat.
    for (int i = 0; i < 3000; ++i) {
        const std::string next = NewUniqueID();
        EXPECT_EQ(next.substr(0, 11), "d4ue0509123");
        EXPECT_TRUE(seen.insert(next).second) << next;
    }

    struct Case {
        plat::TDateTime when;
        const char* prefix;
    };
    // The year part widens once it passes one base-36 digit. 2035 is "z", 2036 becomes "10", and
    // 2099 (99 = 2*36+27) becomes "2r", so the prefix grows to 12 characters.
    for (const Case& c : std::vector<Case>{
             {plat::EncodeDateTime(2000, 1, 1, 0, 0, 0, 0), "01100000000"},
             {plat::EncodeDateTime(2035, 12, 31, 23, 59, 59, 999), "zcvn5959999"},
             {plat::EncodeDateTime(2036, 1, 1, 0, 0, 0, 7), "101100000007"},   // two year characters from 2036
             {plat::EncodeDateTime(2099, 7, 4, 9, 3, 0, 0), "2r7490300000"},
         }) {
        Clock.Set(c.when);
        const std::string next = NewUniqueID();
        // Dropping the last three characters leaves the prefix, whatever its length.
        EXPECT_EQ(next.substr(0, next.size() - 3), c.prefix);
        EXPECT_TRUE(seen.insert(next).second);
    }
}

TEST_F(KallibTest, NewUniqueIDCountsOnAClash)
{
    // Two sources that draw the same suffix at the same instant still give two identifiers.
    Clock.Set(plat::EncodeDateTime(2020, 2, 2, 2, 2, 2, 2));
    // The second call gets the same instant and the same random draws as the first, so the
    // expected difference must come from state NewUniqueID keeps between calls.
    plat::SeededRandom a{7};
    plat::SetRandom(&a);
    const std::string first = NewUniqueID();
    plat::SeededRandom b{7};
    plat::SetRandom(&b);
    const std::string second = NewUniqueID();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.substr(0, 11), second.substr(0, 11));
}

TEST_F(KallibTest, Flags)
{
    struct SetCase {
        std::string flags;
        const char* name;
        bool isBool;
        int value;
        const char* expected;
    };
    // Names match case-insensitively. Setting an existing flag replaces the whole entry with the
    // new spelling and value. An absent flag is appended after a "|". An entry whose name holds a
    // space is written in double quotes.
    for (SetCase c : std::vector<SetCase>{
             {"Tri=0", "Tri", true, 1, "Tri=1"},
             {"", "Niveau", false, 3, "Niveau=3"},
             {"Tri=1|Niveau=3", "niveau", false, -12, "Tri=1|niveau=-12"},
             {"Tri=1", "Niveau", false, 4, "Tri=1|Niveau=4"},
             {"Tri=1", "Mon nom", true, 0, "Tri=1|\"Mon nom=0\""},
         }) {
        std::string flags = c.flags;
        // Both setters change flags in place and return the new text, so both are checked against
        // the same expectation.
        const std::string r = c.isBool ? SetFlagBool(flags, c.name, c.value != 0) : SetFlagInt(flags, c.name, c.value);
        EXPECT_EQ(flags, c.expected) << c.flags << " " << c.name;
        EXPECT_EQ(r, c.expected);
    }
    struct GetCase {
        const char* flags;
        const char* name;
        bool b;
        int i;
    };
    // As a bool, only "1" reads true here; "3" and "0" read false. An integer that does not parse,
    // or a missing flag, reads 0.
    for (const GetCase& c : std::vector<GetCase>{
             {"niveau=1", "NIVEAU", true, 1},
             {"Niveau=x", "Niveau", false, 0},
             {"Tri=0|Niveau=3", "Niveau", false, 3},
             {"Tri=0|Niveau=3", "Tri", false, 0},
             {"Tri=0", "Absent", false, 0},
             {"\"Mon nom=1\"|Tri=0", "Mon nom", true, 1},
         }) {
        EXPECT_EQ(GetFlagBool(c.flags, c.name), c.b) << c.flags << " " << c.name;
        EXPECT_EQ(GetFlagInt(c.flags, c.name), c.i) << c.flags << " " << c.name;
    }
}

TEST_F(KallibTest, TolerantParsing)
{
    // French-style settings: comma decimals, and a UTF-8 no-break space of two bytes as the
    // thousand separator.
    plat::TFormatSettings fr = plat::TFormatSettings::Invariant();
    fr.DecimalSeparator = ",";
    fr.ThousandSeparator = "\xC2\xA0";   // no-break space
    const plat::TFormatSettings en = plat::TFormatSettings::Invariant();

    struct FloatCase {
        const char* text;
        const plat::TFormatSettings* fs;
        double expected;
    };
    // A blank text, or one that does not parse, gives 0. Both the configured no-break space and a
    // plain space are dropped as grouping. A missing integer part before the decimal separator is
    // allowed, also after a minus sign. With a comma separator, "1.5" fails rather than reading as
    // 1.5.
    for (const FloatCase& c : std::vector<FloatCase>{
             {"  ", &fr, 0},
             {"-,5", &fr, -0.5},
             {",25", &fr, 0.25},
             {"1\xC2\xA0"
              "234,5",
              &fr, 1234.5},
             {" 1 234,5 ", &fr, 1234.5},
             {"1.5", &fr, 0},   // not a number with a comma separator
             {"abc", &fr, 0},
             {"1,234.5", &en, 1234.5},
             {"-.5", &en, -0.5},
         }) {
        EXPECT_DOUBLE_EQ(TolerantStrToFloat(c.text, *c.fs), c.expected) << c.text;
    }
    struct IntCase {
        const char* text;
        int def;
        int expected;
    };
    // A blank text gives 0, not the default. A text that does not parse, "1.5" included, gives the
    // default 7. Spaces and commas are dropped as grouping with the invariant settings.
    for (const IntCase& c : std::vector<IntCase>{
             {"  ", 7, 0}, {"abc", 7, 7}, {"1 234", 7, 1234}, {"1,234", 7, 1234}, {"-12", 7, -12}, {"1.5", 7, 7}}) {
        EXPECT_EQ(TolerantStrToInt(c.text, c.def, en), c.expected) << c.text;
    }
}

TEST_F(KallibTest, Comparisons)
{
    EXPECT_TRUE(IntInArray(3, {1, 2, 3}));
    EXPECT_FALSE(IntInArray(4, {1, 2, 3}));
    EXPECT_FALSE(IntInArray(4, std::vector<int>{}));
    // The third argument makes the comparison case-sensitive. "ÉTÉ" matches "été" only when it is
    // false, so case folding also covers accented letters.
    EXPECT_TRUE(StrInArray("ÉTÉ", {"hiver", "été"}, false));
    EXPECT_FALSE(StrInArray("ÉTÉ", {"hiver", "été"}, true));
    EXPECT_TRUE(StrInArray("été", {"hiver", "été"}, true));

    struct Between {
        double v, a, b;
        bool expected;
    };
    // The bounds may come in either order and both ends are excluded, so a range with equal bounds
    // holds no value.
    for (const Between& c : std::vector<Between>{
             {5, 10, 1, true}, {5, 1, 10, true}, {1, 1, 10, false}, {10, 1, 10, false}, {3, 3, 3, false}}) {
        EXPECT_EQ(IsStrictlyBetween(c.v, c.a, c.b), c.expected) << c.v << " " << c.a << " " << c.b;
    }
    EXPECT_EQ(IfThenInt(true, 1, 2), 1);
    EXPECT_EQ(IfThenInt(false, 1, 2), 2);

    // Only a leading "§ " with its space is skipped, and the rest is compared case-sensitively.
    EXPECT_TRUE(SameTextIgnoringSection("§ 3.2 Murs", "3.2 Murs"));
    EXPECT_FALSE(SameTextIgnoringSection("§ 3.2 murs", "3.2 Murs"));
    EXPECT_FALSE(SameTextIgnoringSection("§3.2", "3.2"));

    struct Group {
        int a, b;
        bool expected;
    };
    // Argument order does not matter, and equal codes are not always in one group. 1034 pairs with
    // itself but 5 does not, and 1033 pairs with 1091 but not with 1093.
    for (const Group& c : std::vector<Group>{{1090, 1030, true},
                                             {1030, 1090, true},
                                             {1034, 1034, true},
                                             {1034, 1030, false},
                                             {5, 5, false},
                                             {1031, 1092, true},
                                             {1033, 1091, true},
                                             {1033, 1093, false}}) {
        EXPECT_EQ(IsSameCodeGroup(c.a, c.b), c.expected) << c.a << " " << c.b;
    }
}

TEST_F(KallibTest, IntegerRanges)
{
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // Numbers are separated by commas or spaces and double quotes are ignored. A range "a-b"
    // expands to each value from a to b, and a reversed range adds nothing.
    for (const Case& c : std::vector<Case>{
             {"1,3,5-8", {1, 3, 5, 6, 7, 8}},
             {"8-5", {}},
             {"", {}},
             {"2 4-4, \"7-9\"", {2, 4, 7, 8, 9}},
             {"1-100000", {}},   // checked below by count
         }) {
        // The list starts with 99, and no expectation contains it. So the function clears the list
        // before filling it, and it returns the new size.
        std::vector<int> list{99};
        const int n = ParseIntegerRanges(c.text, list);
        EXPECT_EQ(n, int(list.size()));
        // The 100000 values reach MaxParsedIntegers exactly, so this case is checked by count and
        // last value instead of a listed vector.
        if (std::string(c.text) == "1-100000") {
            EXPECT_EQ(n, MaxParsedIntegers);
            EXPECT_EQ(list.back(), 100000);
        } else {
            EXPECT_EQ(list, c.expected) << c.text;
        }
    }

    struct Bad {
        const char* text;
        std::vector<int> kept;
        bool range;
    };
    // A bad token raises EConvertError, and a range past the bound raises ERangeError. Either way,
    // numbers parsed before the error stay in the list. 0-100000 holds 100001 values, one more
    // than "1-100000" fills.
    for (const Bad& c : std::vector<Bad>{
             {"1,x,3", {1}, false},
             {"1,-5", {1}, false},   // a negative number leaves an empty low part
             {"4-", {}, false},
             {"1,0-100000", {1}, true},   // beyond the bound
             {"0-2147483647", {}, true},
         }) {
        std::vector<int> list;
        if (c.range)
            EXPECT_THROW(ParseIntegerRanges(c.text, list), plat::ERangeError) << c.text;
        else
            EXPECT_THROW(ParseIntegerRanges(c.text, list), plat::EConvertError) << c.text;
        EXPECT_EQ(list, c.kept) << c.text;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Dates and files

TEST_F(KallibTest, DatesAndFileTimes)
{
    // The year is padded to four digits, so year 999 prints as "0999".
    EXPECT_EQ(DateToDottedText(plat::EncodeDate(2013, 4, 30)), "2013.04.30");
    EXPECT_EQ(DateToDottedText(plat::EncodeDateTime(999, 1, 2, 23, 0, 0, 0)), "0999.01.02");

    struct Case {
        std::int64_t ft;
        plat::TDateTime dt;
    };
    // File times count 100-nanosecond ticks from 1601-01-01, and TDateTime counts days from
    // 1899-12-30, which is 109205 days later. One day is 864000000000 ticks, so 0 maps to
    // -109205.0 and 109205 days of ticks map to 0.0. The last case adds 54000000000 ticks, which
    // is 1.5 hours.
    for (const Case& c : std::vector<Case>{
             {0, -109205.0},
             {94353120000000000LL, 0.0},   // 1899-12-30
             {130118400000000000LL, plat::EncodeDate(2013, 5, 1)},
             {130118454000000000LL, plat::EncodeDateTime(2013, 5, 1, 1, 30, 0, 0)},
         }) {
        EXPECT_NEAR(FileTimeToDateTime(c.ft), c.dt, 1e-9) << c.ft;
        std::int64_t back = -1;
        DateTimeToFileTime(back, c.dt);
        EXPECT_NEAR(double(back), double(c.ft), 20000.0) << c.ft;   // within 2 ms of double precision
    }
    std::int64_t ft = 0;
    // DateTimeToFileTime writes through its first argument, and day 0.0 lands exactly on that tick
    // count.
    DateTimeToFileTime(ft, 0.0);
    EXPECT_EQ(ft, 94353120000000000LL);
}

class TrashTest : public KallibTest {
protected:
    void SetUp() override
    {
        KallibTest::SetUp();
        // Each test gets its own temporary folder, and XDG_DATA_HOME points into it, so the home
        // trash is Root + "data/Trash/".
        Root = plat::CreateUniqueTempFolder("kallib-trash");
        // Both the old value and whether the variable existed at all are kept, so teardown can
        // restore or remove it rather than leave it empty.
        const char* old = std::getenv("XDG_DATA_HOME");
        OldXdg = old ? old : "";
        HadXdg = old != nullptr;
        ::setenv("XDG_DATA_HOME", (Root + "data").c_str(), 1);
    }
    void TearDown() override
    {
        if (HadXdg)
            ::setenv("XDG_DATA_HOME", OldXdg.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        plat::DeleteTree(Root);
        KallibTest::TearDown();
    }
    // Reads a whole file into a string; a file that cannot be opened gives an empty string.
    static std::string Slurp(const std::string& f)
    {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Root, OldXdg;
    bool HadXdg = false;
};

TEST_F(TrashTest, MovesToTheHomeTrashWithItsInformation)
{
    // The name holds a space and a percent sign, which the trash info has to escape.
    const std::string file = Root + "mon projet%.xjicc";
    plat::AtomicWriteFile(file, "contenu");
    ASSERT_TRUE(DeleteToRecycleBin(file));
    EXPECT_FALSE(plat::FileExists(file));
    const std::string trash = Root + "data/Trash/";
    EXPECT_EQ(Slurp(trash + "files/mon projet%.xjicc"), "contenu");
    const std::string info = Slurp(trash + "info/mon projet%.xjicc.trashinfo");
    // The Path is percent-encoded, with a space as %20 and a percent sign as %25, while the file
    // under files/ keeps its name. The deletion date is the fixed clock to the second.
    EXPECT_EQ(info, "[Trash Info]\nPath=" + Root + "mon%20projet%25.xjicc\nDeletionDate=2013-04-30T14:05:09\n");

    // A second file of the same name gets another name in the trash.
    plat::AtomicWriteFile(file, "second");
    // A second deletion with the same name does not overwrite the first; the copy and its info
    // both get a ".2" suffix.
    ASSERT_TRUE(DeleteToRecycleBin(file));
    EXPECT_EQ(Slurp(trash + "files/mon projet%.xjicc.2"), "second");
    EXPECT_TRUE(plat::FileExists(trash + "info/mon projet%.xjicc.2.trashinfo"));

    // A folder goes as a whole.
    plat::ForceDirectories(Root + "dossier/sous");
    // A trailing slash is accepted, and the folder moves with its contents.
    ASSERT_TRUE(DeleteToRecycleBin(Root + "dossier/"));
    EXPECT_FALSE(plat::DirectoryExists(Root + "dossier"));
    EXPECT_TRUE(plat::DirectoryExists(trash + "files/dossier/sous"));
}

TEST_F(TrashTest, FailuresGiveFalse)
{
    // An empty path and a missing file both return false rather than throwing.
    EXPECT_FALSE(DeleteToRecycleBin(""));
    EXPECT_FALSE(DeleteToRecycleBin(Root + "absent.txt"));
    // A trash that cannot be made: its place is taken by a file.
    plat::AtomicWriteFile(Root + "data", "x");
    plat::AtomicWriteFile(Root + "a.txt", "a");
    // The failed move leaves the file where it was rather than deleting it.
    EXPECT_FALSE(DeleteToRecycleBin(Root + "a.txt"));
    EXPECT_TRUE(plat::FileExists(Root + "a.txt"));
}

// A file on another file system than the home trash goes to that file system's own trash, at its top. The
// shared memory file system stands for it: a folder at its top that anybody may create. Skipped when it is
// not another file system here, or when its trash folders are in use. The trash folders at the top are one
// per user for the whole machine: the cases (run as processes side by side by CTest, or by another checkout's
// suite) take turns through a lock beside them.
class TopTrashTest : public TrashTest {
protected:
    // A skip from this setup still runs TearDown, which then finds Work empty and leaves the top
    // folders alone.
    void SetUp() override
    {
        TrashTest::SetUp();
        // O_CREAT makes the lock file on first use. If it cannot be opened, the test runs without
        // taking turns.
        Turn = ::open((Top + ".kallib-trash-test.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (Turn >= 0) ::flock(Turn, LOCK_EX);
        struct stat shm, home;
        // A matching st_dev means /dev/shm shares the file system of the temporary folder, so the
        // file would go to the home trash and the case would test nothing.
        if (::stat(Top.c_str(), &shm) != 0 || ::stat(Root.c_str(), &home) != 0 || shm.st_dev == home.st_dev)
            GTEST_SKIP() << Top << " is not another file system";
        // Teardown deletes both top trash folders, so folders that already exist make the test
        // skip rather than remove them.
        for (const std::string& t : {Own, Top + ".Trash"})
            if (::lstat(t.c_str(), &shm) == 0) GTEST_SKIP() << t << " already exists";
        // The working folder lives on /dev/shm, so the file to delete sits on the other file
        // system.
        Work = plat::CreateUniqueTempFolder("kallib-trash", Top);
        plat::AtomicWriteFile(Work + "projet.xjicc", "contenu");
    }
    void TearDown() override
    {
        // Work stays empty when setup skipped, and then trash folders that may predate the test
        // are not touched.
        if (!Work.empty()) {
            plat::DeleteTree(Work);
            plat::DeleteTree(Own);
            plat::DeleteTree(Top + ".Trash");
        }
        if (Turn >= 0) ::close(Turn);   // the lock goes with its descriptor
        TrashTest::TearDown();
    }
    int Turn = -1;
    const std::string Top = "/dev/shm/";
    // The per-user trash at the top is ".Trash-" followed by the numeric user ID, as in the
    // freedesktop trash layout.
    const std::string Own = Top + ".Trash-" + std::to_string(::getuid());
    std::string Work;
};

TEST_F(TopTrashTest, GoesToTheUsersOwnPrivateTrash)
{
    ASSERT_TRUE(DeleteToRecycleBin(Work + "projet.xjicc"));
    EXPECT_FALSE(plat::FileExists(Work + "projet.xjicc"));
    EXPECT_EQ(Slurp(Own + "/files/projet.xjicc"), "contenu");
    // In a top-level trash, the info Path is relative to the top of that file system, so it drops
    // the "/dev/shm/" part.
    const std::string relative = Work.substr(Top.size());
    EXPECT_EQ(Slurp(Own + "/info/projet.xjicc.trashinfo"),
              "[Trash Info]\nPath=" + relative + "projet.xjicc\nDeletionDate=2013-04-30T14:05:09\n");
    struct stat st;
    ASSERT_EQ(::lstat(Own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The per-user folder is created as a real directory, not a link, with private mode 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// Somebody else planted the user's trash: a link to a folder of theirs, a folder of theirs, an open folder.
// The file stays where it was (or goes to a proper shared ".Trash"), never into the planted one.
TEST_F(TopTrashTest, PlantedTrashFoldersAreRefused)
{
    // A folder that a planted trash could redirect into; each case checks that it stays empty.
    const std::string attacker = Work + "attaquant/";
    ASSERT_TRUE(plat::ForceDirectories(attacker));
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    // Each plant function builds one refused form of Own: a symbolic link, a folder owned by
    // another user ID, or a folder opened to everyone.
    const std::vector<Case> cases = {
        {"link to another folder", [&] { ASSERT_EQ(::symlink(attacker.c_str(), Own.c_str()), 0); }},
        {"folder of another user",
         [&] {
             ASSERT_EQ(::mkdir(Own.c_str(), 0700), 0);
             ASSERT_EQ(::chown(Own.c_str(), ::getuid() + 1000, ::getgid()), 0);
         }},
        {"folder open to others",
         [&] {
             ASSERT_EQ(::mkdir(Own.c_str(), 0700), 0);
             ASSERT_EQ(::chmod(Own.c_str(), 0777), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // chown to another user needs root, so that case is skipped for any other user.
        if (std::string(c.name) == "folder of another user" && ::geteuid() != 0) continue;   // needs root
        c.plant();
        // With Own refused and no shared .Trash yet, the call fails and the file keeps its
        // contents.
        EXPECT_FALSE(DeleteToRecycleBin(Work + "projet.xjicc"));
        EXPECT_EQ(Slurp(Work + "projet.xjicc"), "contenu");
        EXPECT_TRUE(plat::FindFiles(attacker, "*", plat::fkAll).empty());
        // A shared ".Trash" counts only when it is a real folder with the sticky bit.
        ASSERT_EQ(::symlink(attacker.c_str(), (Top + ".Trash").c_str()), 0);
        // A shared .Trash given as a link is refused as well, and nothing lands in the linked
        // folder.
        EXPECT_FALSE(DeleteToRecycleBin(Work + "projet.xjicc"));
        EXPECT_TRUE(plat::FindFiles(attacker, "*", plat::fkAll).empty());
        ASSERT_TRUE(plat::DeleteTree(Top + ".Trash"));
        // mkdir's mode passes through the umask, so chmod sets 0777 explicitly. Without the sticky
        // bit, the shared folder is still refused.
        ASSERT_EQ(::mkdir((Top + ".Trash").c_str(), 0777), 0);
        ASSERT_EQ(::chmod((Top + ".Trash").c_str(), 0777), 0);
        EXPECT_FALSE(DeleteToRecycleBin(Work + "projet.xjicc"));   // not sticky
        // Adding the sticky bit (01777) makes the shared folder acceptable. The file then goes to
        // a subfolder named by the numeric user ID.
        ASSERT_EQ(::chmod((Top + ".Trash").c_str(), 01777), 0);
        EXPECT_TRUE(DeleteToRecycleBin(Work + "projet.xjicc"));
        const std::string mine = Top + ".Trash/" + std::to_string(::getuid());
        EXPECT_EQ(Slurp(mine + "/files/projet.xjicc"), "contenu");
        EXPECT_TRUE(plat::FindFiles(attacker, "*", plat::fkAll).empty());
        // Both top folders are removed and the file is written again, so the next case starts from
        // the same state.
        ASSERT_TRUE(plat::DeleteTree(Top + ".Trash"));
        ASSERT_TRUE(plat::DeleteTree(Own));
        plat::AtomicWriteFile(Work + "projet.xjicc", "contenu");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Catalogue

TEST_F(KallibTest, MeasureCodeCatalogue)
{
    // InitKallib builds the catalogue; DoneKallib at the end frees it and leaves the pointer null.
    InitKallib();
    ASSERT_NE(MeasureCodeCatalogue, nullptr);
    const plat::TStringList& cat = *MeasureCodeCatalogue;
    ASSERT_EQ(cat.Count(), 218);
    // Each name is strictly greater than the one before, so the catalogue is sorted with no
    // duplicate codes.
    for (int i = 1; i < cat.Count(); ++i) EXPECT_LT(cat.Names(i - 1), cat.Names(i));
    struct Case {
        const char* code;
        const char* desc;
    };
    for (const Case& c : std::vector<Case>{
             {"BEA0001", "Récupération de chaleur du procédé d'eau chaude sanitaire"},
             {"PBR0099", "Autre mesure de broyage"},
             {"SVE0099", "Autre Mesure"},
             {"RAU1199", "Autre mesure"},
             {"TEU1101", "Améliorarion du contrôle de l'opération des pompes"},
             {"SRE0001", "Réduction des gains internes d'éclairage dans les espaces réfrigérés (éclairage efficace)"},
         }) {
        // Values(code) looks the description up by name, and the texts must match character for
        // character.
        EXPECT_EQ(cat.Values(c.code), c.desc) << c.code;
    }
    for (int i = 0; i < cat.Count(); ++i) {
        const std::string code = cat.Names(i);
        // Every code has seven characters and a non-empty description.
        EXPECT_EQ(code.size(), 7u);
        EXPECT_FALSE(cat.ValueFromIndex(i).empty()) << code;
    }
    DoneKallib();
    EXPECT_EQ(MeasureCodeCatalogue, nullptr);
}

// GetWindowsUserName must return the same name as the platform layer's current user name.
TEST_F(KallibTest, UserName) { EXPECT_EQ(GetWindowsUserName(), plat::GetCurrentUserName()); }

}   // namespace

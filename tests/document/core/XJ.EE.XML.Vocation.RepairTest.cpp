/*
 * Exercises the repair functions that bring a loaded value cell back into range. Each test builds
 * a one-cell document through Cell, calls a Repair function with a default and bounds, and checks
 * the stored text and the returned status (kept, raised to min, lowered to max, reset to default);
 * for number cells it also checks the DefMod and Mod attributes. Choice cells find their list
 * through the lookup that SetUp installs, which knows only Energie, and their messages land in the
 * dialogs recorded by TFrameTestInstall.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

namespace {

// Test data: a root whose child "C" is a value cell.
class TCellRoot : public plat::TXMLNode {
protected:
    // Registering C as a TXMLElementCoquille makes ChildAs hand back a cell with the value-cell
    // methods.
    void AfterConstruction() override { RegisterChildNode("C", plat::XmlClass<TXMLElementCoquille>()); }
};

std::string Str(const plat::Variant& v) { return VarToStringDef(v, std::string()); }

class RepairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three energies: 1010 is the default, and 1020 names 1030 as its fourth argument, which
        // the choice tests show as its replacement.
        energie.AddItem(1010, "Électricité", "Electricity", 0);
        energie.AddItem(1020, "Gaz", "Gas", 1030);
        energie.AddItem(1030, "Gaz naturel", "Natural gas", 0);
        energie.SetDefaultID(1010);
        // Only the name Energie resolves; any other name gets nullptr, and the repair functions
        // then raise the error checked at the end.
        SetRepairListLookup([this](const std::string& name) { return name == "Energie" ? &energie : nullptr; });
        // Any dialog shown during a test is answered with OK and recorded in inst.UI.Dialogs.
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    }
    // The lookup captures this, so it is cleared before the fixture goes away.
    void TearDown() override { SetRepairListLookup(nullptr); }

    // A cell made of the given inner XML.
    std::shared_ptr<IXMLElementCoquille> Cell(const std::string& inner)
    {
        // inner follows "<C" directly, so it can add attributes before closing the tag: ">" gives
        // an empty cell and ' Mod="1">...' a marked one.
        doc.LoadFromBytes("<R><C" + inner + "</C></R>");
        auto root = plat::GetDocBinding(doc, "R", plat::XmlClass<TCellRoot>());
        auto cell = root->ChildAs<IXMLElementCoquille>("C");
        cell->Set_OnChange([this](plat::TXMLNode*) { ++changes; });
        return cell;
    }
    // "ValueDouble" text, "" when empty or absent (without creating it).
    static std::string NumberText(IXMLElementCoquille& c)
    {
        // FindChildNode only looks, so the check does not add a ValueDouble to a cell that lacks
        // one.
        auto n = c.FindChildNode("ValueDouble");
        return n ? n->Text() : std::string();
    }

    TFrameTestInstall inst;
    plat::XmlDocument doc;
    TXJItemList energie{"Energie"};
    int changes = 0;
};

}   // namespace

TEST_F(RepairTest, NumberCellClampsAndRecordsItsDefault)
{
    // status is the return value and stored the ValueDouble text afterwards.
    struct Case {
        const char* inner;
        bool recordDefault;
        double min, max;
        const char* stored;
        int status;
        const char* defMod;   // "-" when absent
        const char* mod;   // "-" when absent
    };
    // An empty cell takes 180, and with record on it also gets DefMod 180 and Mod 0. 250 in
    // 32..212 becomes 212. With min 212 and max 32 reversed, 100 is above max and ends at 32 as
    // lowered, while 10 is below min, is reported as raised and still ends at 32. Non-numeric text
    // falls back to 180.
    const std::vector<Case> cases = {
        {">", false, 32, 212, "180", rsKept, "-", "-"},
        {">", true, 32, 212, "180", rsKept, "180", "0"},
        {"><ValueDouble>250</ValueDouble>", false, 32, 212, "212", rsLoweredToMax, "-", "-"},
        {"><ValueDouble>10</ValueDouble>", false, 32, 212, "32", rsRaisedToMin, "-", "-"},
        {"><ValueDouble>100</ValueDouble>", false, 212, 32, "32", rsLoweredToMax, "-", "-"},   // Max wins
        {"><ValueDouble>10</ValueDouble>", false, 212, 32, "32", rsRaisedToMin, "-", "-"},
        // Recorded from the number, unmarked; the clamp then marks the cell as a changed value.
        {"><ValueDouble>250</ValueDouble>", true, 32, 212, "212", rsLoweredToMax, "250", "1"},
        // A default already there is kept, and so is the flag.
        {" Mod=\"1\"><ValueDouble DefMod=\"120\">150</ValueDouble>", true, 32, 212, "150", rsKept, "120", "1"},
        // A number that does not survive 15 digits is not reported as moved.
        {"><ValueDouble>0.30000000000000004</ValueDouble>", false, 0, 1, "0.3", rsKept, "-", "-"},
        // Text that is not a number reads as the default.
        {"><ValueDouble>abc</ValueDouble>", false, 32, 212, "180", rsKept, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inner) + (c.recordDefault ? " record" : ""));
        auto cell = Cell(c.inner);
        // The arguments after the cell are the record flag, the default 180, then min and max.
        EXPECT_EQ(RepairNumberCell(*cell, c.recordDefault, 180, c.min, c.max), c.status);
        EXPECT_EQ(NumberText(*cell), c.stored);
        // DefMod lives on the ValueDouble child and Mod on the cell itself.
        auto number = cell->FindChildNode("ValueDouble");
        EXPECT_EQ(number && number->HasAttribute("DefMod") ? Str(number->GetAttribute("DefMod")) : "-",
                  std::string(c.defMod));
        EXPECT_EQ(cell->HasAttribute("Mod") ? Str(cell->GetAttribute("Mod")) : "-", std::string(c.mod));
    }
}

TEST_F(RepairTest, PEBCAndDateCells)
{
    struct Case {
        const char* inner;
        const char* stored;
        int status;
    };
    // PEBC cells take default 50 and range 0..100 on PEBCValueDouble only: empty gives 50, 500
    // becomes 100 and -5 becomes 0.
    for (const Case& c : std::vector<Case>{{">", "50", rsKept},
                                           {"><PEBCValueDouble>500</PEBCValueDouble>", "100", rsLoweredToMax},
                                           {"><PEBCValueDouble>-5</PEBCValueDouble>", "0", rsRaisedToMin}}) {
        SCOPED_TRACE(c.inner);
        auto cell = Cell(std::string(c.inner) + "<ValueDouble>7</ValueDouble>");
        EXPECT_EQ(RepairPEBCNumberCell(*cell, 50, 0, 100), c.status);
        EXPECT_EQ(cell->FindChildNode("PEBCValueDouble")->Text(), c.stored);
        EXPECT_EQ(NumberText(*cell), "7");   // the first value set is not touched
    }

    const double min = plat::EncodeDate(2013, 3, 1), max = plat::EncodeDate(2020, 12, 31);
    struct DateCase {
        double date;
        double stored;
        const char* text;
        int status;
    };
    const std::vector<DateCase> dates = {
        {plat::EncodeDate(2012, 1, 15), min, "2013.03.01", rsRaisedToMin},
        {plat::EncodeDate(2024, 6, 1), max, "2020.12.31", rsLoweredToMax},
        {plat::EncodeDate(2015, 7, 9), plat::EncodeDate(2015, 7, 9), "2015.07.09", rsKept},
    };
    for (const DateCase& c : dates) {
        SCOPED_TRACE(c.text);
        // The cell starts with Value text "ancien" and a date set without marking; the repair
        // stores the clamped date number and rewrites Value as year.month.day.
        auto cell = Cell("><Value>ancien</Value>");
        cell->Set_ValueDoubleNoMod(c.date);
        // Default 0 and the range min..max built above.
        EXPECT_EQ(RepairDateCell(*cell, 0, min, max), c.status);
        EXPECT_EQ(cell->Get_ValueDouble(), c.stored);
        EXPECT_EQ(cell->Get_Value(), c.text);
    }
}

TEST_F(RepairTest, IntegerBooleanAndStringCellsWorkOnTheText)
{
    struct Case {
        const char* inner;
        const char* text;
        int status;
    };
    // Integer cells read and write Value with default 5 and range 0..10; any ValueDouble, even a
    // stale 5 beside a Value of 12, ends empty or absent.
    const std::vector<Case> integers = {
        {"><Value>12</Value><ValueDouble>5</ValueDouble>", "10", rsLoweredToMax},   // stale number ignored
        {"><Value>-3</Value>", "0", rsRaisedToMin},
        {">", "5", rsKept},
        {"><Value>7</Value><ValueDouble>7</ValueDouble>", "7", rsKept},
    };
    for (const Case& c : integers) {
        SCOPED_TRACE(c.inner);
        auto cell = Cell(c.inner);
        EXPECT_EQ(RepairIntegerCell(*cell, 5, 0, 10), c.status);
        EXPECT_EQ(cell->Get_Value(), c.text);
        EXPECT_EQ(NumberText(*cell), "");
    }
    struct BoolCase {
        const char* inner;
        bool def;
        const char* text;
    };
    // Boolean cells keep the Value text when there is one, even against a ValueDouble of 0, and
    // take the default only when it is empty; every case returns rsKept.
    for (const BoolCase& c : std::vector<BoolCase>{{"><Value>1</Value><ValueDouble>0</ValueDouble>", false, "1"},
                                                   {">", true, "1"},
                                                   {">", false, "0"},
                                                   {"><Value>0</Value>", true, "0"}}) {
        SCOPED_TRACE(c.inner);
        auto cell = Cell(c.inner);
        EXPECT_EQ(RepairBooleanCell(*cell, c.def), rsKept);
        EXPECT_EQ(cell->Get_Value(), c.text);
        EXPECT_EQ(NumberText(*cell), "");
    }
    // A string cell takes the default only when its Value is empty.
    auto empty = Cell(">");
    EXPECT_EQ(RepairStringCell(*empty, "défaut"), rsKept);
    EXPECT_EQ(empty->Get_Value(), "défaut");
    auto kept = Cell("><Value>là</Value>");
    EXPECT_EQ(RepairStringCell(*kept, "défaut"), rsKept);
    EXPECT_EQ(kept->Get_Value(), "là");
}

TEST_F(RepairTest, ChoiceCells)
{
    // The flag bit added to 1010 is read back as the plain ID 1010.
    const std::string flagged = std::to_string(ChoiceIdFlagBit + 1010);
    struct Case {
        std::string inner;
        bool allowNone;
        const char* number;
        const char* text;
        int status;
    };
    // -1 stays as none only when allowNone is set; otherwise it and the unknown 999 reset to the
    // list default 1010. 1020 turns into 1030 with rsKept, and the ID is read from the Value text
    // when ValueDouble is missing. Except for the kept none, Value is rewritten to the first
    // caption given to AddItem.
    const std::vector<Case> cases = {
        {"><ValueDouble>" + flagged + "</ValueDouble>", false, "1010", "Électricité", rsKept},
        {"><Value>aucun</Value><ValueDouble>-1</ValueDouble>", true, "-1", "aucun", rsKept},
        {"><Value>aucun</Value><ValueDouble>-1</ValueDouble>", false, "1010", "Électricité", rsResetToDefault},
        {"><ValueDouble>999</ValueDouble>", false, "1010", "Électricité", rsResetToDefault},
        {"><Value>Gaz</Value><ValueDouble>1020</ValueDouble>", false, "1030", "Gaz naturel", rsKept},
        {">", false, "1010", "Électricité", rsKept},
        {"><ValueDouble>1030</ValueDouble>", false, "1030", "Gaz naturel", rsKept},
        {"><Value>1030</Value>", false, "1030", "Gaz naturel", rsKept},   // the ID only in the text
        {"><Value>vieux texte</Value><ValueDouble>1030</ValueDouble>", false, "1030", "Gaz naturel", rsKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner + (c.allowNone ? " none allowed" : ""));
        auto cell = Cell(c.inner);
        EXPECT_EQ(RepairChoiceCell(*cell, "Energie", c.allowNone), c.status);
        EXPECT_EQ(NumberText(*cell), c.number);
        EXPECT_EQ(cell->Get_Value(), c.text);
    }
    EXPECT_TRUE(inst.UI.Dialogs.empty());   // a replaced item is swapped silently

    struct MsgCase {
        std::string inner;
        const char* number;
        const char* text;
        int status;
        std::string message;
    };
    // The message variant uses its own default, 1030, instead of the list's 1010, allows no -1,
    // and announces a replacement with an information dialog naming the old caption, the given
    // description and the new caption.
    const std::vector<MsgCase> withMessage = {
        {">", "1030", "Gaz naturel", rsKept, ""},   // the caller's default
        {"><ValueDouble>999</ValueDouble>", "1030", "Gaz naturel", rsResetToDefault, ""},
        {"><ValueDouble>-1</ValueDouble>", "1030", "Gaz naturel", rsResetToDefault, ""},
        {"><ValueDouble>" + flagged + "</ValueDouble>", "1010", "Électricité", rsKept, ""},
        {"><ValueDouble>1020</ValueDouble>", "1030", "Gaz naturel", rsKept,
         "Le choix pour \"Gaz\" comme énergie de chauffage n'existe plus, il a été remplacé par \"Gaz naturel\""},
    };
    for (const MsgCase& c : withMessage) {
        SCOPED_TRACE(c.inner);
        inst.UI.Dialogs.clear();
        auto cell = Cell(c.inner);
        EXPECT_EQ(RepairChoiceCellWithMessage(*cell, "Energie", 1030, "énergie de chauffage"), c.status);
        EXPECT_EQ(NumberText(*cell), c.number);
        EXPECT_EQ(cell->Get_Value(), c.text);
        if (c.message.empty()) {
            EXPECT_TRUE(inst.UI.Dialogs.empty());
        } else {
            ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
            EXPECT_EQ(inst.UI.Dialogs[0].DlgType, plat::mtInformation);
            // The message is split between Instruction and Content, so the check joins them.
            EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content, c.message);
        }
    }

    // A list that does not exist: the cell stays as it was.
    auto cell = Cell("><ValueDouble>1020</ValueDouble>");
    // Both functions raise the same error for an unknown list name and leave the cell as it was:
    // its number stays 1020 and no Value child is created.
    for (int withMsg = 0; withMsg < 2; ++withMsg) {
        try {
            if (withMsg)
                RepairChoiceCellWithMessage(*cell, "Inconnue", 1010, "x");
            else
                RepairChoiceCell(*cell, "Inconnue", false);
            ADD_FAILURE() << "no exception";
        } catch (const plat::Exception& e) {
            EXPECT_STREQ(e.what(), "Liste Inconnue non existante");
        }
    }
    EXPECT_EQ(NumberText(*cell), "1020");
    EXPECT_FALSE(cell->HasChild("Value"));
}

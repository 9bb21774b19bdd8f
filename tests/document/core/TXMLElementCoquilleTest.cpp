// Test data: small documents of value cells written here.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.typesunit.h"

using plat::IntfCast;
using plat::Supports;
using plat::XmlClass;

namespace {

// A typed cell: its number write goes through its own slot.
class TTypedCell : public TXMLElementCoquille {
public:
    // Each number that reaches the overridden slot, in call order, before it is doubled.
    std::vector<double> Seen;
    // Doubles before storing, so a stored value of twice the written number shows the write went
    // through this slot.
    void SetValueAsDouble(double X) override
    {
        Seen.push_back(X);
        TXMLElementCoquille::SetValueAsDouble(X * 2);
    }
};

// Binds "Cell" and "Other" to plain cells and "Typed" to TTypedCell, so each child becomes its
// class when reached through the root.
class TCellRoot : public plat::TXMLNode {
protected:
    void AfterConstruction() override
    {
        RegisterChildNode("Cell", XmlClass<TXMLElementCoquille>());
        RegisterChildNode("Other", XmlClass<TXMLElementCoquille>());
        RegisterChildNode("Typed", XmlClass<TTypedCell>());
    }
};

struct CellTest : ::testing::Test {
    plat::XmlDocument doc;
    std::shared_ptr<plat::TXMLNode> root;
    // Counts of OnChange and OnPEBCChange calls since the last Load.
    int changes = 0;
    int pebcChanges = 0;

    // The number format is reset to invariant before and after each test. Some tests switch to
    // "fr_CA" or "en_CA", and that setting would otherwise carry into the next test.
    void SetUp() override { InitTypesUnit(plat::TFormatSettings::Invariant()); }
    void TearDown() override { InitTypesUnit(plat::TFormatSettings::Invariant()); }

    // The cell "Cell" of a fresh document whose root holds cellXml, with counting handlers.
    std::shared_ptr<TXMLElementCoquille> Load(const std::string& cellXml)
    {
        // Each Load replaces the whole document, so a cell from an earlier Load belongs to the old
        // content.
        doc.LoadFromBytes("<Root>" + cellXml + "</Root>");
        root = plat::GetDocBinding(doc, "Root", XmlClass<TCellRoot>());
        auto cell = IntfCast<TXMLElementCoquille>(root->ChildNode("Cell"));
        // Counters are zeroed after binding and before the handlers are set, so only the test's
        // own writes are counted.
        changes = pebcChanges = 0;
        cell->Set_OnChange([this](plat::TXMLNode*) { ++changes; });
        cell->Set_OnPEBCChange([this](plat::TXMLNode*) { ++pebcChanges; });
        return cell;
    }
    std::string Xml() { return root->ChildNode("Cell")->XML(); }
};

TEST_F(CellTest, ReadersWithDefaults)
{
    struct Case {
        const char* cell;
        double asDouble;   // ValueAsDouble(-999)
        double number;   // Get_ValueDouble
        int asInteger;   // ValueAsInteger(0)
        std::string text;   // ValueAsString("def")
        bool empty;
        int id;
    };
    // A number of 0 lets the text 12 give the integer and the ID. 65537 gives ID 1 and -1 gives
    // 0xFFFF, the low 16 bits. The unparsable "abc" gives the -999 default, but 0 from
    // Get_ValueDouble. IsEmpty follows the text, so a number alone still reads as empty. " 2.5 "
    // is read despite its spaces, and its integer is 2.
    const std::vector<Case> cases = {
        {"<Cell/>", -999, 0, 0, "def", true, 0},
        {"<Cell><ValueDouble/><Value/></Cell>", -999, 0, 0, "def", true, 0},
        {"<Cell><ValueDouble>0</ValueDouble><Value>12</Value></Cell>", 0, 0, 12, "12", false, 12},
        {"<Cell><ValueDouble>65537</ValueDouble></Cell>", 65537, 65537, 65537, "def", true, 1},
        {"<Cell><ValueDouble>abc</ValueDouble><Value>x</Value></Cell>", -999, 0, 0, "x", false, 0},
        {"<Cell><ValueDouble> 2.5 </ValueDouble></Cell>", 2.5, 2.5, 2, "def", true, 2},
        {"<Cell><ValueDouble>-1</ValueDouble></Cell>", -1, -1, -1, "def", true, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto cell = Load(c.cell);
        EXPECT_DOUBLE_EQ(cell->ValueAsDouble(-999), c.asDouble);
        EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), c.number);
        EXPECT_DOUBLE_EQ(cell->Get_ValueFloat(), c.number);
        EXPECT_EQ(cell->ValueAsInteger(0), c.asInteger);
        EXPECT_EQ(cell->Get_ValueInteger(), c.asInteger);
        EXPECT_EQ(cell->ValueAsString("def"), c.text);
        EXPECT_EQ(cell->IsEmpty(), c.empty);
        EXPECT_EQ(cell->ValueAsId(-5), c.id);
        EXPECT_TRUE(cell->IsSameId(c.id));
    }
    // The date is the number truncated to whole days: 44927.75 gives 44927. Value "1" reads as
    // true, PEBCValue "0" as false, and PEBCValueDouble 7.25 as the integer 7.
    auto cell = Load("<Cell><ValueDouble>44927.75</ValueDouble><Value>1</Value><PEBCValue>0</PEBCValue>"
                     "<PEBCValueDouble>7.25</PEBCValueDouble><Validated>3</Validated></Cell>");
    EXPECT_DOUBLE_EQ(cell->ValueAsDate(0), 44927);
    EXPECT_TRUE(cell->ValueAsBoolean(false));
    EXPECT_TRUE(cell->Get_ValueBoolean());
    EXPECT_FALSE(cell->PEBCValueAsBoolean(true));
    EXPECT_DOUBLE_EQ(cell->PEBCValueAsDouble(-1), 7.25);
    EXPECT_EQ(cell->PEBCValueAsInteger(0), 7);
    EXPECT_EQ(cell->Get_Validated(), 3);
    EXPECT_EQ(Load("<Cell/>")->Get_Validated(), 0);
    // An empty cell gives back each reader's default, here true.
    EXPECT_TRUE(Load("<Cell/>")->ValueAsBoolean(true));
    EXPECT_DOUBLE_EQ(Load("<Cell/>")->ValueAsDate(-1.5), -1);   // truncated toward zero
}

TEST_F(CellTest, NumbersAreWrittenWithPointAndReadWithEitherSeparator)
{
    // fr_CA reads "," as the decimal separator. The cell accepts it and still writes with ".".
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    auto cell = Load("<Cell><ValueDouble>3,5</ValueDouble></Cell>");
    EXPECT_DOUBLE_EQ(cell->ValueAsDouble(-999), 3.5);
    cell->Set_ValueDouble(1.25);
    EXPECT_EQ(cell->ChildNode("ValueDouble")->Text(), "1.25");
    EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), 1.25);
    // Bounds are stored as attributes of the cell, and the default as the "DefMod" attribute of
    // the ValueDouble child, both written with ".".
    cell->Set_Min(0.5);
    cell->Set_DefaultValueDouble(2.75);   // not modified yet: the default becomes the value
    EXPECT_EQ(cell->ChildNode("ValueDouble")->GetAttribute("DefMod"), plat::Variant(std::string("2.75")));
    EXPECT_EQ(cell->GetAttribute("Min"), plat::Variant(std::string("0.5")));
    EXPECT_DOUBLE_EQ(cell->Get_Min(), 0.5);
    EXPECT_DOUBLE_EQ(cell->Get_DefaultValueDouble(), 2.75);
    EXPECT_EQ(cell->ChildNode("ValueDouble")->Text(), "2.75");
}

TEST_F(CellTest, BoundsAreAsymmetricWhenAbsent)
{
    auto cell = Load("<Cell/>");
    // An absent minimum reads as the smallest positive double, 4.94e-324, not as a negative bound,
    // while an absent maximum reads as 1.7E308.
    EXPECT_EQ(cell->Get_Min(), 4.9406564584124654E-324);
    EXPECT_EQ(cell->Get_Max(), 1.7E308);
    EXPECT_FALSE(cell->HasMin());
    EXPECT_FALSE(cell->HasMax());
    EXPECT_TRUE(cell->HasAttribute("Min"));   // the reads created them empty
    // Once written, both bounds count as present, even a maximum equal to the absent one's
    // 1.7E308, because presence comes from the attribute text. Bounds fire no OnChange.
    cell->Set_Min(-5);
    cell->Set_Max(1.7E308);
    EXPECT_TRUE(cell->HasMin());
    EXPECT_TRUE(cell->HasMax());
    EXPECT_EQ(cell->Get_Min(), -5);
    EXPECT_EQ(cell->Get_Max(), 1.7E308);
    EXPECT_EQ(changes, 0);
}

TEST_F(CellTest, ReadsCreateWhatTheyAddressButDefaultsAreLookedUp)
{
    auto cell = Load("<Cell/>");
    // The Has readers look without creating anything, and neither default getter creates a
    // "DefMod". The other readers create what they address, as the XML below shows.
    EXPECT_FALSE(cell->HasDefaultValue());
    EXPECT_FALSE(cell->HasDefaultValueDouble());
    EXPECT_FALSE(cell->HasDefault());
    EXPECT_FALSE(cell->HasModified());
    EXPECT_EQ(cell->Get_DefaultValue(), "");
    EXPECT_EQ(cell->Get_DefaultValueDouble(), 0);
    EXPECT_EQ(cell->Get_DefValueDouble(), 0);
    EXPECT_FALSE(cell->Get_Modified());
    EXPECT_TRUE(cell->HasModified());   // read without "Mod": now there, empty
    EXPECT_EQ(cell->Get_Value(), "");
    EXPECT_EQ(Xml(), "<Cell Mod=\"\"><Value/><ValueDouble/></Cell>");
    // An empty "DefMod" counts as present.
    cell = Load("<Cell><Value DefMod=\"\"/><ValueDouble Def=\"4.5\"/></Cell>");
    EXPECT_TRUE(cell->HasDefaultValue());
    // Only "DefMod" counts as a default: a "Def" of 4.5 leaves HasDefaultValueDouble false, while
    // Get_DefValueDouble reads it.
    EXPECT_FALSE(cell->HasDefaultValueDouble());
    EXPECT_TRUE(cell->HasDefault());
    EXPECT_EQ(cell->Get_DefValueDouble(), 4.5);
}

TEST_F(CellTest, OneObjectPerCellKeepsItsHandlers)
{
    auto cell = Load("<Cell/>");
    // The binding gives back the same object for the element. Handlers set through either pointer
    // are therefore the cell's own, and the sender is that object.
    auto again = IntfCast<IXMLElementCoquille>(root->ChildNode("Cell"));
    EXPECT_EQ(static_cast<plat::TXMLNode*>(again.get()), static_cast<plat::TXMLNode*>(cell.get()));
    again->Set_Value("x");
    EXPECT_EQ(changes, 1);
    plat::TXMLNode* sender = nullptr;
    again->Set_OnChange([&](plat::TXMLNode* s) { sender = s; });
    IntfCast<IXMLElementCoquille>(root->ChildNode("Cell"))->Set_Value("y");
    EXPECT_EQ(sender, static_cast<plat::TXMLNode*>(cell.get()));
    // "Plain" is not a registered name, so that child does not bind as a cell.
    EXPECT_FALSE(Supports<IXMLElementCoquille>(root->ChildNode("Plain")));
}

TEST_F(CellTest, TextWritesFireOnlyOnChangeIgnoringCase)
{
    auto cell = Load("<Cell><Value>ABC</Value><PEBCValue>Q</PEBCValue></Cell>");
    // Text compares ignoring case: "ABC" to "abc" stores the new spelling but fires nothing.
    cell->Set_Value("abc");
    EXPECT_EQ(cell->Get_Value(), "abc");
    EXPECT_EQ(changes, 0);
    cell->Set_Value("abd");
    EXPECT_EQ(changes, 1);
    // The PEBC text has its own event, and a PEBC write never counts as an OnChange.
    cell->Set_PEBCValue("q");
    EXPECT_EQ(pebcChanges, 0);
    cell->Set_PEBCValue("r");
    EXPECT_EQ(pebcChanges, 1);
    EXPECT_EQ(cell->Get_PEBCValue(), "r");
    EXPECT_EQ(changes, 1);
}

TEST_F(CellTest, NumberWritesFireOnlyOnChangeAndTwiceWithADefault)
{
    struct Case {
        const char* cell;
        double x;
        int changes;
        std::string mod;   // "Mod" after, "-" when absent
    };
    // 1e6 moved by 5e-7 is the same number and fires nothing; moved by 5e-6 it fires. With a
    // "DefMod" and no mark, the write sets "Mod" to 1 and fires, then stores and fires again. An
    // empty "DefMod" counts as a default too. A "Mod=0" cell written with its own number stays
    // untouched.
    const std::vector<Case> cases = {
        {"<Cell><ValueDouble>1</ValueDouble></Cell>", 2, 1, "-"},
        {"<Cell><ValueDouble>1</ValueDouble></Cell>", 1, 0, "-"},
        {"<Cell/>", 0, 0, "-"},   // empty reads as 0
        {"<Cell><ValueDouble>1e6</ValueDouble></Cell>", 1e6 * (1 + 5e-13), 0, "-"},   // same number
        {"<Cell><ValueDouble>1e6</ValueDouble></Cell>", 1e6 * (1 + 5e-12), 1, "-"},
        {"<Cell><ValueDouble DefMod=\"4\">1</ValueDouble></Cell>", 2, 2, "1"},   // flag, then change
        {"<Cell Mod=\"0\"><ValueDouble DefMod=\"4\">1</ValueDouble></Cell>", 1, 0, "0"},
        {"<Cell Mod=\"0\"><ValueDouble DefMod=\"\">1</ValueDouble></Cell>", 3, 2, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " <- " + std::to_string(c.x));
        auto cell = Load(c.cell);
        cell->Set_ValueDouble(c.x);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(cell->HasAttribute("Mod") ? cell->GetAttribute("Mod").ToString({}) : "-", c.mod);
        EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), c.x);
    }
    // A write within the tolerance still stores the new text.
    auto cell = Load("<Cell><ValueDouble>0.1</ValueDouble></Cell>");
    // Within the tolerance no event fires, yet the stored text becomes "0.10000000000001".
    cell->Set_ValueDouble(0.1 + 1e-14);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cell->ChildNode("ValueDouble")->Text(), "0.10000000000001");
}

TEST_F(CellTest, SecondValueSetComparesExactlyAndRawWritesAlwaysFire)
{
    // "Mod=0" with a "DefMod" puts the number writes below on the default path.
    auto cell =
        Load("<Cell Mod=\"0\"><ValueDouble DefMod=\"4\">1</ValueDouble><PEBCValueDouble>1000000</PEBCValueDouble>"
             "</Cell>");
    // The PEBC number setter compares exactly, so a move of 5e-7 on 1000000 fires once, and the
    // same number again fires nothing.
    cell->Set_PEBCValueDouble(1000000.0000005);   // within the first set's tolerance, not the second's
    EXPECT_EQ(pebcChanges, 1);
    cell->Set_PEBCValueDouble(1000000.0000005);
    EXPECT_EQ(pebcChanges, 1);
    EXPECT_EQ(changes, 0);

    // NoMod writes fire even when the number is unchanged, and with a default present "Mod" keeps
    // its "0".
    cell->Set_ValueDoubleNoMod(1);   // same number, default present: fires, "Mod" untouched
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cell->GetAttribute("Mod"), plat::Variant(std::string("0")));
    cell->Set_PEBCValueDoubleNoMod(9);
    EXPECT_EQ(pebcChanges, 2);
    // Integer and boolean writes fire on every call. The count goes from 1 to 3, to 5 after the
    // two true writes, to 6 after false, and to 7 after Set_Modified.
    cell->Set_ValueInteger(42);
    cell->Set_ValueInteger(42);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cell->Get_Value(), "42");
    cell->Set_ValueBoolean(true);
    cell->Set_ValueBoolean(true);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(cell->Get_Value(), "1");
    cell->Set_ValueBoolean(false);
    EXPECT_EQ(cell->Get_Value(), "0");
    cell->Set_Modified(true);
    EXPECT_EQ(changes, 7);
    EXPECT_TRUE(cell->Get_Modified());
    // Writes that never fire.
    cell->Set_Validated(2);
    cell->Set_NameDisplay("Nom");
    cell->Set_Min(1);
    cell->Set_Max(2);
    cell->Set_PropChanged(true);
    cell->Set_PropChangedMask(6);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(pebcChanges, 2);
    EXPECT_EQ(cell->Get_NameDisplay(), "Nom");
    EXPECT_EQ(cell->Get_PropChangedMask(), 6);
}

TEST_F(CellTest, EventsFireAfterTheWriteAndOnlyWithAHandler)
{
    auto cell = Load("<Cell/>");
    double seen = 0;
    // The handler reads the cell through its sender, so it sees 8 only if the write is stored
    // before the event.
    cell->Set_OnChange(
        [&](plat::TXMLNode* s) { seen = IntfCast<IXMLElementCoquille>(s->shared_from_this())->Get_ValueDouble(); });
    cell->Set_ValueDouble(8);
    EXPECT_EQ(seen, 8);
    // Clearing the handler leaves Get_OnChange empty. Later writes still store but call nothing.
    cell->Set_OnChange(nullptr);
    EXPECT_FALSE(cell->Get_OnChange());
    cell->Set_ValueDouble(9);   // no handler: nothing to call
    EXPECT_EQ(seen, 8);
}

// A bound control lets go of its cell from inside its own handler: the running handler (and what it
// captured) must outlive the call.
TEST_F(CellTest, AHandlerMayClearItselfWhileItRuns)
{
    // Statics, so that Guard's destructor, which captures nothing, can report when the handler's
    // captures are destroyed.
    static bool capturesAlive;
    static bool aliveAfterClearing;
    struct Guard {
        ~Guard() { capturesAlive = false; }
    };
    for (bool pebc : {false, true}) {
        SCOPED_TRACE(pebc ? "OnPEBCChange" : "OnChange");
        auto cell = Load("<Cell/>");
        capturesAlive = true;
        aliveAfterClearing = false;
        // The handler holds the only Guard, so capturesAlive turns false exactly when the stored
        // handler is destroyed. It clears itself first, then records whether the Guard is still
        // alive.
        auto handler = [guard = std::make_shared<Guard>(), c = cell.get(), pebc](plat::TXMLNode*) {
            if (pebc)
                c->Set_OnPEBCChange(nullptr);
            else
                c->Set_OnChange(nullptr);
            aliveAfterClearing = capturesAlive;
        };
        if (pebc)
            cell->Set_OnPEBCChange(std::move(handler));
        else
            cell->Set_OnChange(std::move(handler));
        if (pebc)
            cell->Set_PEBCValueDouble(1);
        else
            cell->Set_ValueDouble(1);
        // True shows the clearing did not destroy the running handler's captures. The false below
        // shows the stored copy is released once the call returns.
        EXPECT_TRUE(aliveAfterClearing);
        EXPECT_FALSE(capturesAlive);   // released once the call is over
        EXPECT_FALSE(pebc ? cell->Get_OnPEBCChange() : cell->Get_OnChange());
    }
}

TEST_F(CellTest, NumberDefaultReplacesTheValueWhileNotModified)
{
    struct Case {
        const char* cell;
        std::string modAfterFirst;
        double afterFirst;   // value after Set_DefaultValueDouble(5)
        double afterSecond;   // value after Set_DefaultValueDouble(7)
        int firstChanges;
    };
    // The second default, 7, shows whether the first left the cell free. A cell already holding 5
    // ends with "Mod" 1 and keeps 5. A cell holding 3 ends with "Mod" 0 and moves to 7. -999
    // counts as no value, like an empty cell, so "Mod" is read and left empty.
    const std::vector<Case> cases = {
        {"<Cell><ValueDouble>5</ValueDouble></Cell>", "1", 5, 5, 2},   // Mod := 1, then the event
        {"<Cell><ValueDouble>3</ValueDouble></Cell>", "0", 5, 7, 3},   // Mod := 0, value, event
        {"<Cell/>", "", 5, 7, 2},   // no number: Mod read, left empty
        {"<Cell><ValueDouble>-999</ValueDouble></Cell>", "", 5, 7, 2},   // -999 is no value
        {"<Cell Mod=\"1\"><ValueDouble>3</ValueDouble></Cell>", "1", 3, 3, 1},
        {"<Cell Mod=\"1\"/>", "1", 5, 5, 2},   // modified but empty: takes it once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto cell = Load(c.cell);
        cell->Set_DefaultValueDouble(5);
        EXPECT_EQ(changes, c.firstChanges);
        ASSERT_TRUE(cell->HasAttribute("Mod"));
        EXPECT_EQ(cell->GetAttribute("Mod").ToString({}), c.modAfterFirst);
        EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), c.afterFirst);
        EXPECT_DOUBLE_EQ(cell->Get_DefaultValueDouble(), 5);
        EXPECT_TRUE(cell->HasDefaultValueDouble());
        cell->Set_DefaultValueDouble(7);
        EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), c.afterSecond);
    }
    // Once the user changes the number of a cell with a default, later defaults leave it alone.
    auto cell = Load("<Cell><ValueDouble>3</ValueDouble></Cell>");
    // The default gives 5 with "Mod" 0. The user's 6 then marks the cell modified, and from then
    // on the default 8 no longer replaces the value.
    cell->Set_DefaultValueDouble(5);
    cell->Set_ValueDouble(6);
    EXPECT_TRUE(cell->Get_Modified());
    cell->Set_DefaultValueDouble(8);
    EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), 6);
}

TEST_F(CellTest, TextDefaultReplacesTheValueWhileNotModified)
{
    struct Case {
        const char* cell;
        const char* def;
        std::string mod;
        std::string value;
        int changes;
    };
    // A default equal to the text sets "Mod" to 1 and keeps the text; a different one sets "Mod"
    // to 0 and replaces the text. "A" against "a" sets "Mod" to 0 but fires only two events, since
    // the text comparison ignores case. An empty cell given "" counts as equal.
    const std::vector<Case> cases = {
        {"<Cell><Value>a</Value></Cell>", "a", "1", "a", 2},
        {"<Cell><Value>a</Value></Cell>", "b", "0", "b", 3},
        {"<Cell><Value>a</Value></Cell>", "A", "0", "A", 2},   // the flag sees the case, the event does not
        {"<Cell Mod=\"1\"><Value>a</Value></Cell>", "b", "1", "a", 1},
        {"<Cell/>", "", "1", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " <- " + c.def);
        auto cell = Load(c.cell);
        cell->Set_DefaultValue(c.def);
        EXPECT_EQ(cell->GetAttribute("Mod").ToString({}), c.mod);
        EXPECT_EQ(cell->Get_Value(), c.value);
        EXPECT_EQ(cell->Get_DefaultValue(), c.def);
        EXPECT_TRUE(cell->HasDefaultValue());
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(CellTest, PropChangedFalseLeavesNoValue)
{
    auto cell = Load("<Cell/>");
    cell->Set_PropChanged(true);
    EXPECT_EQ(Xml(), "<Cell PropChanged=\"1\"/>");
    EXPECT_TRUE(cell->Get_PropChanged());
    // Writing false removes the attribute rather than storing 0, so the XML returns to its first
    // form.
    cell->Set_PropChanged(false);
    EXPECT_EQ(Xml(), "<Cell/>");
    EXPECT_FALSE(cell->Get_PropChanged());
}

TEST_F(CellTest, AssignCopiesTheFourValuesOnly)
{
    auto cell = Load("<Cell Mod=\"1\" Min=\"0\"><Value>old</Value><ValueDouble DefMod=\"1\">1</ValueDouble></Cell>"
                     "<Other Mod=\"0\" Max=\"9\"><Value>new</Value><ValueDouble DefMod=\"5\">2</ValueDouble>"
                     "<PEBCValue>p</PEBCValue><NameDisplay>N</NameDisplay></Other>");
    auto other = IntfCast<IXMLElementCoquille>(root->ChildNode("Other"));
    // Assign copies Value, ValueDouble, PEBCValue and PEBCValueDouble only. The target keeps its
    // "Mod", "Min" and "DefMod", and the source's "Max" and NameDisplay are not copied. One
    // OnChange and one OnPEBCChange fire, and the PEBC number, absent in the source, is written
    // empty.
    cell->Assign(*other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pebcChanges, 1);
    EXPECT_EQ(Xml(),
              "<Cell Mod=\"1\" Min=\"0\"><Value>new</Value><ValueDouble DefMod=\"1\">2</ValueDouble>"
              "<PEBCValue>p</PEBCValue><PEBCValueDouble/></Cell>");
}

TEST_F(CellTest, TypedCellsOverrideTheSetterSlots)
{
    doc.LoadFromBytes("<Root><Typed/></Root>");
    root = plat::GetDocBinding(doc, "Root", XmlClass<TCellRoot>());
    auto typed = IntfCast<TTypedCell>(root->ChildNode("Typed"));
    IXMLElementCoquille& cell = *typed;
    // Every main-number setter goes through the slot: 2, then 3 from SetValues, then 4 from
    // SetAllValues. ApplyOffset adds 1 to the stored 8 (twice 4) and passes 9, which is stored as
    // 18. The PEBC number 5 is stored as given.
    cell.Set_ValueDouble(2);
    cell.SetValues("t", 3);
    cell.SetAllValues("u", "v", 4, 5);
    EXPECT_EQ(cell.ApplyOffset(1, 0, 100), 1);
    EXPECT_EQ(typed->Seen, (std::vector<double>{2, 3, 4, 9}));
    EXPECT_EQ(cell.Get_ValueDouble(), 18);
    EXPECT_EQ(cell.Get_Value(), "u");
    EXPECT_EQ(cell.Get_PEBCValue(), "v");
    EXPECT_EQ(cell.Get_PEBCValueDouble(), 5);
}

TEST_F(CellTest, PercentOffsetAndAverage)
{
    enum Op { Percent, Offset, Average };
    struct Case {
        Op op;
        const char* start;
        double arg, min, max;
        double expected;
        int result;
    };
    // Each result is clamped to [min, max], and the call returns 1 only when the number changes.
    // 95 + 10% = 104.5 becomes 100, and 100 + 10% clamps back to 100, returning 0. With min 80
    // above max 60, 50 ends at 80. Offsets clamp the same way: 10 + 5 gives 12 and 10 - 15 gives
    // 0. AverageWith takes the mean: 10 with 20 gives 15.
    const std::vector<Case> cases = {
        {Percent, "95", 10, 0, 100, 100, 1}, {Percent, "100", 10, 0, 100, 100, 0}, {Percent, "50", -10, 0, 100, 45, 1},
        {Percent, "50", 0, 80, 60, 80, 1},   // the minimum wins over a smaller maximum
        {Offset, "10", 5, 0, 12, 12, 1},     {Offset, "10", -15, 0, 12, 0, 1},     {Offset, "0", -15, 0, 12, 0, 0},
        {Average, "10", 20, 0, 0, 15, 1},    {Average, "10", 10, 0, 0, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.arg));
        auto cell = Load(std::string("<Cell><ValueDouble>") + c.start + "</ValueDouble></Cell>");
        int r = c.op == Percent ? cell->ApplyPercentChange(c.arg, c.min, c.max)
            : c.op == Offset    ? cell->ApplyOffset(c.arg, c.min, c.max)
                                : cell->AverageWith(c.arg);
        EXPECT_EQ(r, c.result);
        EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), c.expected);
    }
}

TEST_F(CellTest, PercentChangeToChoicePicksTheNearestLineFirstOfEquals)
{
    plat::TStringList table;
    // Each line is ID=value: ID 1 is 10, ID 2 is 20 and ID 3 is 30.
    table.SetText("1=10\n2=20\n3=30\n");
    struct Case {
        const char* cell;
        double percent;
        int result;
        double percentAfter;
        int idAfter;
    };
    // The cell's ID picks its line, the scaled value picks the nearest line, and the percent is
    // rewritten as the fraction applied. ID 3 at -40% gives 18, nearest 20, so ID 2 and (20 - 30)
    // / 30 = -1/3. ID 2 at +400% gives 100, nearest 30, so (30 - 20) / 20 = 0.5. The call returns
    // 1 when the ID changes.
    const std::vector<Case> cases = {
        {"<Cell><ValueDouble>1</ValueDouble></Cell>", 50, 0, 0, 1},   // 15: 1 and 2 tie, 1 first
        {"<Cell><ValueDouble>1</ValueDouble></Cell>", 100, 1, 1, 2},   // 20
        {"<Cell><ValueDouble>3</ValueDouble></Cell>", -40, 1, -1.0 / 3, 2},
        {"<Cell><ValueDouble>2</ValueDouble></Cell>", 400, 1, 0.5, 3},   // 100: the largest line
        {"<Cell><ValueDouble>9</ValueDouble></Cell>", 50, 0, 0, 9},   // not in the table: unchanged
        {"<Cell><Value>2</Value></Cell>", 50, 1, 0.5, 3},   // the ID from the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto cell = Load(c.cell);
        double percent = c.percent;
        EXPECT_EQ(cell->ApplyPercentChangeToChoice(table, percent), c.result);
        EXPECT_DOUBLE_EQ(percent, c.percentAfter);
        EXPECT_EQ(cell->ValueAsInteger(0), c.idAfter);
    }
    plat::TStringList zero;
    // The cell's line holds 0, so no percent can move it: the call returns 0 and the ID stays 1.
    zero.SetText("1=0\n2=5\n");
    auto cell = Load("<Cell><ValueDouble>1</ValueDouble></Cell>");
    double percent = 50;
    EXPECT_EQ(cell->ApplyPercentChangeToChoice(zero, percent), 0);
    EXPECT_EQ(cell->ValueAsInteger(0), 1);
}

TEST_F(CellTest, LegacyValuesWhenTheNumberIsBlank)
{
    struct Case {
        const char* cell;
        double newBuilding;
        double existing;
    };
    // With a blank number (none or only spaces), a new building reads New, then Exist, then Def,
    // and an existing building reads Exist, then New, then Def. An attribute present but empty
    // ends the search with 0, and a number in the text wins over all three.
    const std::vector<Case> cases = {
        {"<Cell><ValueDouble New=\"1\" Exist=\"2\" Def=\"3\"/></Cell>", 1, 2},
        {"<Cell><ValueDouble Exist=\"2\" Def=\"3\"/></Cell>", 2, 2},
        {"<Cell><ValueDouble Def=\"3\"/></Cell>", 3, 3},
        {"<Cell><ValueDouble New=\"\" Def=\"3\"/></Cell>", 0, 0},   // present but empty
        {"<Cell><ValueDouble New=\"1\"> </ValueDouble></Cell>", 1, 1},
        {"<Cell><ValueDouble New=\"1\">7</ValueDouble></Cell>", 7, 7},
        {"<Cell/>", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_DOUBLE_EQ(Load(c.cell)->Get_ValueDoubleOrLegacy(false), c.newBuilding);
        EXPECT_DOUBLE_EQ(Load(c.cell)->Get_ValueDoubleOrLegacy(true), c.existing);
    }
}

TEST_F(CellTest, ARemovedCellRaises)
{
    auto cell = Load("<Cell><Value>a</Value></Cell>");
    // Once the cell is detached, reads and writes throw EXmlError, and no event fires.
    root->RemoveChild(*cell);
    EXPECT_THROW(cell->Get_Value(), plat::EXmlError);
    EXPECT_THROW(cell->Set_ValueDouble(1), plat::EXmlError);
    EXPECT_EQ(changes, 0);
}

// A handler may remove the cell, or the child being written, while a setter runs: the setter touches the
// element no more after its first event, and later use raises.
TEST_F(CellTest, AHandlerMayRemoveTheCellWhileASetterRuns)
{
    for (const bool wholeCell : {true, false}) {
        SCOPED_TRACE(wholeCell ? "cell" : "child");
        // The "DefMod" makes Set_ValueDouble fire twice. The handler removes on the first event,
        // and the setter must still reach the second without touching the removed element.
        auto cell = Load("<Cell><ValueDouble DefMod=\"4\">1</ValueDouble><Value>a</Value></Cell>");
        int calls = 0;
        cell->Set_OnChange([&](plat::TXMLNode*) {
            if (++calls > 1) return;
            if (wholeCell)
                root->RemoveChild(*cell);
            else
                cell->RemoveChildNamed("ValueDouble");
        });
        cell->Set_ValueDouble(2);   // "Mod" then the change: two events
        EXPECT_EQ(calls, 2);
        if (wholeCell) {
            EXPECT_THROW(cell->Get_ValueDouble(), plat::EXmlError);
            EXPECT_THROW(cell->Set_Value("b"), plat::EXmlError);
        } else {
            // The read creates the removed child again, empty, so it gives -999. The cell itself
            // stays usable, and Set_Value fires again.
            EXPECT_EQ(cell->ValueAsDouble(-999), -999);   // the child is created again, empty
            cell->Set_Value("b");
            EXPECT_EQ(calls, 3);
            EXPECT_EQ(cell->Get_Value(), "b");
        }
    }
}

// The document's numbers read the same for every user: either decimal separator, whatever the user's
// settings (English Canada has "," as thousand separator, French Canada as decimal separator), "." written.
TEST_F(CellTest, NumbersReadTheSameUnderEveryUsersSettings)
{
    struct Case {
        const char* cellXml;
        double number;   // ValueAsDouble(-999)
        int integer;   // ValueAsInteger(0)
        double minimum;   // Get_Min
        double fallback;   // Get_ValueDoubleOrLegacy(false)
    };
    // Under both locales, "1,5" and "1.5" read as 1.5 and round to the integer 2, while "2,5"
    // rounds to 2, so halves go to the even integer. "1,234.5" with both separators is no number.
    // A comma in New or in the text reads as a decimal point, so "12,6" gives the integer 13,
    // while ValueAsDouble, with no number stored, gives -999.
    const std::vector<Case> cases = {
        {"<Cell Min=\"0,5\"><ValueDouble>1,5</ValueDouble></Cell>", 1.5, 2, 0.5, 1.5},
        {"<Cell Min=\"0.5\"><ValueDouble>1.5</ValueDouble></Cell>", 1.5, 2, 0.5, 1.5},
        {"<Cell><ValueDouble>2,5</ValueDouble><Value>7</Value></Cell>", 2.5, 2, 4.9406564584124654E-324, 2.5},
        {"<Cell><ValueDouble>1,234.5</ValueDouble></Cell>", -999, 0, 4.9406564584124654E-324, 0},
        {"<Cell><ValueDouble New=\"3,25\"/></Cell>", -999, 0, 4.9406564584124654E-324, 3.25},
        {"<Cell><Value>12,6</Value></Cell>", -999, 13, 4.9406564584124654E-324, 0},
    };
    for (const char* locale : {"fr_CA", "en_CA"}) {
        InitTypesUnit(plat::TFormatSettings::ForLocale(locale));
        for (const auto& c : cases) {
            auto cell = Load(c.cellXml);
            EXPECT_EQ(cell->ValueAsDouble(-999), c.number) << locale << " " << c.cellXml;
            EXPECT_EQ(cell->ValueAsInteger(0), c.integer) << locale << " " << c.cellXml;
            EXPECT_EQ(cell->Get_Min(), c.minimum) << locale << " " << c.cellXml;
            EXPECT_EQ(cell->Get_ValueDoubleOrLegacy(false), c.fallback) << locale << " " << c.cellXml;
        }
        auto cell = Load("<Cell/>");
        // Writes use "." under either locale: "1234.5", and a "DefMod" of "0.25".
        cell->Set_ValueDouble(1234.5);
        EXPECT_EQ(cell->ChildNode("ValueDouble")->Text(), "1234.5") << locale;
        cell->Set_DefaultValueDouble(0.25);
        EXPECT_EQ(cell->ChildNode("ValueDouble")->GetAttribute("DefMod"), plat::Variant(std::string("0.25"))) << locale;
        const IXMLElementCoquillePtr other = IntfCast<IXMLElementCoquille>(root->ChildNode("Other"));
        // 0.1 has no exact binary form, yet it reads back as 0.1 after the write under either
        // locale.
        other->Set_ValueDouble(0.1);
        EXPECT_DOUBLE_EQ(other->Get_ValueDouble(), 0.1) << locale;
    }
}

// Values survive a save and a reopen: blanks stay blanks, the largest double stays itself.
TEST_F(CellTest, ValuesSurviveASaveAndAReopen)
{
    auto cell = Load("<Cell/>");
    // A text of only spaces is kept as is and is not empty. The extreme doubles must come back
    // exactly, whether the document is saved indented or not.
    cell->Set_Value("   ");
    cell->Set_ValueDouble(DBL_MAX);
    cell->Set_PEBCValueDouble(-DBL_MAX);
    auto tiny = IntfCast<IXMLElementCoquille>(root->ChildNode("Other"));
    tiny->Set_ValueDouble(4.9406564584124654E-324);
    for (bool indent : {false, true}) {
        std::string bytes;
        doc.SaveToBytes(bytes, indent);
        plat::XmlDocument again;
        again.LoadFromBytes(bytes);
        auto r = plat::GetDocBinding(again, "Root", XmlClass<TCellRoot>());
        auto c = IntfCast<IXMLElementCoquille>(r->ChildNode("Cell"));
        EXPECT_EQ(c->Get_Value(), "   ") << indent;
        EXPECT_FALSE(c->IsEmpty()) << indent;
        EXPECT_EQ(c->ValueAsDouble(0), DBL_MAX) << indent;
        EXPECT_EQ(c->PEBCValueAsDouble(0), -DBL_MAX) << indent;
        EXPECT_EQ(IntfCast<IXMLElementCoquille>(r->ChildNode("Other"))->ValueAsDouble(0), 4.9406564584124654E-324);
    }
}

// Most cells never get a handler; a cell that has one keeps it, and a copy of the handler can be read back.
TEST_F(CellTest, HandlersAreKeptAndReadBack)
{
    // No handler was ever set on "Other", so both getters give an empty handler.
    auto cell = Load("<Cell/>");
    auto other = IntfCast<IXMLElementCoquille>(root->ChildNode("Other"));
    EXPECT_FALSE(other->Get_OnChange());
    EXPECT_FALSE(other->Get_OnPEBCChange());
    int seen = 0;
    // Only a PEBC handler is set: the PEBC write calls it and the ValueDouble write calls nothing,
    // so seen ends at 1.
    other->Set_OnPEBCChange([&](plat::TXMLNode*) { ++seen; });
    EXPECT_FALSE(other->Get_OnChange());
    other->Set_PEBCValueDouble(3);
    other->Set_ValueDouble(3);
    EXPECT_EQ(seen, 1);
    // Get_OnChange gives a callable copy of the counting handler set by Load, and calling it
    // directly counts one change.
    cell->Get_OnChange()(cell.get());
    EXPECT_EQ(changes, 1);
}

}   // namespace

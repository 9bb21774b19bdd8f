/*
 * Tests validation message lists. Each AddError stores a code, asks the building's error handler
 * for its wording and derives reasons for a faulty simulation from the code, the building's type
 * and what the other building holds. TTestBuilding implements the building interface with id sets,
 * an optional handler and a switch that removes it, so each case decides what the list can see.
 * The reasons then decide CanGenerateMeasures and Submit, and Vlist writes the entries as numbered
 * values under a prefix chosen by the kind of list.
 */
#include <set>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "TXJMsgValidationList.h"
#include "TXJvarList.h"

namespace {

// HasProject false makes GetBuildingErrorHandler return null; with it true, a default-constructed
// Handler is returned.
class TTestBuilding : public IXJValidationBuilding {
public:
    TXJBuildingType TypeOf = buProposed;
    const TTestBuilding* Other = nullptr;
    std::set<std::string> Boilers, Chillers, Systems;
    TXJBuildingErrorEvent Handler;
    bool HasProject = true;

    TXJBuildingType GetValidationTypeOf() const override { return TypeOf; }
    const IXJValidationBuilding* GetValidationOtherBuilding() const override { return Other; }
    bool HasBoilerXMLID(const std::string& id) const override { return Boilers.count(id) > 0; }
    bool HasChillerXMLID(const std::string& id) const override { return Chillers.count(id) > 0; }
    bool HasHvacSystemXMLID(const std::string& id) const override { return Systems.count(id) > 0; }
    const TXJBuildingErrorEvent* GetBuildingErrorHandler() const override { return HasProject ? &Handler : nullptr; }
};

class TXJMsgValidationListTest : public TModelBaseFixture {};

// A case has no other building, one holding the id in every set, or one holding nothing.
enum TOther : std::uint8_t { oNone, oWithItem, oWithoutItem };

TEST_F(TXJMsgValidationListTest, ReasonsByCode)
{
    using R = TXJIncorrectSimReasons;
    struct TCase {
        int code;
        TXJBuildingType type;
        TOther other;
        R reasons;
    };
    // Traced from the table: 199999, 100060 and -5 give a simulation error on any building;
    // 200000, 200001 and 200006 give an unused boiler, chiller or HVAC on the reference, and on
    // the proposed building only when the other building lacks the id; 200002 and 200003 always
    // give roof and wall; 200007, 200010, 200013 and 200017 give regulation; the other codes give
    // none.
    const std::vector<TCase> cases = {
        {199999, buProposed, oNone, R{isrSimError}},
        {100060, buReference, oNone, R{isrSimError}},
        {-5, buProposed, oNone, R{isrSimError}},
        {200000, buReference, oWithItem, R{isrUnusedBoiler}},   // on the reference: whatever the id
        {200000, buProposed, oNone, R{}},
        {200000, buProposed, oWithItem, R{}},
        {200000, buProposed, oWithoutItem, R{isrUnusedBoiler}},
        {200001, buReference, oNone, R{isrUnusedChiller}},
        {200001, buProposed, oWithItem, R{}},
        {200001, buProposed, oWithoutItem, R{isrUnusedChiller}},
        {200006, buReference, oNone, R{isrUnusedHVAC}},
        {200006, buProposed, oWithItem, R{}},
        {200006, buProposed, oWithoutItem, R{isrUnusedHVAC}},
        {200002, buProposed, oNone, R{isrUnusedRoof}},
        {200003, buProposed, oNone, R{isrUnusedExtWall}},
        {200007, buProposed, oNone, R{isrUnusedHVACRegulation}},
        {200010, buProposed, oNone, R{isrUnusedHVACRegulation}},
        {200013, buProposed, oNone, R{isrUnusedHVACRegulation}},
        {200017, buProposed, oNone, R{isrUnusedHVACRegulation}},
        {200004, buReference, oNone, R{}},
        {200008, buProposed, oNone, R{}},
        {200014, buProposed, oNone, R{}},
        {200018, buProposed, oNone, R{}},
        {300006, buProposed, oNone, R{}},
    };
    for (const auto& c : cases) {
        TTestBuilding other;
        // Every set holds "ID-7", the id passed with each error below.
        other.Boilers = other.Chillers = other.Systems = {"ID-7"};
        TTestBuilding otherEmpty;
        TTestBuilding b;
        b.TypeOf = c.type;
        b.Other = c.other == oWithItem ? &other : c.other == oWithoutItem ? &otherEmpty : nullptr;
        TXJWarningList w(&b);
        w.AddError(c.code, {}, "ID-7");
        EXPECT_EQ(w.SimReasons(), c.reasons) << c.code << " " << int(c.type) << " " << int(c.other);
        // Measures and submission are allowed exactly when no reason was set.
        EXPECT_EQ(w.CanGenerateMeasures(), c.reasons.Empty()) << c.code;
        EXPECT_EQ(w.Submit(), c.reasons.Empty()) << c.code;
        ASSERT_EQ(w.Count(), 1) << c.code;   // a code that sets no reason is still stored
        EXPECT_EQ(w.Codes(0), c.code);
    }
}

TEST_F(TXJMsgValidationListTest, HandlerWordsTheFinding)
{
    TTestBuilding b;
    std::vector<const TXJMsgValidationList*> senders;
    b.Handler = [&](TXJMsgValidationList* sender, int code, const std::vector<std::string>& values,
                    const std::string& id, std::string& msg) {
        // The handler receives the list itself, the code, the values, the id and an empty text
        // that it fills in.
        senders.push_back(sender);
        EXPECT_TRUE(msg.empty());
        msg = "Code " + std::to_string(code) + " " + id;
        for (const auto& v : values) msg += " " + v;
    };
    TXJErrorList errors(&b);
    EXPECT_EQ(errors.TypeOf(), mvltError);
    EXPECT_EQ(errors.Building(), &b);
    errors.AddError(100089, {"SpaceName=Hall", "XMLID=Z1"}, "Z1");
    errors.AddError(100004, {}, "");
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors[0], "Code 100089 Z1 SpaceName=Hall XMLID=Z1");
    EXPECT_EQ(errors.Codes(0), 100089);
    // With no id and no values, the handler's format leaves "Code 100004 " with its trailing
    // space.
    EXPECT_EQ(errors[1], "Code 100004 ");
    EXPECT_EQ(errors.Codes(1), 100004);
    EXPECT_EQ(senders, (std::vector<const TXJMsgValidationList*>{&errors, &errors}));
}

TEST_F(TXJMsgValidationListTest, WithoutHandlerOnlyTheCodeIsStored)
{
    TTestBuilding b;   // a project without handler
    TXJWarningList w(&b);
    // An empty handler stores an empty text; once HasProject is false no handler is returned and
    // the text is again empty, but each code is kept.
    w.AddError(200014, {"Feature=Mur"}, "");
    b.HasProject = false;   // no project at all
    w.AddError(200015, {}, "");
    // A list without a building still stores both entries; together its codes give only a
    // simulation error.
    TXJMsgValidationList alone(nullptr, mvltAllPurposed);   // no building at all
    alone.AddError(200000, {}, "B1");
    alone.AddError(150, {}, "");
    EXPECT_EQ(Lines(w), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(w.Codes(1), 200015);
    EXPECT_EQ(alone.SimReasons(), TXJIncorrectSimReasons{isrSimError});
    EXPECT_EQ(alone.Count(), 2);
}

TEST_F(TXJMsgValidationListTest, AWordedFindingKeepsItsTextAndItsReasons)
{
    TTestBuilding b;
    int calls = 0;
    b.Handler = [&](TXJMsgValidationList*, int, const std::vector<std::string>&, const std::string&, std::string& msg) {
        ++calls;
        msg = "Texte du gestionnaire";
    };
    TXJErrorList e(&b);
    // AddMessage stores the given text and code without calling the handler, and still derives the
    // reasons from the code: 100012 gives a simulation error.
    e.AddMessage(100012, "Bibliothèque incomplète : la limite manque.", "Z1");
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e[0], "Bibliothèque incomplète : la limite manque.");
    EXPECT_EQ(e.Codes(0), 100012);
    EXPECT_EQ(e.SimReasons(), TXJIncorrectSimReasons{isrSimError});
    EXPECT_EQ(calls, 0) << "the model's own wording is not replaced";
}

TEST_F(TXJMsgValidationListTest, ClearForgetsEntriesAndReasons)
{
    TTestBuilding b;
    b.TypeOf = buReference;
    TXJErrorList e(&b);
    e.AddError(100060, {}, "");
    e.AddError(200000, {}, "B");
    // On the reference, 100060 gives a simulation error and 200000 an unused boiler.
    EXPECT_EQ(e.SimReasons(), (TXJIncorrectSimReasons{isrSimError, isrUnusedBoiler}));
    e.Delete(0);   // removing one entry keeps the reasons
    EXPECT_FALSE(e.CanGenerateMeasures());
    // Clear removes both the entries and the reasons kept after Delete.
    e.Clear();
    EXPECT_EQ(e.Count(), 0);
    EXPECT_TRUE(e.CanGenerateMeasures());
    EXPECT_TRUE(e.Submit());
}

TEST_F(TXJMsgValidationListTest, DumpWritesOneLinePerEntry)
{
    TTestBuilding b;
    // The first text holds a title and a blank line, which the dump joins into one line.
    std::vector<std::string> texts{"Titre\n\nTexte du message", "Seul"};
    std::size_t next = 0;
    b.Handler = [&](TXJMsgValidationList*, int, const std::vector<std::string>&, const std::string&, std::string& msg) {
        msg = texts[next++];
    };
    TXJWarningList w(&b);
    w.AddError(200004, {}, "");
    w.AddError(200005, {}, "");
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    v.Init("R");
    w.Vlist(v);
    // Warnings are dumped as "war[i]=text", the title joined with ". "; the tree view gets the
    // class name with the entry count, and Ptr is back at 0.
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"war[0]=Titre. Texte du message", "war[1]=Seul"}));
    EXPECT_EQ(tv.Path(1), "R/TXJWarningList (2)");
    EXPECT_EQ(v.Ptr(), 0);

    TXJErrorList e(&b);
    TXJMsgValidationList g(&b, mvltAllPurposed);
    texts = {"x", "y"};
    next = 0;
    e.AddError(1, {}, "");
    g.AddError(2, {}, "");
    TXJvarList ve;
    e.Vlist(ve);
    g.Vlist(ve);
    // Error lists write "err" and all-purpose lists "gen", each numbered from 0.
    EXPECT_EQ(Lines(ve), (std::vector<std::string>{"err[0]=x", "gen[0]=y"}));
}

}   // namespace

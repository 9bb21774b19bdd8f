// Control options and their resolution by priority, the looks, the control-parameters hub and its
// application events, the container lock, and the value-save routine.
#include <gtest/gtest.h>

#include "CtrlTestSupport.h"
#include "Plat.Debug.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "TestSupport.h"
#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.Ctrl.Rules.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

struct ResolveCase {
    TXJControlOptions Own;
    TXJControlOption ByAncestors;
    TXJControlOption Rule;
    TXJControlOptions Except;
    TXJControlOption Expected;
};

// The rows show a fixed ranking, not a first-come order. Own {coFreezed, coNotUsed} gives
// coNotUsed. A rule's coHidden beats own coPrescribed. Ancestors' coDeleted beats a rule's
// coNotUsed, and ancestors' coFreezed beats a rule's coComputed. In these rows coInexistant,
// coError and an empty input all fall back to coNormal. Listing coFreezed in Except removes the
// control's own freeze: with ancestors' coNotUsed the result is coNotUsed, and with nothing else
// it is coNormal.
TEST(ControlOptions, ResolvedByFixedPriority)
{
    const ResolveCase cases[] = {
        {{}, coUndefined, coUndefined, {}, coNormal},
        {{coFreezed, coNotUsed}, coUndefined, coUndefined, {}, coNotUsed},
        {{coPrescribed}, coUndefined, coHidden, {}, coHidden},
        {{coComputed, coToBeCompute}, coUndefined, coUndefined, {}, coComputed},
        {{coInexistant}, coUndefined, coUndefined, {}, coNormal},
        {{}, coInexistant, coInexistant, {}, coNormal},
        {{coError}, coUndefined, coUndefined, {}, coNormal},
        {{coFreezed}, coNotUsed, coUndefined, {coFreezed}, coNotUsed},
        {{coFreezed}, coUndefined, coUndefined, {coFreezed}, coNormal},
        {{coFreezed}, coUndefined, coPrescribed, {}, coFreezed},
        {{coPrescribed}, coDeleted, coNotUsed, {}, coDeleted},
        {{coToBeCompute}, coUndefined, coPrescribed, {}, coPrescribed},
        {{}, coFreezed, coComputed, {}, coFreezed},
    };
    // The ancestor and rule values are streamed so that a failing row can be told apart, since
    // several rows share the same own set.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveControlOptionExcept(c.Own, c.ByAncestors, c.Rule, c.Except), c.Expected)
            << int(c.ByAncestors) << " " << int(c.Rule);
    // The three-argument form takes no exceptions and still ranks coDeleted above coHidden when
    // both are in the own set.
    EXPECT_EQ(ResolveControlOption({coHidden, coDeleted}, coUndefined, coUndefined), coDeleted);
}

TEST(ControlOptions, FlagChangesOnlyWhenTheSetChanges)
{
    TXJControlOptions s;
    // SetControlOptionFlag returns whether the set really changed. A second identical write
    // returns false, both when setting and when clearing.
    EXPECT_TRUE(SetControlOptionFlag(s, coFreezed, true));
    EXPECT_FALSE(SetControlOptionFlag(s, coFreezed, true));
    EXPECT_TRUE(SetControlOptionFlag(s, coFreezed, false));
    EXPECT_FALSE(SetControlOptionFlag(s, coFreezed, false));
}

TEST(ControlOptions, StandardLookAndTheLooksOutsideTheControls)
{
    bool e = false, r = false, v = false;
    TColor back = 0, font = 0;
    TFontStyles styles{fsBold};
    // The look comes back through the reference arguments: enabled, read-only, visible, back
    // colour, font colour and styles. coFreezed keeps the control enabled, read-only and visible,
    // clears the incoming bold style and uses the inactive caption colour. coNotUsed disables the
    // control on a button-face background.
    ASSERT_TRUE(GetControlOptionLook(coFreezed, e, r, v, back, font, styles));
    EXPECT_TRUE(e && r && v);
    EXPECT_EQ(font, clInactiveCaption);
    EXPECT_TRUE(styles.Empty());
    ASSERT_TRUE(GetControlOptionLook(coNotUsed, e, r, v, back, font, styles));
    EXPECT_FALSE(e);
    EXPECT_EQ(back, clBtnFace);
    e = true;
    // The false return marks options that have no look of their own for these controls, here
    // coDeleted and coToBeCompute.
    EXPECT_FALSE(GetControlOptionLook(coDeleted, e, r, v, back, font, styles));
    EXPECT_FALSE(GetControlOptionLook(coToBeCompute, e, r, v, back, font, styles));

    // ErrorOf yields the message of the raised error. Actions reject coToBeCompute and images
    // reject coDeleted, while both accept coHidden and coFreezed below.
    EXPECT_EQ(ErrorOf([] { GetActionOptionLook(coToBeCompute); }), "ControlOption non supporté pour une action !!");
    EXPECT_EQ(ErrorOf([] { GetImageOptionVisible(coDeleted); }), "ControlOption non supporté pour une image !!");
    const TXJActionLook hidden = GetActionOptionLook(coHidden);
    EXPECT_FALSE(hidden.Visible);
    EXPECT_FALSE(hidden.ChangeEnabled);
    EXPECT_FALSE(GetActionOptionLook(coFreezed).Enabled);
    EXPECT_FALSE(GetImageOptionVisible(coFreezed));
    // A hidden tab sheet loses its tab but stays enabled, whereas coComputed disables the sheet.
    EXPECT_FALSE(GetTabSheetOptionLook(coHidden).TabVisible);
    EXPECT_TRUE(GetTabSheetOptionLook(coHidden).Enabled);
    EXPECT_FALSE(GetTabSheetOptionLook(coComputed).Enabled);

    // A text edit hides for coDeleted, a panel ignores it; a required normal label is red.
    EXPECT_FALSE(GetFamilyLook(lfTextEdit, coDeleted).Visible);
    EXPECT_FALSE(GetFamilyLook(lfPanel, coDeleted).Applies);
    EXPECT_FALSE(GetFamilyLook(lfLabel, coToBeCompute).Applies);
    // The third argument is the required flag. lkSet means the family replaces the font, here with
    // red, while lkInitial keeps the control's initial font.
    const TXJControlLook req = GetFamilyLook(lfLabel, coNormal, true);
    EXPECT_EQ(req.Font, lkSet);
    EXPECT_EQ(req.FontColor, clRed);
    EXPECT_EQ(GetFamilyLook(lfLabel, coNormal, false).Font, lkInitial);
}

// Refreshes counts UpdateVisual calls. Each repeated write, whether a flag or an ancestor option,
// adds no refresh. Shown proves that ancestors' coHidden outranks the control's own coFreezed.
TEST(ControlOptions, WritingTheSameFlagTwiceRefreshesOnce)
{
    FakeControl c;
    c.Set_ControlOptionFreezed(true);
    c.Set_ControlOptionFreezed(true);
    EXPECT_EQ(c.Refreshes, 1);
    EXPECT_EQ(c.Shown, coFreezed);
    c.Set_ControlOptionByAncestors(coHidden);
    c.Set_ControlOptionByAncestors(coHidden);
    EXPECT_EQ(c.Refreshes, 2);
    EXPECT_EQ(c.Shown, coHidden);
}

// The container lock freezes every control it covers, but releasing it only removes the freeze it
// added. A freeze set through Set_ControlOptions before the lock survives the unlock, so a
// frozen-by-design total stays read-only.
TEST(ControlOptions, UnlockingAPageKeepsFieldsFrozenByDesign)
{
    FakeControl byDesign("Total"), plain("Titre");
    byDesign.Set_ControlOptions({coFreezed});
    for (FakeControl* c : {&byDesign, &plain}) c->SetContainerLock(true);
    EXPECT_TRUE(byDesign.Get_ControlOptionFreezed());
    EXPECT_TRUE(plain.Get_ControlOptionFreezed());
    for (FakeControl* c : {&byDesign, &plain}) c->SetContainerLock(false);
    EXPECT_TRUE(byDesign.Get_ControlOptionFreezed());
    EXPECT_FALSE(plain.Get_ControlOptionFreezed());
    // Locking twice and unlocking once still takes back the lock's own freeze.
    plain.SetContainerLock(true);
    plain.SetContainerLock(true);
    // One unlock undoes two locks, so the lock acts as a flag and not as a nesting counter like
    // DisplayingData.
    plain.SetContainerLock(false);
    EXPECT_FALSE(plain.Get_ControlOptionFreezed());
}

// ---- The hub --------------------------------------------------------------------------------------------

class ControlParametersTest : public CtrlFixture {};

// A new hub starts with no open project, manual simulation and no display phase. Style indices 1,
// 4 and 5 are valid and index 6 raises ERangeError.
TEST_F(ControlParametersTest, FreshHubAndItsStyles)
{
    EXPECT_FALSE(CP().Get_DisplayingData());
    EXPECT_EQ(CP().SimEngine(), seManual);
    EXPECT_EQ(CP().Get_XMLProjet(), nullptr);
    // Styles 4 and 5 carry the same green and orange that the number field uses for default and
    // user-changed values in the edit-core tests.
    EXPECT_EQ(CP().CtrlStyles(4).FontColor(), RGBColor(0, 128, 0));
    EXPECT_EQ(CP().CtrlStyles(5).FontColor(), RGBColor(255, 102, 0));
    EXPECT_EQ(CP().CtrlStyles(1).BackColor(), clBtnFace);
    EXPECT_THROW(CP().CtrlStyles(6), plat::ERangeError);
    // The document core reaches the same hub.
    EXPECT_EQ(&ControlParameters(), static_cast<IXJControlParameters*>(&CP()));
    // Once finalized, ControlParameters() still returns an object, a null object whose writes are
    // dropped, so calls reaching the hub without a live one do not fail.
    FinalizeCtrlBase();
    EXPECT_FALSE(HasControlParameters());
    ControlParameters().Set_DisplayingData(false);   // the null object ignores writes
    EXPECT_FALSE(ControlParameters().Get_DisplayingData());
}

// Each true increments a counter and each false decrements it, and data counts as displaying while
// the counter is above zero. Two trues and one false still display. A false at zero raises the
// error without going negative, which is why a single true afterwards is enough to display again.
TEST_F(ControlParametersTest, DisplayingDataIsANestingCounter)
{
    CP().Set_DisplayingData(true);
    CP().Set_DisplayingData(true);
    CP().Set_DisplayingData(false);
    EXPECT_TRUE(CP().Get_DisplayingData());
    CP().Set_DisplayingData(false);
    EXPECT_FALSE(CP().Get_DisplayingData());
    EXPECT_EQ(ErrorOf([&] { CP().Set_DisplayingData(false); }), "ERREUR : DisplayingData à Zero !!!");
    CP().Set_DisplayingData(true);
    EXPECT_TRUE(CP().Get_DisplayingData());
}

// A style only writes the attributes set on it. An unset back colour returns the fallback passed
// in (clRed), and the incoming font colour is left alone. Only the bold and italic bits that were
// set are changed, so {Italic, Underline} becomes {Bold, Underline} with underline untouched.
TEST_F(ControlParametersTest, StyleCopiesOnlyItsAssignedAttributes)
{
    TXJCtrlStyle s;
    EXPECT_EQ(s.GetBackColor(clRed), clRed);
    s.SetFontStyleBold(true);
    s.SetFontStyleItalic(false);
    TColor font = clHotLight;
    TFontStyles styles{fsItalic, fsUnderline};
    s.UpdateFontStyle(font, styles);
    EXPECT_EQ(font, clHotLight);
    EXPECT_EQ(styles, (TFontStyles{fsBold, fsUnderline}));
    s.SetBackColor(clWindow);
    TColor back = clRed;
    s.UpdateBackColor(back);
    EXPECT_EQ(back, clWindow);
}

// Records each call with its sender and events, so a test can check how often and with what a
// listener was reached.
class Listener {
public:
    void OnEvents(TXJSender Sender, TXJApplicationEvents Events) { Calls.emplace_back(Sender, Events); }
    std::vector<std::pair<TXJSender, TXJApplicationEvents>> Calls;
};

// The main OnApplicationEvents handler runs for every call, even with an empty event set. Each
// registered handler receives both calls with the original sender and events.
TEST_F(ControlParametersTest, EventsReachTheMainListenerThenTheRegisteredOnesInOrder)
{
    std::vector<std::string> order;
    CP().OnApplicationEvents = TOnApplicationEvents(
        &order, [&](TXJSender, TXJApplicationEvents e) { order.push_back(e.Empty() ? "main(vide)" : "main"); });
    Listener a, b;
    CP().RegisterEventHandler(TOnApplicationEvents(&a, &Listener::OnEvents));
    CP().RegisterEventHandler(TOnApplicationEvents(&b, &Listener::OnEvents));
    int sender = 0;
    CP().HandleEvents(&sender, {});
    CP().HandleEvents(&sender, {aeProjectChanged, aeSimDataChanged});
    EXPECT_EQ(order, (std::vector<std::string>{"main(vide)", "main"}));
    ASSERT_EQ(a.Calls.size(), 2u);
    ASSERT_EQ(b.Calls.size(), 2u);
    EXPECT_EQ(a.Calls[1].first, &sender);
    EXPECT_EQ(a.Calls[1].second, (TXJApplicationEvents{aeProjectChanged, aeSimDataChanged}));

    std::vector<const void*> affected;
    // Measure-data changes bypass the event handlers and reach their own callback, with the list
    // of affected objects passed through.
    CP().OnMeasureDataChange = [&](TXJSender, const std::vector<const void*>& objs) { affected = objs; };
    CP().HandleMesureDataChange(&sender, {&a});
    EXPECT_EQ(affected, (std::vector<const void*>{&a}));
}

// A listener's identity is its object pointer together with its method. Registering a duplicate
// still returns true, but it is not added and "Already Register..." goes to the debug sink. The
// sink is redirected here to capture that message and restored at the end.
TEST_F(ControlParametersTest, ListenersAreToldApartByObjectAndMethod)
{
    std::vector<std::string> debug;
    const auto old = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    Listener a, b;
    EXPECT_TRUE(CP().RegisterEventHandler(TOnApplicationEvents(&a, &Listener::OnEvents)));
    EXPECT_TRUE(CP().RegisterEventHandler(TOnApplicationEvents(&a, &Listener::OnEvents)));
    EXPECT_EQ(CP().EventHandlerCount(), 1);
    EXPECT_EQ(debug, (std::vector<std::string>{"Already Register..."}));
    // The same method of another object is another listener.
    CP().RegisterEventHandler(TOnApplicationEvents(&b, &Listener::OnEvents));
    EXPECT_EQ(CP().EventHandlerCount(), 2);
    EXPECT_TRUE(CP().UnRegisterEventHandler(TOnApplicationEvents(&a, &Listener::OnEvents)));
    CP().HandleEvents(nullptr, {aeProjectChanged});
    EXPECT_TRUE(a.Calls.empty());
    EXPECT_EQ(b.Calls.size(), 1u);
    Listener never;
    // Unregistering a listener that was never registered returns false and leaves the count
    // unchanged.
    EXPECT_FALSE(CP().UnRegisterEventHandler(TOnApplicationEvents(&never, &Listener::OnEvents)));
    EXPECT_EQ(CP().EventHandlerCount(), 1);
    plat::SetDebugSink(old);
}

// With an open project the engine is read from the first variant: seKAL by default and seManual
// once NoSim is set. EE4 set to "1" gives seEE4 even though NoSim is still set, so EE4 outranks
// NoSim. FirstVariantSimOk turns true only when SimOk is "1".
TEST_F(ControlParametersTest, SimEngineOfTheFirstVariant)
{
    auto root = OpenProject();
    EXPECT_EQ(CP().SimEngine(), seKAL);
    auto first = root->Get_VocationItem()->Nodes(0);
    first->SetChildValue("NoSim", plat::Variant(1));
    EXPECT_EQ(CP().SimEngine(), seManual);
    first->SetChildValue("EE4", plat::Variant(std::string("1")));
    EXPECT_EQ(CP().SimEngine(), seEE4);
    EXPECT_FALSE(CP().FirstVariantSimOk());
    first->SetChildValue("SimOk", plat::Variant(std::string("1")));
    EXPECT_TRUE(CP().FirstVariantSimOk());
}

// ---- Value save -----------------------------------------------------------------------------------------

class ValueSaveTest : public CtrlFixture {};

// In a shell cell the save stores the text and the number that its two flags select. It marks
// PropChanged for a new construction or for a proposed building. It leaves PropChanged unmarked
// for an existing building's reference and whenever the loading flag is set.
TEST_F(ValueSaveTest, PropChangedMarksNewConstructionsAndTheProposedBuilding)
{
    plat::XmlDocument doc;
    auto cell = GetMOR(doc)->Get_Projet()->Get_Titre();
    struct Case {
        TXJProjectKind kind;
        TXJBuildingKind building;
        bool loading;
        bool marked;
    };
    const Case cases[] = {{pkNewConstruction, bkReference, false, true},
                          {pkExistingBuilding, bkReference, false, false},
                          {pkExistingBuilding, bkProposed, false, true},
                          {pkNewConstruction, bkReference, true, false}};
    for (const auto& c : cases) {
        // PropChanged is cleared before each row so that the row sees only the mark left by its
        // own save.
        cell->Set_PropChanged(false);
        CP().Set_ProjectKind(c.kind);
        CP().Set_BuildingKind(c.building);
        EXPECT_TRUE(XMLSaveValue(ltNone, cell, nullptr, true, "Titre", true, 2.5, c.loading));
        EXPECT_EQ(cell->Get_PropChanged(), c.marked) << int(c.kind) << int(c.building) << c.loading;
    }
    EXPECT_EQ(cell->Get_Value(), "Titre");
    EXPECT_EQ(cell->Get_ValueDouble(), 2.5);
    // XMLSaveModeValue writes the number into the PEBC value and leaves the ordinary value at 2.5.
    // The false text flag leaves the text untouched.
    EXPECT_TRUE(XMLSaveModeValue(ltNone, cell, nullptr, false, "", true, 7, false));
    EXPECT_EQ(cell->Get_PEBCValueDouble(), 7);
    EXPECT_EQ(cell->Get_ValueDouble(), 2.5);
    // A null cell makes the save return false instead of raising an error.
    EXPECT_FALSE(XMLSaveValue(ltNone, nullptr, nullptr, true, "x", false, 0, false));
}

// The companion copy depends on the link type and the building kind. While the reference building
// is saved, ltTotal always copies and ltNone never does. ltPseudoTotal copies only until the
// companion carries its own PropChanged mark. When the proposed building is saved, not even
// ltTotal copies.
TEST_F(ValueSaveTest, CompanionCopiesFollowTheLinkType)
{
    plat::XmlDocument doc;
    auto sites = GetMOR(doc)->Get_Projet()->Get_SiteMain()->Get_Site();
    auto ref = sites->Add()->Get_Nom();
    auto other = sites->Add()->Get_Nom();
    CP().Set_BuildingKind(bkReference);
    XMLSaveValue(ltTotal, ref, other, true, "A", false, 0, false);
    EXPECT_EQ(other->Get_Value(), "A");
    XMLSaveValue(ltNone, ref, other, true, "B", false, 0, false);
    EXPECT_EQ(other->Get_Value(), "A");
    XMLSaveValue(ltPseudoTotal, ref, other, true, "C", false, 0, false);
    EXPECT_EQ(other->Get_Value(), "C");
    other->Set_PropChanged(true);
    XMLSaveValue(ltPseudoTotal, ref, other, true, "D", false, 0, false);
    EXPECT_EQ(other->Get_Value(), "C");
    CP().Set_BuildingKind(bkProposed);
    XMLSaveValue(ltTotal, ref, other, true, "E", false, 0, false);
    EXPECT_EQ(other->Get_Value(), "C");
}

// A plain node takes either the text or the number, and 1.5 is stored as "1.5". The save refuses a
// node with element children, refuses both values at once, and accepts only ltTotal links, which
// copy the text into B.
TEST_F(ValueSaveTest, PlainNodesTakeOneTextAndOnlyTotalLinks)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes("<R><A>x</A><B/><C><D/></C></R>");
    auto root = plat::DocumentElement(doc);
    auto a = root->ChildNode("A");
    auto b = root->ChildNode("B");
    EXPECT_TRUE(XMLSaveValue(ltNone, a, nullptr, false, "", true, 1.5, false));
    EXPECT_EQ(a->Text(), "1.5");
    EXPECT_EQ(ErrorOf([&] { XMLSaveValue(ltNone, root->ChildNode("C"), nullptr, true, "y", false, 0, false); }),
              "Erreur : Node n'est pas un Texte Element !!!");
    EXPECT_EQ(ErrorOf([&] { XMLSaveValue(ltNone, a, nullptr, true, "y", true, 1, false); }),
              "Erreur : impossible de sauvegarde les 2 valeurs dans le meme XML node qui n'est pas un "
              "ElementCoquille");
    EXPECT_EQ(ErrorOf([&] { XMLSaveValue(ltPseudoTotal, a, b, true, "y", false, 0, false); }),
              "Erreur : impossible d'avoir des liens qui ne sont pas \"Total\" pour un node qui n'est pas un "
              "ElementCoquille");
    EXPECT_TRUE(XMLSaveValue(ltTotal, a, b, true, "z", false, 0, false));
    EXPECT_EQ(b->Text(), "z");
}

}   // namespace

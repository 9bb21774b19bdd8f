// The new-system dialog of the document layer: what it hands its view, the name it gives back, and the
// services' one-line input when no view is registered. Test data: the building fixture.
#include <gtest/gtest.h>

#include "Brel.Debug.h"
#include "Plat.UIServices.h"
#include "SystemsTestSupport.h"
#include "TXMLCVCContainer.h"
#include "XJ.Localization.h"

namespace {

// A view answering from the test and noting what it was shown.
class TScriptedView : public INewHVACDlgView {
public:
    bool Execute(const std::string& Caption, const std::string& Prompt, std::string& Name) override
    {
        Shown.push_back(Caption + "|" + Prompt + "|" + Name);
        SystemWhileShown = NewHVACDlg().FSystem;
        NewWhileShown = NewHVACDlg().FIsNewSystem;
        if (!Accept) return false;
        Name = Typed;
        return true;
    }
    bool Accept = true;
    std::string Typed;
    std::vector<std::string> Shown;
    IXMLCVCPtr SystemWhileShown;
    bool NewWhileShown = false;
};

class NewHVACDlgTest : public TSystemsTest {
protected:
    void TearDown() override
    {
        SetNewHVACDlgView(nullptr);
        view.SystemWhileShown.reset();
        TSystemsTest::TearDown();
    }
    TScriptedView view;
};

}   // namespace

TEST_F(NewHVACDlgTest, TheViewGetsTheFormsTextsAndTheSystem)
{
    SetNewHVACDlgView(&view);
    auto list = ref->Get_CVC()->Get_Data();
    view.Typed = "  Toiture ouest ";
    auto system = list->AddSystem("", true);
    ASSERT_TRUE(system);
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0], "Nouveau système CVCA|Entrez le nom du système :|Sans titre");
    EXPECT_EQ(view.SystemWhileShown, system);
    EXPECT_TRUE(view.NewWhileShown);
    EXPECT_EQ(NewHVACDlg().FSystem, nullptr);   // not kept once the form is closed
    EXPECT_EQ(system->Get_DisplayName(), "Toiture ouest");
    EXPECT_EQ(NewHVACDlg().Answer(), "Toiture ouest");

    // A blank entry keeps the name the form was shown with.
    view.Typed = "   ";
    EXPECT_TRUE(NewHVACDlg().ShowDialog(system, false, "Sans titre"));
    EXPECT_EQ(NewHVACDlg().Answer(), "Sans titre");
    EXPECT_FALSE(view.NewWhileShown);

    view.Accept = false;
    const int count = list->Count();
    EXPECT_EQ(list->AddSystem("", true), nullptr);
    EXPECT_EQ(list->Count(), count);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

TEST_F(NewHVACDlgTest, WithoutAViewTheServicesAskWithinTheFormsLength)
{
    inst.UI.QueueInput(std::string("Aile est"));
    ASSERT_TRUE(NewHVACDlg().ShowDialog(nullptr, true, "Sans titre"));
    EXPECT_EQ(NewHVACDlg().Answer(), "Aile est");
    ASSERT_EQ(inst.UI.InputPrompts.size(), 1u);
    EXPECT_EQ(inst.UI.InputPrompts[0], "Entrez le nom du système :");
    EXPECT_EQ(inst.UI.InputButtonCaptions[0], "OK|Annuler");
    inst.UI.QueueInput(std::nullopt);
    EXPECT_FALSE(NewHVACDlg().ShowDialog(nullptr, true, "Sans titre"));
}

TEST_F(NewHVACDlgTest, StartUpRegistersTheCaptionsAndTheVersionLine)
{
    EXPECT_EQ(GetLocalizer().GetRessString(&STRNouveauSystemeCVCA), "Nouveau système CVCA");
    EXPECT_EQ(GetLocalizer().GetRessString(&STREntrezlenom), "Entrez le nom du système");
    const plat::TStringList& units = GetDebugInfo().UnitList();
    bool logged = false;
    for (int i = 0; i < units.Count(); ++i)
        logged = logged || units.Get(i).find("TFrm_NewHVACDlg.cpp") != std::string::npos;
    EXPECT_TRUE(logged);
}

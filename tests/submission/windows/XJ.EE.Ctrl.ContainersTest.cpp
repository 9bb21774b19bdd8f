// Options on containers (offscreen): locking and unlocking a page, propagation, rules applied to actions and
// tab pages, idle evaluation once per idle, and the application's skin.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Plat.XmlDocument.h"
#include "TXMLVocationContainer.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.Ctrl.BitBtn.h"
#include "XJ.EE.Ctrl.Containers.h"
#include "XJ.EE.Ctrl.Idle.h"
#include "XJ.EE.Ctrl.Panel.h"
#include "XJ.EE.Ctrl.Rules.h"
#include "XJ.EE.Ctrl.dxEdit.h"
#include "XJSkinsPrj.h"

namespace {

class ContainersTest : public WidgetFixture {};

TEST_F(ContainersTest, UnlockingAPageKeepsFieldsFrozenByDesignAndSkipsExceptions)
{
    QWidget page;
    auto* title = new TXJdxEdit(&page);
    auto* total = new TXJdxEditNumber(&page);
    // Frozen by its own options before the lock, so unlocking must not thaw it.
    total->NumberCore().Set_ControlOptions({coFreezed});
    auto* button = new QPushButton("Ajouter", &page);
    auto* sub = new QWidget(&page);
    auto* inSub = new TXJdxEdit(sub);

    // Locking the page leaves out sub: edits on the page are frozen and read-only and plain
    // buttons are disabled, but the edit inside sub is untouched.
    LockContainer(&page, {sub});
    EXPECT_TRUE(title->Core().Get_ControlOptionFreezed());
    EXPECT_TRUE(title->isReadOnly());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(inSub->Core().Get_ControlOptionFreezed());
    // Unlocking clears only the freeze the lock gave: total keeps its own coFreezed and stays
    // read-only, and the button is enabled again.
    UnlockContainer(&page, {sub});
    EXPECT_FALSE(title->Core().Get_ControlOptionFreezed());
    EXPECT_FALSE(title->isReadOnly());
    EXPECT_TRUE(total->NumberCore().Get_ControlOptionFreezed());
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ContainersTest, PropagationReachesBoundChildrenAndTabPages)
{
    QWidget container;
    auto* panel = new TXJPanel(&container);
    auto* inPanel = new TXJdxEdit(panel);
    auto* tabs = new QTabWidget(&container);
    auto* sheet = new QWidget;
    tabs->addTab(sheet, "Page");
    auto* onSheet = new TXJdxEdit(sheet);

    // Without recursion only the direct children take the option: the panel gets coNotUsed from
    // its ancestors and is disabled, while the panel's child and the edit on the tab page keep
    // coUndefined.
    PropagateControlOption(coNotUsed, &container, false);
    EXPECT_EQ(panel->Get_ControlOptionByAncestors(), coNotUsed);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(inPanel->Core().Get_ControlOptionByAncestors(), coUndefined);   // the panel's children are not visited
    EXPECT_EQ(onSheet->Core().Get_ControlOptionByAncestors(), coUndefined);   // no recursion into the tabs

    // With recursion the page's tab is hidden and the edit on the page inherits coHidden.
    PropagateControlOption(coHidden, &container, true);
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_EQ(onSheet->Core().Get_ControlOptionByAncestors(), coHidden);
}

TEST_F(ContainersTest, RulesDriveActionsButtonsAndPagesAtIdle)
{
    TXJProjectKindRules rules;
    bool canSave = false;
    TXJCondition& c = rules.Conditions().New("CanSave", [&](TXJCondition&, bool& v) { v = canSave; });
    TXJProjectKindRule& save = rules.Rules().New("Save", coNotUsed);
    // AlwaysEvaluate lets the rule evaluate without an open project, as in the rules tests.
    save.AlwaysEvaluate = true;
    save.Expressions().New(coNormal).SetConditions({&c}, {false});
    QAction action("Enregistrer");
    // A QAction is reached through the TXJActionTarget adapter; the TXJBitBtn is assigned
    // directly.
    TXJActionTarget actionTarget(&action);
    TXJBitBtn button("OK");
    save.AssignControls({&actionTarget, &button});

    // RunNow runs the hook's work straight away instead of waiting for an idle moment.
    TXJIdleHook* hook = TXJIdleHook::ForRules(rules, true);
    hook->RunNow();
    EXPECT_TRUE(action.isVisible());
    // With canSave false the rule gives coNotUsed: the action stays visible but is disabled, and
    // so is the button.
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(button.isEnabled());
    canSave = true;
    hook->RunNow();
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(button.isEnabled());
    // The hook from ForRules is deleted by the caller here.
    delete hook;

    QTabWidget tabs;
    auto* sheet = new QWidget;
    tabs.addTab(sheet, "Sites");
    // The tab page is reached through an adapter: coHidden hides its tab in the bar but leaves the
    // page widget enabled.
    TXJTabSheetTarget sheetTarget(sheet);
    TXJProjectKindRule& hide = rules.Rules().New("Hide", coHidden);
    hide.AlwaysEvaluate = true;
    hide.AssignControls({&sheetTarget});
    rules.Evaluate(true);
    EXPECT_FALSE(tabs.isTabVisible(0));
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(ContainersTest, SeveralChangesBeforeAnIdleGiveOneEvaluation)
{
    TXJProjectKindRules rules;
    int recalculations = 0;
    TXJDataRule& aid = rules.DataRules().New("CalculateFinancialAid", [&](TXJDataRule&) { ++recalculations; });
    QWidget holder;
    plat::XmlDocument projectDoc;
    auto root = GetVocationRoot(projectDoc, plat::XmlClass<TXMLVocationContainer>());
    // The data rule recalculates only when a project is set, so an XML project document is set on
    // the shared parameters first.
    KALControlParameters().Set_XMLProjet(root);
    // This hook runs EvaluateIfNeeded at each idle moment.
    TXJIdleHook hook([&] { rules.EvaluateIfNeeded(); });

    auto spinOnce = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);   // the loop waits, so it passes an idle moment
        loop.exec();
    };
    aid.Invalidate();
    aid.Invalidate();
    aid.Invalidate();
    EXPECT_EQ(recalculations, 0);
    spinOnce();
    // Three invalidations before one idle give one recalculation, and the next idle finds nothing
    // pending.
    EXPECT_EQ(recalculations, 1);
    spinOnce();
    EXPECT_EQ(recalculations, 1);

    // The idle handler does not re-enter itself when it processes events.
    int depth = 0, maxDepth = 0;
    // This work processes events itself, which can pass another idle moment; a maxDepth of 1 shows
    // the hook did not run again inside itself.
    TXJIdleHook nested([&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        --depth;
    });
    spinOnce();
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(ContainersTest, IdleHandlerExceptionsAreReportedNotThrown)
{
    Reported.clear();
    TXJIdleHook hook([] { throw plat::Exception("Règle en erreur"); });
    // The thrown exception goes to the control exception handler, which the fixture records in
    // Reported, and the hook no longer reports itself running.
    hook.RunNow();
    EXPECT_EQ(Reported, (std::vector<std::string>{"Règle en erreur"}));
    EXPECT_FALSE(hook.Running());
}

TEST_F(ContainersTest, SkinIsSelectedByNameOnceRegistered)
{
    // Starting with no skins registered, selection by name fails.
    UnregisterXJSkins();
    EXPECT_FALSE(SelectSkin(App(), "XJOffice2010Blue"));
    RegisterXJSkins();
    // Registering twice still lists the skin only once.
    RegisterXJSkins();
    EXPECT_EQ(XJSkinNames(), (std::vector<std::string>{"XJOffice2010Blue"}));
    EXPECT_FALSE(SelectSkin(App(), "Autre"));
    ASSERT_TRUE(SelectSkin(App(), "XJOffice2010Blue"));
    EXPECT_TRUE(App().styleSheet().isEmpty());   // the style draws the skin: no style sheet to go through
    EXPECT_EQ(TdxSkinXJOffice2010BluePainter::GroupName(), "XJ Skins");
    EXPECT_EQ(App().palette().color(QPalette::Window), XJOffice2010BluePalette().color(QPalette::Window));
    UnregisterXJSkins();
}

// The skin's own colours: tab frames and tabs, group frames and titles, tool bars and the status bar.
TEST_F(ContainersTest, SkinDrawsFramesTabsAndBarsInItsColours)
{
    TdxSkinXJOffice2010BluePainter skin;
    // Draws one call into a transparent 40x30 image so pixels can be checked: column 0 is the
    // frame edge and (20,15) the inside.
    const auto drawn = [&](auto draw) {
        QImage img(40, 30, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        draw(p, img.rect());
        p.end();
        return img;
    };
    // One frame colour is shared by the tab pane, the tabs and the line under the tool bar.
    const QColor frame(0x8D, 0xB2, 0xE3);
    QImage pane = drawn([&](QPainter& p, const QRect& r) {
        QStyleOptionTabWidgetFrame o;
        o.rect = r;
        skin.drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p);
    });
    EXPECT_EQ(pane.pixelColor(0, 15), frame);
    EXPECT_EQ(pane.pixelColor(20, 15), QColor(0xEE, 0xF3, 0xFA));
    for (const bool selected : {false, true}) {
        QImage tab = drawn([&](QPainter& p, const QRect& r) {
            QStyleOptionTab o;
            o.rect = r;
            o.state = selected ? QStyle::State_Selected : QStyle::State_None;
            skin.drawControl(QStyle::CE_TabBarTabShape, &o, &p);
        });
        EXPECT_EQ(tab.pixelColor(20, 15), selected ? QColor(Qt::white) : QColor(0xDB, 0xE6, 0xF4));
        EXPECT_EQ(tab.pixelColor(0, 15), frame);
    }
    QImage bar = drawn([&](QPainter& p, const QRect& r) {
        QStyleOptionToolBar o;
        o.rect = r;
        skin.drawControl(QStyle::CE_ToolBar, &o, &p);
    });
    EXPECT_EQ(bar.pixelColor(20, 29), frame);   // the line under it
    EXPECT_GT(bar.pixelColor(20, 1).lightness(), bar.pixelColor(20, 27).lightness());   // light at the top
    EXPECT_EQ(QColor::fromRgba(QRgb(skin.styleHint(QStyle::SH_GroupBox_TextLabelColor))), QColor(0x15, 0x42, 0x8B));
    QStatusBar status;
    // polish makes the status bar fill its own background with the skin's window and text colours.
    skin.polish(&status);
    EXPECT_TRUE(status.autoFillBackground());
    EXPECT_EQ(status.palette().color(QPalette::Window), QColor(0xC9, 0xD9, 0xED));
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0x1E, 0x39, 0x5B));
}

}   // namespace

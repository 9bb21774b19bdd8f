// The prevalidation alert over a prevalidation item bound to its element: what it shows for each kind of
// finding, what OK writes back, that Cancel and Escape write nothing, and the texts' heights.
#include "XJ.EE.TIV.KAL.ufAlertValidation.h"

#include <functional>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "Plat.XmlDocument.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Prevalidation.h"

namespace {

// Items are bound in the fixture's own document. In these tests, type 1 only informs and type 2
// asks for a declaration and a justification.
class AlertValidationTest : public WidgetFixture {
protected:
    plat::XmlDocument doc;

    std::shared_ptr<IXMLPrevalidationItem> Item(int type, const std::string& description, const std::string& solution,
                                                const std::string& approved, const std::string& comments)
    {
        // Binds a new prevalidation item and sets Approved and Comments from strings, as read from
        // a file.
        auto item = plat::IntfCast<IXMLPrevalidationItem>(
            plat::GetDocBinding(doc, "PrevalidationItem", plat::XmlClass<TXMLPrevalidationItem>()));
        item->Set_Description(description);
        item->Set_Solution(solution);
        item->Set_MessageType(type);
        item->Get_Approved()->Set_Value(approved);
        item->Get_Comments()->Set_Value(comments);
        return item;
    }

    // Shows the finding; WhileShown runs inside the modal loop and must close the window.
    bool Show(TfAlertValidation& w, const std::shared_ptr<IXMLPrevalidationItem>& item,
              const std::function<void()>& WhileShown)
    {
        // Rejects if the window is still open, so ShowValidation always returns.
        QTimer::singleShot(0, &w, [&w, WhileShown] {
            WhileShown();
            if (w.isVisible()) w.reject();   // never leave a test hanging
        });
        // True only when OK accepted the window.
        return w.ShowValidation(item);
    }
};

TEST_F(AlertValidationTest, AnInformationOnlyFindingShowsItsTextsAndOKWritesBackWhatWasRead)
{
    TfAlertValidation w;
    EXPECT_EQ(w.windowTitle(), "Avertissement de prévalidation");
    struct Case {
        const char* Approved;
        const char* Written;
    };
    // "1" and "0" are written back as read, and an empty Approved is written as "0".
    for (const Case& c : {Case{"1", "1"}, Case{"0", "0"}, Case{"", "0"}}) {
        auto item = Item(1, "Ratio fenêtres/murs : 0,62 (tolérance 0,40)", "Vérifiez les surfaces vitrées.", c.Approved,
                         "Déjà justifié");
        bool shownAsExpected = false;
        const bool ok = Show(w, item, [&] {
            // A type 1 finding shows its two texts and OK alone: no box, no justification and no
            // Cancel.
            shownAsExpected = w.Description()->toPlainText() == "Ratio fenêtres/murs : 0,62 (tolérance 0,40)" &&
                w.Solution()->toPlainText() == "Vérifiez les surfaces vitrées." && !w.NotApplicable()->isVisible() &&
                !w.Justification()->isVisible() && !w.CancelButton()->isVisible() && w.OkButton()->isVisible();
            w.OkButton()->click();
        });
        EXPECT_TRUE(ok) << c.Approved;
        EXPECT_TRUE(shownAsExpected) << c.Approved;
        // The default "?" would show if nothing had been written.
        EXPECT_EQ(item->Get_Approved()->ValueAsString("?"), c.Written) << c.Approved;
        EXPECT_EQ(item->Get_Comments()->ValueAsString(""), "Déjà justifié");
    }
}

TEST_F(AlertValidationTest, TheDeclarationOfAFindingOfType2FollowsTheBoxAndOKWritesBoth)
{
    TfAlertValidation w;
    auto item = Item(2, "Consommation prévue supérieure à l'historique", "Justifiez l'écart.", "1", "Agrandissement");
    bool openedChecked = false;
    bool disabledWhenUnchecked = false;
    const bool ok = Show(w, item, [&] {
        // "1" opens the box checked, with the justification enabled and loaded from Comments.
        openedChecked = w.NotApplicable()->isVisible() && w.NotApplicable()->isChecked() &&
            w.Justification()->isEnabled() && w.JustificationLabel()->isEnabled() && w.CancelButton()->isVisible() &&
            w.Justification()->toPlainText() == "Agrandissement";
        // Unchecking disables the justification and its label. OK then writes "0" and the new
        // text.
        w.NotApplicable()->click();
        disabledWhenUnchecked = !w.Justification()->isEnabled() && !w.JustificationLabel()->isEnabled();
        w.Justification()->setPlainText("Agrandissement de 2019");
        w.OkButton()->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(openedChecked);
    EXPECT_TRUE(disabledWhenUnchecked);
    EXPECT_EQ(item->Get_Approved()->ValueAsString(""), "0");
    EXPECT_EQ(item->Get_Comments()->ValueAsString(""), "Agrandissement de 2019");

    // Checked again: "1".
    EXPECT_TRUE(Show(w, item, [&] {
        // Reopened on "0", one click checks the box again, so OK writes "1".
        w.NotApplicable()->click();
        w.OkButton()->click();
    }));
    EXPECT_EQ(item->Get_Approved()->ValueAsString(""), "1");
}

TEST_F(AlertValidationTest, CancelEscapeAndTheCloseBoxWriteNothing)
{
    TfAlertValidation w;
    auto item = Item(2, "Écart", "Justifiez.", "0", "Avant");
    // Three ways to close without OK.
    const std::function<void()> closers[] = {
        [&] { w.CancelButton()->click(); },
        [&] { PressKey(w, Qt::Key_Escape); },
        [&] { w.close(); },
    };
    for (const auto& close : closers) {
        // Changes made in the window are discarded, and both values keep what was read.
        EXPECT_FALSE(Show(w, item, [&] {
            w.NotApplicable()->click();
            w.Justification()->setPlainText("Après");
            close();
        }));
        EXPECT_EQ(item->Get_Approved()->ValueAsString(""), "0");
        EXPECT_EQ(item->Get_Comments()->ValueAsString(""), "Avant");
    }
}

TEST_F(AlertValidationTest, ShortTextsShrinkTheirAreaAndLongOnesKeepTheDesignedHeight)
{
    TfAlertValidation w;
    std::string longText;
    // Sixty long sentences overflow both text areas.
    for (int i = 0; i < 60; ++i) longText += "Une ligne de description assez longue pour remplir la zone. ";
    int shortDesc = 0, shortSolTop = 0, longDesc = 0, longSol = 0, infoHeight = 0, solBottom = 0;
    Show(w, Item(2, "Une ligne.", "Une autre.", "0", ""), [&] {
        shortDesc = w.Description()->height();
        shortSolTop = w.Solution()->y();
        w.OkButton()->click();
    });
    Show(w, Item(2, longText, longText, "0", ""), [&] {
        longDesc = w.Description()->height();
        longSol = w.Solution()->height();
        w.OkButton()->click();
    });
    Show(w, Item(1, "Une ligne.", "Une autre.", "0", ""), [&] {
        infoHeight = w.height();
        solBottom = w.Solution()->y() + w.Solution()->height();
        w.OkButton()->click();
    });
    EXPECT_LT(shortDesc, w.DesignedDescriptionHeight());
    EXPECT_GT(shortDesc, 0);
    // The solution's top moves up under the shrunken description.
    EXPECT_LT(shortSolTop, 200);   // moved up under the shorter description
    EXPECT_EQ(longDesc, w.DesignedDescriptionHeight());
    EXPECT_EQ(longSol, w.DesignedSolutionHeight());
    // A finding that only informs ends under its solution.
    EXPECT_EQ(infoHeight, solBottom + 8);
}

}   // namespace

// The Qt form of the vocation-change notice, offscreen: its names, the layout of its three presentations,
// and the radio button it answers once closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "QtTestApp.h"
#include "TFrmMergeDlg.View.h"
#include "XJ.EE.CaptionsRes.h"

namespace {

// The plain notice: both labels are filled and ChoiceVisible keeps its default, which the first
// test shows leaves the choice panel hidden.
TMergeDlgTexts ChangeTexts()
{
    TMergeDlgTexts t;
    t.FromVoc = "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de référence "
                "Ancienne vocation hôtelière.";
    t.ToVoc = "En l'important dans cette version du KAL, il sera maintenant classé dans la vocation de référence "
              "Hébergement.";
    return t;
}

// The choice notice: the panel is shown with two choices and ToVoc is left empty, its label being
// hidden.
TMergeDlgTexts ChoiceTexts()
{
    TMergeDlgTexts t;
    t.FromVoc = "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de référence "
                "Ancien commerce.";
    t.ChoiceVisible = true;
    t.ChoiceLabel = "En l'important dans cette version du KAL, il peut être transformé dans l'une des vocations "
                    "de référence suivantes (indiquez votre choix) :";
    t.Choice1 = "Commerce de détail";
    t.Choice2 = "Centre commercial";
    return t;
}

}   // namespace

TEST(MergeDlgForm, NamesTextsAndTheLayoutOfANotice)
{
    App();
    TQtMergeDlgForm form(ChangeTexts());
    EXPECT_EQ(form.objectName(), "FrmMergeDlg");
    EXPECT_EQ(form.windowTitle(), "Avis");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    auto* from = form.findChild<QLabel*>("Lbl_FromVoc");
    auto* to = form.findChild<QLabel*>("Lbl_ToVoc");
    auto* ok = form.findChild<QPushButton*>("Btn_Ok");
    auto* help = form.findChild<QPushButton*>("Btn_Help");
    ASSERT_TRUE(from && to && ok && help && form.findChild<QWidget*>("Pbl_Choice") &&
                form.findChild<QLabel*>("Label1"));
    EXPECT_EQ(from->text().toStdString(), ChangeTexts().FromVoc);
    EXPECT_EQ(to->text().toStdString(), ChangeTexts().ToVoc);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(help->text(), "Plus de détails");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(from->wordWrap());
    EXPECT_TRUE(form.Pbl_Choice->isHidden());
    EXPECT_FALSE(to->isHidden());
    // The long texts wrap within the form; the second label 16 pixels under the first, 45 for the buttons.
    EXPECT_EQ(from->geometry().topLeft(), QPoint(8, 8));
    EXPECT_LE(from->geometry().right(), form.width() - 8);
    EXPECT_GT(from->height(), from->fontMetrics().height());
    // geometry().bottom() is the label's last pixel row, so + 1 gives the first free row: a label
    // at y 8 and 40 high ends at 47, putting the next one at 48 + 16 = 64.
    EXPECT_EQ(to->y(), from->geometry().bottom() + 1 + 16);
    EXPECT_EQ(form.height(), to->geometry().bottom() + 1 + 45);
    EXPECT_GT(ok->y(), to->geometry().bottom());
    EXPECT_LE(ok->geometry().bottom(), form.height());
    // -1 answers that no radio button is checked.
    EXPECT_EQ(form.Selected(), -1);
}

TEST(MergeDlgForm, TheChoicePanelTakesTheSecondLabelsPlaceWithNothingSelected)
{
    App();
    TQtMergeDlgForm form(ChoiceTexts());
    auto* panel = form.Pbl_Choice;
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(form.Lbl_ToVoc->isHidden());
    EXPECT_EQ(panel->y(), form.Lbl_FromVoc->geometry().bottom() + 1 + 16);
    EXPECT_EQ(form.height(), panel->geometry().bottom() + 1 + 45);
    auto* first = form.findChild<QRadioButton*>("Rdx_Choice1");
    auto* second = form.findChild<QRadioButton*>("Rdx_Choice2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), "Commerce de détail");
    EXPECT_EQ(second->text(), "Centre commercial");
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    // Inside the panel, under its text.
    EXPECT_EQ(first->parentWidget(), panel);
    EXPECT_GT(first->y(), form.Label1->geometry().bottom());
    EXPECT_GT(second->y(), first->geometry().bottom());
    EXPECT_LE(second->geometry().bottom(), panel->height());
    second->setChecked(true);
    // Selected gives the zero-based position of the checked button.
    EXPECT_EQ(form.Selected(), 1);
    first->setChecked(true);   // exclusive
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(form.Selected(), 0);
}

TEST(MergeDlgForm, ShownModallyItAnswersTheButtonSelectedWhenClosed)
{
    App();
    TQtMergeDlgView view;
    // Select (or not) a button, then close with OK or with Escape.
    auto answer = [](const char* radio, bool escape) {
        // Execute blocks until the dialog closes, so the script is queued first and runs inside
        // the modal loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [radio, escape] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form) return;
            if (radio) form->findChild<QRadioButton*>(radio)->click();
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(form, &key);
            } else {
                form->findChild<QPushButton*>("Btn_Ok")->click();
            }
        });
    };
    // Each case gives the button to click (or none), whether Escape or OK closes the dialog, and
    // the answer expected: Escape still answers the selection, so Choice1 then Escape gives 0.
    const struct {
        const char* Radio;
        bool Escape;
        int Selected;
    } cases[] = {{"Rdx_Choice2", false, 1},
                 {"Rdx_Choice1", false, 0},
                 {nullptr, false, -1},
                 {"Rdx_Choice1", true, 0},
                 {nullptr, true, -1}};
    for (const auto& c : cases) {
        answer(c.Radio, c.Escape);
        EXPECT_EQ(view.Execute(ChoiceTexts()), c.Selected) << (c.Radio ? c.Radio : "none") << " " << c.Escape;
    }
    // The plain notice shows no choices, so closing it with OK answers -1.
    answer(nullptr, false);
    EXPECT_EQ(view.Execute(ChangeTexts()), -1);

    // The help button tells there is nothing more and leaves the notice open.
    static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
    (void)captions;
    std::string told;
    QTimer::singleShot(0, [&told] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form) return;
        // Queued before Help is clicked, this inner script runs in the message box's own modal
        // loop: it records the box's text and accepts it, letting the click return so the outer
        // script can go on.
        QTimer::singleShot(0, [&told] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            told = box->text().toStdString();
            box->accept();
        });
        form->findChild<QPushButton*>("Btn_Help")->click();
        // After the help box closes the notice is still open, so Choice2 and OK make Execute
        // answer 1.
        form->findChild<QRadioButton*>("Rdx_Choice2")->click();
        form->findChild<QPushButton*>("Btn_Ok")->click();
    });
    EXPECT_EQ(view.Execute(ChoiceTexts()), 1);
    EXPECT_EQ(told, "Aucune aide additionnelle disponbile.");
}

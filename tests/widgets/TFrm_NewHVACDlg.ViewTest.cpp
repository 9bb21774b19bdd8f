// The Qt form of the new-system dialog, offscreen: its names and sizes, the OK rule, and a scripted showing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "QtTestApp.h"
#include "TFrm_NewHVACDlg.View.h"

TEST(NewHVACDlgForm, NamesSizesAndTheOkRule)
{
    App();
    TQtNewHVACDlgForm form("Nouveau système CVCA", "Entrez le nom du système :", "Sans titre");
    EXPECT_EQ(form.objectName(), "Frm_NewHVACDlg");
    EXPECT_EQ(form.windowTitle(), "Nouveau système CVCA");
    EXPECT_EQ(form.size(), QSize(384, 117));
    EXPECT_EQ(form.findChild<QLabel*>("lbPrompt")->text(), "Entrez le nom du système :");
    auto* edit = form.findChild<QLineEdit*>("edAnswer");
    auto* ok = form.findChild<QPushButton*>("OKBtn");
    ASSERT_TRUE(edit && ok && form.findChild<QPushButton*>("CancelBtn") && form.findChild<QFrame*>("Bevel1"));
    EXPECT_EQ(edit->text(), "Sans titre");
    EXPECT_EQ(edit->maxLength(), 35);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(ok->isEnabled());
    // An edit holding only spaces disables OK, while " a " enables it, so the rule looks at the
    // text with its surrounding spaces removed.
    edit->setText("   ");
    EXPECT_FALSE(ok->isEnabled());
    edit->setText(" a ");
    EXPECT_TRUE(ok->isEnabled());
    // Fifty characters are cut to the 35 allowed by the edit's maximum length, so no over-long
    // name can be typed.
    edit->setText(QString(50, QChar('x')));
    EXPECT_EQ(edit->text().size(), 35);
}

TEST(NewHVACDlgForm, ShownModallyItAnswersTheEditedName)
{
    App();
    TQtNewHVACDlgView view;
    // Execute blocks in a modal loop, so the answer is queued first on a zero timer. The timer
    // fires inside that loop, finds the active modal dialog, types the text and clicks the named
    // button.
    auto answer = [](const char* text, const char* button) {
        QTimer::singleShot(0, [text, button] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form) return;
            form->findChild<QLineEdit*>("edAnswer")->setText(text);
            form->findChild<QPushButton*>(button)->click();
        });
    };
    std::string name = "Sans titre";
    answer("Aile nord", "OKBtn");
    EXPECT_TRUE(view.Execute("Nouveau système CVCA", "Entrez le nom du système :", name));
    EXPECT_EQ(name, "Aile nord");
    // After Cancel the edited text is discarded and the name keeps its earlier value.
    answer("Autre", "CancelBtn");
    EXPECT_FALSE(view.Execute("Nouveau système CVCA", "Entrez le nom du système :", name));
    EXPECT_EQ(name, "Aile nord");
}

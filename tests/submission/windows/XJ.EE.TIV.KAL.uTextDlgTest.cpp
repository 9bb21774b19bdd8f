// The rich-text message dialog on texts beside the program: what each kind shows, the answers of a
// confirmation, plain and rich texts, the height that follows the text, and unknown numbers.
#include "XJ.EE.TIV.KAL.uTextDlg.h"

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.Ctrl.BitBtn.h"

namespace {

// Each test gets a fresh TFrameTestInstall, whose WriteFile places message texts where the dialog
// reads them. It is released before the base TearDown, in reverse order of SetUp.
class TextDlgTest : public WidgetFixture {
protected:
    std::unique_ptr<TFrameTestInstall> inst;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        inst = std::make_unique<TFrameTestInstall>();
    }
    void TearDown() override
    {
        inst.reset();
        WidgetFixture::TearDown();
    }

    // Runs Show; WhileShown runs inside the modal loop and closes the dialog (or it is closed after).
    template <class F>
    auto Run(TTextDlg& d, F&& Show, const std::function<void()>& WhileShown)
    {
        // The same timer pattern as the other dialogs. The dialog is closed only if WhileShown
        // left it open, so tests that click a button and tests that only read both end the modal
        // loop.
        QTimer::singleShot(0, &d, [&d, WhileShown] {
            WhileShown();
            if (d.isVisible()) d.close();
        });
        // Returns what Show returns: a modal result for AskConfirm, and 0 from the lambdas
        // wrapping the message calls.
        return Show();
    }

    // Looks at the first fragment containing text and reports whether it is at least DemiBold. It
    // returns false when no fragment contains it, and a later bold match is never checked.
    static bool BoldRun(const QTextDocument& doc, const QString& text)
    {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(text))
                    return it.fragment().charFormat().fontWeight() >= QFont::DemiBold;
        return false;
    }
};

TEST_F(TextDlgTest, AConfirmationShowsItsFileWithTheThreeButtonsAndAnswersAsClosed)
{
    // RTF with a bold group and the \'e0 escape, which must come back as "à".
    inst->WriteFile("UPDATE.rtf",
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0 {\\b Mise \\'e0 jour}\\par Continuer ?\\par}");
    TTextDlg d;
    std::string title, text, yes, no, details;
    bool threeShown = false, icon = false;
    const plat::TModalResult yesAnswer = Run(
        d, [&] { return d.AskConfirm(XJCM_UPDATE); },
        [&] {
            title = d.windowTitle().toStdString();
            text = d.Message()->toPlainText().toStdString();
            yes = d.YesButton()->text().toStdString();
            no = d.NoButton()->text().toStdString();
            details = d.DetailButton()->text().toStdString();
            threeShown = d.YesButton()->isVisible() && d.NoButton()->isVisible() && d.DetailButton()->isVisible();
            icon = !d.Icon()->pixmap().isNull();
            d.YesButton()->click();
        });
    EXPECT_EQ(yesAnswer, plat::mrYes);
    EXPECT_EQ(title, "Confirmation");
    // Each \par becomes a line break in the plain text, and the bold group keeps its weight.
    EXPECT_EQ(text, "Mise à jour\nContinuer ?");
    EXPECT_TRUE(BoldRun(*d.Message()->document(), "Mise à jour"));
    EXPECT_EQ(yes, "oui");
    EXPECT_EQ(no, "non");
    EXPECT_EQ(details, "Plus de détails...");
    EXPECT_TRUE(threeShown);
    EXPECT_TRUE(icon);
    EXPECT_EQ(d.Kind(), plat::mtConfirmation);
    EXPECT_EQ(d.Mode(), XJTDM_LONG_TEXT);

    // No and Escape both give mrNo, while closing through the window gives mrCancel.
    EXPECT_EQ(Run(
                  d, [&] { return d.AskConfirm(XJCM_UPDATE); }, [&] { d.NoButton()->click(); }),
              plat::mrNo);
    EXPECT_EQ(Run(
                  d, [&] { return d.AskConfirm(XJCM_UPDATE); }, [&] { PressKey(d, Qt::Key_Escape); }),
              plat::mrNo);
    EXPECT_EQ(Run(
                  d, [&] { return d.AskConfirm(XJCM_UPDATE); }, [&] { d.close(); }),
              plat::mrCancel);
}

// The question before an older project is upgraded: the validated form for a validated file, Yes alone accepts.
TEST_F(TextDlgTest, TheUpgradeQuestionShowsItsFormAndOnlyYesAccepts)
{
    inst->WriteFile("UPDATE.rtf", "{\\rtf1\\ansi Mettre le projet \\'e0 jour ?\\par}");
    inst->WriteFile("UPDATEWQV.rtf", "{\\rtf1\\ansi Projet valid\\'e9 : mettre \\'e0 jour ?\\par}");
    struct TCase {
        bool Validated;
        bool Yes;
        const char* Text;
    };
    for (const TCase& c :
         {TCase{false, true, "Mettre le projet à jour ?"}, TCase{true, true, "Projet validé : mettre à jour ?"},
          TCase{false, false, "Mettre le projet à jour ?"}}) {
        std::string text;
        // No context object: the dialog is made inside ConfirmProjectUpgrade, so the timer finds
        // it as the active modal widget. A failed ASSERT leaves only this lambda.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TTextDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            text = d->Message()->toPlainText().toStdString();
            (c.Yes ? d->YesButton() : d->NoButton())->click();
        });
        // Validated picks UPDATEWQV.rtf over UPDATE.rtf. The call returns true only when Yes is
        // clicked.
        EXPECT_EQ(ConfirmProjectUpgrade(c.Validated), c.Yes) << c.Validated;
        EXPECT_EQ(text, c.Text);
    }
}

TEST_F(TextDlgTest, AWarningWithoutItsFileOrResourceShowsAnEmptyTextAndOneOKButton)
{
    TTextDlg d;
    std::string title, text, no;
    bool yesHidden = false, detailsHidden = false, icon = false;
    Run(
        d,
        [&] {
            // No file was written for this message, so the text is empty and a single button,
            // labelled OK, is shown.
            d.ShowMessage(XJTM_HELP_WHY_NO_MEASURE);
            return 0;
        },
        [&] {
            title = d.windowTitle().toStdString();
            text = d.Message()->toPlainText().toStdString();
            no = d.NoButton()->text().toStdString();
            yesHidden = !d.YesButton()->isVisible();
            detailsHidden = !d.DetailButton()->isVisible();
            icon = !d.Icon()->pixmap().isNull();
            // Without details, F1 leaves the dialog open until the OK button is clicked.
            PressKey(d, Qt::Key_F1);   // no details: nothing happens
            d.NoButton()->click();
        });
    EXPECT_EQ(title, "Avertissement");
    EXPECT_EQ(text, "");
    EXPECT_EQ(no, "OK");
    EXPECT_TRUE(yesHidden);
    EXPECT_TRUE(detailsHidden);
    EXPECT_TRUE(icon);
    EXPECT_EQ(d.Kind(), plat::mtWarning);

    // A message with details shows the button; an error has its own title.
    bool detailsShown = false;
    Run(
        d,
        [&] {
            // This message has details, so the detail button is shown.
            d.ShowMessage(XJTM_HELP_NO_PEBC_POOL);
            return 0;
        },
        [&] { detailsShown = d.DetailButton()->isVisible(); });
    EXPECT_TRUE(detailsShown);
    Run(
        d,
        [&] {
            // An error message takes "Erreur" as its title.
            d.ShowMessage(XJTM_DUV_ERREUR_SUPERFICIE);
            return 0;
        },
        [&] { title = d.windowTitle().toStdString(); });
    EXPECT_EQ(title, "Erreur");
}

TEST_F(TextDlgTest, PlainTextsShowControlWordsAsTypedAndRichTextsComeBackFormatted)
{
    TTextDlg d;
    std::string text;
    Run(
        d,
        [&] {
            // Given to ShowLongMessage, this string comes back character for character, and the
            // window is titled Information.
            d.ShowLongMessage("{\\rtf1 \\b pas gras\\b0}", "");
            return 0;
        },
        [&] { text = d.Message()->toPlainText().toStdString(); });
    EXPECT_EQ(text, "{\\rtf1 \\b pas gras\\b0}");
    EXPECT_EQ(d.windowTitle(), "Information");

    Run(
        d,
        [&] {
            // Parsed as RTF: "\b0 " consumes one space as its delimiter, so "\b0  normal" leaves a
            // single space and gives "gras normal", with only "gras" in bold.
            d.ShowError("{\\rtf1 \\b gras\\b0  normal\\par}", "Titre donné");
            return 0;
        },
        [&] { text = d.Message()->toPlainText().toStdString(); });
    EXPECT_EQ(text, "gras normal");
    EXPECT_TRUE(BoldRun(*d.Message()->document(), "gras"));
    // A given title replaces the default title of the kind.
    EXPECT_EQ(d.windowTitle(), "Titre donné");
}

TEST_F(TextDlgTest, AShortTextShrinksTheDialogAndALongOneKeepsTheDesignedHeight)
{
    TTextDlg d;
    int shortHeight = 0, shortMessage = 0, longHeight = 0, longMessage = 0;
    Run(
        d,
        [&] {
            d.ShowMessage("Une ligne.", "");
            return 0;
        },
        [&] {
            shortHeight = d.height();
            shortMessage = d.Message()->height();
        });
    // Two hundred paragraphs, far more than the designed message area holds.
    std::string many = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i) many += "Ligne\\par ";
    many += "}";
    Run(
        d,
        [&] {
            d.ShowMessage(many, "");
            return 0;
        },
        [&] {
            longHeight = d.height();
            longMessage = d.Message()->height();
        });
    // The short text shrinks the message area below its designed height, and the long one is held
    // at exactly that height.
    EXPECT_LT(shortMessage, d.DesignedMessageHeight());
    EXPECT_EQ(longMessage, d.DesignedMessageHeight());
    EXPECT_LT(shortHeight, longHeight);
    // Even a one-line message leaves the dialog at least 135 pixels high.
    EXPECT_GE(shortHeight, 135);   // never below the smallest height
}

TEST_F(TextDlgTest, AnUnknownNumberRaisesBeforeAnythingIsShown)
{
    TTextDlg d;
    try {
        // A value the dialog has no message for raises plat::Exception with this text.
        d.ShowMessage(static_cast<TXJTexteMessages>(40));
        ADD_FAILURE() << "no error";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Numéro de message inconnu");
    }
    EXPECT_THROW(d.AskConfirm(static_cast<TXJConfirmMessage>(40)), plat::Exception);
    // Both throws come before the dialog is shown, so it never appears.
    EXPECT_FALSE(d.isVisible());
}

TEST_F(TextDlgTest, ANewsMessageIsPreparedNotShownAndItsDetailsFollowItsLink)
{
    // A stub message whose text and link the test sets directly.
    struct TNews : IXMLMessage {
        std::string Text, Link;
        std::string Get_Text() override { return Text; }
        std::string Get_Link() override { return Link; }
    };
    TTextDlg d;
    auto news = std::make_shared<TNews>();
    news->Text = "Nouvelle version disponible.";
    // ShowKalNews loads the text and returns true without opening the dialog.
    EXPECT_TRUE(d.ShowKalNews(news));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Mode(), XJTDM_KAL_NEWS);
    EXPECT_EQ(d.Message()->toPlainText(), "Nouvelle version disponible.");
    // An empty link marks the detail button as not used, and setting a link clears the mark.
    EXPECT_TRUE(d.DetailButton()->Get_ControlOptionNotUsed());
    news->Link = "https://exemple.org/nouvelles";
    d.ShowKalNews(news);
    EXPECT_FALSE(d.DetailButton()->Get_ControlOptionNotUsed());
}

}   // namespace

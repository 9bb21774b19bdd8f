/*
 * Drives TBrelDlg and LocalizedMessageBox against plat::ScriptedUI, which records each
 * TDialogRequest and answers from a queue. Each test checks both the request built and how the
 * answer is mapped back to the caller. Language chooses the titles, the button captions and the
 * detail captions. Buttons are laid out in the enumeration's order, and a close that matches no
 * shown button comes back as 2. Command-link and option dialogs return a zero-based index, or -1.
 * The fixture installs the scripted services for each test and restores the user locale
 * afterwards, since some tests change that process-wide setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brel.Dialogs.Vista.h"
#include "Brel.Dialogs.h"
#include "Brel.Localisation.h"
#include "Plat.StringList.h"
#include "Plat.UIServices.h"

namespace {

// Scripted user-interface services installed for one test, the user locale put back afterwards.
class BrelDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale is saved before any test body runs, so TearDown can restore it whatever the
        // test did.
        FSavedLocale = UserLocaleName();
        // UI is a member and so outlives the test body; TearDown uninstalls it before the fixture
        // is destroyed.
        plat::SetUI(&UI);
    }
    void TearDown() override
    {
        plat::SetUI(nullptr);
        SetUserLocaleName(FSavedLocale);
    }
    // Returns the latest recorded request, so a dialog must have been shown first; back() on an
    // empty list is undefined.
    const plat::TDialogRequest& Last() const { return UI.Dialogs.back(); }

    plat::ScriptedUI UI;

private:
    std::string FSavedLocale;
};

// Builds an answer that presses no button and carries only a modal result, as when the window is
// closed.
plat::TDialogResult Closed(plat::TModalResult mr = plat::mrNone)
{
    plat::TDialogResult r;
    r.ModalResult = mr;
    return r;
}

}   // namespace

TEST_F(BrelDialogs, MessageDlgTitleIconAndDetailsByLanguage)
{
    struct Case {
        TBrelLangue lang;
        plat::TMsgDlgType type;
        const char* title;
        bool icon;
        const char* collapse;
        const char* expand;
    };
    // mtCustom has neither a title nor an icon. French uses "Détails" for both the collapse and
    // the expand caption.
    const std::vector<Case> cases = {
        {blFR, plat::mtWarning, "Avertissement", true, "Détails", "Détails"},
        {blFR, plat::mtError, "Erreur", true, "Détails", "Détails"},
        {blFR, plat::mtInformation, "Information", true, "Détails", "Détails"},
        {blFR, plat::mtConfirmation, "Question", true, "Détails", "Détails"},
        {blFR, plat::mtCustom, "", false, "Détails", "Détails"},
        {blEN, plat::mtWarning, "Warning", true, "Click to hide", "Click to see more"},
        {blEN, plat::mtError, "Error", true, "Click to hide", "Click to see more"},
        {blEN, plat::mtInformation, "Information", true, "Click to hide", "Click to see more"},
        {blEN, plat::mtConfirmation, "Question", true, "Click to hide", "Click to see more"},
        {blEN, plat::mtCustom, "", false, "Click to hide", "Click to see more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.lang == blEN ? " EN" : " FR"));
        UI.QueueButton(plat::mbOK);
        TBrelDlg dlg(c.lang);
        // 12 is the help context, "" asks for the type's own title, "Contenu" and "Plus" are the
        // content and expanded text, and 0 is the default button.
        dlg.MessageDlg("Instruction", c.type, TBrelMsgDlgButtons{bmbOK}, 12, "", "Contenu", "Plus", 0);
        const plat::TDialogRequest& r = Last();
        EXPECT_EQ(r.Title, c.title);
        EXPECT_EQ(r.DlgType, c.type);
        EXPECT_EQ(r.ShowIcon, c.icon);
        EXPECT_EQ(r.CollapseCaption, c.collapse);
        EXPECT_EQ(r.ExpandCaption, c.expand);
        EXPECT_EQ(r.Language, c.lang == blEN ? plat::dlEnglish : plat::dlFrench);
        EXPECT_EQ(r.Instruction, "Instruction");
        EXPECT_EQ(r.Content, "Contenu");
        EXPECT_EQ(r.ExpandedText, "Plus");
        EXPECT_EQ(r.HelpContext, 12);

        // A title given by the caller wins over the type's.
        UI.QueueButton(plat::mbOK);
        // The arguments left out here make the content and expanded text empty.
        dlg.MessageDlg("Instruction", c.type, TBrelMsgDlgButtons{bmbOK}, 0, "Mon titre");
        EXPECT_EQ(Last().Title, "Mon titre");
        EXPECT_EQ(Last().Content, "");
        EXPECT_EQ(Last().ExpandedText, "");
    }
}

TEST_F(BrelDialogs, MessageDlgButtonsCaptionsAndResults)
{
    struct Case {
        TBrelLangue lang;
        TBrelMsgDlgButtons buttons;
        std::vector<std::string> captions;   // in the order shown
        std::vector<plat::TMsgDlgBtn> shown;
        std::vector<int> results;   // modal result of pressing each
    };
    // The results are the integers the caller receives: 6 for Yes, 7 for No, 2 for Cancel, 1 for
    // OK and 4 for Retry.
    const std::vector<Case> cases = {
        {blFR,
         {bmbYes, bmbNo, bmbCancel},
         {"Oui", "Non", "Annuler"},
         {plat::mbYes, plat::mbNo, plat::mbCancel},
         {6, 7, 2}},
        {blEN,
         {bmbYes, bmbNo, bmbCancel},
         {"Yes", "No", "Cancel"},
         {plat::mbYes, plat::mbNo, plat::mbCancel},
         {6, 7, 2}},
        // Shown in the enumeration's order whatever order the set was written in.
        {blFR,
         {bmbRetry, bmbCancel, bmbNo, bmbYes, bmbOK},
         {"OK", "Oui", "Non", "Annuler", "Relancer"},
         {plat::mbOK, plat::mbYes, plat::mbNo, plat::mbCancel, plat::mbRetry},
         {1, 6, 7, 2, 4}},
        {blEN, {bmbRetry, bmbOK}, {"OK", "Retry"}, {plat::mbOK, plat::mbRetry}, {1, 4}},
    };
    for (const Case& c : cases) {
        // Each shown button is pressed once, each time on a new dialog built from the same set.
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(c.captions[i]);
            UI.QueueButton(c.shown[i]);
            // The final argument, 1, appears unchanged as the request's DefaultButton.
            const int mr = TBrelDlg(c.lang).MessageDlg("Q", plat::mtConfirmation, c.buttons, 0, "", "", "", 1);
            EXPECT_EQ(mr, c.results[i]);
            EXPECT_EQ(Last().ButtonCaptions, c.captions);
            EXPECT_EQ(Last().Buttons, c.shown);
            EXPECT_EQ(Last().DefaultButton, 1);
            EXPECT_TRUE(Last().CommandLinks.empty());
            EXPECT_TRUE(Last().VerificationText.empty());
        }
    }
}

TEST_F(BrelDialogs, ClosedWithoutAButtonIsCancel)
{
    // Closed by the window's frame, or an answer that is none of the dialog's buttons.
    for (plat::TModalResult mr : {plat::mrNone, plat::mrClose, plat::mrAbort, plat::mrOk}) {
        SCOPED_TRACE(mr);
        UI.QueueDialog(Closed(mr));
        // mrOk also yields 2 here, because OK is not among the Yes/No buttons shown.
        EXPECT_EQ(TBrelDlg(blFR).MessageDlg("Q", plat::mtConfirmation, TBrelMsgDlgButtons{bmbYes, bmbNo}, 0), 2);
        UI.QueueDialog(Closed(mr));
        bool verif = true;
        EXPECT_EQ(TBrelDlg(blEN).MessageDlgWithVerification("Q", plat::mtError, TBrelMsgDlgButtons{bmbRetry}, 0,
                                                            "Ne plus afficher", verif),
                  2);
        // verif starts true, and a close without a button writes back the answer's unchecked
        // state.
        EXPECT_FALSE(verif);
    }
    // With no button at all, any close is a cancel too.
    UI.QueueDialog(Closed(plat::mrOk));
    // An empty button set gives a request with no buttons, and the result is still 2.
    EXPECT_EQ(TBrelDlg(blFR).MessageDlg("Q", plat::mtInformation, TBrelMsgDlgButtons{}, 0), 2);
    EXPECT_TRUE(Last().Buttons.empty());
}

TEST_F(BrelDialogs, VerificationStateComesBack)
{
    for (bool checked : {false, true}) {
        plat::TDialogResult a;
        a.ModalResult = plat::mrOk;
        a.VerificationChecked = checked;
        UI.QueueDialog(a);
        // verif starts opposite to the answer, so equality afterwards proves the dialog wrote it.
        bool verif = !checked;
        const int mr =
            TBrelDlg(blFR).MessageDlgWithVerification("Erreur grave", plat::mtError, TBrelMsgDlgButtons{bmbOK}, 0,
                                                      "Ne plus afficher", verif, "", "Sous", "Détails techniques");
        EXPECT_EQ(mr, 1);
        EXPECT_EQ(verif, checked);
        EXPECT_EQ(Last().VerificationText, "Ne plus afficher");
        // The request always starts unchecked, whatever verif held on entry.
        EXPECT_FALSE(Last().VerificationChecked);
        // An empty title with mtError in French gives "Erreur" from the type.
        EXPECT_EQ(Last().Title, "Erreur");
        EXPECT_EQ(Last().Content, "Sous");
        EXPECT_EQ(Last().ExpandedText, "Détails techniques");
    }
}

TEST_F(BrelDialogs, CommandsDlg)
{
    plat::TStringList links;
    links.Add("Ouvrir un projet");
    links.Add("Nouveau projet");
    links.Add("Quitter");
    for (int i = 0; i < 3; ++i) {
        // The queued answer picks command link i, and the result is that zero-based index.
        UI.QueueCommandLink(i);
        EXPECT_EQ(TBrelDlg(blEN).CommandsDlg("Que faire ?", plat::mtConfirmation, links, 0), i);
    }
    const plat::TDialogRequest& r = Last();
    EXPECT_EQ(r.CommandLinks, links.ToVector());
    // A command dialog shows no ordinary buttons, and mtConfirmation in English is titled
    // "Question".
    EXPECT_TRUE(r.Buttons.empty());
    EXPECT_EQ(r.Title, "Question");

    // Closed without a command, or an answer outside the list: -1.
    for (int index : {-1, 3, 100}) {
        // -1, and any index at or beyond the three links, such as 3 or 100, comes back as -1.
        plat::TDialogResult a = Closed(plat::mrCancel);
        a.CommandLinkIndex = index;
        UI.QueueDialog(a);
        EXPECT_EQ(TBrelDlg(blFR).CommandsDlg("Que faire ?", plat::mtConfirmation, links, 0), -1) << index;
    }
    // No command at all.
    UI.QueueDialog(Closed(plat::mrCancel));
    // The empty-vector overload can only return -1.
    EXPECT_EQ(TBrelDlg(blFR).CommandsDlg("Rien", plat::mtInformation, std::vector<std::string>{}, 0), -1);
}

TEST_F(BrelDialogs, OptionsDlg)
{
    const std::vector<std::string> radios = {"Métrique", "Impérial"};
    struct Case {
        TBrelLangue lang;
        plat::TDialogResult answer;
        int expected;
        const char* okCaption;
    };
    auto answer = [](plat::TModalResult mr, int radio) {
        plat::TDialogResult a;
        a.ModalResult = mr;
        a.RadioIndex = radio;
        return a;
    };
    // With mrOk, radio -1 gives 0 because the default radio is 0. mrCancel or mrNone gives -1
    // whatever the radio, and radio 2 lies outside the two choices.
    const std::vector<Case> cases = {
        {blFR, answer(plat::mrOk, 1), 1, "OK"},      {blEN, answer(plat::mrOk, 0), 0, "OK"},
        {blFR, answer(plat::mrOk, -1), 0, "OK"},   // nothing touched: the first choice stays selected
        {blFR, answer(plat::mrCancel, 1), -1, "OK"},   // closed without confirming
        {blEN, answer(plat::mrNone, 0), -1, "OK"},   {blFR, answer(plat::mrOk, 2), -1, "OK"},   // outside the list
    };
    for (const Case& c : cases) {
        UI.QueueDialog(c.answer);
        EXPECT_EQ(TBrelDlg(c.lang).OptionsDlg("Unités", plat::mtInformation, radios, 0), c.expected);
        EXPECT_EQ(Last().RadioButtons, radios);
        EXPECT_EQ(Last().DefaultRadio, 0);
        ASSERT_EQ(Last().Buttons.size(), 1u);
        EXPECT_EQ(Last().Buttons[0], plat::mbOK);
        // The single OK button has the caption "OK" in both languages.
        EXPECT_EQ(Last().ButtonCaptions[0], c.okCaption);
    }
}

TEST_F(BrelDialogs, ShowMessage)
{
    UI.QueueDialog(Closed());
    TBrelDlg(blEN).ShowMessage("Bonjour");
    const plat::TDialogRequest& r = Last();
    EXPECT_EQ(r.Title, "Message");
    EXPECT_EQ(r.Instruction, "Bonjour");
    EXPECT_EQ(r.Content, "");
    // A plain message is titled "Message" in English and has no icon.
    EXPECT_FALSE(r.ShowIcon);
    EXPECT_EQ(r.Buttons, std::vector<plat::TMsgDlgBtn>{plat::mbOK});
}

TEST_F(BrelDialogs, LocalizedMessageBoxTitles)
{
    struct Case {
        TBrelLangue lang;
        plat::TMsgDlgType type;
        const char* title;
    };
    // These titles differ from TBrelDlg's: mtConfirmation gives "Confirmation" rather than
    // "Question", and mtCustom gives "Dialogue" or "Dialog" rather than an empty title.
    const std::vector<Case> cases = {
        {blFR, plat::mtWarning, "Avertissement"},
        {blFR, plat::mtError, "Erreur"},
        {blFR, plat::mtInformation, "Information"},
        {blFR, plat::mtConfirmation, "Confirmation"},
        {blFR, plat::mtCustom, "Dialogue"},
        {blEN, plat::mtWarning, "Warning"},
        {blEN, plat::mtError, "Error"},
        {blEN, plat::mtInformation, "Information"},
        {blEN, plat::mtConfirmation, "Confirmation"},
        {blEN, plat::mtCustom, "Dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        UI.QueueButton(plat::mbNo);
        // The help context 55 passed here is not carried into the request, which holds 0.
        const int mr = LocalizedMessageBox(c.lang, "Enregistrer ?", c.type, TBrelMsgDlgButtons{bmbYes, bmbNo}, 55);
        // Pressing No returns 7.
        EXPECT_EQ(mr, 7);
        const plat::TDialogRequest& r = Last();
        EXPECT_EQ(r.Title, c.title);
        EXPECT_EQ(r.HelpContext, 0);
        EXPECT_EQ(r.Content, "");
        EXPECT_EQ(r.ExpandedText, "");
        EXPECT_EQ(r.ButtonCaptions,
                  (c.lang == blEN ? std::vector<std::string>{"Yes", "No"} : std::vector<std::string>{"Oui", "Non"}));
    }
}

TEST_F(BrelDialogs, DefaultLanguageOfTheUserLocale)
{
    struct NameCase {
        const char* locale;
        TBrelLangue lang;
    };
    // English is chosen only by an "en" prefix, in any case, that ends the name or is followed by
    // "_". So "enx_ZZ" is French, as are "C", "POSIX", the empty name and every other language.
    const std::vector<NameCase> names = {
        {"en_GB.UTF-8", blEN}, {"en_CA", blEN}, {"EN_us", blEN}, {"en", blEN}, {"fr_CA.UTF-8", blFR},
        {"fr_FR", blFR},       {"C", blFR},     {"POSIX", blFR}, {"", blFR},   {"enx_ZZ", blFR},
        {"de_DE@euro", blFR},
    };
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageOfLocaleName(c.locale), c.lang);
        // This changes the process-wide user locale; the fixture's TearDown restores it.
        SetUserLocaleName(c.locale);
        EXPECT_EQ(GetDefaultLanguage(), c.lang);
        // A default-constructed TBrelDlg takes its language from the user locale when it is built.
        EXPECT_EQ(TBrelDlg().Language(), c.lang);
    }
    // Windows locale numbers: English (United Kingdom), English (Canada), English (United States), French
    // (Canada), French (France).
    const std::vector<std::pair<unsigned, TBrelLangue>> ids = {{2057, blEN}, {4105, blEN}, {1033, blEN},
                                                               {3084, blFR}, {1036, blFR}, {0, blFR}};
    // Id 0 falls back to French.
    for (const auto& [id, lang] : ids) EXPECT_EQ(LanguageOfLocaleId(id), lang) << id;

    // The default dialog follows the user locale for its captions.
    SetUserLocaleName("en_CA.UTF-8");
    UI.QueueButton(plat::mbCancel);
    // Pressing Cancel returns 2, and the captions come out in English because of the locale set
    // just above.
    EXPECT_EQ(TBrelDlg().MessageDlg("?", plat::mtConfirmation, TBrelMsgDlgButtons{bmbOK, bmbCancel}, 0), 2);
    EXPECT_EQ(Last().ButtonCaptions, (std::vector<std::string>{"OK", "Cancel"}));
}

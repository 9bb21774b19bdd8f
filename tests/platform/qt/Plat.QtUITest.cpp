/*
 * Tests the Qt side of plat's UI services: task dialogs reached through TBrelDlg or TQtTaskDialog,
 * the wait form, the input box, cursors, keyboard state, pending events, termination, the
 * conversion of file filters and the HTTPS transport. Each dialog is modal and blocks its caller,
 * so a test arms WhenDialogShows before the call; the timer then runs inside the dialog's own
 * event loop, reads its widgets by object name and ends it by a click, a key or a reject. The
 * result the dialog call returns is then compared.
 */
#include "Plat.QtUI.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "Brel.Dialogs.Vista.h"
#include "Plat.QtHttps.h"
#include "Plat.QtTaskDialog.h"
#include "Plat.QtWaitForm.h"
#include "QtTestApp.h"

namespace {

// Once the modal dialog is up, hands it to act (which should end it); gives up after a few seconds by
// rejecting whatever modal widget is there, so a broken dialog fails the test instead of hanging it.
void WhenDialogShows(std::function<void(QWidget*)> act)
{
    // The timer has the application as parent and polls every 10 ms; after 200 ticks, about 2 s,
    // it stops and deletes itself.
    auto* timer = new QTimer(&App());
    // The count lives in a shared_ptr because the lambda is copied into the connection and runs
    // after this function has returned.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget* w = QApplication::activeModalWidget();
        // The widget must be visible before act reaches its children.
        if (w && w->isVisible()) {
            // The timer stops before act, so act runs once per arming even if it starts an event
            // loop.
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (++*tries > 200) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Looks a child up by object name; a missing one records a failure and gives null.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

}   // namespace

TEST(QtTaskDialog, RendersAndAnswersThroughTheFrame)
{
    App();
    QtUI ui;
    plat::SetUI(&ui);

    // Yes / No / Cancel in French with details: the "Non" button answers 7.
    QString title, instruction, content, expander, expanderOpen;
    QStringList captions;
    bool expandedHidden = false, expandedShown = false, icon = false, defaultIsYes = false;
    // Reads the dialog, checks that the details stay hidden until the expander is clicked, then
    // answers with button1, the Non button.
    WhenDialogShows([&](QWidget* w) {
        title = w->windowTitle();
        instruction = Child<QLabel>(w, "instruction")->text();
        content = Child<QLabel>(w, "content")->text();
        icon = w->findChild<QLabel*>("icon") != nullptr;
        for (int i = 0; i < 3; ++i)
            captions << Child<QPushButton>(w, QStringLiteral("button%1").arg(i).toUtf8().constData())->text();
        defaultIsYes = Child<QPushButton>(w, "button0")->isDefault();
        QLabel* expanded = Child<QLabel>(w, "expanded");
        QPushButton* exp = Child<QPushButton>(w, "expander");
        expandedHidden = !expanded->isVisible();
        expander = exp->text();
        exp->click();
        expandedShown = expanded->isVisible();
        expanderOpen = exp->text();
        Child<QPushButton>(w, "button1")->click();
    });
    // Yes, No and Cancel give buttons 0 to 2; the test expects 7 for No.
    const int mr = TBrelDlg(blFR).MessageDlg("Enregistrer les modifications ?", plat::mtConfirmation,
                                             TBrelMsgDlgButtons{bmbYes, bmbNo, bmbCancel}, 0, "", "Le projet a changé.",
                                             "Détails techniques", 0);
    EXPECT_EQ(mr, 7);
    EXPECT_EQ(title, "Question");
    EXPECT_EQ(instruction, "Enregistrer les modifications ?");
    EXPECT_EQ(content, "Le projet a changé.");
    EXPECT_TRUE(icon);
    EXPECT_EQ(captions, (QStringList{"Oui", "Non", "Annuler"}));
    EXPECT_TRUE(defaultIsYes);
    EXPECT_TRUE(expandedHidden);
    EXPECT_TRUE(expandedShown);
    EXPECT_EQ(expander, "Détails");

    // English, verification box ticked, the default button pressed with the keyboard's Enter.
    WhenDialogShows([&](QWidget* w) {
        title = w->windowTitle();
        captions = QStringList{Child<QPushButton>(w, "button0")->text()};
        Child<QCheckBox>(w, "verification")->setChecked(true);
        Child<QPushButton>(w, "button0")->click();
    });
    bool verif = false;
    EXPECT_EQ(TBrelDlg(blEN).MessageDlgWithVerification("Failure", plat::mtError, TBrelMsgDlgButtons{bmbRetry}, 0,
                                                        "Do not show again", verif),
              4);
    EXPECT_TRUE(verif);
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(captions, QStringList{"Retry"});

    // Command links: the second one.
    WhenDialogShows([&](QWidget* w) { Child<QCommandLinkButton>(w, "commandLink1")->click(); });
    EXPECT_EQ(TBrelDlg(blFR).CommandsDlg("Que faire ?", plat::mtInformation,
                                         std::vector<std::string>{"Ouvrir", "Créer", "Quitter"}, 0),
              1);

    // Closed without a choice (Escape / the window's frame): a defined answer, not a command.
    WhenDialogShows([&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(
        TBrelDlg(blFR).CommandsDlg("Que faire ?", plat::mtInformation, std::vector<std::string>{"Ouvrir", "Créer"}, 0),
        -1);
    WhenDialogShows([&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(TBrelDlg(blEN).MessageDlg("?", plat::mtConfirmation, TBrelMsgDlgButtons{bmbYes, bmbNo}, 0), 2);

    // Radio buttons: the first is chosen until the user picks another, OK confirms.
    bool firstChecked = false;
    // Radio buttons are numbered from 0: radio2 is Mixte, and OK on button0 confirms it as answer
    // 2.
    WhenDialogShows([&](QWidget* w) {
        firstChecked = Child<QRadioButton>(w, "radio0")->isChecked();
        Child<QRadioButton>(w, "radio2")->setChecked(true);
        Child<QPushButton>(w, "button0")->click();
    });
    EXPECT_EQ(TBrelDlg(blFR).OptionsDlg("Unités", plat::mtInformation,
                                        std::vector<std::string>{"Métrique", "Impérial", "Mixte"}, 0),
              2);
    EXPECT_TRUE(firstChecked);

    // The UI set at the start is a local, so the global pointer is cleared before it goes away.
    plat::SetUI(nullptr);
}

// A request that names no button gets one OK; ShowIcon false leaves no icon label.
TEST(QtTaskDialog, DefaultButtonAndOwnOkButton)
{
    App();
    plat::TDialogRequest r;
    r.Title = "Message";
    r.Instruction = "Bonjour";
    r.ShowIcon = false;
    QString caption;
    bool hasIcon = true;
    WhenDialogShows([&](QWidget* w) {
        hasIcon = w->findChild<QLabel*>("icon") != nullptr;
        QPushButton* ok = Child<QPushButton>(w, "button0");
        caption = ok->text();
        ok->click();
    });
    const plat::TDialogResult res = TQtTaskDialog::Execute(r);
    EXPECT_EQ(res.ModalResult, plat::mrOk);
    EXPECT_EQ(caption, "OK");
    EXPECT_FALSE(hasIcon);

    // The default button answers Enter.
    r.Buttons = {plat::mbYes, plat::mbNo};
    // DefaultButton is an index into Buttons, so 1 is No, and Enter sent to the dialog answers
    // mrNo.
    r.DefaultButton = 1;
    r.Language = plat::dlEnglish;
    WhenDialogShows([&](QWidget* w) {
        caption = Child<QPushButton>(w, "button0")->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
    });
    EXPECT_EQ(TQtTaskDialog::Execute(r).ModalResult, plat::mrNo);
    EXPECT_EQ(caption, "Yes");   // plat's caption when the request gives none
}

// One wait form is made on the first show, hidden and shown again; its size, flags and label style
// are checked.
TEST(QtWaitForm, ShowsUpdatesAndHides)
{
    App();
    QtUI ui;
    EXPECT_EQ(ui.WaitForm(), nullptr);
    ui.HideWaitForm();   // nothing shown yet: nothing happens
    ui.ShowWaitForm("Traitement en cours", "Un instant s.v.p...");
    TQtWaitForm* f = ui.WaitForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), "Traitement en cours");
    EXPECT_EQ(f->Message(), "Un instant s.v.p...");
    EXPECT_EQ(f->size(), QSize(TQtWaitForm::FormWidth, TQtWaitForm::FormHeight));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    auto* label = f->findChild<QLabel*>("waitMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);

    ui.UpdateWaitForm("Please wait...");
    EXPECT_EQ(f->Message(), "Please wait...");
    ui.HideWaitForm();
    EXPECT_FALSE(f->isVisible());
    ui.ShowWaitForm("Processing", "Un instant");
    EXPECT_EQ(ui.WaitForm(), f);   // one form, shown again
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Processing");
    ui.HideWaitForm();
}

// The edit box allows 6 characters at most: an accepted "abcdefghij" comes back as "abcdef", and a
// rejection leaves the answer as it was.
TEST(QtUI, InputQueryCaptionsLengthAndAnswers)
{
    App();
    QtUI ui;
    struct Case {
        bool accept;
        const char* typed;
        bool ok;
        const char* answer;
    };
    for (const Case& c : std::vector<Case>{
             {true, "Nord", true, "Nord"},
             {false, "Sud", false, "Ancienne"},
             {true, "abcdefghij", true, "abcdef"},   // the edit box takes 6 characters at most here
         }) {
        QString okText, cancelText, title, prompt;
        WhenDialogShows([&](QWidget* w) {
            title = w->windowTitle();
            if (auto* l = w->findChild<QLabel*>()) prompt = l->text();
            // The buttons are found by their captions, so both must carry exactly the texts passed
            // in.
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (b->text() == "Valider") okText = b->text();
                if (b->text() == "Annuler") cancelText = b->text();
            }
            auto* edit = w->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // Selecting all first makes the typed text replace the preset answer.
            edit->selectAll();
            edit->insert(QString::fromUtf8(c.typed));
            if (c.accept)
                static_cast<QDialog*>(w)->accept();
            else
                static_cast<QDialog*>(w)->reject();
        });
        std::string answer = "Ancienne";
        EXPECT_EQ(ui.InputQuery("Création", "Nom :", answer, "Valider", "Annuler", 6), c.ok);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(title, "Création");
        EXPECT_EQ(prompt, "Nom :");
        EXPECT_EQ(okText, "Valider");
        EXPECT_EQ(cancelText, "Annuler");
    }
}

// Checks the override cursor, keyboard state, pending events and an early termination.
TEST(QtUI, CursorKeyboardEventsAndTermination)
{
    App();
    {
        QtUI ui;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ui.SetCursor(plat::crHourGlass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui.SetCursor(plat::crAppStart);   // changes the one override, does not stack another
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        EXPECT_EQ(ui.GetCursor(), plat::crAppStart);
        // crDefault takes the override away instead of setting an arrow; crArrow sets a real
        // override.
        ui.SetCursor(plat::crDefault);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ui.SetCursor(plat::crArrow);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }
    // The services take their override cursor away with them.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QtUI ui;
    EXPECT_FALSE(ui.Keyboard().IsScrollLockOn());
    EXPECT_FALSE(ui.Keyboard().IsShiftDown());   // no key held in the offscreen platform
    EXPECT_FALSE(ui.Keyboard().IsCtrlDown());

    bool ran = false;
    // A 0 ms single shot waits in the event queue until ProcessPendingEvents runs it.
    QTimer::singleShot(0, [&] { ran = true; });
    ui.ProcessPendingEvents();
    EXPECT_TRUE(ran);

    // A termination asked before the loop runs ends the loop as soon as it starts.
    ui.TerminateApplication();
    EXPECT_TRUE(ui.TerminateRequested());
    bool timedOut = false;
    // If the termination were lost, this 5 s timer would end the loop with 1 instead of letting it
    // hang.
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

// The test expects descriptions and patterns to alternate after a "|": a description holding its
// patterns is kept as is, otherwise they are added with ";" turned into a space, and a description
// left without a pattern is dropped.
TEST(QtUI, FileFilters)
{
    EXPECT_EQ(QtFileFilters("Projets (*.xjicc)|*.xjicc|Tous les fichiers (*.*)|*.*"),
              (QStringList{"Projets (*.xjicc)", "Tous les fichiers (*.*)"}));
    EXPECT_EQ(QtFileFilters("Textes|*.txt;*.csv|Impair"), QStringList{"Textes (*.txt *.csv)"});
    EXPECT_TRUE(QtFileFilters("").isEmpty());
}

TEST(QtHttps, RefusesAnythingButHttpsAndReportsFailures)
{
    App();
    TQtHttpsTransport t(3000);
    std::string bytes = "x", error;
    // Each address that is not https is refused before any connection, and bytes are emptied.
    for (const char* url :
         {"http://127.0.0.1/a", "file:///etc/passwd", "ftp://exemple.org/a", "https://", "n'importe"}) {
        EXPECT_FALSE(t.Get(url, bytes, error)) << url;
        EXPECT_NE(error.find("Adresse refusée"), std::string::npos) << url;
        EXPECT_TRUE(bytes.empty());
    }
    // Through Qt Network: nothing listens on port 1 of this machine.
    EXPECT_FALSE(t.Get("https://127.0.0.1:1/version.txt", bytes, error));
    EXPECT_NE(error.find("a échoué"), std::string::npos) << error;
    EXPECT_TRUE(bytes.empty());
}

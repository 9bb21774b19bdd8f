/*
 * Tests a scripted user-interface service and a start-up registry. ScriptedUI is installed with
 * SetUI so that UI() returns it. It answers each dialog, input or file request from answers queued
 * beforehand, in queue order, and records every request for later checks. When the queue is empty
 * it raises unless a default answer is set. TStartupRegistry runs each unit's initialiser once, in
 * registration order, and runs finalisers in reverse order for initialised units only; the free
 * functions do the same on a process-wide registry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Startup.h"
#include "Plat.UIServices.h"

using namespace plat;

TEST(PlatUIServices, ScriptedDialogsAnswerInOrderAndRecordRequests)
{
    ScriptedUI ui;
    // From here until SetUI(nullptr), UI() answers with this object, so the calls below go through
    // the global accessor rather than through ui directly.
    SetUI(&ui);
    // The four queued answers are used by the four ShowDialog calls below, one each, in the order
    // they were queued.
    ui.QueueButton(mbNo);
    ui.QueueCommandLink(2);
    ui.QueueRadio(1);
    TDialogResult verified;
    verified.ModalResult = mrOk;
    verified.VerificationChecked = true;
    ui.QueueDialog(verified);

    TDialogRequest q;
    q.DlgType = mtConfirmation;
    q.Instruction = "Enregistrer ?";
    q.Buttons = {mbYes, mbNo, mbCancel};
    EXPECT_EQ(UI().ShowDialog(q).ModalResult, mrNo);

    TDialogRequest links;
    links.CommandLinks = {"Un", "Deux", "Trois"};
    EXPECT_EQ(UI().ShowDialog(links).CommandLinkIndex, 2);

    TDialogRequest radios;
    radios.RadioButtons = {"A", "B"};
    radios.DefaultRadio = 0;
    EXPECT_EQ(UI().ShowDialog(radios).RadioIndex, 1);

    TDialogRequest check;
    check.VerificationText = "Ne plus afficher";
    TDialogResult r = UI().ShowDialog(check);
    EXPECT_TRUE(r.VerificationChecked);
    EXPECT_EQ(r.ModalResult, mrOk);

    // Every request is kept in Dialogs with its instruction and buttons, and PendingAnswers
    // reaches zero once each queued answer has been used.
    ASSERT_EQ(ui.Dialogs.size(), 4u);
    EXPECT_EQ(ui.Dialogs[0].Instruction, "Enregistrer ?");
    EXPECT_EQ(ui.Dialogs[0].Buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo, mbCancel}));
    EXPECT_EQ(ui.PendingAnswers(), 0u);

    // Nothing queued: an unexpected dialog raises, unless a default answer is set.
    EXPECT_THROW(UI().ShowDialog(q), EInvalidOperation);
    // The default answer carries no radio choice, so the radio request below reports its own
    // DefaultRadio (0) instead.
    ui.DefaultDialogResult = TDialogResult{mrCancel, -1, -1, false};
    TDialogResult d = UI().ShowDialog(radios);
    EXPECT_EQ(d.ModalResult, mrCancel);
    EXPECT_EQ(d.RadioIndex, 0);   // no choice made: the default radio
    SetUI(nullptr);
    // After the override is cleared, UI() returns some other service, so the stack object is not
    // left installed.
    EXPECT_NE(&UI(), static_cast<IUIServices*>(&ui));
}

TEST(PlatUIServices, InputFileCursorKeyboardWaitForm)
{
    ScriptedUI ui;
    // A queued string fills the answer and returns true; a queued nullopt returns false and leaves
    // the answer as it was; an empty queue raises.
    ui.QueueInput(std::string("Réponse"));
    ui.QueueInput(std::nullopt);
    std::string answer = "avant";
    EXPECT_TRUE(ui.InputQuery("Titre", "Nom :", answer));
    EXPECT_EQ(answer, "Réponse");
    EXPECT_FALSE(ui.InputQuery("Titre", "Nom :", answer));
    EXPECT_EQ(answer, "Réponse");
    EXPECT_THROW(ui.InputQuery("Titre", "Encore", answer), EInvalidOperation);

    // A file answer is a name plus a filter index; nullopt stands for a cancelled dialog, so
    // Accepted is false.
    ui.QueueFile(std::string("/tmp/a.xjicc"), 2);
    ui.QueueFile(std::nullopt);
    TFileDialogRequest f;
    f.Save = true;
    f.Filter = "Projets (*.xjicc)|*.xjicc|Tous (*.*)|*.*";
    TFileDialogResult fr = ui.ShowFileDialog(f);
    EXPECT_TRUE(fr.Accepted);
    EXPECT_EQ(fr.FileName, "/tmp/a.xjicc");
    EXPECT_EQ(fr.FilterIndex, 2);
    EXPECT_FALSE(ui.ShowFileDialog(f).Accepted);
    EXPECT_TRUE(ui.FileDialogs[0].Save);

    EXPECT_EQ(ui.GetCursor(), crDefault);
    // Every SetCursor call is appended to CursorHistory, including a return to crDefault.
    ui.SetCursor(crHourGlass);
    ui.SetCursor(crDefault);
    EXPECT_EQ(ui.CursorHistory, (std::vector<TCursor>{crHourGlass, crDefault}));

    // Keyboard() reports the public flag fields, and flags left unset, such as Ctrl, read false.
    ui.ScrollLockOn = true;
    ui.ShiftDown = true;
    IKeyboardState& k = ui.Keyboard();
    EXPECT_TRUE(k.IsScrollLockOn() && k.IsShiftDown());
    EXPECT_FALSE(k.IsCtrlDown());

    // Wait-form calls are logged as "show:caption:message", "update:text" and "hide".
    // ProcessPendingEvents only counts its calls, and Reset empties the logs and clears the flags.
    ui.ShowWaitForm("Traitement en cours", "Un instant s.v.p...");
    EXPECT_TRUE(ui.WaitFormVisible);
    ui.UpdateWaitForm("50 %");
    ui.HideWaitForm();
    ui.ProcessPendingEvents();
    EXPECT_EQ(ui.WaitEvents,
              (std::vector<std::string>{"show:Traitement en cours:Un instant s.v.p...", "update:50 %", "hide"}));
    EXPECT_FALSE(ui.WaitFormVisible);
    EXPECT_EQ(ui.PendingEventCalls, 1);
    ui.Reset();
    EXPECT_TRUE(ui.WaitEvents.empty());
    EXPECT_FALSE(ui.ScrollLockOn);
}

TEST(PlatUIServices, ButtonsResultsAndCaptions)
{
    struct Case {
        TMsgDlgBtn b;
        TModalResult r;
        std::string fr, en;
    };
    // Each button's modal result and its French and English caption; mbYesToAll maps to 14.
    const std::vector<Case> cases = {
        {mbOK, 1, "OK", "OK"},
        {mbYes, 6, "Oui", "Yes"},
        {mbNo, 7, "Non", "No"},
        {mbCancel, 2, "Annuler", "Cancel"},
        {mbRetry, 4, "Relancer", "Retry"},
        {mbAbort, 3, "Abandonner", "Abort"},
        {mbIgnore, 5, "Ignorer", "Ignore"},
        {mbClose, 8, "Fermer", "Close"},
        {mbYesToAll, 14, "Oui à tout", "Yes to All"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModalResultOf(c.b), c.r);
        EXPECT_EQ(ButtonCaption(c.b, dlFrench), c.fr);
        EXPECT_EQ(ButtonCaption(c.b, dlEnglish), c.en);
    }
    TMsgDlgButtons set{mbYes, mbNo};
    EXPECT_TRUE(set.Contains(mbNo));
    EXPECT_FALSE(set.Contains(mbOK));
}

TEST(PlatStartup, InitsInOrderFinalizersInReverse)
{
    TStartupRegistry reg;
    std::vector<std::string> log;
    for (const char* name : {"Debug", "App", "Localizer"})
        reg.Register(
            name, [&log, name] { log.push_back(std::string("init ") + name); },
            [&log, name] { log.push_back(std::string("fini ") + name); });
    // A second registration under an existing name raises, whatever its callbacks.
    EXPECT_THROW(reg.Register("App", nullptr, nullptr), EInvalidOperation);
    reg.RunStartup();
    // RunStartup only runs units that are not yet initialised, so this call does nothing and the
    // next one runs only "Late".
    reg.RunStartup();   // nothing runs twice
    reg.Register(
        "Late", [&] { log.push_back("init Late"); }, nullptr);
    reg.RunStartup();
    EXPECT_TRUE(reg.IsInitialized("Late"));
    reg.RunShutdown();
    EXPECT_EQ(log,
              (std::vector<std::string>{"init Debug", "init App", "init Localizer", "init Late", "fini Localizer",
                                        "fini App", "fini Debug"}));
    // Shutdown clears the initialised state but keeps the units registered, in registration order,
    // until Reset.
    EXPECT_FALSE(reg.IsInitialized("App"));
    EXPECT_EQ(reg.Units(), (std::vector<std::string>{"Debug", "App", "Localizer", "Late"}));
    reg.Reset();
    EXPECT_TRUE(reg.Units().empty());
}

TEST(PlatStartup, FailingInitStopsAndShutdownFinalisesOnlyTheInitialised)
{
    TStartupRegistry reg;
    std::vector<std::string> log;
    reg.Register(
        "A", [&] { log.push_back("init A"); },
        [&] {
            log.push_back("fini A");
            throw std::runtime_error("a");
        });
    reg.Register(
        "B", [&] { throw Exception("échec B"); }, [&] { log.push_back("fini B"); });
    reg.Register(
        "C", [&] { log.push_back("init C"); }, [&] { log.push_back("fini C"); });
    // B's initialiser raises, so startup stops there: the exception propagates, and neither B nor
    // C is marked initialised.
    EXPECT_THROW(reg.RunStartup(), Exception);
    EXPECT_FALSE(reg.IsInitialized("B"));
    EXPECT_FALSE(reg.IsInitialized("C"));
    // Only A was initialised, so only A's finaliser runs.
    EXPECT_THROW(reg.RunShutdown(), std::runtime_error);   // rethrown after every finalizer ran
    EXPECT_EQ(log, (std::vector<std::string>{"init A", "fini A"}));

    // The free functions share one process-wide registry, and resetting it before and after keeps
    // units from other tests out.
    ResetStartup();
    int n = 0;
    RegisterUnit(
        "Global", [&] { ++n; }, [&] { --n; });
    RunStartup();
    EXPECT_EQ(n, 1);
    RunShutdown();
    EXPECT_EQ(n, 0);
    ResetStartup();
}

/*
 * Tests the application object built from TTestAppMOR: encryption keys and file extensions from
 * the key table, refused settings, the nesting and centring of the wait form, resource lookup,
 * language and unit-mode notifications, initialization, failed construction, configuration
 * switches and exit. The fixture writes the key table into a test installation, creates the
 * application object before each test and frees it afterwards. Tests that need a different setup
 * build their own installation. Tests that change the localizer, the UI or the listeners put them
 * back before they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.UIServices.h"
#include "XJ.Application.h"
#include "XJ.Wait.h"

namespace {

// Stands for this application's own class: the family object, then its client, application and switch.
class TTestAppMOR : public TVeltaApplication {
public:
    void Create() override
    {
        TVeltaApplication::Create();
        SetClient(vakPLIM_TIV);
        SetApp(vaaTIV_Evoluation_MOR);
        // DevFeatures stays false when there are no configuration options or the switch is absent.
        DevFeatures = ConfigOptions() && ConfigOptions()->GetSwitchState("APP_CONFIG DevFeatures", false);
    }
    bool DevFeatures = false;
};

// A window as the wait form sees it.
class TFakeWindow : public IBrelControl {
public:
    int Left() const override { return 100; }
    int Top() const override { return 50; }
    int Width() const override { return 800; }
    // The odd height of 601 makes the centring arithmetic in the wait-form test round down.
    int Height() const override { return 601; }
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool Value) override
    {
        FEnabled = Value;
        // Counts every SetEnabled call, including calls that do not change the value.
        ++Changes;
    }
    int Changes = 0;

private:
    bool FEnabled = true;
};

// The installation with its key table, and the application object made from the test class.
class XJApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key table comes from the fixture folder, so the Key(n) entries match whatever that
        // file holds.
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestAppMOR>());
        app = GetVeltaApplication();
        ASSERT_NE(app, nullptr);
    }
    void TearDown() override
    {
        FreeApplicationObject();
        // CurrentLanguage is reset because the language tests leave it changed.
        CurrentLanguage = lgFrench;
    }
    // Entry 0 means an empty key, not a table lookup.
    std::string Key(int entry) const { return entry ? app->KeyTable().Entry(entry) : std::string(); }

    TFrameTestInstall inst;
    TVeltaApplication* app = nullptr;
};

}   // namespace

TEST_F(XJApplicationTest, MemberKeyAndExtensions)
{
    EXPECT_EQ(app->Folder(), inst.Folder());
    EXPECT_EQ(app->EncryptionKey(), Key(1));
    EXPECT_EQ(GetEncryptionKeySource(), app);
    // The fixture writes no configuration file, so the switch is off.
    EXPECT_FALSE(static_cast<TTestAppMOR*>(app)->DevFeatures);

    struct Step {
        const char* name;
        char what;   // 'c' client, 'a' application, 'v' version
        int value;
        int keyEntry;   // 0: empty key
        const char* ext;
        const char* extValidated;
        const char* appName;
    };
    // The steps build on each other. Each one changes only the client, the application or the
    // version, and keeps the other two from the step before.
    const std::vector<Step> steps = {
        {"start version 2", 'v', 2, 2, ".xjicc", ".xjvcc", "MOR"},
        {"version 3 has no key", 'v', 3, 0, ".xjicc", ".xjvcc", "MOR"},
        {"negative version has no key", 'v', -1, 0, ".xjicc", ".xjvcc", "MOR"},
        {"version 1", 'v', 1, 1, ".xjicc", ".xjvcc", "MOR"},
        {"toolbar keeps the extensions", 'a', vaaTIV_NARUToolbar, 0, ".xjicc", ".xjvcc", "NARUToolbar"},
        {"prescriptive 1", 'a', vaaTIV_Evoluation_Prescriptif, 3, ".xjisg", ".xjvsg", "DUV"},
        {"prescriptive 5", 'v', 5, 7, ".xjisg", ".xjvsg", "DUV"},
        {"KAL", 'a', vaaTIV_KAL, 0, ".wqa", ".wqv", "KAL"},
        {"client RAX", 'c', vakPLIM_RAX, 8, ".wqa", ".wqv", "KAL"},
        {"TORVA has no validated files", 'a', vaaNUV_TORVA, 8, ".torva", "", "TORVA"},
        {"client NUV", 'c', vakNUV, 9, ".torva", "", "TORVA"},
        {"ZEK", 'a', vaaKORVANT_ZEK, 9, ".kvipr", ".kvvpr", "Cryvane"},
        {"client WOB", 'c', vakPLIM_WOB, 10, ".kvipr", ".kvvpr", "Cryvane"},
        {"client KORVANT", 'c', vakKORVANT, 11, ".kvipr", ".kvvpr", "Cryvane"},
        {"KAMIL", 'a', vaaRAX_KAMIL, 11, ".iap", ".vap", "KAMI"},
        {"other", 'a', vaaOther, 11, ".iap", ".vap", ""},
        {"unknown", 'a', vaaUnknown, 11, ".iap", ".vap", "??"},
        {"back to TIV", 'c', vakPLIM_TIV, 0, ".iap", ".vap", "??"},
        {"version 2 of no application", 'v', 2, 0, ".iap", ".vap", "??"},
        {"MOR", 'a', vaaTIV_Evoluation_MOR, 2, ".xjicc", ".xjvcc", "MOR"},
    };
    app->SetApp(vaaTIV_Evoluation_MOR);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Resetting the type before every step shows that each setter itself brings the type back
        // to etKAL4.
        app->SetEncryptionType(etNone);
        if (s.what == 'c') app->SetClient(TVeltaApplicationClient(s.value));
        if (s.what == 'a') app->SetApp(TVeltaApplicationApp(s.value));
        if (s.what == 'v') app->SetAppVersion(s.value);
        EXPECT_EQ(app->EncryptionKey(), Key(s.keyEntry));
        EXPECT_EQ(app->EncryptionType(), etKAL4);
        EXPECT_EQ(app->FileExtensionProject(), s.ext);
        EXPECT_EQ(app->FileExtensionValidated(), s.extValidated);
        EXPECT_EQ(app->GetAppName(), s.appName);
    }
    // These explicit lookups do not depend on the current client, application or version.
    EXPECT_EQ(app->GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_Prescriptif, 0), Key(1));
    EXPECT_EQ(app->GetEncryptionKey(vakNUV), Key(9));
    // Having a key does not make a client supported, and using a type does not make that type
    // supported.
    EXPECT_FALSE(app->IsClientSupported(vakNUV));
    EXPECT_FALSE(app->IsEncryptionTypeSupported(etKAL4));
}

TEST_F(XJApplicationTest, KeyTableErrorsKeepThePreviousKey)
{
    app->SetAppVersion(2);
    app->SetApp(vaaTIV_Evoluation_Prescriptif);   // version 2 of the prescriptive tool: entry 4
    ASSERT_EQ(app->EncryptionKey(), Key(4));
    try {
        // Version 6 is not planned for the prescriptive application, so this call raises.
        app->SetAppVersion(6);
        ADD_FAILURE() << "no error";
    } catch (const plat::Exception& e) {
        // The message is compared exactly, including its trailing space.
        EXPECT_EQ(e.Message(), "AppVersion non prévue pour Prescriptif (6) ");
    }
    // The refused version is still stored, but the key of version 2 remains.
    EXPECT_EQ(app->AppVersion(), 6);
    EXPECT_EQ(app->EncryptionKey(), Key(4));
    EXPECT_THROW(app->SetClient(TVeltaApplicationClient(7)), plat::Exception);
    EXPECT_EQ(app->EncryptionKey(), Key(4));
}

TEST(XJApplication, WithoutKeyTableEveryKeyIsEmpty)
{
    TFrameTestInstall inst;
    // No key table was written for this installation, so every key is empty.
    ASSERT_TRUE(CreateApplicationObject<TTestAppMOR>());
    TVeltaApplication* app = GetVeltaApplication();
    app->SetAppVersion(2);
    EXPECT_EQ(app->EncryptionKey(), "");
    FreeApplicationObject();
    // Freeing the object also clears the key source and the application getter.
    EXPECT_EQ(GetEncryptionKeySource(), nullptr);
    EXPECT_EQ(GetVeltaApplication(), nullptr);

    // A frame object is not a family object.
    ASSERT_TRUE(CreateApplicationObject<TBrelApplication>());
    // The frame's own class is not a TVeltaApplication, so the cast raises.
    EXPECT_THROW(GetVeltaApplication(), plat::EIntfCastError);
    FreeApplicationObject();
}

TEST_F(XJApplicationTest, WaitFormNestsAndCentresOverItsParent)
{
    TFakeWindow main;
    app->SetMainForm(&main);
    app->StartWait(nullptr);
    ASSERT_TRUE(inst.UI.WaitFormVisible);
    EXPECT_EQ(inst.UI.WaitCaption, "Traitement en cours");
    EXPECT_EQ(inst.UI.WaitMessage, "Un instant s.v.p...");
    EXPECT_FALSE(main.Enabled());
    // The wait form is centred over the main form. For a 339-pixel width: 100 + (800 - 339) / 2 =
    // 330. For an 84-pixel height: 50 + (601 - 84) / 2 = 308.
    EXPECT_EQ(app->WaitForm().Left(), 100 + (800 - 339) / 2);
    EXPECT_EQ(app->WaitForm().Top(), 50 + (601 - 84) / 2);
    // Showing the form processes pending events at least once.
    EXPECT_GE(inst.UI.PendingEventCalls, 1);

    // A nested StartWait and EndWait pair only changes the count. The form stays up and the main
    // form stays disabled.
    app->StartWait(nullptr);
    app->EndWait();
    EXPECT_TRUE(inst.UI.WaitFormVisible);
    EXPECT_FALSE(main.Enabled());
    app->EndWait();
    EXPECT_FALSE(inst.UI.WaitFormVisible);
    EXPECT_TRUE(main.Enabled());
    // Nesting shows and hides the form only once.
    EXPECT_EQ(inst.UI.WaitEvents.size(), 2u);   // shown once, hidden once

    // An EndWait too many is ignored: the next StartWait shows the form again.
    app->EndWait();
    EXPECT_EQ(app->WaitCount(), 0);
    TFakeWindow other;
    app->StartWait(&other);
    EXPECT_TRUE(inst.UI.WaitFormVisible);
    EXPECT_FALSE(other.Enabled());
    // A parent given to StartWait replaces the main form, so only that parent is disabled.
    EXPECT_TRUE(main.Enabled());
    app->EndWait();
    EXPECT_TRUE(other.Enabled());
    app->SetMainForm(nullptr);
}

TEST_F(XJApplicationTest, WaitGuardBringsTheParentBackWhenTheWorkRaises)
{
    TFakeWindow parent;
    try {
        // The guards are destroyed in reverse order during unwinding, and each one ends its own
        // wait.
        TXJWaitGuard outer(*app, &parent);
        TXJWaitGuard inner(*app);
        EXPECT_FALSE(parent.Enabled());
        throw std::runtime_error("travail interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(parent.Enabled());
    EXPECT_FALSE(inst.UI.WaitFormVisible);
    EXPECT_EQ(app->WaitCount(), 0);
}

TEST(XJApplication, WaitFormThatCannotShowLeavesTheParentEnabled)
{
    struct TBrokenUI : plat::ScriptedUI {
        // A UI whose wait form cannot appear raises an operating-system error.
        void ShowWaitForm(const std::string&, const std::string&) override { throw plat::EOSError("pas d'écran"); }
    };
    TFrameTestInstall inst;
    TBrokenUI ui;
    plat::SetUI(&ui);
    ASSERT_TRUE(CreateApplicationObject<TTestAppMOR>());
    TVeltaApplication* app = GetVeltaApplication();
    TFakeWindow parent;
    // The failure leaves no wait counted and the parent untouched.
    EXPECT_THROW(app->StartWait(&parent), plat::EOSError);
    EXPECT_TRUE(parent.Enabled());
    EXPECT_EQ(app->WaitCount(), 0);
    FreeApplicationObject();
    // The fixture's UI goes back in before the local ui leaves scope.
    plat::SetUI(&inst.UI);
}

TEST_F(XJApplicationTest, WaitFormFollowsTheLanguage)
{
    TVeltaLocalizer& loc = GetLocalizer();
    loc.SetApplication(app);   // the localizer reads the language of the application object
    loc.SetRessString(blEN, "STRUnInstant", "One moment please...");
    app->StartWait(nullptr);
    // Changing the language while the form is up rewrites its message at once.
    app->ChangeLanguageID(blEN);
    EXPECT_EQ(app->WaitForm().Message(), "One moment please...");
    EXPECT_EQ(inst.UI.WaitEvents.back(), "update:One moment please...");
    app->EndWait();
    app->ChangeLanguageID(blFR);
    EXPECT_EQ(app->WaitForm().Message(), "Un instant s.v.p...");
    // The English entry and the binding are put back so the tests that follow see the French
    // texts.
    loc.SetRessString(blEN, "STRUnInstant", "Un instant s.v.p...");
    loc.SetApplication(nullptr);
}

TEST_F(XJApplicationTest, ResourceLookup)
{
    // "secret.txt" sits outside Ressources, and "vide.txt" is present but empty.
    inst.WriteFile("Ressources/doelib.txt", "fichier");
    inst.WriteFile("Ressources/sous/varlib.txt", "sous-dossier");
    inst.WriteFile("secret.txt", "hors des ressources");
    inst.WriteFile("Ressources/vide.txt", "");
    // The program resources are the fallback when no file is found. An empty resource counts as
    // missing.
    RegisterProgramResource("DOELIB", "ressource");
    RegisterProgramResource("VIDE", "");
    // Links: one that stays inside the folder is followed, one that leads out of it is not.
    const std::string res = inst.Folder() + "Ressources/";
    // The links cover each case: an absolute file link out of the folder, a folder link to the
    // installation root, and two relative links that stay inside.
    ASSERT_EQ(::symlink((inst.Folder() + "secret.txt").c_str(), (res + "fuite.txt").c_str()), 0);
    ASSERT_EQ(::symlink(inst.Folder().c_str(), (res + "haut").c_str()), 0);
    ASSERT_EQ(::symlink("doelib.txt", (res + "alias.txt").c_str()), 0);
    ASSERT_EQ(::symlink("sous", (res + "dossier").c_str()), 0);

    struct Case {
        const char* name;
        std::string resource;
        std::string file;
        // Place 1 means the file in Ressources, 3 means the program resource, and 0 means the
        // lookup raises.
        int place;   // 0: raises
        const char* bytes;
    };
    const std::vector<Case> cases = {
        {"file wins", "DOELIB", "doelib.txt", 1, "fichier"},
        {"file name in any case", "DOELIB", "DOELIB.TXT", 1, "fichier"},
        {"empty file is still the file", "DOELIB", "vide.txt", 1, ""},
        {"subfolder with backslash", "X", "sous\\varlib.txt", 1, "sous-dossier"},
        {"empty name skips the folder", "doelib", "", 3, "ressource"},
        {"missing file", "DOELIB", "absent.txt", 3, "ressource"},
        {"parent folder is not looked at", "DOELIB", "../secret.txt", 3, "ressource"},
        {"parent folder, nothing else", "X", "../secret.txt", 0, ""},
        {"hidden parent", "X", "sous/../../secret.txt", 0, ""},
        {"backslash parent", "X", "..\\secret.txt", 0, ""},
        {"absolute name", "X", inst.Folder() + "secret.txt", 0, ""},
        {"absolute name inside", "X", inst.Folder() + "Ressources/doelib.txt", 0, ""},
        {"empty resource counts as none", "VIDE", "", 0, ""},
        {"nothing", "AUTRE", "autre.txt", 0, ""},
        {"link out of the folder", "DOELIB", "fuite.txt", 3, "ressource"},
        {"link out, nothing else", "X", "FUITE.TXT", 0, ""},
        {"folder link out", "X", "haut/secret.txt", 0, ""},
        {"link inside the folder", "X", "alias.txt", 1, "fichier"},
        {"folder link inside", "X", "dossier/varlib.txt", 1, "sous-dossier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old content shows that a successful load replaces the buffer rather than appending
        // to it.
        std::string ms = "ancien contenu";
        if (c.place == 0) {
            try {
                app->LoadRessource(ms, c.resource, c.file);
                ADD_FAILURE() << "no error";
            } catch (const plat::Exception& e) {
                // Every refusal raises the same message, whatever the cause.
                EXPECT_EQ(e.Message(), "Ressources introuvables");
            }
        } else {
            EXPECT_EQ(app->LoadRessource(ms, c.resource, c.file), c.place);
            EXPECT_EQ(ms, c.bytes);
        }
    }
}

TEST_F(XJApplicationTest, LanguageChange)
{
    struct Listener : IXJLocalizerListener {
        void LocalizationChanged() override { ++Calls; }
        int Calls = 0;
    } listener;
    GetLocalizer().RegisterLocalizerListener(&listener);
    // The value -2 shows that OnApply was never called. The table expects -1 for English and 0 for
    // French.
    int applied = -2;
    app->ToolkitLocalizer().OnApply = [&](int language, const std::string&) { applied = language; };

    struct Case {
        TBrelLangue value;
        TXJLanguage xj;
        int toolkit;
    };
    const std::vector<Case> cases = {{blEN, lgEnglish, -1}, {blFR, lgFrench, 0}, {blEN, lgEnglish, -1}};
    int calls = 0;
    for (const Case& c : cases) {
        app->ChangeLanguageID(c.value);
        EXPECT_EQ(app->LanguageID(), c.value);
        EXPECT_EQ(app->XJLanguageID(), c.xj);
        EXPECT_EQ(CurrentLanguage, c.xj);
        EXPECT_EQ(applied, c.toolkit);
        EXPECT_EQ(listener.Calls, ++calls);
    }
    // The writer of LanguageID only stores.
    app->SetLanguageID(blFR);
    // SetLanguageID neither updates CurrentLanguage nor calls the listeners.
    EXPECT_EQ(CurrentLanguage, lgEnglish);
    EXPECT_EQ(listener.Calls, calls);
    GetLocalizer().UnRegisterLocalizerListener(&listener);
}

TEST_F(XJApplicationTest, UnitModeListeners)
{
    struct Listener : IXJAppListener {
        void AppChanged(TXJAppChanges Changes) override { Received.push_back(Changes); }
        std::vector<TXJAppChanges> Received;
    } a, b;
    EXPECT_EQ(app->UnitMode(), xmumImperial);
    app->RegisterListener(&a);
    // Registering the same listener twice still delivers each change to it only once.
    app->RegisterListener(&a);
    app->RegisterListener(&b);
    app->SetUnitMode(xmumMetric);
    EXPECT_EQ(app->UnitMode(), xmumMetric);
    ASSERT_EQ(a.Received.size(), 1u);
    EXPECT_EQ(a.Received[0], TXJAppChanges{xacUnitMode});
    EXPECT_EQ(b.Received.size(), 1u);
    app->UnRegisterListener(&a);
    app->SetUnitMode(xmumImperial);
    // Once unregistered, a listener gets nothing, while the others still do.
    EXPECT_EQ(a.Received.size(), 1u);
    EXPECT_EQ(b.Received.size(), 2u);
}

TEST_F(XJApplicationTest, InitializeNeedsTheToolkitTranslation)
{
    // Initialization raises until the "DevExpressFR" resource exists.
    EXPECT_THROW(app->Initialize(), EResNotFound);
    RegisterProgramResource("DevExpressFR", "traductions");
    std::string applied;
    app->ToolkitLocalizer().OnApply = [&](int, const std::string& t) { applied = t; };
    app->Initialize();
    EXPECT_EQ(app->ToolkitLocalizer().Translation(), "traductions");
    // The translation is both kept and handed to OnApply.
    EXPECT_EQ(applied, "traductions");
}

TEST_F(XJApplicationTest, FailedConstructionLeavesTheLiveObjectInCharge)
{
    struct TFailingMOR : TTestAppMOR {
        void Create() override
        {
            TTestAppMOR::Create();
            throw plat::Exception("échec");
        }
    };
    app->SetAppVersion(2);
    // When Create raises, CreateApplicationObject returns false and keeps the object that was
    // already live.
    EXPECT_FALSE(CreateApplicationObject<TFailingMOR>());
    EXPECT_EQ(GetVeltaApplication(), app);
    EXPECT_EQ(GetEncryptionKeySource(), app);
    // The old object still answers with its version-2 key.
    EXPECT_EQ(ResolveEncryptionKey(UseApplicationKey), Key(2));
}

TEST(XJApplication, DevFeaturesFromTheConfiguration)
{
    TFrameTestInstall inst;
    // A configuration file in the installation turns the switch on during Create.
    inst.WriteFile("Brel.Application.Config", "[Switches]\nAPP_CONFIG DevFeatures=1\n");
    ASSERT_TRUE(CreateApplicationObject<TTestAppMOR>());
    EXPECT_TRUE(static_cast<TTestAppMOR*>(GetVeltaApplication())->DevFeatures);
    FreeApplicationObject();
}

// exit() from anywhere (the window system ends the program so when its display goes away) runs the destructors
// of the globals: the application object goes first, reaches nothing already destroyed, and a wait form shown
// then is left as it is (the windows may be half gone).
TEST_F(XJApplicationTest, ExitWithTheApplicationObjectAliveEndsWithItsCode)
{
    struct TSayingUI : plat::ScriptedUI {
        void HideWaitForm() override { std::fputs("wait form hidden\n", stderr); }
    };
    // A plain exit gives code 1, the baseline for the next case.
    EXPECT_EXIT(std::exit(1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            TSayingUI ui;   // stays: exit() unwinds no stack
            plat::SetUI(&ui);
            app->StartWait(nullptr);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), ::testing::Not(::testing::HasSubstr("hidden")));
}

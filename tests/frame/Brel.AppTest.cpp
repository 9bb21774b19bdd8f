/*
 * Tests the frame's application object and its helpers. TBrelVariableRepository owns named
 * objects, finds them without regard to case, returns them only as the class they were added as,
 * and frees them from the end of its sorted list. TBrelOptions reads switches and values from
 * command-line arguments or ini-style text. The application tests cover configuration from a file
 * or a resource, the construction steps, the global create and free, the UI-events counter, the
 * cursor stack, help, dialogs and temp folders. TFrameTestInstall supplies the install folder, the
 * arguments and a recording UI whose cursor, dialogs and queued buttons the tests read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Brel.App.h"
#include "Brel.SystemUtils.h"
#include "Brel.Versions.h"
#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"

namespace {

// An application object built the frame's way; it counts the updates it was asked for.
class TCountingApp : public TBrelApplication {
public:
    // ConstructionSteps expects Create to reach this exactly once when -FORCE_UPDATE is on the
    // command line, and not at all without it.
    void DoUpdate() override { ++Updates; }
    int Updates = 0;
};

// Runs the base Create before throwing, so the failure comes after the frame's own construction
// has run.
class TFailingApp : public TBrelApplication {
public:
    void Create() override
    {
        TBrelApplication::Create();
        throw plat::Exception("échec de construction");
    }
};

// Records its name in a shared log when freed; optionally asks the repository for itself while it goes.
struct TTracked {
    // Log is held by reference, so the vector must outlive every TTracked; each test declares it
    // before the repository.
    TTracked(std::vector<std::string>& Log, std::string Name) : Log(Log), Name(std::move(Name)) {}
    ~TTracked()
    {
        // Repository is set only by tests that check whether the object is still listed while the
        // repository frees it.
        if (Repository) StillListed = Repository->Exists(Name);
        // For example, a freed "b" logs "b" if it was unlisted first, or "b (encore listé)" if its
        // name could still be found.
        Log.push_back(Name + (StillListed ? " (encore listé)" : ""));
    }
    std::vector<std::string>& Log;
    std::string Name;
    const TBrelVariableRepository* Repository = nullptr;
    bool StillListed = false;
};

// An unrelated second class, used to check that retrieval with the wrong class is refused.
struct TOtherClass {
    int Value = 0;
};

}   // namespace

TEST(BrelVariableRepository, AddedObjectsAreFoundByNameAndClass)
{
    std::vector<std::string> log;
    TBrelVariableRepository rep;
    // Add returns a reference to the stored object, typed as the class added, so the caller keeps
    // access after ownership moves.
    TTracked& beta = rep.Add("Beta", std::make_unique<TTracked>(log, "Beta"));
    rep.Add("alpha", std::make_unique<TOtherClass>()).Value = 7;
    rep.Add("Gamma", std::make_unique<TTracked>(log, "Gamma"));

    ASSERT_EQ(rep.Count(), 3);
    EXPECT_EQ(rep.Names(0), "alpha");   // sorted without regard to case
    EXPECT_EQ(rep.Names(1), "Beta");
    EXPECT_EQ(rep.Names(2), "Gamma");
    // An index outside 0 to Count()-1 raises EListError on either side.
    EXPECT_THROW(rep.Names(3), plat::EListError);
    EXPECT_THROW(rep.Names(-1), plat::EListError);

    // Find returns a pointer or nullptr and Get a reference or an EListError; both ignore letter
    // case.
    EXPECT_EQ(rep.Find<TTracked>("BETA"), &beta);
    EXPECT_EQ(&rep.Get<TTracked>("beta"), &beta);
    EXPECT_EQ(rep.Get<TOtherClass>("ALPHA").Value, 7);
    EXPECT_TRUE(rep.Exists("gamma"));
    EXPECT_FALSE(rep.Exists("Delta"));
    EXPECT_EQ(rep.Find<TTracked>("Delta"), nullptr);
    EXPECT_THROW(rep.Get<TTracked>("Delta"), plat::EListError);
    // Read back only as the class it was added as.
    EXPECT_THROW(rep.Find<TOtherClass>("Beta"), plat::EIntfCastError);
    EXPECT_THROW(rep.Get<TTracked>("alpha"), plat::EIntfCastError);
    // Neither the lookups nor the failed casts freed anything.
    EXPECT_TRUE(log.empty());
}

TEST(BrelVariableRepository, RefusedAdditionsKeepWhatIsThere)
{
    std::vector<std::string> log;
    TBrelVariableRepository rep;
    TTracked& first = rep.Add("Nom", std::make_unique<TTracked>(log, "premier"));
    // A name already present, in any letter case: refused, the newcomer freed, the first one kept.
    EXPECT_THROW(rep.Add("NOM", std::make_unique<TTracked>(log, "second")), plat::EListError);
    // The refused newcomer was freed during the throw, so only "second" is logged.
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_EQ(rep.Count(), 1);
    EXPECT_EQ(rep.Find<TTracked>("nom"), &first);
    // A null pointer raises an argument error and leaves no entry under that name.
    EXPECT_THROW(rep.Add("Vide", std::unique_ptr<TOtherClass>()), plat::EArgumentError);
    EXPECT_FALSE(rep.Exists("Vide"));
}

TEST(BrelVariableRepository, FreesItsObjectsLastToFirst)
{
    std::vector<std::string> log;
    {
        TBrelVariableRepository rep;
        // Added in the order c, a, b, but the list itself stays sorted by name.
        for (const char* name : {"c", "a", "b"}) rep.Add(name, std::make_unique<TTracked>(log, name));
        // Removing frees that object only, and it is no longer listed while it goes.
        rep.Find<TTracked>("b")->Repository = &rep;
        // Remove ignores case and returns true only when an entry was removed, so the second call
        // returns false.
        EXPECT_TRUE(rep.Remove("B"));
        EXPECT_FALSE(rep.Remove("b"));
        // "b" is logged without the suffix, so the name was already unlisted while its object was
        // freed.
        EXPECT_EQ(log, std::vector<std::string>{"b"});
        EXPECT_EQ(rep.Find<TTracked>("b"), nullptr);
        rep.Add("d", std::make_unique<TTracked>(log, "d"));
    }
    // Freeing follows the sorted list from its end, not the order of addition: the list a, c, d
    // gives d, c, a, even though they were added as c, a, d.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "c", "a"}));

    log.clear();
    TBrelVariableRepository rep;
    rep.Add("x", std::make_unique<TTracked>(log, "x"));
    rep.Add("y", std::make_unique<TTracked>(log, "y")).Repository = &rep;
    rep.Clear();
    // Clear frees in the same order, y before x, and y, which checks the repository, finds itself
    // already unlisted.
    EXPECT_EQ(log, (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(rep.Count(), 0);
}

TEST(BrelVariableRepository, LivesAndDiesWithTheApplicationObject)
{
    TFrameTestInstall inst;
    std::vector<std::string> log;
    ASSERT_TRUE(CreateApplicationObject<TBrelApplication>());
    // The repository belongs to the global application object, which starts empty.
    TBrelVariableRepository& rep = AppInstance()->Variables();
    EXPECT_EQ(rep.Count(), 0);
    rep.Add("Projet", std::make_unique<TTracked>(log, "Projet"));
    EXPECT_NE(AppInstance()->Variables().Find<TTracked>("projet"), nullptr);
    // Freeing the application object also frees every object in its repository.
    FreeApplicationObject();
    EXPECT_EQ(log, std::vector<std::string>{"Projet"});
}

TEST(BrelOptions, CommandLineSwitchesAndValues)
{
    TFrameTestInstall inst;
    inst.WriteFile("projet.xjicc", "x");
    const std::string existingFile = inst.Folder() + "projet.xjicc";
    // Without its trailing delimiter, the folder name starts with "/" like a slash switch, which
    // the "existing folder" case relies on.
    const std::string existingFolder = plat::ExcludeTrailingPathDelimiter(inst.Folder());

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> on;   // switches read as on (default False)
        std::vector<std::pair<std::string, std::string>> values;   // values read (default "<none>")
        std::vector<std::string> off;   // switches read as off
    };
    // Options start with "-" or "/", and their names ignore case. The first colon splits name from
    // value, so "/a:b:c" gives a="b:c" and no switch "a:b". A "/" name that exists as a file or
    // folder is a path, not a switch, and substr(1) checks that no switch was made from the rest.
    // A trailing line break is dropped, but one inside the argument means it is not an option.
    // Other bytes pass through unchanged, and a later argument replaces an earlier one.
    const std::vector<Case> cases = {
        {"dash", {"-Foo"}, {"Foo", "FOO", "foo"}, {{"Foo", "<none>"}}, {}},
        {"slash", {"/foo"}, {"FOO"}, {}, {}},
        {"value", {"/BDPATH:/var/log/mor"}, {"bdpath"}, {{"BDPATH", "/var/log/mor"}}, {}},
        {"empty value", {"/name:"}, {"name"}, {{"name", ""}}, {}},
        {"value with colons", {"/a:b:c"}, {"a"}, {{"a", "b:c"}}, {"a:b"}},
        {"sign alone", {"-"}, {""}, {}, {}},
        {"plain word is not an option",
         {"projet.xjicc", "VersionEducationnelle"},
         {},
         {},
         {"projet.xjicc", "VersionEducationnelle"}},
        {"existing absolute file is a path", {existingFile}, {}, {}, {existingFile.substr(1), existingFile}},
        {"existing folder is a path", {existingFolder}, {}, {}, {existingFolder.substr(1)}},
        {"missing absolute name is a switch", {"/nonexistent-mor-switch"}, {"nonexistent-mor-switch"}, {}, {}},
        {"later argument wins", {"/a:1", "-A:2"}, {"a"}, {{"a", "2"}}, {}},
        {"accents", {"-Dossier:Études"}, {"dossier"}, {{"DOSSIER", "Études"}}, {}},
        {"line break ending the argument", {"-Foo:x\n"}, {"foo"}, {{"foo", "x"}}, {}},
        {"line break inside is no option", {"-a\nb", "/c:d\ne"}, {}, {}, {"a", "a\nb", "c"}},
        {"bytes that are not UTF-8", {"-x\xE9:\xFF"}, {"x\xE9"}, {{"x\xE9", "\xFF"}}, {}},
        {"several",
         {"-FORCE_UPDATE", "/VersionEducationnelle", "projet.xjicc"},
         {"FORCE_UPDATE", "VersionEducationnelle"},
         {},
         {"projet.xjicc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own command line and builds a fresh application, whose Create parses
        // it into ParamOptions.
        inst.SetArgs(c.args);
        TCountingApp app;
        app.Create();
        TBrelOptions& o = app.ParamOptions();
        for (const std::string& s : c.on) EXPECT_TRUE(o.GetSwitchState(s, false)) << s;
        for (const std::string& s : c.off) EXPECT_FALSE(o.GetSwitchState(s, false)) << s;
        for (const auto& [n, v] : c.values) EXPECT_EQ(o.GetParamValue(n, "<none>"), v) << n;
    }
}

TEST(BrelOptions, SwitchesReadAsIntegers)
{
    struct Case {
        const char* line;
        bool defValue;
        bool expected;
    };
    // A switch value is read as an integer: any nonzero value (1 or -3) is true and 0 is false.
    // Text that is not an integer, such as "True", or an empty value returns the caller's default,
    // as does a switch of another name.
    const std::vector<Case> cases = {
        {"CHECK_IS_LATEST_VERSION=1", false, true},
        {"CHECK_IS_LATEST_VERSION=-3", false, true},
        {"CHECK_IS_LATEST_VERSION=0", true, false},
        {"CHECK_IS_LATEST_VERSION=True", false, false},   // not an integer: the default
        {"CHECK_IS_LATEST_VERSION=True", true, true},
        {"CHECK_IS_LATEST_VERSION=", true, true},
        {"AUTRE=1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TBrelOptions o;
        // The [Values] section is read alongside the switch in every case, with names matched
        // without regard to case.
        o.SetText(std::string("[Switches]\n") + c.line + "\n[Values]\nLATEST_VERSION_INFO_URL=https://x/y\n");
        EXPECT_EQ(o.GetSwitchState("check_is_latest_version", c.defValue), c.expected);
        EXPECT_EQ(o.GetParamValue("latest_version_info_url", ""), "https://x/y");
    }
    TBrelOptions o;
    o.SetSwitchState("A", true);
    o.SetSwitchState("B", false);
    o.SetParamValue("C", "texte");
    plat::TStringList sl;
    sl.Add("ancienne ligne");
    // List replaces what the list held, writes switches as 1 or 0, ends lines with CR LF and adds
    // a blank line after each section.
    o.List(sl);
    EXPECT_EQ(sl.Text(), "[Switches]\r\nA=1\r\nB=0\r\n\r\n[Values]\r\nC=texte\r\n\r\n");
}

TEST(BrelApplication, ConfigurationFileOrResource)
{
    struct Case {
        const char* name;
        const char* file;   // nullptr: no file
        const char* resource;   // nullptr: no compiled-in resource
        bool present;
        bool devFeatures;
        std::string url;
    };
    // The file is read after a byte-order mark and CR LF endings are stripped; spaces around "="
    // and letter case in names are ignored. An empty file still yields an options object, and a
    // file takes precedence over the resource. With neither, ConfigOptions is nullptr.
    const std::vector<Case> cases = {
        {"nothing", nullptr, nullptr, false, false, ""},
        {"file", "[Switches]\nAPP_CONFIG DevFeatures=1\n[Values]\nLATEST_VERSION_INFO_URL=https://a/b\n", nullptr, true,
         true, "https://a/b"},
        {"file with byte-order mark and CR LF", "\xEF\xBB\xBF[Switches]\r\napp_config devfeatures = 1\r\n", nullptr,
         true, true, ""},
        {"empty file still counts", "", nullptr, true, false, ""},
        {"resource", nullptr, "[Switches]\nAPP_CONFIG DevFeatures=1\n", true, true, ""},
        {"file wins over resource", "[Switches]\nAPP_CONFIG DevFeatures=0\n", "[Switches]\nAPP_CONFIG DevFeatures=1\n",
         true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh install folder per case keeps a configuration file from one case out of the
        // next.
        TFrameTestInstall inst;
        if (c.file) inst.WriteFile("Brel.Application.Config", c.file);
        if (c.resource) RegisterProgramResource("BrelApplicationConfig", c.resource);
        TCountingApp app;
        app.Create();
        ASSERT_EQ(app.ConfigOptions() != nullptr, c.present);
        if (c.present) {
            EXPECT_EQ(app.ConfigOptions()->GetSwitchState("APP_CONFIG DevFeatures", false), c.devFeatures);
            EXPECT_EQ(app.ConfigOptions()->GetParamValue("LATEST_VERSION_INFO_URL", ""), c.url);
        }
    }
}

TEST(BrelApplication, ConstructionSteps)
{
    // The install starts with -FORCE_UPDATE as the only argument, which is what makes Create call
    // DoUpdate.
    TFrameTestInstall inst({"-FORCE_UPDATE"});
    TCountingApp app;
    app.Create();
    EXPECT_EQ(app.Folder(), inst.Folder());
    EXPECT_EQ(app.TempFolder(), TBrelOS::TempFolder());
    EXPECT_EQ(app.LanguageID(), GetDefaultLanguage());
    EXPECT_EQ(app.ConfigOptions(), nullptr);
    EXPECT_EQ(app.Updates, 1);   // the descendant's DoUpdate is reached from the frame's construction

    // With no arguments, a new application's Create skips DoUpdate.
    inst.SetArgs({});
    TCountingApp quiet;
    quiet.Create();
    EXPECT_EQ(quiet.Updates, 0);

    // The base update with nothing configured finds no installer and does nothing.
    inst.SetArgs({"/FORCE_UPDATE"});
    TBrelApplication base;
    EXPECT_NO_THROW(base.Create());
    // The base update neither asks the UI to terminate nor records any version difference or
    // update entries.
    EXPECT_FALSE(inst.UI.TerminateRequested);
    EXPECT_EQ(base.VersionsInfo().VersionDelta(), bvdUnknown);
    EXPECT_EQ(base.VersionsInfo().UpdateInfo().Count(), 0);
    EXPECT_FALSE(base.VersionsInfo().Application().IsUnknown());   // the compiled-in version
}

TEST(BrelApplication, CreateAndFreeTheApplicationObject)
{
    TFrameTestInstall inst;
    // Freeing with nothing created clears the global; its result is not checked here.
    FreeApplicationObject();
    EXPECT_EQ(AppInstance(), nullptr);

    EXPECT_FALSE(CreateApplicationObject<TFailingApp>());
    EXPECT_EQ(AppInstance(), nullptr);
    // ApplicationClass keeps the factory of the last class tried, even when its construction
    // failed.
    EXPECT_EQ(ApplicationClass(), &NewApplicationObject<TFailingApp>);

    ASSERT_TRUE(CreateApplicationObject<TCountingApp>());
    TBrelApplication* first = AppInstance();
    ASSERT_NE(dynamic_cast<TCountingApp*>(first), nullptr);
    EXPECT_EQ(first->Folder(), inst.Folder());

    // A failed construction leaves the previous object in place.
    EXPECT_FALSE(CreateApplicationObject<TFailingApp>());
    EXPECT_EQ(AppInstance(), first);

    // FreeApplicationObject returns true when there was an object to free.
    EXPECT_TRUE(FreeApplicationObject());
    EXPECT_EQ(AppInstance(), nullptr);
}

TEST(BrelApplication, InterfaceEventsCounter)
{
    TFrameTestInstall inst;
    TBrelApplication app;
    app.Create();
    struct Step {
        bool write;
        bool raises;
        bool after;
    };
    // write true adds one to a counter and false takes one away, and the flag reads true while the
    // counter is above zero. Trace: 1, 2, 1, 0; then two decrements at zero raise an error and
    // leave it false; then 1, and back to 0.
    const std::vector<Step> steps = {
        {true, false, true},  {true, false, true},  {false, false, true}, {false, false, false},
        {false, true, false}, {false, true, false}, {true, false, true},  {false, false, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        if (s.raises) {
            try {
                app.SetUIEventsDisabled(s.write);
                ADD_FAILURE() << "no error";
            } catch (const plat::Exception& e) {
                // The whole message is compared, so its wording must stay as it is.
                EXPECT_EQ(e.Message(), "ERREUR : FUIEventsDisabled à Zero !!!");
            }
        } else {
            app.SetUIEventsDisabled(s.write);
        }
        EXPECT_EQ(app.UIEventsDisabled(), s.after);
    }
}

TEST(BrelApplication, CursorStack)
{
    TFrameTestInstall inst;
    TBrelApplication app;
    app.Create();
    const plat::TCursor start = 5;
    inst.UI.SetCursor(start);

    // Each SetCursor saves the shown cursor before showing the new one, and RestoreCursor brings
    // back the last saved one.
    app.SetCursor(plat::crHourGlass);
    app.SetCursor(plat::crAppStart);
    EXPECT_EQ(inst.UI.GetCursor(), plat::crAppStart);
    app.RestoreCursor();
    EXPECT_EQ(inst.UI.GetCursor(), plat::crHourGlass);
    app.RestoreCursor();
    EXPECT_EQ(inst.UI.GetCursor(), start);

    // Nothing saved: nothing happens.
    inst.UI.CursorHistory.clear();
    app.RestoreCursor();
    EXPECT_TRUE(inst.UI.CursorHistory.empty());
    EXPECT_EQ(app.CursorDepth(), 0);

    // Deeper than the 100 places: each level still sets its cursor, and the levels within the stack come back.
    const int depth = 160;
    for (int i = 1; i <= depth; ++i) {
        app.SetCursor(plat::TCursor(i));
        ASSERT_EQ(inst.UI.GetCursor(), i);
    }
    EXPECT_EQ(app.CursorDepth(), depth);
    for (int i = depth; i >= 1; --i) {
        app.RestoreCursor();
        // Only the last MaxCursors+1 restores are checked: restoring level i shows i-1, and level
        // 1 shows start. Deeper restores are not compared, yet CursorDepth counted all 160 levels.
        if (i <= TBrelApplication::MaxCursors + 1) {
            ASSERT_EQ(inst.UI.GetCursor(), i == 1 ? start : plat::TCursor(i - 1)) << i;
        }
    }
    EXPECT_EQ(inst.UI.GetCursor(), start);
    EXPECT_EQ(app.CursorDepth(), 0);
}

TEST(BrelApplication, HelpOpensTheTableOfContents)
{
    TFrameTestInstall inst;
    TBrelApplication app;
    app.Create();
    int contents = 0;
    app.OnHelpContents = [&] { ++contents; };
    // Each form of ShowHelp, by number, by topic or with a control, calls OnHelpContents. The null
    // control makes the count go from 2 to 4, so the handler runs twice, and ShowHelp returns
    // false.
    EXPECT_TRUE(app.ShowHelp(12));
    EXPECT_EQ(contents, 1);
    EXPECT_TRUE(app.ShowHelp(std::string("topic.htm")));
    EXPECT_EQ(contents, 2);
    EXPECT_FALSE(app.ShowHelp(static_cast<IBrelControl*>(nullptr)));
    EXPECT_EQ(contents, 4);
}

TEST(BrelApplication, DialogShortcuts)
{
    TFrameTestInstall inst;
    TBrelApplication app;
    app.Create();
    // A language other than the default lets the test tell error dialogs, which follow the
    // application's language, from the others, which follow the default.
    const TBrelLangue other = GetDefaultLanguage() == blFR ? blEN : blFR;
    app.SetLanguageID(other);
    auto lang = [](TBrelLangue l) { return l == blEN ? plat::dlEnglish : plat::dlFrench; };

    inst.UI.QueueButton(plat::mbNo);
    // A question is shown as an information dialog titled "Information" unless a title is given.
    // The queued mbNo makes it return 7, and mbYes returns 6 below.
    EXPECT_EQ(app.ShowDialogQuestion("Continuer ?", TBrelMsgDlgButtons{bmbYes, bmbNo}), 7);
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    EXPECT_EQ(inst.UI.Dialogs[0].DlgType, plat::mtInformation);
    EXPECT_EQ(inst.UI.Dialogs[0].Title, "Information");
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction, "Continuer ?");
    EXPECT_EQ(inst.UI.Dialogs[0].Language, lang(GetDefaultLanguage()));

    inst.UI.QueueButton(plat::mbYes);
    EXPECT_EQ(app.ShowDialogQuestion("Continuer ?", TBrelMsgDlgButtons{bmbYes, bmbNo}, "Titre"), 6);
    EXPECT_EQ(inst.UI.Dialogs[1].Title, "Titre");

    // Errors follow the application's language; information the user's locale.
    inst.UI.QueueButton(plat::mbOK);
    // The third argument becomes Content and the fourth ExpandedText; the error title follows the
    // application's language.
    EXPECT_EQ(app.ShowDialogError("Échec", "", "détail", "pile"), 1);
    const plat::TDialogRequest& err = inst.UI.Dialogs[2];
    EXPECT_EQ(err.DlgType, plat::mtError);
    EXPECT_EQ(err.Language, lang(other));
    EXPECT_EQ(err.Title, other == blEN ? "Error" : "Erreur");
    EXPECT_EQ(err.Content, "détail");
    EXPECT_EQ(err.ExpandedText, "pile");

    inst.UI.QueueButton(plat::mbOK);
    app.ShowDialogInformation("Info");
    EXPECT_EQ(inst.UI.Dialogs[3].DlgType, plat::mtInformation);
    EXPECT_EQ(inst.UI.Dialogs[3].Language, lang(GetDefaultLanguage()));

    plat::TDialogResult checked;
    checked.ModalResult = plat::mrOk;
    checked.VerificationChecked = true;
    // A queued full result lets the checkbox state come back through the verification reference.
    inst.UI.QueueDialog(checked);
    bool verification = false;
    EXPECT_EQ(app.ShowDialogErrorWithVerification("Échec", "Ne plus afficher", verification), 1);
    EXPECT_TRUE(verification);
    EXPECT_EQ(inst.UI.Dialogs[4].VerificationText, "Ne plus afficher");
    EXPECT_EQ(inst.UI.Dialogs[4].Language, lang(other));
}

TEST(BrelApplication, NewTempFolder)
{
    TFrameTestInstall inst;
    TBrelApplication app;
    app.Create();
    // With the temp folder set to the install folder, NewTempFolder("") creates its folder
    // directly inside it. Given a folder, it creates the new one inside that folder instead.
    app.SetTempFolder(inst.Folder());
    auto inTemp = app.NewTempFolder("");
    EXPECT_EQ(plat::ExtractFilePath(plat::ExcludeTrailingPathDelimiter(inTemp->Path())), inst.Folder());
    const std::string sub = plat::CreateUniqueTempFolder("sous", inst.Folder());
    auto inSub = app.NewTempFolder(sub);
    EXPECT_EQ(plat::ExtractFilePath(plat::ExcludeTrailingPathDelimiter(inSub->Path())), sub);
    EXPECT_TRUE(plat::DirectoryExists(inSub->Path()));
}

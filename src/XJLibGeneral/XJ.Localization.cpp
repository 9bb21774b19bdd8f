/*
 * Keeps two parallel caption tables, French and English, whose lines are name=text with the
 * caption's address stored beside each line, and answers lookups by that address in the current
 * language. AddRessString appends the same line to both tables, so index i names the same caption
 * in each; SetRessString and the XML loader replace texts in place without reordering, which keeps
 * that pairing for SaveToXMLFile. Every lookup goes through GetRessString, which also counts uses
 * per name; unit labels, month names and long dates are built on it. One localizer lives per
 * process, created lazily and freed by FinalizeLocalization.
 */
#include "XJ.Localization.h"

#include <algorithm>
#include <iterator>

#include "Brel.Debug.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.CaptionsRes.h"

namespace {

// Indexed by TXJMeasuringUnitsType, so the order here must match the enum's order exactly; each
// entry also becomes part of a caption name in GetMeasuringUnitString.
constexpr const char* UnitsTypeNames[] = {
    "ChaleurparOccupant",
    "ConductiviteThermique",
    "ConductiviteThermiquePerimetrique",
    "Consommation",
    "ConsommationSpecifique",
    "CoutauVolume",
    "CoutauVolumeGazNaturel",
    "CoutauVolumeMazout",
    "CoutauVolumePropane",
    "DebitdAir",
    "DebitdInfiltration",
    "DebitparOccupant",
    "DebitSpecifique",
    "DensitedeChargeElectrique",
    "DensitedeChargeThermique",
    "DensitedOccupation",
    "Distance",
    "Pression",
    "PuissanceElectrique",
    "PuissanceElectriqueLineaire",
    "PuissanceThermique",
    "Rendement",
    "RendementEnergetique",
    "ResitanceThermique",
    "Superficie",
    "Temperature",
    "Volume",
    "VolumeGazNaturel",
    "VolumeMazout",
    "VolumePropane",
};
// Fails the build when an enumerator is added or removed without its name here.
static_assert(std::size(UnitsTypeNames) == plat::EnumCount<TXJMeasuringUnitsType>);

// Index 0 is January: callers subtract one from the 1-based month.
constexpr PXJCaption MonthCaptions[12] = {&zSTRMoisJan, &zSTRMoisFev, &zSTRMoisMar, &zSTRMoisAvr,
                                          &zSTRMoisMai, &zSTRMoisJui, &zSTRMoisJul, &zSTRMoisAou,
                                          &zSTRMoisSep, &zSTRMoisOct, &zSTRMoisNov, &zSTRMoisDec};
constexpr PXJCaption ShortMonthCaptions[12] = {
    &zSTRMoisJanShort, &zSTRMoisFevShort, &zSTRMoisMarShort, &zSTRMoisAvrShort, &zSTRMoisMaiShort, &zSTRMoisJuiShort,
    &zSTRMoisJulShort, &zSTRMoisAouShort, &zSTRMoisSepShort, &zSTRMoisOctShort, &zSTRMoisNovShort, &zSTRMoisDecShort};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The list's object slot is untyped, so the caption address is stored as void*; comparing slots
// compares caption identities, never texts.
void* HandleSlot(PXJCaption h) { return const_cast<TXJCaption*>(h); }

// Empty until the first GetLocalizer; reset by FinalizeLocalization.
std::unique_ptr<TIXJLoc> LocHolder;

}   // namespace

const char* MeasuringUnitsTypeName(TXJMeasuringUnitsType mut)
{
    // Checked against the table rather than trusted, so a value cast from an out-of-range integer
    // raises instead of reading past the array.
    if (static_cast<std::size_t>(mut) >= std::size(UnitsTypeNames))
        throw plat::ERangeError("Type d'unité de mesure invalide : " + std::to_string(int(mut)));
    return UnitsTypeNames[mut];
}

bool TVeltaLocalizer::TNoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return plat::CompareText(a, b) < 0;
}

TVeltaLocalizer::TVeltaLocalizer() = default;
TVeltaLocalizer::~TVeltaLocalizer() = default;

void TVeltaLocalizer::AddRessString(const std::string& RessName, PXJCaption RessAddr)
{
    // The set compares without regard to case, so "zA" after "ZA" counts as a duplicate; the
    // duplicate is still appended to both tables, each line keeping its own handle.
    const bool duplicate = !FRegisteredNames.insert(RessName).second;
    // Built once for both tables: thousands of captions are added at every start.
    const std::string_view text = RessAddr->Text;
    std::string line;
    line.reserve(RessName.size() + 1 + text.size());
    line.append(RessName).append(1, '=').append(text);
    for (plat::TStringList& table : FslRessString) {
        if (duplicate) plat::DebugOutput("Ressource : " + RessName + " déjà défini");
        table.AddObject(line, HandleSlot(RessAddr));
    }
}

// Linear scan of the object slots; the first line holding this handle wins, and -1 means the
// handle was never added.
int TVeltaLocalizer::IndexOfHandle(TBrelLangue Lng, PXJCaption ID) const
{
    const plat::TStringList& table = FslRessString[Lng];
    for (int i = 0; i < table.Count(); ++i)
        if (table.Objects(i) == HandleSlot(ID)) return i;
    return -1;
}

// Names are looked up in the French table only; since both tables hold the same lines in the same
// order, the handle found serves either language.
PXJCaption TVeltaLocalizer::HandleOfName(const std::string& RessName) const
{
    const int i = FslRessString[blFR].IndexOfName(RessName);
    return i < 0 ? nullptr : static_cast<PXJCaption>(FslRessString[blFR].Objects(i));
}

std::string TVeltaLocalizer::GetRessString(PXJCaption ID) { return GetRessString(ID, GetCurrentLangueID()); }

std::string TVeltaLocalizer::GetRessString(PXJCaption ID, TBrelLangue Lng)
{
    // Only two tables exist, so any other language is refused before FslRessString is indexed.
    if (Lng != blFR && Lng != blEN) throw plat::Exception("Langue inconnu");
    const plat::TStringList& table = FslRessString[Lng];
    const int i = IndexOfHandle(Lng, ID);
    const std::string& line = table.Get(i);   // an unregistered handle raises the list's index error
    // Split at the first '=', so the text itself may contain '=': "zSTRX=a=b" gives the name
    // "zSTRX" and the text "a=b".
    const std::size_t eq = line.find('=');
    const std::string name = line.substr(0, eq);
    std::string result = line.substr(eq + 1);

    // Debugging display: Scroll Lock on with Shift blanks every caption, Ctrl shows the names.
    const plat::IKeyboardState& keys = plat::UI().Keyboard();
    if (keys.IsScrollLockOn() && keys.IsShiftDown())
        result.clear();
    else if (keys.IsCtrlDown())
        result = name;

    // The first lookup of a name stores 0 and each later one adds one: three lookups leave 2. The
    // key is the name, so captions sharing a name share a counter.
    auto it = FslRessNamesUsedCounter.find(name);
    if (it == FslRessNamesUsedCounter.end())
        FslRessNamesUsedCounter.emplace(name, 0);
    else
        ++it->second;
    return result;
}

std::string TVeltaLocalizer::GetRessStringWithEllipsis(PXJCaption ID) { return GetRessString(ID) + "..."; }

std::string TVeltaLocalizer::GetRessStringWithEllipsis(PXJCaption ID, TBrelLangue Lng)
{
    return GetRessString(ID, Lng) + "...";
}

std::string TVeltaLocalizer::GetRessWithUnit(PXJCaption RessId, PXJCaption UnitId, bool AddLF)
{
    const std::string text = GetRessString(RessId);
    const std::string unit = GetRessString(UnitId);
    return text + (AddLF ? "\n[" : " [") + unit + "]";
}

std::string TVeltaLocalizer::GetRessStringProper(PXJCaption ID, bool SecondAndOnUpperOK)
{
    std::string s = GetRessString(ID);
    // French capitalises only the first letter of the whole text unless SecondAndOnUpperOK; other
    // languages capitalise each word. With the flag off in French, "bonjour LE monde" becomes
    // "Bonjour le monde"; in English, "hello world" becomes "Hello World".
    const bool everyWord = GetCurrentLangueID() != blFR || SecondAndOnUpperOK;
    bool startWord = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char& c = s[i];
        if (!IsAsciiLetter(c)) {
            if (everyWord) startWord = true;
            continue;
        }
        if (startWord) {
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            startWord = false;
            continue;
        }
        // Letters that do not start a word are forced to lower case, so "ABC" gives "Abc". Tracing
        // "mcdonald": i=0 gives "M"; at i=1 the first two letters read "Mc", so startWord is set
        // and i=2 turns "d" into "D".
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        // "McDonald", "MacLeod": a text that starts with one of these prefixes capitalises the next letter.
        for (std::string_view prefix : {std::string_view("mc"), std::string_view("mac")})
            if (i + 1 == prefix.size() && plat::SameText(std::string_view(s).substr(0, i + 1), prefix))
                startWord = true;
    }
    return s;
}

// The attached application's language takes precedence; FLangue, blFR by default, is used only
// when none is attached.
TBrelLangue TVeltaLocalizer::GetCurrentLangueID() const { return FApp ? FApp->LanguageID() : FLangue; }

void TVeltaLocalizer::SetRessString(TBrelLangue Lng, const std::string& RessName, const std::string& Value)
{
    plat::TStringList& table = FslRessString[Lng];
    const int i = table.IndexOfName(RessName);
    if (i < 0) return;
    // Replaces the line in place: the handle stays, and an empty text stays a caption (it does not delete it).
    void* handle = table.Objects(i);
    table.Put(i, table.Names(i) + "=" + Value);
    table.PutObject(i, handle);
}

void TVeltaLocalizer::SetRessString(TBrelLangue Lng, PXJCaption RessAddr, const std::string& Value)
{
    // The line of that very handle, so that a name registered twice keeps its two captions apart.
    plat::TStringList& table = FslRessString[Lng];
    const int i = IndexOfHandle(Lng, RessAddr);
    if (i < 0) return;
    table.Put(i, table.Names(i) + "=" + Value);
    table.PutObject(i, HandleSlot(RessAddr));
}

std::string TVeltaLocalizer::GetMeasuringUnitString(TXJMeasuringUnitsType mut)
{
    return GetMeasuringUnitString(mut, FUnitsMode, GetCurrentLangueID());
}

std::string TVeltaLocalizer::GetMeasuringUnitString(TXJMeasuringUnitsType mut, TXJMeasuringUnitsMode UnitMode)
{
    return GetMeasuringUnitString(mut, UnitMode, GetCurrentLangueID());
}

std::string TVeltaLocalizer::GetMeasuringUnitString(TXJMeasuringUnitsType mut, TXJMeasuringUnitsMode UnitMode,
                                                    TBrelLangue Lng)
{
    const char* suffix = nullptr;
    switch (UnitMode) {
    case xmumMetric: suffix = "_SI"; break;
    case xmumImperial: suffix = "_IP"; break;
    default: throw plat::Exception("UnitsMode non prévue");
    }
    // For xmutSuperficie in metric mode the name is "zStrUnit_Superficie_SI"; the mode is checked
    // first, so an unknown mode never builds a name.
    const std::string name = std::string("zStrUnit_") + MeasuringUnitsTypeName(mut) + suffix;
    // A name that is not registered fails as the lookup of an unregistered handle does.
    return GetRessString(HandleOfName(name), Lng);
}

std::string TVeltaLocalizer::GetLongDate(plat::TDateTime dt)
{
    int year = 0, month = 0, day = 0;
    plat::DecodeDate(dt, year, month, day);
    const TBrelLangue lng = GetCurrentLangueID();
    if (lng != blFR && lng != blEN) throw plat::Exception("Langue inconnu");
    // DecodeDate gives a month from 1 to 12, hence the -1 into the January-first caption array.
    const std::string monthName = GetRessString(MonthCaptions[month - 1], lng);
    switch (lng) {
    case blFR:
        // French puts the day first, writes the first of the month as "1er" and lower-cases the
        // month caption, giving for instance "1er mai 2013".
        return (day == 1 ? std::string("1er") : plat::IntToStr(day)) + " " + plat::AnsiLowerCase(monthName) + " " +
            plat::IntToStr(year);
    case blEN: {
        std::string suffix;
        switch (day) {
        case 1: suffix = " 1st"; break;
        case 2: suffix = " 2nd"; break;
        case 3: suffix = " 3rd"; break;
        // Days 1 to 3 get their own suffix and every other day gets "th": the 30th of April 2013
        // reads "April 30th, 2013" when the caption is "April".
        default: suffix = " " + plat::IntToStr(day) + "th"; break;
        }
        return monthName + suffix + ", " + plat::IntToStr(year);
    }
    default: throw plat::Exception("Langue inconnu");
    }
}

std::string TVeltaLocalizer::GetShortMonthName(int Month)
{
    if (Month < 1 || Month > 12) throw plat::Exception("Le month (integer) est invalide !");
    return GetRessString(ShortMonthCaptions[Month - 1]);
}

std::string TVeltaLocalizer::GetLongMonthNames(int) { throw plat::Exception("Fonction non implantée !"); }

std::string TVeltaLocalizer::GetLongMonthNames(int, TBrelLangue) { throw plat::Exception("Fonction non implantée !"); }

void TVeltaLocalizer::RegisterLocalizerListener(IXJLocalizerListener* Listener)
{
    // Null pointers and repeated registrations are ignored, so each listener is told at most once
    // per change.
    if (Listener && std::find(FLstEvent.begin(), FLstEvent.end(), Listener) == FLstEvent.end())
        FLstEvent.push_back(Listener);
}

void TVeltaLocalizer::UnRegisterLocalizerListener(IXJLocalizerListener* Listener)
{
    FLstEvent.erase(std::remove(FLstEvent.begin(), FLstEvent.end(), Listener), FLstEvent.end());
}

void TVeltaLocalizer::NotifyListener()
{
    // A copy, so that a listener may unregister itself while it is told.
    const std::vector<IXJLocalizerListener*> listeners = FLstEvent;
    // The membership check skips a listener that an earlier one unregistered during this same
    // round.
    for (IXJLocalizerListener* l : listeners)
        if (std::find(FLstEvent.begin(), FLstEvent.end(), l) != FLstEvent.end()) l->LocalizationChanged();
}

void TVeltaLocalizer::SetUnitsMode(TXJMeasuringUnitsMode Value)
{
    // Setting the current mode again notifies nobody.
    if (Value == FUnitsMode) return;
    FUnitsMode = Value;
    NotifyListener();
}

int TVeltaLocalizer::GetUsedCounter(const std::string& RessName) const
{
    const auto it = FslRessNamesUsedCounter.find(RessName);
    // -1 separates a caption never looked up from one looked up exactly once, which holds 0.
    return it == FslRessNamesUsedCounter.end() ? -1 : it->second;
}

void TVeltaLocalizer::SaveToStringList(plat::TStringList& sl) const
{
    const plat::TStringList& fr = FslRessString[blFR];
    // Only the French lines are written, as name=text in registration order.
    for (int i = 0; i < fr.Count(); ++i) sl.Add(fr.Get(i));
}

void TVeltaLocalizer::SaveToXMLFile(const std::string& sFilename)
{
    plat::XmlDocument doc;
    // Whatever the file already holds (other elements, captions no longer registered) stays.
    if (plat::FileExists(sFilename)) doc.LoadFromBytes(plat::ReadFileBytes(sFilename));
    if (doc.HasDocumentElement() && doc.DocumentElementName() != "BrelLocalization")
        throw plat::EXmlError("Le fichier " + sFilename + " n'est pas un fichier de libellés (BrelLocalization)");
    const std::shared_ptr<plat::TXMLNode> root =
        plat::GetDocBinding(doc, "BrelLocalization", plat::XmlClass<plat::TXMLNode>());
    const std::shared_ptr<plat::TXMLNode> captions = root->ChildNode("CaptionsRes");

    // The last "String" of each name (without regard to case) is the one that gets the texts.
    std::map<std::string, std::shared_ptr<plat::TXMLNode>, TNoCaseLess> byName;
    // Nodes other than "String" stay in the file but are never matched; a later "String" with the
    // same name replaces the earlier one in the map, so the earlier one keeps its old texts.
    for (int i = 0; i < captions->ChildNodeCount(); ++i) {
        std::shared_ptr<plat::TXMLNode> s = captions->ChildNodeAt(i);
        if (s->NodeName() == "String") byName[std::string(s->FindChildRef("Nom").Text())] = std::move(s);
    }
    const plat::TStringList& fr = FslRessString[blFR];
    const plat::TStringList& en = FslRessString[blEN];
    // Index i serves both tables, relying on AddRessString having appended the same lines to each
    // in the same order.
    for (int i = 0; i < fr.Count(); ++i) {
        const std::string name = fr.Names(i);
        // operator[] inserts an empty entry for a new name, which the next line fills with a fresh
        // "String" node; names registered more than once land in the same node, and the later
        // line's texts win.
        std::shared_ptr<plat::TXMLNode>& s = byName[name];
        if (!s) s = captions->AddChild("String");
        const int used = GetUsedCounter(name);
        s->ChildRef("Nom").SetText(name);
        s->ChildRef("Fr").SetText(fr.ValueFromIndex(i));
        s->ChildRef("En").SetText(en.ValueFromIndex(i));
        // A caption never looked up (-1) is written as 0.
        s->ChildRef("UsedCounter").SetText(plat::IntToStr(used < 0 ? 0 : used));
    }
    plat::AtomicWriteFile(sFilename, doc.SaveToBytes());
}

void TVeltaLocalizer::LoadFromXMLFile(const std::string& sFilename)
{
    LoadFromXMLStream(plat::ReadFileBytes(sFilename));
}

void TVeltaLocalizer::LoadFromXMLStream(std::string_view ms)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(ms);
    const std::shared_ptr<plat::TXMLNode> root = plat::DocumentElement(doc);
    // A file without the expected root is ignored silently, and a root without "CaptionsRes" loads
    // nothing.
    if (!root || root->NodeName() != "BrelLocalization") return;
    const std::shared_ptr<plat::TXMLNode> captions = root->FindChildNode("CaptionsRes");
    const int count = captions ? captions->ChildNodeCount() : 0;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<plat::TXMLNode> s = captions->ChildNodeAt(i);
        const std::string name(s->FindChildRef("Nom").Text());
        const std::string frText(s->FindChildRef("Fr").Text());
        const std::string enText(s->FindChildRef("En").Text());
        // An empty text leaves the built-in caption untouched, and names that are not registered
        // are dropped by SetRessString.
        if (!frText.empty()) SetRessString(blFR, name, frText);
        if (!enText.empty()) SetRessString(blEN, name, enText);
    }
}

TVeltaLocalizer& GetLocalizer()
{
    // Creating the holder creates the localizer with it, so Loc is never null here.
    if (!LocHolder) LocHolder = std::make_unique<TIXJLoc>();
    return *LocHolder->Loc;
}

TVeltaLocalizer* ExistingLocalizer() { return LocHolder ? LocHolder->Loc.get() : nullptr; }

void InitializeLocalization() { GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.Localization.cpp")); }

// Any reference returned earlier by GetLocalizer dangles after this.
void FinalizeLocalization() { LocHolder.reset(); }

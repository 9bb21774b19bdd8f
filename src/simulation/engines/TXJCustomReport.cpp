/*
 * Indexes the text output of a building simulation engine into named reports, then parses report
 * lines into string and numeric fields. TXJCustomSimulationReport scans slFile for lines that
 * begin with one of the Title entries and records "key=line" entries in ReportsList, with a
 * display name in NamesList at the same position; GetListe, GetReport and ExtractEntry then copy
 * one entry's lines into Report. TXJCustomReport reaches that index through its extractor, copies
 * each occurrence of its FID into slReport and walks it with the line pointer FPptr, splitting
 * lines into FPstrings and FPvalues. TXJCustomExtractor chooses the index by calculation type,
 * fills it from a file and collects failures as bits of FErrCode.
 */
#include "TXJCustomReport.h"

#include <algorithm>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

// Byte offsets of the characters of a UTF-8 text, and of its end: fixed widths count characters.
std::vector<std::size_t> CharStarts(const std::string& s)
{
    std::vector<std::size_t> starts;
    starts.reserve(s.size() + 1);
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

// The delimiters: control characters, the blank and ( ) , / : = [ ].
bool IsDelimiter(unsigned char c)
{
    // Covers NUL, the control characters and the blank; bytes of 0x80 and above are never
    // delimiters.
    if (c <= 32) return true;
    switch (c) {
    case '(':
    case ')':
    case ',':
    case '/':
    case ':':
    case '=':
    case '[':
    case ']': return true;
    default: return false;
    }
}

// With no '=' the whole entry is the key.
std::string KeyOf(const std::string& Entry) { return Entry.substr(0, Entry.find('=')); }

int LineOf(const std::string& Entry)
{
    int n = 0;
    const std::size_t eq = Entry.find('=');
    // Thrown on a missing '=' or a non-integer line number; Execute and ReadReport catch it, and a
    // direct caller of ExtractEntry gets it.
    if (eq == std::string::npos || !plat::TryStrToInt(Entry.substr(eq + 1), n))
        throw EXJReportError("Index de listage invalide : " + Entry);
    return n;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomSimulationReport

TXJCustomSimulationReport::TXJCustomSimulationReport(TXJCustomExtractor* cExtractor) : FExtractor(cExtractor) {}

void TXJCustomSimulationReport::Clear()
{
    ReportsList.Clear();
    NamesList.Clear();
    slFile.Clear();
    ListeRap.Clear();
    Report.Clear();
    FReportName.clear();
}

void TXJCustomSimulationReport::Execute()
{
    FDefined = false;
    ReportsList.Clear();
    NamesList.Clear();
    // An empty file leaves both lists empty and the report not defined.
    if (slFile.Count() == 0) return;
    std::string prefix;   // of the hourly pages, from the last "HOURLY DATA FILE" line
    try {
        for (int L = 0; L < slFile.Count(); ++L) {
            const std::string& line = slFile.Get(L);
            const std::string S = plat::Trim(line);
            int j = -1;
            // Uses the lowest-index title that the trimmed line starts with.
            for (int t = 0; t < Title.Count() && j < 0; ++t)
                if (plat::StartsText(Title.Get(t), S)) j = t;
            if (j < 0) continue;
            const std::string& title = Title.Get(j);
            std::string key;
            // Titles 0 and 1 take as key the first word after the title (title "AB", line "AB  X1
            // Y" gives "X1"); titles 2 to 4 use the title itself, and the others use the whole
            // trimmed line.
            if (j <= 1) {
                key = plat::Trim(S.substr(title.size()));
                key = key.substr(0, key.find(' '));
            } else if (j <= 4)
                key = title;
            else
                key = S;
            if (ReportsList.Count() == 0 && L > 0) {
                ReportsList.Add("info=0");
                NamesList.Add("info");
            }
            std::string name;
            if (j == 0) {
                // The name is the last word before "WEATHER", or the line's last word when
                // "WEATHER" is absent.
                std::string s = line.substr(0, line.find("WEATHER"));
                const std::vector<std::string> words = plat::SplitText(plat::Trim(s), " ");
                name = words.empty() ? std::string() : plat::Trim(words.back());
                if (name.empty()) name = "?";
            } else if (j == 1) {
                // An hourly page needs three lines above it; the throw is caught below, so the
                // report is not defined and the lists stay partly filled.
                if (L < 3) throw EXJReportError("Page horaire sans en-tête à la ligne " + std::to_string(L + 1));
                const std::string above = plat::Trim(slFile.Get(L - 3));
                if (above.find("HOURLY DATA FILE") != std::string::npos)
                    prefix = plat::Trim(plat::Copy(above, 17, 4)) + plat::RightStr(above, 1);
                std::string page = "PAGE";
                if (const std::size_t p = plat::Pos("PAGE", line); p > 0)
                    page = plat::Trim(plat::Copy(line, static_cast<std::ptrdiff_t>(p) + 5, 80));
                name = prefix + " " + page;
            } else if (j <= 4)
                name = title;
            ReportsList.Add(key + "=" + std::to_string(j == 2 ? L - 1 : L));
            // Kept parallel to the entries, also for titles that name nothing.
            NamesList.Add(name);
        }
        // A file of one line counts as not defined.
        FDefined = slFile.Count() > 1;
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

bool TXJCustomSimulationReport::GetListe(const std::string& Name)
{
    ListeRap.Clear();
    for (int i = 0; i < ReportsList.Count(); ++i)
        if (plat::SameText(KeyOf(ReportsList.Get(i)), Name)) ListeRap.Add(ReportsList.Get(i));
    return ListeRap.Count() > 0;
}

std::unique_ptr<plat::TStringList> TXJCustomSimulationReport::GetListeSL(const std::string& Name) const
{
    // Same selection as GetListe, in a new list, so ListeRap is left as it was.
    auto sl = std::make_unique<plat::TStringList>();
    for (int i = 0; i < ReportsList.Count(); ++i)
        if (plat::SameText(KeyOf(ReportsList.Get(i)), Name)) sl->Add(ReportsList.Get(i));
    return sl;
}

bool TXJCustomSimulationReport::GetReport(const std::string& cName)
{
    // A name with '=' must match a whole entry, so "KEY=120" selects that one occurrence; a bare
    // key selects the first occurrence.
    const bool whole = cName.find('=') != std::string::npos;
    for (int i = 0; i < ReportsList.Count(); ++i) {
        const std::string& e = ReportsList.Get(i);
        if (whole ? plat::SameText(e, cName) : plat::SameText(KeyOf(e), cName)) return ExtractEntry(i);
    }
    return false;
}

bool TXJCustomSimulationReport::GetReport(int no)
{
    // no indexes ListeRap, so GetListe must have run for the wanted key first.
    if (no < 0 || no >= ListeRap.Count()) return false;
    return GetReport(ListeRap.Get(no));
}

bool TXJCustomSimulationReport::ExtractEntry(int Index)
{
    FReportName = Index < NamesList.Count() ? NamesList.Get(Index) : std::string();
    const int count = slFile.Count();
    const int S = LineOf(ReportsList.Get(Index)) + (Index > 0 ? FOfsBeg : 0);
    const int E = Index + 1 < ReportsList.Count() ? LineOf(ReportsList.Get(Index + 1)) - FOfsEnd : count;
    Report.Clear();
    // max(S, E) takes at least line S when the end falls before the start.
    for (int l = std::max(S, 0); l <= std::min(count - 1, std::max(S, E)); ++l) Report.Add(slFile.Get(l));
    // The line three above the start, or empty when there is none.
    FInfoReport = S >= 3 && S - 3 < count ? slFile.Get(S - 3) : std::string();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomReport

TXJCustomReport::TXJCustomReport(TXJCustomExtractor* cExtractor, const std::string& cID)
    : FID(cID), FExtractor(cExtractor)
{}

TXJCalculationType TXJCustomReport::TypeOfCalc() const { return FExtractor ? FExtractor->TypeOfCalc() : ctUndefined; }

TXJCustomSimulationReport* TXJCustomReport::Index() const { return FExtractor ? FExtractor->SimReport() : nullptr; }

int TXJCustomReport::NbReports() const { return Index() ? Index()->ListeRap.Count() : 0; }

std::string TXJCustomReport::ReportName() const { return Index() ? Index()->ReportName() : std::string(); }

void TXJCustomReport::ReadReport()
{
    const TXJCalculationType calc = TypeOfCalc();
    // A DOE-2.2 report with no occurrence counts as read; for other types the report counts as
    // read only once the loop below ends.
    FDefined = calc == ctDOE22;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    FIsDoe21 = calc == ctDOE2;
    try {
        // A reader may look further into the index: the occurrences are taken from a copy.
        const std::unique_ptr<plat::TStringList> list = index->GetListeSL(FID);
        for (int i = 0; i < list->Count(); ++i) {
            // Restored before each occurrence because a reader may call GetListe for other keys,
            // and GetReport(i) indexes ListeRap.
            index->ListeRap.Assign(*list);
            GetReport(i);
            if (FIsDoe21)
                Execute21();
            else
                Execute22();
        }
        // Reached only when no occurrence threw.
        FDefined = true;
    } catch (const EXJReportError&) {
        // what was read stays; the report counts as not read
    }
}

void TXJCustomReport::Execute21()
{
    // the DOE-2.1E layout: nothing here
}

void TXJCustomReport::Execute22()
{
    // the DOE-2.2 layout: nothing here
}

bool TXJCustomReport::GetReport(const std::string& Name)
{
    slReport.Clear();
    // Reset first, so a failed lookup leaves an empty report and the pointer at 0.
    Reset();
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetReport(Name)) return false;
    slReport.Assign(index->Report);
    return true;
}

bool TXJCustomReport::GetReport(int no)
{
    slReport.Clear();
    Reset();
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetReport(no)) return false;
    slReport.Assign(index->Report);
    // FReportNo changes only on success.
    FReportNo = no;
    return true;
}

void TXJCustomReport::ClearFields()
{
    FPnbStrings = 0;
    FPnbValues = 0;
    // -1 means no numeric field on the current line yet.
    FPdebValue = -1;
    FPstrings.clear();
    FPvalues.clear();
}

void TXJCustomReport::Reset()
{
    FPptr = 0;
    // A section end of 0 makes AtSectionEnd true until a reader sets one.
    FPptrFinSec = 0;
    ClearFields();
}

bool TXJCustomReport::AtEnd() const { return FPptr >= slReport.Count(); }

bool TXJCustomReport::AtSectionEnd() const { return FPptr >= FPptrFinSec; }

void TXJCustomReport::AddString(const std::string& s, bool zero)
{
    const std::string field = plat::Trim(s);
    FPstrings.push_back(field);
    ++FPnbStrings;
    double v = 0;
    bool number = false;
    // With zero set, a field beginning with '*' such as "*****" counts as the value 0.
    if (zero && !field.empty() && field[0] == '*')
        number = true;   // an overflow mark of the engine
    else
        number = plat::TryStrToFloat(field, v, FileFormatSettings);
    if (!number) return;
    FPvalues.push_back(v);
    ++FPnbValues;
    // Index in FPstrings of the first numeric field: fields "Total", "12.5" give 1.
    if (FPdebValue < 0) FPdebValue = FPnbStrings - 1;
}

bool TXJCustomReport::GetLine(int lstr0, int lstr1, bool TrimL)
{
    ClearFields();
    // lstr1 of 0 means every field has the width lstr0.
    if (lstr1 == 0) lstr1 = lstr0;
    // Lines that give no field, such as blank ones, are skipped until one does or the report ends.
    while (FPnbStrings == 0 && !AtEnd()) {
        const std::string& raw = slReport.Get(FPptr++);
        FPline = TrimL ? plat::Trim(raw) : raw;
        const std::vector<std::size_t> at = CharStarts(FPline);
        const std::size_t len = at.size() - 1;
        auto field = [&](std::size_t from, std::size_t to) {   // characters [from, to)
            return FPline.substr(at[from], at[std::min(to, len)] - at[from]);
        };
        int width = lstr0;
        bool quoted = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= len; ++i) {
            const std::size_t n = i - start;
            // The end of the text reads as a NUL, a delimiter.
            const unsigned char c = i < len && at[i + 1] - at[i] == 1 ? static_cast<unsigned char>(FPline[at[i]])
                : i < len                                             ? 0x80
                                                                      : 0;
            // Fixed widths cut fields without regard to delimiters: with 5 and 3, "ABCDEFGH" gives
            // "ABCDE" and "FGH", and "ABCDEFG" gives "ABCDE" and "FG" at the end of the line.
            if (width > 0 && n + 1 == static_cast<std::size_t>(width)) {
                // The overflow mark is read as a number only on lines that were not trimmed.
                AddString(field(start, i + 1), !TrimL);
                width = lstr1;
                start = i + 1;
            } else if ((c != 0x80 && IsDelimiter(c) && width == 0 && !quoted) || c == '"') {
                if (c == '"') quoted = !quoted;
                if (n > 0) {
                    AddString(field(start, i), !TrimL);
                    width = lstr1;
                }
                start = i + 1;
            } else if (i == len && n > 0) {
                AddString(field(start, i), !TrimL);
                width = lstr1;
            }
        }
    }
    return FPnbStrings > 0;
}

// With reset, columns start at each non-blank character that follows a blank (1-based), with a
// sentinel one past the end: "  AB  C" gives {3, 7}, sentinel 8, fields "AB" and "C".
bool TXJCustomReport::GetStrings(bool reset, bool OkEmptyLine)
{
    ClearFields();
    while (!AtEnd()) {
        const std::string& line = slReport.Get(FPptr++);
        FPline = plat::Trim(line);
        if (!FPline.empty()) {
            const std::vector<std::size_t> at = CharStarts(line);
            const std::size_t len = at.size() - 1;
            if (reset) {
                PosStrg.clear();
                for (std::size_t i = 0; i < len; ++i) {
                    const bool blank = at[i + 1] - at[i] == 1 && line[at[i]] == ' ';
                    const bool afterBlank = i == 0 || (at[i] - at[i - 1] == 1 && line[at[i - 1]] == ' ');
                    if (!blank && afterBlank) PosStrg.push_back(static_cast<std::int32_t>(i + 1));
                }
                FNbPosStrg = static_cast<std::int32_t>(PosStrg.size());
                PosStrg.push_back(static_cast<std::int32_t>(len + 1));
            }
            // Without reset, the earlier columns cut this line; a column whose end lies past this
            // line's end is skipped.
            for (std::int32_t i = 0; i < FNbPosStrg && i + 1 < static_cast<std::int32_t>(PosStrg.size()); ++i) {
                const auto from = static_cast<std::size_t>(PosStrg[static_cast<std::size_t>(i)]);
                const auto next = static_cast<std::size_t>(PosStrg[static_cast<std::size_t>(i) + 1]);
                if (next > len + 1 || from > next) continue;
                AddString(line.substr(at[from - 1], at[next - 1] - at[from - 1]), false);
            }
        }
        // With OkEmptyLine a blank line stops the search without fields; otherwise reading goes
        // on.
        if (FPnbStrings > 0 || OkEmptyLine) break;
    }
    return FPnbStrings > 0;
}

void TXJCustomReport::GetLineOnly()
{
    // Moves to the next line without splitting it; the fields of the previous line stay.
    if (!AtEnd()) FPline = plat::Trim(slReport.Get(FPptr++));
}

void TXJCustomReport::TrashLine(int nb)
{
    int passed = 0;
    while (passed < nb && !AtEnd()) {
        FPline = plat::Trim(slReport.Get(FPptr++));
        // Only non-blank lines count: TrashLine(2) over "x", "", "y" consumes all three lines.
        if (!FPline.empty()) ++passed;
    }
}

std::string TXJCustomReport::StringAt(int index) const
{
    return index >= 0 && index < FPnbStrings ? FPstrings[static_cast<std::size_t>(index)] : std::string();
}

double TXJCustomReport::ValueAt(int index) const
{
    // -1 when the index is out of range.
    return index >= 0 && index < FPnbValues ? FPvalues[static_cast<std::size_t>(index)] : -1;
}

int TXJCustomReport::GetIdxName(const std::string& cName) const
{
    const int i = slNames.IndexOf(cName);
    // An exact row first, then the row whose name part of "name=value" matches.
    return i >= 0 ? i : slNames.IndexOfName(cName);
}

double TXJCustomReport::GetValue(const std::string& Name, int indexV, int month) const
{
    const int row = slNames.IndexOf(Name);
    // Each column holds 13 month slots, 0 to 12; any index out of range gives 0.
    if (row < 0 || row >= static_cast<int>(Values.size()) || month < 0 || month > 12) return 0;
    const auto& columns = Values[static_cast<std::size_t>(row)];
    if (indexV < 0 || indexV >= static_cast<int>(columns.size())) return 0;
    return columns[static_cast<std::size_t>(indexV)][static_cast<std::size_t>(month)];
}

double TXJCustomReport::GetTotalValue(int indexV, int month) const
{
    double sum = 0;
    // Each row is found again by its name, so a name listed twice adds the first row's value
    // twice.
    for (int row = 0; row < slNames.Count(); ++row) sum += GetValue(slNames.Get(row), indexV, month);
    return sum;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomExtractor

TXJCustomExtractor::TXJCustomExtractor(TXJCustomBuilding* cBuilding, const std::string& cSimFile)
    : FSimFile(cSimFile), FBuilding(cBuilding)
{
    // Other calculation types get no index: FSimReport stays null, and Execute then sets error bit
    // 1.
    switch (TypeOfCalc()) {
    case ctDOE2: FSimReport = XJCreate<TXJDoe2SimulationReport>(this); break;
    case ctDOE22: FSimReport = XJCreate<TXJDoe22SimulationReport>(this); break;
    case ctEPlus: FSimReport = XJCreate<TXJEplusSimulationReport>(this); break;
    default: break;
    }
}

// The engine extractors free their readers in their own destructors.
TXJCustomExtractor::~TXJCustomExtractor() = default;

// Read from the building on each call, not stored.
TXJCalculationType TXJCustomExtractor::TypeOfCalc() const { return XJBuildingCalculationType(FBuilding); }

bool TXJCustomExtractor::RunOK() const { return FErrCode == 0; }

std::string TXJCustomExtractor::ErrMsg() const
{
    std::string s;
    // Each set bit i adds DOE2ReportCodes[i] and a blank: FErrCode 3 lists codes 0 and 1.
    for (std::size_t bit = 0; bit < DOE2ReportCodes.size(); ++bit)
        if (FErrCode & (1u << bit)) s += std::string(DOE2ReportCodes[bit]) + " ";
    return s;
}

void TXJCustomExtractor::Execute()
{
    FDefined = false;
    FErrCode = 0;
    // Bit 1 is set when there is no index or the index is not defined; FDefined is only cleared
    // here.
    AddErr(1, FSimReport && FSimReport->Defined());
}

void TXJCustomExtractor::FreeReports()
{
    // no reader here
}

void TXJCustomExtractor::ClearReports()
{
    if (FSimReport) FSimReport->Clear();
    FreeReports();
}

void TXJCustomExtractor::AddErr(int idx, bool etaOK)
{
    // A true etaOK, or an idx outside 0 to 31, leaves the code as it is.
    if (!etaOK && idx >= 0 && idx < 32) FErrCode |= 1u << idx;
}

void TXJCustomExtractor::Extract(const plat::TStringList& sFile, std::int32_t cMode, const std::string& cFileName,
                                 bool GoExecute)
{
    Fmode = cMode;
    FSimFile = cFileName;
    // Empties slFile before the lines are added, so the index holds only this file.
    ClearReports();
    if (FSimReport) {
        FSimReport->slFile.AddStrings(sFile);
        FSimReport->Execute();
    }
    if (GoExecute) Execute();
}

void TXJCustomExtractor::Extract(const std::string& cFileName, std::int32_t cMode, bool GoExecute)
{
    // A missing file sets bits 0 and 1, so ErrMsg lists both codes.
    if (!plat::FileExists(cFileName)) {
        Fmode = cMode;
        FSimFile = cFileName;
        ClearReports();
        FDefined = false;
        FErrCode = 0;
        AddErr(0, false);
        AddErr(1, false);
        return;
    }
    plat::TStringList lines;
    lines.LoadFromFile(cFileName);
    Extract(lines, cMode, cFileName, GoExecute);
}

void TXJCustomExtractor::Extract(std::int32_t cMode)
{
    Fmode = cMode;
    // Runs Execute on the cleared reports without reading any file.
    FSimFile.clear();
    ClearReports();
    Execute();
}

// Reads the stored file again in the stored mode, without Execute.
void TXJCustomExtractor::Extract() { Extract(FSimFile, Fmode, false); }

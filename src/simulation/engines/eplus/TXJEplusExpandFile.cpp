/*
 * Reads EnergyPlus input text as blocks, one block per object. extract indexes the objects of
 * slFile into slList: "name=class" for an object written over several lines, or just the class for
 * a one-line object. It keeps each object's first and last line in BegBlk and EndBlk.
 * NormalizeLine and GetHeaderLineCount turn an object's lines into quoted "name"=value items and a
 * title, and GetBlockLines writes them back in the engine's layout. The checked methods wrap the
 * base class's block and item edits: they refuse any index outside the current block and report
 * each refused change on the debug output.
 */
#include "TXJEplusExpandFile.h"

#include <algorithm>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.utils.h"

namespace {

// The marker is the text that starts a retired object's first line, as GetBlockChecked tests it.
// Both constructors end with this call, so they share one form; with it set, InsertItemInRange
// always quotes names.
void InitEplusForm(std::string& delStrg, bool& nameHaveQuotes)
{
    delStrg = "!XXX";
    nameHaveQuotes = true;
}

// Text without its last character.
std::string DropLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

}   // namespace

TXJEplusExpandFile::TXJEplusExpandFile(TXJCustomCalculation* cCalculation) : TXJInputExpandFile(cCalculation)
{
    InitEplusForm(FDelStrg, FNameHaveQuotes);
}

TXJEplusExpandFile::TXJEplusExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings)
    : TXJInputExpandFile(cCalculation, cStrings)
{
    InitEplusForm(FDelStrg, FNameHaveQuotes);
}

// The name comes from the "!" comment, and the value is the text before it without its separator.
// For example, "Zone1,   !- Name" gives "Name"=Zone1, and "Timestep,4;" gives "Timestep"=4. A bare
// "Zone1;" gives "Zitem"=Zone1.
std::string TXJEplusExpandFile::NormalizeLine(const std::string& line)
{
    const std::string text = plat::Trim(line);
    // Blank and comment lines come back untrimmed and unchanged.
    if (text.empty() || text[0] == '!') return line;
    const std::size_t b = text.find(',');
    const std::size_t c = text.find(';');
    const std::size_t a = text.find('!');
    std::string name;
    std::string value;
    // The one-line form needs exactly one comma and a semicolon. If the semicolon comes before the
    // comma, the value is empty.
    if (b != std::string::npos && b > 0 && text.find(',', b + 1) == std::string::npos && c != std::string::npos &&
        c > 0) {
        // a one-line object: class, comma, value, semicolon
        name = text.substr(0, b);
        value = plat::Trim(text.substr(b + 1, c > b ? c - b - 1 : 0));
    } else if (a != std::string::npos && a > 0) {
        // DropLast assumes that the separator ("," or ";") is the last character before the
        // comment.
        value = plat::Trim(DropLast(plat::Trim(text.substr(0, a))));
        // a + 2 steps over "!" and the character after it, as in "!- Name". A comment shorter than
        // that gives an empty name.
        name = plat::Trim(a + 2 < text.size() ? text.substr(a + 2) : std::string());
    } else {
        value = plat::Trim(DropLast(text));
        name = "Zitem";
    }
    return "\"" + name + "\"=" + value;
}

// "Zone," gives the title "Zone" and one header line. A line with ";" is a one-line object: its
// title is the text before the first comma, and it has no header line, so the same line is also
// read as its item.
int TXJEplusExpandFile::GetHeaderLineCount(const std::string& line)
{
    const std::string text = plat::Trim(line);
    if (text.find(';') == std::string::npos) {
        FTitleBlok = plat::Trim(DropLast(text));
        return 1;
    }
    FTitleBlok = plat::Trim(text.substr(0, text.find(',')));
    return 0;
}

// This is a state machine over the text's lines. State 0 is between objects, 1 is just after a
// class line, and 2 is inside an object's fields. i counts the entries, so it numbers the
// generated names. Blocks added or removed elsewhere count only once this runs again.
void TXJEplusExpandFile::extract()
{
    slList.Clear();
    slBlok.Clear();
    BegBlk.clear();
    EndBlk.clear();
    int state = 0;
    int i = 0;
    std::string cls;
    int classLine = -1;
    for (int n = 0; n < slFile.Count(); ++n) {
        const std::string line = plat::Trim(slFile.Get(n));
        if (line.empty() || line[0] == '!') continue;
        std::string data = line;
        std::string comment;
        const std::size_t bang = line.find('!');
        if (bang != std::string::npos) {
            data = plat::Trim(line.substr(0, bang));
            comment = plat::Trim(bang + 2 <= line.size() ? line.substr(bang + 2) : std::string());
        }
        // A line that holds only a comma, or only a comment, is skipped in every state.
        if (data.empty() || data == ",") continue;
        const bool ends = data.find(';') != std::string::npos;
        switch (state) {
        // If the line has no ";", it opens an object. Otherwise it is a whole object, and its
        // entry is the text before the first comma: "Timestep,4;" gives "Timestep", and
        // "Output:Surfaces;" loses its ";".
        case 0:
            if (!ends) {
                cls = DropLast(data);
                classLine = n;
                state = 1;
            } else {
                const std::size_t comma = data.find(',');
                std::string oneLine = comma != std::string::npos ? data.substr(0, comma + 1) : data;
                slList.Add(DropLast(oneLine));
                BegBlk.push_back(n);
                EndBlk.push_back(n);
                ++i;
            }
            break;
        case 1: {
            std::string name;
            // The first field names the object when its comment holds "NAME" in any case, or when
            // it already closes the object. In any other case the entry gets "Name" plus the entry
            // count, for example "Name7".
            if (plat::UpperCase(comment).find("NAME") == std::string::npos && !ends)
                name = "Name" + std::to_string(i);
            else
                name = DropLast(data);
            slList.Add(name + "=" + cls);
            BegBlk.push_back(classLine);
            if (ends) {
                EndBlk.push_back(n);
                state = 0;
            } else {
                EndBlk.push_back(n);
                state = 2;
            }
            ++i;
            break;
        }
        // In state 2, the object's last line moves to each line that ends it. A ";" inside a later
        // comment is not seen, because only data is tested.
        default:
            if (ends) {
                EndBlk.back() = n;
                state = 0;
            }
            break;
        }
    }
    // an object left open runs to the end of the text
    if (state == 2 && !EndBlk.empty()) EndBlk.back() = slFile.Count() - 1;
}

// Given a class, only the exact "name=class" entry matches. Without one, the lookup by name comes
// first; the whole-entry match comes second and finds one-line objects, whose entry is their class
// alone.
int TXJEplusExpandFile::FindBlock(const std::string& Blkname, const std::string& TitleName)
{
    if (!TitleName.empty()) return slList.IndexOf(Blkname + "=" + TitleName);
    const int byName = slList.IndexOfName(Blkname);
    return byName >= 0 ? byName : slList.IndexOf(Blkname);
}

// The path is the results folder, the second string of rEplusFic.B, and the input extension of
// FCalculation. When FCalculation is unset, the building's own calculation gives the extension.
std::string TXJEplusExpandFile::GetFileName()
{
    if (!FBuilding) return TXJInputExpandFile::GetFileName();
    const TXJCustomCalculation* calculation = FCalculation ? FCalculation : FBuilding->Calculation();
    return FBuilding->PathRES() + std::string(rEplusFic.B[1]) +
        (calculation ? calculation->InputFileExt() : std::string());
}

// Nothing changes unless the index has both an entry and a first line.
void TXJEplusExpandFile::SetBlockTitle(int index, const std::string& title)
{
    if (index < 0 || index >= NbBlocks() || static_cast<std::size_t>(index) >= BegBlk.size()) return;
    const std::string entry = slList.Get(index);
    const std::size_t eq = entry.find('=');
    const int first = BegBlk[static_cast<std::size_t>(index)];
    if (eq != std::string::npos) {
        slList.Put(index, entry.substr(0, eq + 1) + title);
        // The class line is rewritten whole, so any comment it carried is lost.
        if (first >= 0 && first < slFile.Count()) slFile.Put(first, title + ",");
    } else {
        // A one-line object keeps its value: only the class before its first comma changes.
        slList.Put(index, title);
        if (first >= 0 && first < slFile.Count()) {
            const std::string line = plat::Trim(slFile.Get(first));
            const std::size_t comma = line.find(',');
            // For example, "Timestep,4;" retitled "Step" becomes "Step,4;". A line without a comma
            // becomes the title followed by ";".
            slFile.Put(first, title + (comma != std::string::npos ? line.substr(comma) : std::string(";")));
        }
    }
    // The current block writes its title back: it must be the new one.
    if (index == FNoBlok) FTitleBlok = title;
}

// The padding is counted from the value's character length, not from the length of the line. For
// example, with a width of 12, the value "Zone1" gives "Zone1," plus 7 blanks and then "!- Name".
// A "Zitem" name writes an empty comment.
std::vector<std::string> TXJEplusExpandFile::GetBlockLines(bool withoutEnd)
{
    std::vector<std::string> lines;
    const std::size_t width = static_cast<std::size_t>(GetNamesLengthBlok()) + 5;
    if (!FTitleBlok.empty()) lines.push_back(FTitleBlok + (slBlok.Count() == 0 ? ";" : ","));
    for (int i = 0; i < slBlok.Count(); ++i) {
        std::string name;
        std::string value;
        SplitNameValue(slBlok.Get(i), '=', true, true, name, value);
        if (name == "Zitem") name.clear();
        std::string line = value + (i == slBlok.Count() - 1 && !withoutEnd ? ";" : ",");
        const std::size_t length = plat::CharLength(value);
        if (width > length) line += std::string(width - length, ' ');
        lines.push_back(line + "!- " + name);
    }
    return lines;
}

// For example, the name "[Zone] Hall" gives "Hall".
std::string TXJEplusExpandFile::GetInfoBlok()
{
    const std::string name = GetName(0);
    const std::size_t close = name.find(']');
    return close == std::string::npos ? std::string() : plat::Trim(std::string_view(name).substr(close + 1));
}

bool TXJEplusExpandFile::RemoveItemsInRange(int no, int nb)
{
    // With nb = -2 and no = 5, items 4 and 5 go; with no = 0 the range starts at -1 and is
    // refused.
    const int first = nb == -2 ? no - 1 : no;
    const int count = nb == -2 ? 2 : nb;
    if (count <= 0 || first < 0 || first + count > slBlok.Count()) return false;
    // Deleting from the last item down keeps the indexes of the items not yet deleted valid.
    for (int i = first + count - 1; i >= first; --i) slBlok.Delete(i);
    return true;
}

bool TXJEplusExpandFile::InsertItemInRange(int no, const std::string& Name, const std::string& Value)
{
    // no may equal the count, which appends the item.
    if (no < 0 || no > slBlok.Count()) return false;
    slBlok.Insert(no, (FNameHaveQuotes ? "\"" + Name + "\"" : Name) + "=" + Value);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Bounds-checked changes for the patches of the expanded input

bool TXJEplusExpandFile::GetBlockChecked(const std::string& Blkname, const std::string& TitleName)
{
    const std::string what = "« " + Blkname + " »" + (TitleName.empty() ? std::string() : " (" + TitleName + ")");
    const int n = FindBlock(Blkname, TitleName);
    // Both refusals call NewBlock instead of loading an object, and they answer false so that
    // callers skip their edits.
    if (n < 0) {
        NewBlock();
        plat::DebugOutput("Entrée EnergyPlus : objet " + what + " absent, modification ignorée");
        return false;
    }
    // A block retired since the last split still has its entry; its lines are comments now.
    const std::size_t k = static_cast<std::size_t>(n);
    // BegBlk is checked against its own size and the text, since it can be shorter than the list
    // of entries.
    if (k < BegBlk.size() && BegBlk[k] >= 0 && BegBlk[k] < slFile.Count() &&
        plat::StartsStr(FDelStrg, plat::Trim(slFile.Get(BegBlk[k])))) {
        NewBlock();
        plat::DebugOutput("Entrée EnergyPlus : objet " + what + " retiré, modification ignorée");
        return false;
    }
    GetBlock(n);
    return true;
}

void TXJEplusExpandFile::AddListValOrEmpty(const std::string& name, const std::string& value)
{
    AddListVal(name, value);
    // The list drops a name given an empty value.
    if (value.empty()) ListVal.Add(name + "=");
}

void TXJEplusExpandFile::ReportSkippedPatch(const std::string& What) const
{
    // FNoBlok below 0 means no object is current, so the line names none.
    if (FNoBlok < 0) {
        plat::DebugOutput("Entrée EnergyPlus : " + What + ", modification ignorée");
        return;
    }
    std::string object = "« " + GetValue(0) + " »";
    if (!FTitleBlok.empty()) object += " (" + FTitleBlok + ")";
    plat::DebugOutput("Entrée EnergyPlus : objet " + object + " : " + What + ", modification ignorée");
}

std::string TXJEplusExpandFile::GetItemChecked(int No)
{
    if (No >= 0 && No < slBlok.Count()) return GetValue(No);
    ReportSkippedPatch("pas de champ " + plat::IntToStr(No));
    return std::string();
}

std::string TXJEplusExpandFile::GetItemChecked(const std::string& Name)
{
    const int n = FindValueName(Name);
    if (n >= 0) return GetValue(n);
    ReportSkippedPatch("pas de champ « " + Name + " »");
    return std::string();
}

bool TXJEplusExpandFile::SetItemChecked(int No, const std::string& Value)
{
    if (SetValue(No, Value)) return true;
    ReportSkippedPatch("pas de champ " + plat::IntToStr(No));
    return false;
}

bool TXJEplusExpandFile::SetItemChecked(int No, double Value, int nbDig)
{
    return SetItemChecked(No, FormatFloatFile(15, nbDig, false, Value));
}

bool TXJEplusExpandFile::SetItemChecked(const std::string& Name, const std::string& Value)
{
    if (SetValue(FindValueName(Name), Value)) return true;
    ReportSkippedPatch("pas de champ « " + Name + " »");
    return false;
}

// No + n must not pass the item count. For example, with No = 3 and two values, the names of items
// 3 and 4 are read first. The values are then inserted at 3 and 4 under those names, and the old
// items 3 and 4 move to 5 and 6. These names are always quoted.
bool TXJEplusExpandFile::InsertItemsChecked(int No, const std::vector<std::string>& Values)
{
    const int n = static_cast<int>(Values.size());
    if (No < 0 || No + n > slBlok.Count()) {
        ReportSkippedPatch("pas de champs " + plat::IntToStr(No) + " à " + plat::IntToStr(No + n - 1));
        return false;
    }
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(GetName(No + i));
    for (int i = 0; i < n; ++i)
        slBlok.Insert(No + i, "\"" + names[static_cast<std::size_t>(i)] + "\"=" + Values[static_cast<std::size_t>(i)]);
    return true;
}

bool TXJEplusExpandFile::DeleteItemsChecked(int No, int Count)
{
    // A Count of 0 passes the check and answers true.
    if (No < 0 || Count < 0 || No + Count > slBlok.Count()) {
        ReportSkippedPatch("pas de champs " + plat::IntToStr(No) + " à " + plat::IntToStr(No + Count - 1));
        return false;
    }
    DeleteValue(No, Count);
    return true;
}

bool TXJEplusExpandFile::FindObject(const std::string& Name, const std::string& Class)
{
    // Unlike GetBlockChecked, a missing object is written out only when a debug sink is installed.
    if (FindAndGetBlock(Name, Class)) return true;
    // Most inputs lack most of the objects a patch may look for: a detail line.
    if (plat::DebugSinkInstalled())
        plat::DebugOutput("Objet absent de l'entrée développée, modification ignorée : " +
                          (Class.empty() ? std::string() : Class + " ") + "« " + Name + " »");
    return false;
}

int TXJEplusExpandFile::FindItem(const std::string& Words) const
{
    const auto squeeze = [](const std::string& text) {
        std::string s = plat::LowerCase(text);
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    // Both sides lose their blanks and their letter case, and the key must appear inside the name.
    // An empty key never matches.
    const std::string key = squeeze(Words);
    if (key.empty()) return -1;
    for (int i = 0; i < NbLinesBlok(); ++i)
        if (squeeze(GetName(i)).find(key) != std::string::npos) return i;
    return -1;
}

/*
 * Builds a dump of named values as "key=value" lines. When a tree view is attached, it also builds
 * a tree of nodes, each pointing at the line where its section begins. FPtr is the current depth
 * and FPnode holds the node at each depth, so AddNode hangs a node under the one at the current
 * depth and then descends. Keyed lines go to a sorted buffer while GoSort is on and reach the list
 * only when SetGoSort(false) flushes them; lines without a key are added at once. The Get methods
 * read values back by key, with defaults.
 */
#include "TXJvarList.h"

#include <algorithm>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// The first and the last (length div 2) characters of a frame text such as "[]"; the middle character of
// an odd length is not used.
std::string FirstHalf(const std::string& df) { return plat::LeftStr(df, plat::CharLength(df) / 2); }

// Example: "[]" gives "[" and "]", so key "Wall" with index 3 becomes "Wall[3]".
std::string SecondHalf(const std::string& df) { return plat::RightStr(df, plat::CharLength(df) / 2); }

}   // namespace

// The default list has no view, keeps spaces and writes numbers with the decimal point. The view
// form has FFloatUsePoint off.
TXJvarList::TXJvarList() : TXJvarList(nullptr, false, true, true) {}

TXJvarList::TXJvarList(IXJvarTreeView* cTreeView) : TXJvarList(cTreeView, false, false, true) {}

TXJvarList::TXJvarList(bool cFloatNoSpace, bool cFloatUsePoint)
    : TXJvarList(nullptr, cFloatNoSpace, cFloatUsePoint, true)
{}

TXJvarList::TXJvarList(IXJvarTreeView* cTreeView, bool cFloatNoSpace, bool cFloatUsePoint, bool Cinit)
    : FFloatUsePoint(cFloatUsePoint), FFloatNoSpace(cFloatNoSpace), FTreeView(cTreeView),
      slSort(std::make_unique<plat::TStringList>())
{
    FPnode.fill(IXJvarTreeView::NoNode);
    // The buffer is sorted and drops a line equal to one it already holds, so a line repeated
    // while sorting appears only once.
    slSort->SetSorted(true);
    slSort->Duplicates = plat::dupIgnore;
    if (Cinit) Init(std::string());
}

TXJvarList::~TXJvarList() = default;

void TXJvarList::Init(const std::string& Title)
{
    // Clears the lines, the depth and the nodes. A title, when given, becomes the view's root node
    // at depth 0. Without a view, every node and level call does nothing.
    Clear();
    FPtr = 0;
    FPnode.fill(IXJvarTreeView::NoNode);
    if (FTreeView) {
        FTreeView->ClearNodes();
        if (!Title.empty()) FPnode[0] = FTreeView->AddChildNode(IXJvarTreeView::NoNode, Title, 0);
    }
    FEnabled = FTreeView != nullptr;
}

void TXJvarList::Init(const TXJvarList& vlist)
{
    // Takes over the other list's depth, nodes and enabled state and appends its lines to this
    // list's own. The view itself is not taken, which AddNode checks for.
    FPtr = vlist.FPtr;
    FPnode = vlist.FPnode;
    AddStrings(vlist);
    FEnabled = vlist.FEnabled;
}

void TXJvarList::SetGoSort(bool Value)
{
    // Setting true only starts buffering. Setting false appends the buffer, in sorted order, after
    // the lines already in the list and then empties it.
    FGoSort = Value;
    if (Value) return;
    AddStrings(*slSort);
    slSort->Clear();
}

// ---------------------------------------------------------------------------------------------------------
// Levels and nodes

void TXJvarList::AddNode(const std::string& s)
{
    // A list that took over another's nodes may have no view of its own: nothing to add to then.
    if (!FEnabled || !FTreeView) return;
    // The node's data is Count(), the index the section's next line will take. At MaxLevel the
    // depth stops rising and its slot is overwritten, so each further node nests under the one
    // before.
    const IXJvarTreeView::Node node = FTreeView->AddChildNode(FPnode[static_cast<std::size_t>(FPtr)], s, Count());
    if (FPtr < MaxLevel) ++FPtr;
    FPnode[static_cast<std::size_t>(FPtr)] = node;
}

void TXJvarList::AddNode(const std::string& s, int nb) { AddNode(nb > 0 ? s + " (" + plat::IntToStr(nb) + ")" : s); }

void TXJvarList::IncLevel(int incr)
{
    if (!FEnabled) return;
    // Depth is clamped to MaxLevel here and to 0 in DecLevel. FPnode slots are left as they are
    // until AddNode overwrites them.
    if (FPtr < MaxLevel) FPtr = std::min(MaxLevel, FPtr + incr);
}

void TXJvarList::DecLevel(int incr)
{
    if (!FEnabled) return;
    if (FPtr > 0) FPtr = std::max(0, FPtr - incr);
}

// ---------------------------------------------------------------------------------------------------------
// Titles

void TXJvarList::AddTitle(const std::string& Key, const std::string& Vlr, const std::string& Sep)
{
    // A title is a keyed line, so it is sorted with the values while GoSort is on. Example:
    // AddTitle("Walls", 3, "---") writes "--- Walls ---=3", and a negative number gives an empty
    // value.
    addFmt(Sep + " " + Key + " " + Sep, Vlr);
}

void TXJvarList::AddTitle(const std::string& Key, int Vlr, const std::string& Sep)
{
    AddTitle(Key, Vlr >= 0 ? plat::IntToStr(Vlr) : std::string(), Sep);
}

void TXJvarList::AddNodeAndTitle(const std::string& NodeName)
{
    AddNode(NodeName);
    AddTitle(NodeName, std::string(), "---");
}

void TXJvarList::AddNodeAndTitle(const std::string& NodeName, int nb)
{
    AddNode(NodeName, nb);
    AddTitle(NodeName, nb, "---");
}

void TXJvarList::AddNodeAndTitle(const std::string& NodeName, const std::string& Title, int nb, const std::string& sep)
{
    AddNode(NodeName, nb);
    AddTitle(Title, nb, sep);
}

void TXJvarList::AddNodeAndTitle(const std::string& NodeName, const std::string& title)
{
    AddNode(NodeName);
    AddTitle(title, std::string(), std::string());
}

// Section titles bypass the sort buffer and are added where they stand.
void TXJvarList::AddSectionTitle(const std::string& titre) { Add("[" + titre + "]"); }

void TXJvarList::AddSectionTitle0(const std::string& titre) { Add("[==" + titre + "==]"); }

void TXJvarList::AddSectionTitle1(const std::string& titre) { Add("{==" + titre + "==}"); }

void TXJvarList::AddListErrNode(const std::string& titre0, const std::string& titre, const plat::TStringList* slerr,
                                int NbErr)
{
    const int nLines = slerr ? slerr->Count() : 0;
    // NbErr -1 means the count of slerr's lines. Example: three lines with titre "Errors" and
    // titre0 "X" give node "Errors  (3)", a line "[X] : Errors", then "  1: ..." to "  3: ...". A
    // null list gives only the node.
    if (NbErr == -1) NbErr = nLines;
    AddNode(NbErr > 0 ? titre + "  (" + plat::IntToStr(NbErr) + ")" : titre);
    const std::string head = titre0.empty() ? std::string() : "[" + titre0 + "] : ";
    if (NbErr > 0 || nLines > 0) Add(head + titre);
    for (int i = 0; i < nLines; ++i) Add("  " + plat::IntToStr(i + 1) + ": " + slerr->Get(i));
}

// ---------------------------------------------------------------------------------------------------------
// Value lines

void TXJvarList::AddKeyed(const std::string& line)
{
    // Only keyed lines take this route. The keyless addFmt overloads call Add directly, so while
    // sorting is on they land in the list ahead of the buffered lines.
    if (FGoSort)
        slSort->Add(line);
    else
        Add(line);
}

std::string TXJvarList::FormatNumber(double v, int dg, int lg, bool noSpace, bool usePoint) const
{
    return FormatFloatBy(lg, dg, false, usePoint, noSpace, v);
}

std::string TXJvarList::YesNo(bool TF, const std::string& sT, const std::string& sF) const
{
    // An empty sT selects the YesNoTexts entry, and sF is then ignored.
    if (sT.empty()) return std::string(YesNoTexts(TF ? 1 : 0));
    return TF ? sT : sF;
}

void TXJvarList::addFmt(const std::string& Key, const std::string& vlr) { AddKeyed(Key + "=" + vlr); }

void TXJvarList::addFmt(const std::string& Key, const std::string& df, int idex, const std::string& vlr)
{
    addFmt(Key + FirstHalf(df) + plat::IntToStr(idex) + SecondHalf(df), vlr);
}

void TXJvarList::addFmt(const std::string& Key, TXJBool TF, const std::string& sT, const std::string& sF)
{
    addFmt(Key, YesNo(TF.v, sT, sF));
}

void TXJvarList::addFmt(const std::string& Key, TXJBool TF, TXJBool TF01)
{
    // With TF01 set, "1" or "0" is written instead of the yes/no text.
    addFmt(Key, TF01.v ? std::string(TF.v ? "1" : "0") : YesNo(TF.v, std::string(), std::string()));
}

void TXJvarList::addFmt(const std::string& Key, int v) { addFmt(Key, plat::IntToStr(v)); }

void TXJvarList::addFmt(const std::string& Key, int v, const std::string& df)
{
    addFmt(Key, FirstHalf(df) + plat::IntToStr(v) + SecondHalf(df));
}

void TXJvarList::addFmt(const std::string& Key, double v, int dg, int lg)
{
    addFmt(Key, FormatNumber(v, dg, lg, FFloatNoSpace, FFloatUsePoint));
}

void TXJvarList::addFmt(const std::string& Key, double v, int dg, int lg, const std::string& suf)
{
    addFmt(Key, FormatNumber(v, dg, lg, FFloatNoSpace, FFloatUsePoint) + suf);
}

void TXJvarList::addFmt(const std::string& Key, double v, TXJBool IPSI, const std::string& uIP, const std::string& uSI,
                        double ofs, double Mult, int dg, int lg)
{
    // The offset is added before multiplying, and the unit label follows the same choice. Example:
    // v=68, ofs=-32, Mult=5/9 gives 20, labelled with uSI.
    const double value = IPSI.v ? (v + ofs) * Mult : v;
    addFmt(Key + " (" + (IPSI.v ? uSI : uIP) + ")", FormatNumber(value, dg, lg, FFloatNoSpace, FFloatUsePoint));
}

void TXJvarList::addFmt(const std::string& Key, double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg)
{
    addFmt(Key, FormatNumber(v, dg, lg, NoSpace.v, UsePoint.v));
}

void TXJvarList::addFmt(const std::string& Key, double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg,
                        const std::string& suf)
{
    addFmt(Key, FormatNumber(v, dg, lg, NoSpace.v, UsePoint.v) + suf);
}

void TXJvarList::addFmt(const std::string& Key, const rTXJxyzValues& pt, int dg, const std::string& sep)
{
    // Each coordinate has width 10, with sep between them.
    addFmt(Key,
           FormatNumber(pt.x, dg, 10, FFloatNoSpace, FFloatUsePoint) + sep +
               FormatNumber(pt.y, dg, 10, FFloatNoSpace, FFloatUsePoint) + sep +
               FormatNumber(pt.z, dg, 10, FFloatNoSpace, FFloatUsePoint));
}

void TXJvarList::addFmt(int Code, const std::string& vlr) { addFmt("<#" + plat::IntToStr(Code), vlr); }

void TXJvarList::addFmt(const TXJObject* obj, const std::string& key, const std::string& vlr)
{
    addFmt(key, obj ? vlr : std::string("nil"));
}

void TXJvarList::addFmt(TXJBool TF, const std::string& sT, const std::string& sF) { Add(YesNo(TF.v, sT, sF)); }

void TXJvarList::addFmt(TXJBool TF, TXJBool TF01)
{
    Add(TF01.v ? std::string(TF.v ? "1" : "0") : YesNo(TF.v, std::string(), std::string()));
}

void TXJvarList::addFmt(int v) { Add(plat::IntToStr(v)); }

void TXJvarList::addFmt(double v, int dg, int lg) { Add(FormatNumber(v, dg, lg, FFloatNoSpace, FFloatUsePoint)); }

void TXJvarList::addFmt(double v, TXJBool IPSI, double ofs, double Mult, int dg, int lg)
{
    Add(FormatNumber(IPSI.v ? (v + ofs) * Mult : v, dg, lg, FFloatNoSpace, FFloatUsePoint));
}

void TXJvarList::addFmt(double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg)
{
    Add(FormatNumber(v, dg, lg, NoSpace.v, UsePoint.v));
}

// ---------------------------------------------------------------------------------------------------------
// Reading back

int TXJvarList::IndexOfKey(std::string_view Key) const { return FKeyIndex.Find(*this, Key); }

std::string TXJvarList::GetVarS(const std::string& Key, const std::string& defo) const
{
    const int i = IndexOfKey(Key);
    return i < 0 ? defo : ValueFromIndex(i);
}

bool TXJvarList::GetVarB(const std::string& Key, bool defo) const
{
    const int i = IndexOfKey(Key);
    if (i < 0) return defo;
    const std::string v = plat::UpperCase(ValueFromIndex(i));
    // Case is ignored. Any value other than 1, TRUE, OUI or YES is false, an empty value included,
    // and defo applies only when the key is absent.
    return v == "1" || v == "TRUE" || v == "OUI" || v == "YES";
}

int TXJvarList::GetVarI(const std::string& Key, int defo) const
{
    const int i = IndexOfKey(Key);
    if (i < 0) return defo;
    // A value that is present but not an integer also gives defo.
    return plat::StrToIntDef(ValueFromIndex(i), defo);
}

double TXJvarList::GetVarF(const std::string& Key, double defo) const
{
    const int i = IndexOfKey(Key);
    if (i < 0) return defo;
    // The value is read with the same decimal setting that addFmt writes numbers with.
    return plat::StrToFloatDef(ValueFromIndex(i), defo, FFloatUsePoint ? FileFormatSettings : UserFormatSettings);
}

int TXJvarList::GetVarSitem(const std::string& Key, const std::vector<std::string>& Items, int defo) const
{
    const int i = IndexOfKey(Key);
    if (i < 0) return defo;
    return IndexOfText(std::span<const std::string>(Items), ValueFromIndex(i), defo);
}

int TXJvarList::GetVarSLitem(const std::string& Key, const plat::TStringList* List, int defo) const
{
    const int i = IndexOfKey(Key);
    if (i < 0) return defo;
    return IndexOfStringDef(List, ValueFromIndex(i), defo);
}

void TXJvarList::Update(const plat::TStringList& vlNew)
{
    for (int k = 0; k < vlNew.Count(); ++k) {
        const std::string name = vlNew.Names(k);
        // A line with no name or an unknown name is appended whole. A known name with an empty
        // value deletes its line; otherwise the line is replaced in place. Example: "A=" deletes
        // A, and "B=2" rewrites B.
        const int i = name.empty() ? -1 : IndexOfKey(name);
        if (i < 0) {
            Add(vlNew.Get(k));
            continue;
        }
        const std::string value = vlNew.ValueFromIndex(k);
        if (value.empty())
            Delete(i);
        else
            Put(i, name + "=" + value);
    }
}

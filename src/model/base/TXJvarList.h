#pragma once
// Lines of a name, "=" and a value: the inspection dump of the model objects and the plain value lists
// read from variable files. Typed values are written in fixed formats (addFmt); a run of keyed lines can be
// collected and appended in alphabetical order (GoSort); the structure of a dump can be mirrored as nodes
// of a tree view. The lines carry no indentation: the hierarchy lives only in the tree nodes.
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.StringList.h"
#include "TXJNameIndex.h"

struct rTXJxyzValues;
class TXJObject;

// The tree view a dump mirrors itself into (a window's control; not owned by the list).
class IXJvarTreeView {
public:
    using Node = int;   // a node of the view
    static constexpr Node NoNode = -1;

    virtual ~IXJvarTreeView() = default;
    virtual void ClearNodes() = 0;
    // A new child of parent (a top-level node for NoNode) with that text and data; returns the node.
    virtual Node AddChildNode(Node parent, const std::string& text, int data) = 0;
};

// A flag argument that accepts a bool and nothing that merely converts to one (texts, numbers, pointers),
// so that the many addFmt forms cannot swallow each other's arguments.
struct TXJBool {
    template <class B>
    requires std::same_as<B, bool> TXJBool(B b) : v(b) {}
    bool v;
};

class TXJvarList : public plat::TStringList {
public:
    static constexpr int MaxLevel = 19;

    // No tree view, numbers in the file format.
    TXJvarList();
    // That tree view, numbers in the user's locale with thousand separators.
    explicit TXJvarList(IXJvarTreeView* cTreeView);
    TXJvarList(bool cFloatNoSpace, bool cFloatUsePoint);
    TXJvarList(IXJvarTreeView* cTreeView, bool cFloatNoSpace, bool cFloatUsePoint, bool Cinit);
    ~TXJvarList() override;

    // Clears the lines and the levels; with a tree view, clears it and roots it at Title when given.
    void Init(const std::string& Title = std::string());
    // Takes over the level and nodes of vlist and appends its lines.
    void Init(const TXJvarList& vlist);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }
    int Ptr() const { return FPtr; }
    void SetPtr(int v) { FPtr = v < 0 ? 0 : (v > MaxLevel ? MaxLevel : v); }
    bool GoSort() const { return FGoSort; }
    // Switching it off appends the collected lines in their sorted order.
    void SetGoSort(bool Value);
    bool FloatUsePoint() const { return FFloatUsePoint; }
    void SetFloatUsePoint(bool v) { FFloatUsePoint = v; }
    bool FloatNoSpace() const { return FFloatNoSpace; }
    void SetFloatNoSpace(bool v) { FFloatNoSpace = v; }
    IXJvarTreeView* TreeView() const { return FTreeView; }
    void SetTreeView(IXJvarTreeView* v) { FTreeView = v; }
    // The last node opened at a level (NoNode when none).
    IXJvarTreeView::Node Pnode(int level) const { return FPnode.at(static_cast<std::size_t>(level)); }

    // Levels and nodes: nothing while no tree view is attached.
    void AddNode(const std::string& s);
    void AddNode(const std::string& s, int nb);
    void IncLevel(int incr);
    void DecLevel(int incr);

    // Titles
    void AddTitle(const std::string& Key, const std::string& Vlr, const std::string& Sep);
    void AddTitle(const std::string& Key, int Vlr, const std::string& Sep);
    void AddNodeAndTitle(const std::string& NodeName);
    void AddNodeAndTitle(const std::string& NodeName, int nb);
    void AddNodeAndTitle(const std::string& NodeName, const std::string& Title, int nb, const std::string& sep);
    void AddNodeAndTitle(const std::string& NodeName, const std::string& title);
    void AddSectionTitle(const std::string& titre);   // "[titre]"
    void AddSectionTitle0(const std::string& titre);   // "[==titre==]"
    void AddSectionTitle1(const std::string& titre);   // "{==titre==}"
    // A node and the numbered lines of an error list; the level stays open. slerr may be absent.
    void AddListErrNode(const std::string& titre0, const std::string& titre, const plat::TStringList* slerr, int NbErr);

    // Keyed value lines (collected for sorting while GoSort is on)
    void addFmt(const std::string& Key, const std::string& vlr);
    void addFmt(const std::string& Key, const char* vlr) { addFmt(Key, std::string(vlr)); }
    void addFmt(const std::string& Key, const std::string& df, int idex, const std::string& vlr);
    void addFmt(const std::string& Key, TXJBool TF, const std::string& sT, const std::string& sF);
    void addFmt(const std::string& Key, TXJBool TF, TXJBool TF01);
    void addFmt(const std::string& Key, int v);
    void addFmt(const std::string& Key, double v) = delete;   // a number needs its decimals and precision
    void addFmt(const std::string& Key, int v, const std::string& df);
    void addFmt(const std::string& Key, double v, int dg, int lg);
    void addFmt(const std::string& Key, double v, int dg, int lg, const std::string& suf);
    void addFmt(const std::string& Key, double v, TXJBool IPSI, const std::string& uIP, const std::string& uSI,
                double ofs, double Mult, int dg, int lg);
    void addFmt(const std::string& Key, double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg);
    void addFmt(const std::string& Key, double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg,
                const std::string& suf);
    void addFmt(const std::string& Key, const rTXJxyzValues& pt, int dg, const std::string& sep);
    void addFmt(int Code, const std::string& vlr);   // "<#Code=vlr"
    void addFmt(const TXJObject* obj, const std::string& key, const std::string& vlr);   // "nil" when absent
    // Keyless lines (always appended)
    void addFmt(TXJBool TF, const std::string& sT, const std::string& sF);
    void addFmt(TXJBool TF, TXJBool TF01);
    void addFmt(int v);
    void addFmt(double v, int dg, int lg);
    void addFmt(double v, TXJBool IPSI, double ofs, double Mult, int dg, int lg);
    void addFmt(double v, TXJBool NoSpace, TXJBool UsePoint, int dg, int lg);

    // Reading back: the first line whose name (text before the first "=") equals Key, case ignored.
    std::string GetVarS(const std::string& Key, const std::string& defo) const;
    bool GetVarB(const std::string& Key, bool defo) const;
    int GetVarI(const std::string& Key, int defo) const;
    double GetVarF(const std::string& Key, double defo) const;
    int GetVarSitem(const std::string& Key, const std::vector<std::string>& Items, int defo) const;
    int GetVarSLitem(const std::string& Key, const plat::TStringList* List, int defo) const;
    // Replaces the values of the lines vlNew names (an empty value removes the line), appends the others.
    void Update(const plat::TStringList& vlNew);

    // The first line whose name (text before the first "=") equals Key, case ignored unless the list is
    // case-sensitive; -1 when none. Through a hashed index once the lines have stopped changing (see
    // TXJNameIndex): a list loaded once and read many times is not scanned at every read.
    int IndexOfKey(std::string_view Key) const;

private:
    void AddKeyed(const std::string& line);
    std::string FormatNumber(double v, int dg, int lg, bool noSpace, bool usePoint) const;
    std::string YesNo(bool TF, const std::string& sT, const std::string& sF) const;

    bool FEnabled = false;
    int FPtr = 0;
    bool FGoSort = false;
    bool FFloatUsePoint = true;
    bool FFloatNoSpace = false;
    IXJvarTreeView* FTreeView = nullptr;
    std::array<IXJvarTreeView::Node, MaxLevel + 1> FPnode;
    std::unique_ptr<plat::TStringList> slSort;
    mutable TXJNameIndex FKeyIndex;   // a cache: look-ups are const
};

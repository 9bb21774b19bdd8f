/*
 * Turns one template tag into its replacement text. HandleTag first tries the tag as a condition
 * word, then as a variable of the owner's value list, then as a command word. When none of these
 * match, it returns the producer's unresolved-tag text. Conditions and commands reach variables,
 * sections and the input text only through IXJTemplateOwner. Any text they pull in, such as a
 * section or a condition's block, is expanded again by the owner's producer, so tags nested in
 * that text come back through HandleTag. A variable name may hold one brace pair, which is
 * replaced by another variable's value before the lookup.
 */
#include "TXJTemplateHandler.h"

#include <algorithm>
#include <array>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJPageProducer.h"
#include "XJ.UnitConversion.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

int IXJTemplateOwner::TemplateFind(std::string_view Name)
{
    return TXJTemplateHandler::IndexOfVariable(TemplateValues(), Name);
}

std::string IXJTemplateOwner::TemplatePrefixSection() const { return std::string(); }

std::string IXJTemplateOwner::TemplateSection(const std::string& SectionName)
{
    return "Section \"" + SectionName + "\" ??? ***";
}

void IXJTemplateOwner::TemplateEmitOnce(const std::string&) {}

// The line is deleted and a new one appended, so a variable that is set again moves to the end of
// the list. An empty name is ignored, so this method never writes a line that begins with "=".
void IXJTemplateOwner::TemplateSetValue(const std::string& Name, const std::string& Value)
{
    if (Name.empty()) return;
    plat::TStringList& values = TemplateValues();
    const int i = TXJTemplateHandler::IndexOfVariable(values, Name);
    if (i >= 0) values.Delete(i);
    values.Add(Name + "=" + Value);
}

void IXJTemplateOwner::TemplateAddInputLine(const std::string&) {}

namespace {

// The enumerators are positions in ConditionWords(), and WordIndex results are compared with them,
// so their order must stay the same as that table's.
enum TCondWord : int { cwIFNOT, cwIF, cwOR, cwAND, cwNOT, cwOpen, cwClose, cwIFF, cwTHEN };
// The enumerators are positions in CommandWords() and must stay in that table's order.
enum TCmdWord : int {
    cmLOAD,
    cmGET,
    cmCV,
    cmTEST,
    cmTLOAD,
    cmTGET,
    cmSETV,
    cmSET,
    cmLOAD0,
    cmTSTV,
    cmLK,
    cmMIN,
    cmMAX,
    cmTST2V
};

// Operators of one level of a condition.
enum TCondOp : std::uint8_t { coAssign, coOr, coAnd, coOrNot, coAndNot };

// Size of the per-level accumulator and operator arrays in ConditionTag; level 0 is the text
// outside any parenthesis.
constexpr int CondLevels = 10;

// Gives the exact, case-sensitive position of word in table, or -1 when it is absent. Callers trim
// and upper-case the word first.
int WordIndex(const std::vector<std::string>& table, const std::string& word)
{
    const auto it = std::find(table.begin(), table.end(), word);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

// Joins the items from index from onward, with sep between them; the result is empty when from is
// at or past the end. Example: {"a","b","c"} from 1 with "." gives "b.c".
std::string Join(const std::vector<std::string>& items, std::size_t from, const std::string& sep)
{
    std::string s;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (i > from) s += sep;
        s += items[i];
    }
    return s;
}

bool ReadNumber(const std::string& s, double& out) { return plat::TryStrToFloat(s, out, FileFormatSettings); }

// Gives parameter i as an integer, or def when that parameter is missing or is not an integer.
int ReadIntDef(const std::vector<std::string>& p, std::size_t i, int def)
{
    int v = def;
    if (i < p.size() && plat::TryStrToInt(p[i], v)) return v;
    return def;
}

// Decimals outside 0..18 are clamped, so a negative count prints no decimals.
std::string FormatNumber(double v, int decimals) { return FormatFloatFile(15, std::clamp(decimals, 0, 18), false, v); }

// The value of the variable t names, or empty when none.
std::string ResolvedValueOf(IXJTemplateOwner& owner, const std::string& t)
{
    const int i = TXJTemplateHandler::ResolveVariable(owner, t);
    return i >= 0 ? owner.TemplateValues().ValueFromIndex(i) : std::string();
}

std::string Expand(IXJTemplateOwner& owner, const std::string& text)
{
    return owner.TemplateProducer().ContentFromString(text);
}

// A piece of a condition's text that spans lines: a nested tag written over several lines gets every line
// after its first as one quoted parameter.
std::string QuoteNestedTags(const std::string& piece)
{
    // Only characters at depth 1, inside one "<" ... ">" pair, are changed. Depth is updated after
    // a character is copied, so the "<" itself is seen at the outer depth. Each CR after the first
    // at that depth gets a closing quote before it, and each LF gets an opening quote after it.
    // The last opening quote becomes a space so that none is left unclosed. Example: "<T
    // a\r\nb\r\nc\r\n>" becomes "<T a\r\n"b"\r\n"c"\r\n >".
    std::string r;
    r.reserve(piece.size() + 8);
    int depth = 0;
    int crAtDepth1 = 0;
    std::size_t lastLfQuote = std::string::npos;
    for (const char c : piece) {
        if (depth == 1 && c == '\r') {
            if (crAtDepth1++ > 0) r += '"';
            r += c;
        } else if (depth == 1 && c == '\n') {
            r += c;
            r += '"';
            lastLfQuote = r.size() - 1;
        } else {
            r += c;
        }
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
    }
    if (lastLfQuote != std::string::npos) r[lastLfQuote] = ' ';
    return r;
}

// Reads the parameters left to right. Before THEN, each parameter is a word (OR, AND, NOT, "(" or
// ")") or a test "name=value". After THEN, the remaining parameters form the block that is
// expanded and returned. acc holds the running truth of each open parenthesis level, and op holds
// the operator the next operand at that level is combined with. The tag gives empty text when THEN
// never comes.
std::string ConditionTag(IXJTemplateOwner& owner, const std::string& name, int word,
                         const std::vector<std::string>& params, const std::string& unresolved)
{
    const plat::TStringList& values = owner.TemplateValues();
    std::array<bool, CondLevels> acc{};
    std::array<TCondOp, CondLevels> op{};
    int level = 0;
    acc[0] = false;
    op[0] = coAssign;
    bool thenMet = false;
    std::string block;

    // Folds one operand into the current level. The operator is not reset afterwards, so tests
    // written one after another with no word between them all use the last word. Example: "a=1 OR
    // b=2 c=3" gives (a==1)||(b==2)||(c==3).
    const auto combine = [&](bool operand) {
        bool& a = acc[static_cast<std::size_t>(level)];
        switch (op[static_cast<std::size_t>(level)]) {
        case coAssign: a = operand; break;
        case coOr: a = a || operand; break;
        case coAnd: a = a && operand; break;
        case coOrNot: a = a || !operand; break;
        case coAndNot: a = a && !operand; break;
        }
    };

    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        if (thenMet) {
            // Each block piece is trimmed. A one-line piece has its apostrophes turned into double
            // quotes, while a piece spanning lines goes through QuoteNestedTags instead. Empty
            // pieces are dropped, and a kept piece is followed by CRLF unless it is the last
            // parameter.
            std::string piece = plat::Trim(p);
            if (piece.find("\r\n") == std::string::npos)
                std::replace(piece.begin(), piece.end(), '\'', '"');
            else
                piece = QuoteNestedTags(piece);
            if (!piece.empty()) {
                block += piece;
                if (i + 1 < params.size()) block += "\r\n";
            }
            continue;
        }
        const int w = WordIndex(TXJTemplateHandler::ConditionWords(), plat::UpperCase(plat::Trim(p)));
        TCondOp& lop = op[static_cast<std::size_t>(level)];
        switch (w) {
        case cwOR: lop = coOr; break;
        case cwAND: lop = coAnd; break;
        // NOT flips the negation of the operator in force; while a level is still at coAssign, it
        // has no effect. Example: "a=1 AND NOT b=2" gives (a==1) && !(b==2).
        case cwNOT:
            if (lop == coOr)
                lop = coOrNot;
            else if (lop == coOrNot)
                lop = coOr;
            else if (lop == coAnd)
                lop = coAndNot;
            else if (lop == coAndNot)
                lop = coAnd;
            break;
        case cwOpen:
            // Room for nine open levels; a tenth is a fault of the template, shown where it stands.
            if (level + 1 >= CondLevels) return unresolved;
            ++level;
            // A new level starts false with coAssign, so its first test sets it outright.
            acc[static_cast<std::size_t>(level)] = false;
            op[static_cast<std::size_t>(level)] = coAssign;
            break;
        // Closing folds the inner result into the outer level using the outer level's pending
        // operator.
        case cwClose: {
            if (level == 0) return unresolved;   // a ")" without its "("
            const bool operand = acc[static_cast<std::size_t>(level)];
            --level;
            combine(operand);
            break;
        }
        // Condition words met among the parameters are skipped; which test applies comes from the
        // tag's own word.
        case cwIF:
        case cwIFNOT:
        case cwIFF: break;
        // Only the outermost level is tested. IF drops the block when it is false and IFNOT when
        // it is true. IFF makes neither test, so its block is always expanded.
        case cwTHEN:
            thenMet = true;
            if (word == cwIF && !acc[0]) return std::string();
            if (word == cwIFNOT && acc[0]) return std::string();
            break;
        default: {
            // A test compares the variable's stored text, exactly, with the trimmed text after the
            // first "=", so "1" and "1.0" differ. A parameter without "=" has an empty name, which
            // never resolves, so the whole tag gives empty text.
            const std::size_t eq = p.find('=');
            const std::string left = eq == std::string::npos ? std::string() : p.substr(0, eq);
            const int idx = TXJTemplateHandler::ResolveVariable(owner, left);
            if (idx < 0) {
                // The engine rejects the input at this line; block files have no input text to write to.
                if (owner.TemplateHasLibrary())
                    owner.TemplateAddInputLine(name + " [" + left + "]" + " ??? ***" + "idx");
                return std::string();
            }
            combine(values.ValueFromIndex(idx) == plat::Trim(p.substr(eq + 1)));
            break;
        }
        }
    }
    return thenMet ? Expand(owner, block) : std::string();
}

// rep is the unresolved-tag text, returned when parameters are missing or wrong. Once at least two
// parameters are given, CV, LK, MIN and MAX replace rep with a fault text that names their own
// parameters. Commands that need a library check TemplateHasLibrary first. CV, LK, TEST, TSTV,
// TST2V, MIN and MAX work without one.
std::string CommandTag(IXJTemplateOwner& owner, int cmd, const std::vector<std::string>& p, std::string rep)
{
    const plat::TStringList& values = owner.TemplateValues();
    const bool lib = owner.TemplateHasLibrary();
    const std::size_t n = p.size();
    switch (cmd) {
    case cmLOAD:
        if (!lib || n != 1) return rep;
        return Expand(owner, owner.TemplateSection(owner.TemplatePrefixSection() + p[0]));
    case cmLOAD0:
        if (!lib || n != 1) return rep;
        return Expand(owner, owner.TemplateSection(p[0]));
    // GET joins all parameters with spaces for the returned text and with dots for the emitted
    // section. Example: GET A B returns "A B" and emits "A.B". With a leading "#", the rest names
    // a variable whose value is both emitted and returned. When that variable is unknown, the "#"
    // text itself is used for both.
    case cmGET: {
        if (!lib || n == 0) return rep;
        std::string v = Join(p, 0, " ");
        std::string s = Join(p, 0, ".");
        if (!v.empty() && v[0] == '#') {
            const std::string key = v.substr(1);
            const int i = owner.TemplateFind(key);
            if (i >= 0) v = values.ValueFromIndex(i);
            s = v;
        }
        owner.TemplateEmitOnce(s);
        return v;
    }
    case cmCV:
    case cmLK: {
        if (n < 2) return rep;
        rep = (cmd == cmCV ? "CV" : "LK") + p[0] + " " + p[1] + " ??? ***";
        // The first parameter must be a non-negative integer. p[1] is a variable name, or the
        // literal value when no variable has that name.
        const int kind = ReadIntDef(p, 0, -1);
        if (kind < 0) return rep;
        const int i = TXJTemplateHandler::ResolveVariable(owner, p[1]);
        if (cmd == cmCV) {
            const int decimals = ReadIntDef(p, 2, 6);
            const std::string v = i >= 0 ? values.ValueFromIndex(i) : p[1];
            double x = 0;
            // CV converts a numeric value with ConvertUnitValue and prints it with p[2] decimals,
            // 6 by default. A non-numeric variable value is returned unchanged, while a
            // non-numeric literal gives the fault text.
            if (ReadNumber(v, x)) return FormatNumber(ConvertUnitValue(static_cast<unsigned>(kind), x), decimals);
            return i >= 0 ? v : rep;
        }
        const std::string v = i >= 0 ? values.ValueFromIndex(i) : p[1];
        int code = 0;
        // LK gives CodedValueName for an integer code; any other value gives the fault text.
        if (plat::TryStrToInt(v, code)) return CodedValueName(kind, code);
        return rep;
    }
    case cmTEST:
    case cmTLOAD:
    case cmTGET:
    case cmTSTV:
    case cmTST2V: {
        if (n < 2) return rep;
        const int i = TXJTemplateHandler::ResolveVariable(owner, p[0]);
        if (i < 0) return rep;
        // k picks the branch. Any stored value other than exactly "0" counts as true, an empty
        // value or "0.0" included. Example: TEST flag yes no gives "no" when flag is "0" and "yes"
        // when it is "1". A missing branch parameter gives empty text.
        const std::size_t k = values.ValueFromIndex(i) != "0" ? 1 : 2;
        const std::string chosen = k < n ? p[k] : std::string();
        switch (cmd) {
        case cmTEST: return chosen;
        case cmTLOAD:
            if (!lib || chosen.empty()) return std::string();
            return Expand(owner, owner.TemplateSection(owner.TemplatePrefixSection() + chosen));
        case cmTGET:
            if (!lib || chosen.empty()) return std::string();
            owner.TemplateEmitOnce(chosen);
            return chosen;
        // TSTV returns p[1] itself when true and, when false, the value of the variable that p[2]
        // names. TST2V treats the chosen parameter as a variable name in both cases.
        case cmTSTV:
            if (k == 1) return p[1];
            return n > 2 ? ResolvedValueOf(owner, p[2]) : std::string();
        default: return ResolvedValueOf(owner, chosen);
        }
    }
    // SETV copies the value of variable p[1] into p[0], and SET stores the remaining parameters
    // joined by spaces. Both give empty text, so nothing is left where they stand.
    case cmSETV: {
        if (!lib || n < 2) return rep;
        const int i = TXJTemplateHandler::ResolveVariable(owner, p[1]);
        if (i < 0) return "SETV " + p[1] + " ??? ***";
        const std::string v = values.ValueFromIndex(i);
        owner.TemplateSetValue(p[0], v);
        return std::string();
    }
    case cmSET:
        if (!lib || n < 2) return rep;
        owner.TemplateSetValue(p[0], Join(p, 1, " "));
        return std::string();
    // With fewer than two parameters, MIN and MAX give empty text rather than the fault text. MIN
    // raises the value to at least the bound, and MAX lowers it to at most the bound. Example:
    // with v=3, MIN v 5 prints 5 and MAX v 5 prints 3, each with the default two decimals.
    case cmMIN:
    case cmMAX: {
        if (n < 2) return std::string();
        rep = std::string(cmd == cmMIN ? "MIN" : "MAX") + " " + p[0] + " ??? ***";
        const int decimals = ReadIntDef(p, 2, 2);
        const int i = TXJTemplateHandler::ResolveVariable(owner, p[0]);
        double x = 0;
        double bound = 0;
        if (i < 0 || !ReadNumber(values.ValueFromIndex(i), x) || !ReadNumber(p[1], bound)) return rep;
        return FormatNumber(cmd == cmMIN ? std::max(x, bound) : std::min(x, bound), decimals);
    }
    default: return rep;
    }
}

}   // namespace

const std::vector<std::string>& TXJTemplateHandler::ConditionWords()
{
    // The table is built once, on first call, and its order is what the enums above index.
    static const std::vector<std::string> words{"IFNOT", "IF", "OR", "AND", "NOT", "(", ")", "IFF", "THEN"};
    return words;
}

const std::vector<std::string>& TXJTemplateHandler::CommandWords()
{
    static const std::vector<std::string> words{"LOAD", "GET",   "CV",   "TEST", "TLOAD", "TGET", "SETV",
                                                "SET",  "LOAD0", "TSTV", "LK",   "MIN",   "MAX",  "TST2V"};
    return words;
}

int TXJTemplateHandler::IndexOfVariable(const plat::TStringList& Values, std::string_view Name)
{
    // An empty name names no variable, even beside a line that begins with "=".
    if (Name.empty()) return -1;
    return Values.IndexOfName(Name);
}

namespace {

// The variable t names after its first brace pair has been substituted once, looked up by Find.
template <class TFind>
int Resolve(const plat::TStringList& Values, const std::string& t, TFind Find)
{
    // Only the first "{" and the first "}" are used, and only when the "}" comes after the "{".
    // Example: with n=2, "Wall{n}Area" is looked up as "Wall2Area". When the braced name is
    // unknown, the text is looked up as written. When the substituted name is unknown, the result
    // is -1.
    const std::size_t open = t.find('{');
    if (open != std::string::npos) {
        const std::size_t close = t.find('}');
        if (close != std::string::npos && close > open) {
            const int i = Find(std::string_view(t).substr(open + 1, close - open - 1));
            if (i >= 0) return Find(t.substr(0, open) + Values.ValueFromIndex(i) + t.substr(close + 1));
        }
    }
    return Find(t);
}

}   // namespace

int TXJTemplateHandler::ResolveVariable(const plat::TStringList& Values, const std::string& t)
{
    return Resolve(Values, t, [&](std::string_view Name) { return IndexOfVariable(Values, Name); });
}

int TXJTemplateHandler::ResolveVariable(IXJTemplateOwner& Owner, const std::string& t)
{
    // The inner value is read from the owner's list, while both lookups go through TemplateFind,
    // so an owner's own index serves both.
    return Resolve(Owner.TemplateValues(), t, [&](std::string_view Name) { return Owner.TemplateFind(Name); });
}

std::string TXJTemplateHandler::ResolvedValue(const plat::TStringList& Values, const std::string& t)
{
    const int i = ResolveVariable(Values, t);
    return i >= 0 ? Values.ValueFromIndex(i) : std::string();
}

std::string TXJTemplateHandler::HandleTag(IXJTemplateOwner& Owner, const std::string& TagName,
                                          const std::vector<std::string>& Params)
{
    // A tag named "{", or a tag with one parameter that begins with "{", is taken as a braced
    // variable name. It is joined back into one name and looked up only as a variable. Example:
    // tag "Wall" with parameter "{n}Area" becomes "Wall{n}Area".
    std::string name = TagName;
    bool plainName = false;
    if (Params.size() == 1 && (TagName == "{" || plat::StartsStr("{", Params[0]))) {
        name = TagName + Params[0];
        plainName = true;
    }
    const std::string unresolved = TXJPageProducer::UnresolvedTagText(name);
    const std::string word = plat::UpperCase(plat::Trim(name));

    // Condition words are tried before variables, so a variable never replaces IF. Variables are
    // tried before commands, so a variable whose name matches the tag name hides the command of
    // that name.
    if (!plainName) {
        const int cond = WordIndex(ConditionWords(), word);
        if (cond >= 0) return ConditionTag(Owner, name, cond, Params, unresolved);
    }
    const int var = ResolveVariable(Owner, name);
    if (var >= 0) return Owner.TemplateValues().ValueFromIndex(var);
    if (!plainName) {
        const int cmd = WordIndex(CommandWords(), word);
        if (cmd >= 0) return CommandTag(Owner, cmd, Params, unresolved);
    }
    return unresolved;
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "XJ.EE.XML.Hints.h"

// Every finding that the model, the conversion, the engines and the run can raise is worded by the installed
// hints. The codes are read from the sources that raise them, not listed here: a code added to the sources
// without a text fails this test.

namespace {

namespace fs = std::filesystem;

const char* const RaisingFolders[] = {"model", "simulation", "document/core"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string ReadText(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source with its comments blanked out; string and character literals are kept as written.
std::string WithoutComments(const std::string& S)
{
    std::string r = S;
    const size_t n = S.size();
    size_t i = 0;
    while (i < n) {
        const char c = S[i];
        if (c == '/' && i + 1 < n && S[i + 1] == '/') {
            while (i < n && S[i] != '\n') r[i++] = ' ';
        } else if (c == '/' && i + 1 < n && S[i + 1] == '*') {
            const size_t end = S.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            for (; i < stop; ++i)
                if (S[i] != '\n') r[i] = ' ';
        } else if (c == 'R' && i + 1 < n && S[i + 1] == '"' && (i == 0 || !IsWordChar(S[i - 1]))) {
            const size_t open = S.find('(', i + 2);
            if (open == std::string::npos) return r;
            const std::string close = ")" + S.substr(i + 2, open - i - 2) + "\"";
            const size_t end = S.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
        } else if (c == '"' || c == '\'') {
            for (++i; i < n && S[i] != c; ++i)
                if (S[i] == '\\') ++i;
            ++i;
        } else {
            ++i;
        }
    }
    return r;
}

// The names of the values a text fills: "Name=" opening a string literal, and the hints' parameter constants.
std::set<std::string> ValueNames(const std::string& S)
{
    std::set<std::string> names;
    for (size_t q = S.find('"'); q != std::string::npos; q = S.find('"', q + 1)) {
        size_t e = q + 1;
        while (e < S.size() && IsWordChar(S[e])) ++e;
        if (e > q + 1 && e < S.size() && S[e] == '=' && std::isalpha(static_cast<unsigned char>(S[q + 1])))
            names.insert(S.substr(q + 1, e - q - 1));
    }
    const std::string prefix = "HintParam";
    for (size_t p = S.find(prefix); p != std::string::npos; p = S.find(prefix, p + 1)) {
        size_t e = p + prefix.size();
        while (e < S.size() && IsWordChar(S[e])) ++e;
        if (e > p + prefix.size()) names.insert(S.substr(p + prefix.size(), e - p - prefix.size()));
    }
    return names;
}

// The body of the block opening at the first "{" at or after From, braces matched.
std::string BlockAt(const std::string& S, size_t From)
{
    const size_t open = S.find('{', From);
    if (open == std::string::npos) return std::string();
    int depth = 0;
    for (size_t i = open; i < S.size(); ++i) {
        if (S[i] == '{') ++depth;
        if (S[i] == '}' && --depth == 0) return S.substr(open, i - open + 1);
    }
    return S.substr(open);
}

size_t SkipBlanks(const std::string& S, size_t i)
{
    while (i < S.size() && std::isspace(static_cast<unsigned char>(S[i]))) ++i;
    return i;
}

char PreviousNonBlank(const std::string& S, size_t i)
{
    while (i > 0 && std::isspace(static_cast<unsigned char>(S[i - 1]))) --i;
    return i > 0 ? S[i - 1] : '\0';
}

bool PrecededByWord(const std::string& S, size_t i, const std::string& Word)
{
    while (i > 0 && std::isspace(static_cast<unsigned char>(S[i - 1]))) --i;
    return i >= Word.size() && S.compare(i - Word.size(), Word.size(), Word) == 0 &&
        (i == Word.size() || !IsWordChar(S[i - Word.size() - 1]));
}

// Where the argument that holds position From ends: the "," or closing bracket after it at its own depth.
size_t ArgumentEnd(const std::string& S, size_t From)
{
    int depth = 0;
    for (size_t j = From; j < S.size(); ++j) {
        const char c = S[j];
        if (c == '"') {
            for (++j; j < S.size() && S[j] != '"'; ++j)
                if (S[j] == '\\') ++j;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) return j;
            --depth;
        } else if ((c == ',' || c == ';') && depth == 0) {
            return j;
        }
    }
    return S.size();
}

// The whole numbers written in an expression, 0 left out.
std::vector<int> Numbers(const std::string& S)
{
    std::vector<int> r;
    for (size_t i = 0; i < S.size();) {
        if (std::isdigit(static_cast<unsigned char>(S[i])) && (i == 0 || !IsWordChar(S[i - 1]))) {
            size_t e = i;
            while (e < S.size() && std::isdigit(static_cast<unsigned char>(S[e]))) ++e;
            if (e == S.size() || !IsWordChar(S[e])) {
                const int v = std::stoi(S.substr(i, e - i));
                if (v != 0) r.push_back(v);
            }
            i = e;
        } else {
            ++i;
        }
    }
    return r;
}

// What the values that the sites of one code fill have in common: a placeholder is only safe when every
// site that raises the code fills it.
struct TRaised {
    std::set<std::string> Names;
    std::vector<std::string> Files;
};

class TRaisedCodes {
public:
    explicit TRaisedCodes(const fs::path& SourceFolder)
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* folder : RaisingFolders)
            for (const auto& e : fs::recursive_directory_iterator(SourceFolder / folder)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                    files.emplace_back(fs::relative(e.path(), SourceFolder).generic_string(),
                                       WithoutComments(ReadText(e.path())));
            }
        for (const auto& [name, text] : files) CollectHelpers(text);
        for (const auto& [name, text] : files) CollectCodes(name, text);
    }

    const std::map<int, TRaised>& Codes() const { return FCodes; }
    size_t FilesRead() const { return FFiles; }

private:
    // Functions that build a finding's values ("SpaceValues"): their names stand for the values they fill.
    void CollectHelpers(const std::string& S)
    {
        const std::string sig = "std::vector<std::string> ";
        for (size_t p = S.find(sig); p != std::string::npos; p = S.find(sig, p + 1)) {
            size_t e = p + sig.size();
            const size_t nameStart = e;
            while (e < S.size() && IsWordChar(S[e])) ++e;
            if (e == nameStart || S[SkipBlanks(S, e)] != '(') continue;
            const size_t close = S.find(')', e);
            if (close == std::string::npos || S[SkipBlanks(S, close + 1)] != '{') continue;
            const std::set<std::string> names = ValueNames(BlockAt(S, close));
            if (!names.empty()) FHelpers[S.substr(nameStart, e - nameStart)] = names;
        }
    }

    std::set<std::string> FileNames(const std::string& S) const
    {
        std::set<std::string> names = ValueNames(S);
        for (const auto& [helper, filled] : FHelpers)
            for (size_t p = S.find(helper + "("); p != std::string::npos; p = S.find(helper + "(", p + 1))
                if (p == 0 || !IsWordChar(S[p - 1])) {
                    names.insert(filled.begin(), filled.end());
                    break;
                }
        return names;
    }

    void Add(int Code, const std::string& File, const std::set<std::string>& Names)
    {
        auto [it, fresh] = FCodes.try_emplace(Code);
        if (fresh) {
            it->second.Names = Names;
        } else {
            std::set<std::string> common;
            std::set_intersection(it->second.Names.begin(), it->second.Names.end(), Names.begin(), Names.end(),
                                  std::inserter(common, common.end()));
            it->second.Names = std::move(common);
        }
        if (std::find(it->second.Files.begin(), it->second.Files.end(), File) == it->second.Files.end())
            it->second.Files.push_back(File);
    }

    // The six-digit codes 1000xx to 4xxxxx written in a call, a table or a choice, not those compared with,
    // tested in a switch or given to a constant; "base + variable" raises the base plus each number the
    // variable is given in that file.
    void CollectCodes(const std::string& File, const std::string& S)
    {
        ++FFiles;
        const std::set<std::string> fileNames = FileNames(S);
        for (size_t i = 0; i + 6 <= S.size(); ++i) {
            if (!(S[i] >= '1' && S[i] <= '4' && S[i + 1] == '0')) continue;
            if (i > 0 && (IsWordChar(S[i - 1]) || S[i - 1] == '.')) continue;
            bool digits = true;
            for (size_t k = i; k < i + 6; ++k) digits = digits && std::isdigit(static_cast<unsigned char>(S[k]));
            if (!digits || (i + 6 < S.size() && (IsWordChar(S[i + 6]) || S[i + 6] == '.'))) continue;
            const int code = std::stoi(S.substr(i, 6));
            const char before = PreviousNonBlank(S, i);
            const size_t afterPos = SkipBlanks(S, i + 6);
            const char after = afterPos < S.size() ? S[afterPos] : '\0';
            if (std::string("<>=!+-*/").find(before) != std::string::npos && before != '\0') continue;
            if (std::string("<>=!").find(after) != std::string::npos && after != '\0') continue;
            if (PrecededByWord(S, i, "case")) continue;
            if (after == '+') {
                AddComputed(File, S, code, afterPos + 1, fileNames);
                continue;
            }
            const size_t statement = S.rfind(';', i);
            const size_t from = statement == std::string::npos ? 0 : statement + 1;
            // A converter reports an unlisted item without values; so does a call whose values are "{}".
            const size_t argEnd = ArgumentEnd(S, i);
            const size_t next = SkipBlanks(S, argEnd + 1);
            const bool noValues = S.substr(from, i - from).find("TXJIdConverter") != std::string::npos ||
                (argEnd < S.size() && S[argEnd] == ',' && next < S.size() && S[next] == '{' &&
                 S[SkipBlanks(S, next + 1)] == '}');
            Add(code, File, noValues ? std::set<std::string>() : fileNames);
        }
    }

    void AddComputed(const std::string& File, const std::string& S, int Base, size_t From,
                     const std::set<std::string>& Names)
    {
        size_t b = SkipBlanks(S, From), e = b;
        while (e < S.size() && IsWordChar(S[e])) ++e;
        const std::string var = S.substr(b, e - b);
        if (var.empty() || std::isdigit(static_cast<unsigned char>(var[0]))) return;
        for (size_t p = S.find(var); p != std::string::npos; p = S.find(var, p + 1)) {
            if ((p > 0 && IsWordChar(S[p - 1])) || IsWordChar(S[p + var.size()])) continue;
            const size_t eq = SkipBlanks(S, p + var.size());
            if (eq + 1 >= S.size() || S[eq] != '=' || S[eq + 1] == '=') continue;
            const size_t end = S.find(';', eq);
            for (int n : Numbers(S.substr(eq + 1, end - eq - 1))) Add(Base + n, File, Names);
        }
    }

    std::map<std::string, std::set<std::string>> FHelpers;
    std::map<int, TRaised> FCodes;
    size_t FFiles = 0;
};

const TRaisedCodes& Raised()
{
    static const TRaisedCodes codes{fs::path(MOR_SOURCE_DIR)};
    return codes;
}

std::string Trimmed(const std::string& S)
{
    const size_t b = S.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    return S.substr(b, S.find_last_not_of(" \t\r\n") - b + 1);
}

std::string Joined(const std::set<std::string>& Names)
{
    std::string r;
    for (const std::string& n : Names) r += (r.empty() ? "" : ", ") + n;
    return r.empty() ? "(aucune)" : r;
}

// ---------------------------------------------------------------------------------------------------------

// The reading itself: the codes raised in every way the sources raise them, with the values each site fills.
TEST(RaisedCodes, AreFoundInEveryFormTheSourcesRaiseThem)
{
    const auto& codes = Raised().Codes();
    EXPECT_GT(Raised().FilesRead(), 100u);
    const struct {
        int code;
        std::set<std::string> names;   // the values every site fills (a subset is enough for the ones listed)
        bool exact;
    } cases[] = {
        {100024, {}, true},   // an ID converter's table
        {100000, {}, true},   // a call given "{}"
        {100060, {"ErrorCode"}, true},   // a run error, from two engines' sites
        {100035, {}, true},   // converter and conversion: no common value
        {100053, {"SpaceName", "NbHours"}, false},   // 100000 + the code of the system's kind
        {200078, {"SpaceName", "NbHours"}, false},   // 200000 + the code of the system's kind
        {100014, {"BoilerName"}, false},   // one of a choice of two codes
        {403015, {"SpaceName"}, false},   // a choice through a values helper
        {200079, {"HvacSystemName", "Value", "MaxValue"}, false},   // a local lambda
        {100092, {"SpaceName", "ScheduleName", "ScheduleID"}, false},   // a local lambda with its values
        {402002, {}, true},   // a wrapper that passes no value
        {200008, {}, true},   // the calculation's own finding
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto it = codes.find(c.code);
        ASSERT_NE(it, codes.end());
        if (c.exact)
            EXPECT_EQ(it->second.Names, c.names);
        else
            for (const std::string& n : c.names) EXPECT_EQ(it->second.Names.count(n), 1u) << n;
    }
    // Neither compared, nor tested in a switch, nor a constant: not raised.
    for (int notRaised : {200002, 200003, 300001}) EXPECT_EQ(codes.count(notRaised), 0u) << notRaised;
    EXPECT_EQ(codes.count(100000 + 59), 0u);   // only the numbers the computing variable is given
    EXPECT_GT(codes.size(), 100u);
}

// Each raised code has its French and English texts, and a placeholder only for a value that every site
// raising the code fills: the hint filled with those values keeps no "[" of its own.
TEST(InstalledHints, WordEveryCodeTheModelConversionEnginesAndRunRaise)
{
    TXMLHintsDoc doc(std::string(MOR_INSTALL_DIR) + "/Hints.xml");
    doc.SetActive(true);
    for (const auto& [code, raised] : Raised().Codes()) {
        std::string where;
        for (const std::string& f : raised.Files) where += (where.empty() ? "" : ", ") + f;
        SCOPED_TRACE("code " + std::to_string(code) + " (" + where + "), valeurs : " + Joined(raised.Names));
        THintParams params;
        for (const std::string& n : raised.Names) params.push_back(n + "=<" + n + ">");
        IXMLHintPtr hint;
        if (!doc.GetByID(code, hint, params)) {
            ADD_FAILURE() << "aucun texte pour ce numéro dans Hints.xml";
            continue;
        }
        const struct {
            const char* field;
            std::string text;
        } filled[] = {{"Title", hint->Get_Title()},
                      {"Text", hint->Get_Text()},
                      {"EnglishTitle", hint->Get_EnglishTitle()},
                      {"EnglishText", hint->Get_EnglishText()}};
        for (const auto& f : filled) {
            EXPECT_FALSE(Trimmed(f.text).empty()) << f.field;
            EXPECT_EQ(f.text.find('['), std::string::npos) << f.field << " : " << f.text;
        }
        // The solutions are shown as stored: no placeholder there.
        EXPECT_FALSE(Trimmed(hint->Get_Solution()).empty());
        EXPECT_EQ(hint->Get_Solution().find('['), std::string::npos) << hint->Get_Solution();
        EXPECT_EQ(hint->Get_EnglishSolution().find('['), std::string::npos) << hint->Get_EnglishSolution();
        EXPECT_TRUE(hint->Get_Status() >= 1 && hint->Get_Status() <= 3) << hint->Get_Status();
        // A title is followed by a blank line and the text: it ends without a full stop.
        EXPECT_NE(Trimmed(hint->Get_Title()).back(), '.');
    }
}

// The cooling tower's finding, as a user reads it once the hints fill it.
TEST(InstalledHints, AFindingReadsInFrenchWithItsValues)
{
    TXMLHintsDoc doc(std::string(MOR_INSTALL_DIR) + "/Hints.xml");
    doc.SetActive(true);
    const struct {
        int code;
        THintParams params;
        const char* text;
    } cases[] = {
        {100024, {}, "La valeur saisie pour le type d'une tour de refroidissement n'est pas un des choix de sa liste."},
        {100053,
         {"SpaceName=Hall", "NbHours=12", "XMLID=z1"},
         "Le chauffage de l'espace Hall est insuffisant pendant 12 heures ; l'espace est desservi par un système "
         "polyzone sans chauffage de zone, dont la consigne de soufflage est réajustée."},
        {300006,
         {"WeatherFile=/meteo/OSTRAL.BIN"},
         "Le fichier météo /meteo/OSTRAL.BIN est introuvable : la "
         "simulation n'est pas lancée."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        IXMLHintPtr hint;
        ASSERT_TRUE(doc.GetByID(c.code, hint, c.params));
        EXPECT_EQ(hint->Get_Text(), c.text);
    }
}

}   // namespace

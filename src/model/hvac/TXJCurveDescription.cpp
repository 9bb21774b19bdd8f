/*
 * Holds one performance curve: its fit type, coefficients, data points, output limits and two
 * evaluation axes, read from engine library text and written back as CURVE-FIT text. Load picks
 * the reader by the engine given at construction, ReadCurveFit for either DOE-2 engine and
 * ReadEplusCurve for EnergyPlus. Both readers begin with Clear, fill Coef, Data and the limits,
 * and record every non-empty line they read. Save writes only for DOE-2.2, with data vectors when
 * any point was read and coefficients otherwise. Execute then derives the grids Xg and Yg from the
 * same state, either from the points' first two values or by cutting each axis range in steps.
 */
#include "TXJCurveDescription.h"

#include <algorithm>
#include <cmath>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.typesunit.h"

namespace {

// A number of the engine texts; what does not read counts as Def.
double Num(std::string_view s, double Def = 0.0) { return plat::StrToFloatDef(plat::Trim(s), Def, FileFormatSettings); }

// One pair of enclosing double quotes is removed, and only when the text both starts and ends with
// one. A quoted AB gives AB, while AB with only an opening quote stays unchanged, as does a lone
// quote character, which is too short to hold a pair.
std::string Unquoted(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// The items of a list written "( a, b, c )" or "(a) (b) (c)": parentheses, commas and blanks separate them.
std::vector<std::string> Items(std::string_view s)
{
    std::vector<std::string> r;
    std::string cur;
    for (const char c : s) {
        // Separators never yield empty items: "( 1,, 2 )" gives the two items 1 and 2, so a
        // doubled comma does not shift the values after it.
        if (c == '(' || c == ')' || c == ',' || c == ' ' || c == '\t') {
            if (!cur.empty()) r.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) r.push_back(std::move(cur));
    return r;
}

// The data points of "(x1, x2, y) (x1, x2, y)": each point between parentheses, its values split at ",".
std::vector<std::vector<double>> Points(std::string_view s)
{
    std::vector<std::vector<double>> r;
    // Splitting at ")" leaves one piece per point plus a trailing empty one: "(1, 2, 3) (4, 5, 6)"
    // gives "(1, 2, 3", " (4, 5, 6" and "". Leading commas, parentheses and blanks are stripped so
    // each piece starts at its first value, and empty pieces are skipped.
    for (std::string p : plat::SplitText(s, ")")) {
        p = plat::Trim(p);
        while (!p.empty() && (p.front() == ',' || p.front() == '(' || p.front() == ' ')) p.erase(0, 1);
        if (plat::Trim(p).empty()) continue;
        std::vector<double> values;
        // Each point keeps one value more than it has commas, with unreadable ones as 0;
        // AddDataPoint later fits them to NbData2.
        for (const std::string& item : plat::SplitText(p, ",")) values.push_back(Num(item));
        r.push_back(std::move(values));
    }
    return r;
}

// The keyword padded to 13 characters, then "= ".
std::string Column(std::string_view Keyword)
{
    // Keywords of 13 characters or more are not cut. INDEPENDENT-1 fills the column exactly and
    // gives "INDEPENDENT-1= ", while TYPE gets nine blanks, so every value starts after the same
    // 15 characters.
    std::string s(Keyword);
    if (s.size() < 13) s.append(13 - s.size(), ' ');
    return s + "= ";
}

// Data values and coefficients go through the default conversion, and output limits through
// general format with 10 significant digits.
std::string General15(double v) { return plat::FloatToStr(v, FileFormatSettings); }
std::string General10(double v) { return plat::FloatToStrF(v, plat::ffGeneral, 10, 0, FileFormatSettings); }

// Gives the number of coefficients WriteCurveFit writes for each fit type; any other type gives 0
// and an empty list "(  )".
int CoefficientCount(TXJCurveFitType t)
{
    switch (t) {
    case cftLinear: return 2;
    case cftQuadratic:
    case cftQuadraticT: return 3;
    case cftBiLinear:
    case cftBiLinearT:
    case cftCubic:
    case cftCubicT: return 4;
    case cftBiQuadratic:
    case cftBiQuadraticT:
    case cftBiQuadraticDTT:
    case cftBiQuadraticRatioDT: return 6;
    default: return 0;
    }
}

}   // namespace

TXJCurveDescription::TXJCurveDescription(TXJCalculationType cTypeOfCalc)
    : FList(std::make_unique<plat::TStringList>()), FTypeOfCalc(cTypeOfCalc)
{
    // Set before Clear, which sizes the placeholder data row from it.
    FNbData2 = 3;
    Clear();
}

TXJCurveDescription::~TXJCurveDescription() = default;

// Resets every read field, but the engine (FTypeOfCalc) stays. The axes return to 0 to 1 in steps
// of 0.1 and 0 to 100 in steps of 10, with 10 points each, and the grids to a single 0.
void TXJCurveDescription::Clear()
{
    FtypeOf = cftUndefined;
    Ftitle.clear();
    FName.clear();
    FNbData = 0;
    FModifDate = 0;
    FOutputMax = NoLimit;
    FOutputMin = NoLimit;
    Vg[0] = rCurveAxis{0.0, 1.0, 0.1, 10};
    Vg[1] = rCurveAxis{0.0, 100.0, 10.0, 10};
    Xg.assign(1, 0.0);
    Yg.assign(1, 0.0);
    FList->Clear();
    Coef.fill(0.0);
    // Data keeps one row of zeros although NbData is 0, so Data[0] is always addressable; HaveData
    // goes by NbData, not by the size of Data.
    Data.assign(1, std::vector<double>(static_cast<std::size_t>(FNbData2), 0.0));
}

bool TXJCurveDescription::IsBI() const
{
    switch (FtypeOf) {
    case cftBiLinear:
    case cftBiLinearT:
    case cftBiQuadratic:
    case cftBiQuadraticT:
    case cftBiQuadraticDTT:
    case cftBiQuadraticRatioDT: return true;
    default: return false;
    }
}

void TXJCurveDescription::SetNbData(int Value)
{
    // A negative count reads as 0. Data never shrinks below one row: resize keeps the existing
    // rows, drops those past the new count and adds rows of NbData2 zeros.
    FNbData = std::max(0, Value);
    Data.resize(static_cast<std::size_t>(std::max(1, FNbData)), std::vector<double>(FNbData2, 0.0));
}

void TXJCurveDescription::AddDataPoint(const std::vector<double>& Values)
{
    // The count grows first so that the new point's row exists.
    SetNbData(FNbData + 1);
    std::vector<double>& row = Data[static_cast<std::size_t>(FNbData - 1)];
    // The row is reset before copying because, going from 0 to 1 point, resize keeps the
    // placeholder row, which may already hold values. With NbData2 at 3, {1, 2} gives {1, 2, 0}
    // and {1, 2, 3, 4} gives {1, 2, 3}.
    row.assign(static_cast<std::size_t>(FNbData2), 0.0);
    std::copy_n(Values.begin(), std::min(Values.size(), row.size()), row.begin());
}

void TXJCurveDescription::Load(const plat::TStringList& Lines)
{
    // The DOE-2 libraries hold CURVE-FIT commands, EnergyPlus's its curve objects.
    switch (FTypeOfCalc) {
    case ctDOE2:
    case ctDOE22: ReadCurveFit(Lines); break;
    case ctEPlus: ReadEplusCurve(Lines); break;
    // Any other engine leaves the curve as it was, not even cleared.
    default: break;
    }
}

void TXJCurveDescription::Load(const std::string& cName)
{
    // Without a template library the curve is cleared, just as for a missing section.
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    const std::string section = TXJInputFile::SectionPrefixOf(FTypeOfCalc) + cName;
    if (library && library->SectionExists(section))
        Load(*library->GetStrings(section));
    else
        Clear();
}

void TXJCurveDescription::ReadCurveFit(const plat::TStringList& Lines)
{
    // Reads line by line until "..". A line starting with "$" is the title, and the last one read
    // wins. Any other line is split at its first "=" into keyword and value, and the keyword is
    // unquoted so that the name line yields the bare name. Coefficient, data and vector lists may
    // run over several lines, which open tracks.
    Clear();
    // The list a line without "=" continues: coefficients, data points or one vector of the data.
    enum TOpen : std::uint8_t { opNone, opCoef, opData, opVector };
    TOpen open = opNone;
    // The column of Data that the open vector fills: 0 and 1 for the independents, 2 for the
    // dependent.
    int vectorIdx = 0;
    // The next point the open vector fills; it carries over continuation lines.
    std::size_t vectorPos = 0;
    // Counts the coefficients stored so far. A second COEF keyword goes on after the first instead
    // of restarting.
    int nbCoef = 0;

    // One leading "(" and one trailing ")" or "," are dropped before splitting at commas, so "(
    // 1.5, 2," gives 1.5 and 2. Empty items are skipped so that they do not take a coefficient's
    // place.
    const auto readCoefs = [&](std::string v) {
        v = plat::Trim(v);
        if (!v.empty() && v.front() == '(') v.erase(0, 1);
        if (!v.empty() && (v.back() == ')' || v.back() == ',')) v.pop_back();
        for (const std::string& item : plat::SplitText(v, ",")) {
            if (plat::Trim(item).empty()) continue;
            // The types have six coefficients at most: the others are dropped.
            if (nbCoef < MaxCoefs) Coef[static_cast<std::size_t>(nbCoef++)] = Num(item);
        }
    };
    const auto readVector = [&](const std::string& v) {
        const std::vector<std::string> items = Items(v);
        // Only the first independent vector sets the number of points: the items read so far plus
        // this line's, so its continuation lines grow it. A vector read before INDEPENDENT-1 finds
        // no points and keeps none of its items.
        if (vectorIdx == 0) SetNbData(static_cast<int>(vectorPos + items.size()));
        for (const std::string& item : items) {
            // Items beyond the points are dropped; points without an item keep 0.
            if (vectorPos < static_cast<std::size_t>(FNbData))
                Data[vectorPos][static_cast<std::size_t>(vectorIdx)] = Num(item);
            // The position advances even past the last point, so later lines of an overlong vector
            // stay dropped.
            ++vectorPos;
        }
    };

    for (int i = 0; i < Lines.Count(); ++i) {
        const std::string line = plat::Trim(Lines.Get(i));
        if (line.empty()) continue;
        // Every non-empty line is recorded in reading order, title and ".." included; nothing
        // after ".." is read.
        FList->Add(line);
        if (line.front() == '$') {
            Ftitle = plat::Trim(line.substr(1));
            continue;
        }
        const std::size_t eq = line.find('=');
        std::string keyword = Unquoted(plat::Trim(line.substr(0, eq)));
        keyword = plat::Trim(keyword);
        // A line without "=" has the whole line as its keyword and an empty value.
        const std::string value = eq == std::string::npos ? std::string() : plat::Trim(line.substr(eq + 1));
        if (keyword == "..") break;
        if (eq == std::string::npos && open != opNone) {
            // The whole line continues the open list; a list closes on its ")".
            if (open == opCoef)
                readCoefs(line);
            else if (open == opData) {
                for (const auto& p : Points(line)) AddDataPoint(p);
            } else {
                readVector(line);
            }
            if (line.back() == ')') open = opNone;
            continue;
        }
        // Any line with "=" closes an open list, whether or not its ")" was seen.
        open = opNone;
        const std::string upper = plat::UpperCase(keyword);
        // The name line is known by its value CURVE-FIT, in any case; its keyword is the curve's
        // name.
        if (plat::SameText(value, "CURVE-FIT")) {
            FName = keyword;
        } else if (upper == "TYPE") {
            std::string word = value;
            const std::size_t t = word.find("$T");
            // Everything from "$T" on is cut from the type word, so "QUADRATIC $T" looks up
            // QUADRATIC. The bound below keeps the last type from stepping past the end of the
            // enumeration.
            if (t != std::string::npos) word = plat::Trim(word.substr(0, t));
            const TXJCurveFitType type = CurveFitTypeOfKeyword(FTypeOfCalc, plat::UpperCase(word));
            // "$T" names the temperature form, the next type; an unknown word stays undefined.
            FtypeOf = t != std::string::npos && type != cftUndefined && type < cftBiQuadraticRatioDT
                ? static_cast<TXJCurveFitType>(type + 1)
                : type;
        } else if (upper == "OUTPUT-MIN") {
            // An unreadable minimum reads as 0.
            FOutputMin = Num(value);
        } else if (upper == "OUTPUT-MAX") {
            // An unreadable maximum reads as 1.
            FOutputMax = Num(value, 1.0);
        } else if (plat::StartsStr("COEF", upper)) {
            // Any keyword beginning with COEF takes the coefficient list.
            readCoefs(value);
            // The list stays open unless the value ends with ")". An empty value opens it too, so
            // the list may start on the next line.
            if (value.empty() || value.back() != ')') open = opCoef;
        } else if (upper == "DATA") {
            for (const auto& p : Points(value)) AddDataPoint(p);
            if (value.empty() || value.back() != ')') open = opData;
        } else if (upper.find("DEPENDANT") != std::string::npos || upper.find("DEPENDENT") != std::string::npos) {
            // INDEPENDENT also contains DEPENDENT, so the keywords that reach here are told apart
            // by their digit: "1" gives column 0, "2" column 1, and neither gives column 2.
            vectorIdx = upper.find('1') != std::string::npos ? 0 : upper.find('2') != std::string::npos ? 1 : 2;
            // Each vector starts again at the first point.
            vectorPos = 0;
            readVector(value);
            if (value.empty() || value.back() != ')') open = opVector;
        }
    }
}

// Reads an EnergyPlus object one field per line, as "value, !- field name", and recognises each
// field by the text after "!-". Lines starting with "!" give the title. A line without such a
// comment but with a ":" gives the fit type from the object class.
void TXJCurveDescription::ReadEplusCurve(const plat::TStringList& Lines)
{
    Clear();
    int nbCoef = 0;
    for (int i = 0; i < Lines.Count(); ++i) {
        const std::string line = plat::Trim(Lines.Get(i));
        if (line.empty()) continue;
        FList->Add(line);
        if (line.front() == '!') {
            Ftitle = plat::Trim(line.substr(1));
            continue;
        }
        const std::size_t bang = line.find('!');
        std::string value = line.substr(0, bang);
        // Commas and semicolons become blanks, so "1.5," reads as 1.5 and a class line
        // "Curve:Cubic," keeps no trailing comma.
        std::replace(value.begin(), value.end(), ',', ' ');
        std::replace(value.begin(), value.end(), ';', ' ');
        value = plat::Trim(value);
        // "!- Name": the text after the mark and the character behind it.
        const std::string comment =
            bang == std::string::npos ? std::string() : plat::Trim(line.substr(std::min(bang + 2, line.size())));
        // Read on every line; a value that is not a number reads as 0.
        const double x = Num(value);
        if (comment.empty()) {
            const std::size_t colon = value.find(':');
            if (colon != std::string::npos)
                FtypeOf = CurveTypeOfKeyword(ctEPlus, plat::Trim(plat::LowerCase(value.substr(colon + 1, 20))));
        } else if (plat::StartsStr("Name", comment)) {
            FName = value;
        } else if (plat::StartsStr("Coef", comment)) {
            // Coefficients are taken in the order their lines appear.
            if (nbCoef < MaxCoefs) Coef[static_cast<std::size_t>(nbCoef++)] = x;
        } else if (plat::StartsStr("Mini", comment) || plat::StartsStr("Maxi", comment)) {
            const bool mini = plat::StartsStr("Mini", comment);
            if (plat::ContainsText(comment, "Curve Output")) {
                // "Minimum Curve Output" and "Maximum Curve Output" are the output limits, not an axis: read as
                // the y axis (they do not say "of x") they would spoil its grid and lose the limits written.
                (mini ? FOutputMin : FOutputMax) = x;
            } else {
                // Only Lowest or Highest of an axis changes. Its step stays the one Clear set, and
                // Execute derives the point count from both. "Minimum Value of x" goes to the x
                // axis, and every other limit to the y axis.
                rCurveAxis& axis = Vg[plat::ContainsText(comment, "of x") ? 0 : 1];
                (mini ? axis.Lowest : axis.Highest) = x;
            }
        }
    }
}

// Writes in the curve's own engine form.
std::string TXJCurveDescription::Save() const { return Save(FTypeOfCalc); }

std::string TXJCurveDescription::Save(TXJCalculationType cTypeOfCalc) const
{
    // Only a DOE-2.2 input carries the curves as text; the other engines read them from their library.
    return cTypeOfCalc == ctDOE22 ? WriteCurveFit() : std::string();
}

std::string TXJCurveDescription::WriteCurveFit() const
{
    plat::TStringList sl;
    if (!Ftitle.empty()) sl.Add("$ " + Ftitle);
    // The name is always quoted and written, even when empty.
    sl.Add("\"" + FName + "\" = CURVE-FIT");
    sl.Add(Column("TYPE") + std::string(CurveTypeKeyword(ctDOE22, FtypeOf)));
    sl.Add(Column("INPUT-TYPE") + (HaveData() ? "DATA" : "COEFFICIENTS"));
    // A limit equal to NoLimit, the value Clear sets, is left out, so a curve read without limits
    // is written without them.
    if (FOutputMin != NoLimit) sl.Add(Column("OUTPUT-MIN") + General10(FOutputMin));
    if (FOutputMax != NoLimit) sl.Add(Column("OUTPUT-MAX") + General10(FOutputMax));
    if (HaveData()) {
        // All three vectors are written whatever the fit type, each with one value per point from
        // columns 0, 1 and 2 of Data. Points {1, 2, 3} and {4, 5, 6} give INDEPENDENT-1 ( 1, 4 ).
        static constexpr const char* Vectors[] = {"INDEPENDENT-1", "INDEPENDENT-2", "DEPENDENT"};
        for (std::size_t idx = 0; idx < 3; ++idx) {
            std::vector<std::string> values;
            for (int p = 0; p < FNbData; ++p) values.push_back(General15(Data[static_cast<std::size_t>(p)][idx]));
            sl.Add(Column(Vectors[idx]) + "( " + plat::JoinText(values, ", ") + " )");
        }
    } else {
        const std::size_t n = static_cast<std::size_t>(CoefficientCount(FtypeOf));
        std::vector<std::string> first, second;
        // Up to four coefficients go on the COEFFICIENTS line. A six-coefficient type ends that
        // line with "," and writes the last two on a line indented 15 blanks, the width of the
        // keyword column: "( a, b, c, d," then "e, f )".
        for (std::size_t k = 0; k < n; ++k) (k < 4 ? first : second).push_back(General15(Coef[k]));
        sl.Add(Column("COEFFICIENTS") + "( " + plat::JoinText(first, ", ") + (n > 4 ? "," : " )"));
        if (n > 4) sl.Add(std::string(15, ' ') + plat::JoinText(second, ", ") + " )");
    }
    sl.Add("..");
    return sl.Text();
}

void TXJCurveDescription::SetNbPoints(int idx, int Value)
{
    // Any index below 0 sets the x axis and any above 1 the y axis. The step follows the new
    // count: 0 to 1 with 4 points gives a step of 0.25, from which Execute derives 4 points again.
    rCurveAxis& axis = Vg[static_cast<std::size_t>(std::clamp(idx, 0, 1))];
    axis.NbPoints = std::max(2, Value);
    axis.Step = (axis.Highest - axis.Lowest) / axis.NbPoints;
}

void TXJCurveDescription::Execute()
{
    // With data, the grids are the points' first and second values in reading order, and the axes
    // are left as they are.
    if (HaveData()) {
        Xg.clear();
        Yg.clear();
        for (int p = 0; p < FNbData; ++p) {
            Xg.push_back(Data[static_cast<std::size_t>(p)][0]);
            Yg.push_back(Data[static_cast<std::size_t>(p)][1]);
        }
        return;
    }
    for (std::size_t a = 0; a < 2; ++a) {
        rCurveAxis& axis = Vg[a];
        // The count is the range over the step, rounded up and kept within 2 to 100; a zero range
        // or step gives 2. The step is then recomputed as range over count, and the grid runs from
        // Lowest in that step, so Highest itself is never a grid point. For example, 0 to 1 in
        // steps of 0.1 gives 0, 0.1, ..., 0.9, while a step of 0.001 there gives 100 points in
        // steps of 0.01.
        const double range = std::fabs(axis.Highest - axis.Lowest);
        int points = 2;
        if (range != 0.0 && axis.Step != 0.0) {
            // A range that is a whole number of steps stays so despite the rounding of the division
            // (1.1 / 0.1 gives 11.000000000000002).
            const double steps = std::ceil(range / axis.Step - 1e-9);
            points = static_cast<int>(std::max(2.0, std::min(steps, 100.0)));
        }
        axis.NbPoints = points;
        axis.Step = range / points;
        std::vector<double>& grid = a == 0 ? Xg : Yg;
        grid.resize(static_cast<std::size_t>(points));
        for (int k = 0; k < points; ++k) grid[static_cast<std::size_t>(k)] = axis.Lowest + k * axis.Step;
    }
}

#include "TXJEplusExpandFile.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Abstract.h"

namespace {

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

std::string TXJEplusExpandFile::NormalizeLine(const std::string& line)
{
    const std::string text = plat::Trim(line);
    if (text.empty() || text[0] == '!') return line;
    const std::size_t b = text.find(',');
    const std::size_t c = text.find(';');
    const std::size_t a = text.find('!');
    std::string name;
    std::string value;
    if (b != std::string::npos && b > 0 && text.find(',', b + 1) == std::string::npos && c != std::string::npos &&
        c > 0) {
        // a one-line object: class, comma, value, semicolon
        name = text.substr(0, b);
        value = plat::Trim(text.substr(b + 1, c > b ? c - b - 1 : 0));
    } else if (a != std::string::npos && a > 0) {
        value = plat::Trim(DropLast(plat::Trim(text.substr(0, a))));
        name = plat::Trim(a + 2 < text.size() ? text.substr(a + 2) : std::string());
    } else {
        value = plat::Trim(DropLast(text));
        name = "Zitem";
    }
    return "\"" + name + "\"=" + value;
}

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
        if (data.empty() || data == ",") continue;
        const bool ends = data.find(';') != std::string::npos;
        switch (state) {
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

int TXJEplusExpandFile::FindBlock(const std::string& Blkname, const std::string& TitleName)
{
    if (!TitleName.empty()) return slList.IndexOf(Blkname + "=" + TitleName);
    const int byName = slList.IndexOfName(Blkname);
    return byName >= 0 ? byName : slList.IndexOf(Blkname);
}

std::string TXJEplusExpandFile::GetFileName() { XJ_ABSTRACT(TXJEplusExpandFile, GetFileName); }

void TXJEplusExpandFile::SetBlockTitle(int /*index*/, const std::string& /*title*/)
{
    XJ_ABSTRACT(TXJEplusExpandFile, SetBlockTitle);
}

std::vector<std::string> TXJEplusExpandFile::GetBlockLines(bool /*withoutEnd*/)
{
    XJ_ABSTRACT(TXJEplusExpandFile, GetBlockLines);
}

std::string TXJEplusExpandFile::GetInfoBlok() { XJ_ABSTRACT(TXJEplusExpandFile, GetInfoBlok); }

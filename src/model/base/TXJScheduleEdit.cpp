#include "TXJScheduleEdit.h"

#include <algorithm>
#include <exception>
#include <set>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TXJscheduleList.h"
#include "XJ.utils.h"

namespace {

std::string Heading(const std::string& SectionName) { return "[==" + SectionName + "==]"; }

}   // namespace

TXJScheduleEdit::TXJScheduleEdit(const std::string& FileName) : TXJInputFile(FileName) { FLibFileName = FileName; }

TXJScheduleEdit::~TXJScheduleEdit() = default;

void TXJScheduleEdit::loadLib(const std::string& FileName)
{
    TXJInputFile::loadLib(FileName);
    CountSchedules();
}

void TXJScheduleEdit::LoadText(const plat::TStringList& Lines)
{
    TXJInputFile::loadLib(Lines);
    CountSchedules();
}

void TXJScheduleEdit::CountSchedules()
{
    FNbOfSchedules.fill(0);
    for (int i = 0; i < indexLib.Count(); ++i) {
        const std::string name = indexLib.Names(i);
        if (name.size() < 2) continue;
        const std::string_view tag = std::string_view(name).substr(name.size() - 2);
        for (std::size_t t = 0; t < ScheduleTypeCodes.size(); ++t)
            if (ScheduleTypeCodes[t] == tag) {
                ++FNbOfSchedules[t];
                break;
            }
    }
}

void TXJScheduleEdit::SaveLib()
{
    CountSchedules();
    if (FLibFileName.empty()) return;
    // The write goes through a temporary file: a failure leaves the file on disk as it was and the library in
    // memory as it is, and is reported to the caller, so that the edits are not lost silently at the next start.
    try {
        listLib.SaveToFile(FLibFileName);
    } catch (const std::exception& e) {
        plat::DebugOutput("Bibliothèque d'horaires non enregistrée (" + FLibFileName + ") : " + e.what());
        throw plat::EFCreateError("Impossible d'enregistrer la bibliothèque des horaires « " + FLibFileName +
                                  " » : " + e.what());
    }
}

void TXJScheduleEdit::SectionAdd(const std::string& SectionName, const plat::TStringList& Lines, bool Save)
{
    indexLib.Add(SectionName + "=" + plat::IntToStr(listLib.Count()));
    listLib.Add(Heading(SectionName));
    listLib.AddStrings(Lines);
    if (Save) SaveLib();
}

void TXJScheduleEdit::SectionInsert(const std::string& SectionName, int Position, const plat::TStringList& Lines,
                                    bool Save)
{
    Position = std::clamp(Position, 0, listLib.Count());
    for (int i = Lines.Count() - 1; i >= 0; --i) listLib.Insert(Position, Lines.Get(i));
    listLib.Insert(Position, Heading(SectionName));
    InitIndexLib();
    if (Save) SaveLib();
}

void TXJScheduleEdit::SectionReplace(const std::string& SectionName, const plat::TStringList& Lines, bool Save)
{
    const int entry = indexLib.IndexOfName(SectionName);
    if (entry < 0) return;
    const int first = plat::StrToIntDef(indexLib.ValueFromIndex(entry), -1);
    SectionRemove(SectionName, false);
    if (first >= 0 && first < listLib.Count())
        SectionInsert(SectionName, first, Lines, Save);
    else
        SectionAdd(SectionName, Lines, Save);
}

void TXJScheduleEdit::SectionRemove(const std::string& SectionName, bool Save)
{
    const int entry = indexLib.IndexOfName(SectionName);
    if (entry < 0) return;
    const int first = plat::StrToIntDef(indexLib.ValueFromIndex(entry), -1);
    const int next =
        entry + 1 < indexLib.Count() ? plat::StrToIntDef(indexLib.ValueFromIndex(entry + 1), -1) : listLib.Count();
    if (first >= 0)
        for (int i = std::min(next, listLib.Count()) - 1; i >= first; --i) listLib.Delete(i);
    // The index is rebuilt whether or not the library is saved, so that the line numbers of the sections after
    // the removed one point at their headings again.
    InitIndexLib();
    if (Save) SaveLib();
}

std::unique_ptr<plat::TStringList> TXJScheduleEdit::GetScheduleList(TXJScheduleType TypeOf)
{
    if (GetNbOfSchedules(TypeOf) <= 0) return std::make_unique<plat::TStringList>();
    return TXJInputFile::GetScheduleList(TypeOf);
}

std::unique_ptr<TXJscheduleList> TXJScheduleEdit::NewScheduleList() const { return XJCreate<TXJscheduleList>(); }

void TXJScheduleEdit::CompressALL()
{
    const std::unique_ptr<TXJscheduleList> schedule = NewScheduleList();
    // The names first: each replacement rebuilds the index.
    std::vector<std::string> names;
    for (int i = 0; i < indexLib.Count(); ++i) names.push_back(indexLib.Names(i));
    for (const std::string& name : names) {
        // The section's own text: a template of the same name must not replace the user's schedule.
        schedule->LoadExpand(name, GetSection(name));
        schedule->Condense();
        SectionReplace(name, schedule->stFinal(), false);
    }
    SaveLib();
}

std::string TXJScheduleEdit::GetNextTag() const
{
    std::set<std::string> used;
    for (int i = 0; i < indexLib.Count(); ++i) {
        const std::string name = indexLib.Names(i);
        if (name.size() >= 5) used.insert(name.substr(3, 2));
    }
    for (int n = 0; n < 900; ++n) {
        const std::string code = IntToCodeStr(n < 360 ? n : n + 396, 2, true);
        if (!used.contains(code)) return code;
    }
    return std::string();
}

#pragma once
// An input file used as the editor of a schedule library (the library text stored in the project document,
// or a library file): it adds, inserts, replaces, removes and compresses sections, counts the schedules per
// type and saves the library back to its file.
//
// A schedule section is named with 8 characters: "SY", a separator, a two-character code, a separator and
// the two-character type tag. The counts follow the library only at loadLib, LoadText and SaveLib: the
// section edits without saving leave them as they were.
#include <array>
#include <memory>
#include <string>

#include "TXJInputFile.h"

class TXJscheduleList;

class TXJScheduleEdit : public TXJInputFile {
public:
    // The library file (loaded by the second construction step) is also the one SaveLib writes.
    explicit TXJScheduleEdit(const std::string& FileName = std::string());
    ~TXJScheduleEdit() override;

    // The builder's loadLib, then the schedules are counted.
    using TXJInputFile::loadLib;
    void loadLib(const std::string& FileName) override;
    // A library text (the project document's): loaded and counted, in place.
    void LoadText(const plat::TStringList& Lines);

    // Counts, then writes every library line to the library file when there is one. A failure to write
    // leaves the file on disk and the library in memory as they were and raises EFCreateError.
    void SaveLib();
    // Appends the heading "[==SectionName==]" and the lines, and the index entry.
    void SectionAdd(const std::string& SectionName, const plat::TStringList& Lines, bool Save);
    // Inserts the heading and the lines at that line of the library; the index is rebuilt.
    void SectionInsert(const std::string& SectionName, int Position, const plat::TStringList& Lines, bool Save);
    // An existing section's lines replaced where it stands (appended when it was the last); nothing otherwise.
    void SectionReplace(const std::string& SectionName, const plat::TStringList& Lines, bool Save);
    // An existing section's lines, heading included, removed; the index is rebuilt (saved or not).
    void SectionRemove(const std::string& SectionName, bool Save);

    int GetNbOfSchedules(TXJScheduleType Type) const { return FNbOfSchedules[Type]; }
    // The number of sections of the library, whatever their names.
    int TotalNbOfSchedules() const { return indexLib.Count(); }
    // Empty when the type's count is 0, else the input file's list.
    using TXJInputFile::GetScheduleList;
    std::unique_ptr<plat::TStringList> GetScheduleList(TXJScheduleType TypeOf) override;

    // Condenses every section with a schedule object of the HVAC model (its expansion, then its condensed
    // text replaces the section), then saves.
    virtual void CompressALL();
    // The first free schedule code: 00 to 9Z, then L0 to ZZ (A0 to KZ are never given); empty when all 900
    // are in use.
    std::string GetNextTag() const;

protected:
    void CountSchedules();
    // The schedule object CompressALL works with.
    virtual std::unique_ptr<TXJscheduleList> NewScheduleList() const;

private:
    std::array<int, 12> FNbOfSchedules{};
};

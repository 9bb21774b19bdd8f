#pragma once
// The input-text builder bound to one calculation (an engine run): it knows the engine's section prefix and
// delimiter, writes the current building's input file, and hands the schedules and curves that the
// template library does not hold in the engine's dialect to the calculation for translation. The
// process-wide libraries (engine templates, variables, rates) are input files too, bound to no calculation
// until one binds them.
//
// What the file asks of its calculation (its type, its current building's file, its translations) goes
// through the model's links (XJ.EE.Sim.Links), which raise the abstract-error exception while no
// calculation unit fills them. Everything that reads only the library works without one.
#include <memory>
#include <string>

#include "TXJCustomInputFile.h"
#include "XJ.EE.Sim.Types.h"

class TXJCustomCalculation;

class TXJInputFile : public TXJCustomInputFile {
public:
    // The builder over that library file (loaded by the second construction step); no calculation.
    explicit TXJInputFile(const std::string& FileName = std::string());
    ~TXJInputFile() override;
    // The file of a calculation: no library, bound to it (InitAll).
    static std::unique_ptr<TXJInputFile> CreateFor(TXJCustomCalculation* cCalculation);

    // The calculation the file writes for (not owned; absent for the process-wide libraries).
    TXJCustomCalculation* Calculation() const { return FCalculation; }
    // A calculation going away lets go of the library it was bound to.
    void ForgetCalculation(const TXJCustomCalculation* c)
    {
        if (FCalculation == c) FCalculation = nullptr;
    }

    // The engine tables: section prefix ("?", none, "EP.", "22.") and delimiter ('x', none, '!', none).
    static std::string SectionPrefixOf(TXJCalculationType Type);
    static char DelimiterOf(TXJCalculationType Type);

    // Binds the file to its calculation: prefix and delimiter by its type, the file of its current building
    // with the calculation's input extension, totals cleared.
    virtual void InitAll();
    using TXJCustomInputFile::InitAll;
    // The builder's InitAll, then the calculation (not owned) is bound.
    void InitAll(TXJCustomCalculation* cCalculation, const std::string& cFileName, const std::string& cPrefixSection,
                 char cDelimiter, bool cClearTot);
    // The library holds the section PrefixSection + SectName.
    bool SectionPfxExists(const std::string& SectName) const;

    // Schedules and curves: those of the library under the engine's prefix are emitted as the builder does;
    // the others go to the calculation for translation, a curve once per input.
    using TXJCustomInputFile::AddSchedulePP;
    void AddSchedulePP(const std::string& field, const std::string& name, const std::string& section) override;
    void AddSchedules() override;
    void AddCurves() override;

    // "code=description" of the library's schedules of a type (sections "SY?cc?tt", code "AM" aside), sorted
    // by code; the description is the text after the first "$" line's "$", at most 80 characters, or "?".
    virtual std::unique_ptr<plat::TStringList> GetScheduleList(TXJScheduleType TypeOf);
    virtual std::unique_ptr<plat::TStringList> GetScheduleList(TXJScheduleTypeTORVA TypeOf);
    std::unique_ptr<plat::TStringList> GetScheduleList(const std::string& cTag) const;

protected:
    // The calculation's translation of a schedule (section: the expanded text) or of a curve.
    virtual void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                                   const std::string& Title);
    virtual void TransformCurve(const std::string& Name);

    TXJCustomCalculation* FCalculation = nullptr;
};

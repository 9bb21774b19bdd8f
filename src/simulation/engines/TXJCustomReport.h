/*
 * Declares the base classes for reading one building's engine results. An extractor per building
 * owns a listing index through a unique_ptr. The index and each report reader keep a raw back
 * pointer to that extractor. The extractor carries the run's error code, mode and listing file
 * name. A reader walks its lines with the position Pptr and a section end PptrFinSec. The engine
 * adapters override the virtual loading, line and execute methods.
 */
#pragma once
// Report lines and fields: the index of an engine listing, the reader of one report and the extractor that
// drives the readers of a building. The engine adapters derive their own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
// The reader classes hold a pointer to the extractor, which is declared below, so it is named
// ahead here.
class TXJCustomExtractor;

// The index of an engine listing: one entry per report occurrence.
class TXJCustomSimulationReport : public TXJObject {
public:
    // The extractor is kept as a non-owning pointer; the extractor owns this index through
    // FSimReport, so it outlives it.
    explicit TXJCustomSimulationReport(TXJCustomExtractor* cExtractor);

    bool Defined() const { return FDefined; }
    std::int32_t OfsBeg() const { return FOfsBeg; }
    void SetOfsBeg(std::int32_t v) { FOfsBeg = v; }
    std::int32_t OfsEnd() const { return FOfsEnd; }
    void SetOfsEnd(std::int32_t v) { FOfsEnd = v; }
    const std::string& ReportName() const { return FReportName; }
    const std::string& InfoReport() const { return FInfoReport; }
    TXJCustomExtractor* Extractor() const { return FExtractor; }

    virtual void LoadLines(const plat::TStringList& Lines);
    virtual int GetListe(const std::string& Key);

protected:
    bool FDefined = false;
    std::int32_t FOfsBeg = 0;
    std::int32_t FOfsEnd = 1;
    TXJCustomExtractor* FExtractor;
    std::string FReportName;
    std::string FInfoReport;
    plat::TStringList Title;
    plat::TStringList slFile;
    plat::TStringList ReportsList;
    plat::TStringList NamesList;
    plat::TStringList ListeRap;
    plat::TStringList Report;
};

// The reader of one engine report: its lines, the current line split into string and number fields.
class TXJCustomReport : public TXJObject {
public:
    // cID is stored as the reader's ID, and cExtractor as a non-owning pointer back to the
    // extractor.
    TXJCustomReport(TXJCustomExtractor* cExtractor, const std::string& cID);

    std::int32_t Pptr() const { return FPptr; }
    void SetPptr(std::int32_t v) { FPptr = v; }
    std::int32_t PptrFinSec() const { return FPptrFinSec; }
    void SetPptrFinSec(std::int32_t v) { FPptrFinSec = v; }
    const std::string& Pline() const { return FPline; }
    std::int32_t PnbStrings() const { return FPnbStrings; }
    std::int32_t PnbValues() const { return FPnbValues; }
    std::int32_t PdebValue() const { return FPdebValue; }
    std::int32_t NbValues() const { return FNbValues; }
    const std::string& ID() const { return FID; }
    bool Defined() const { return FDefined; }
    std::int32_t ReportNo() const { return FReportNo; }
    bool IsDoe21() const { return FIsDoe21; }
    // The flag is settable so one reader class can serve both DOE-2 versions; Execute21 and
    // Execute22 are the two separate entry points.
    void SetIsDoe21(bool v) { FIsDoe21 = v; }
    TXJCustomExtractor* Extractor() const { return FExtractor; }

    virtual void Execute21();
    virtual void Execute22();
    virtual bool GetLine();

protected:
    bool FDefined = false;
    std::string FID;
    std::int32_t FPdebValue = -1;
    std::string FPline;
    std::int32_t FPnbStrings = 0;
    std::int32_t FPnbValues = 0;
    std::vector<std::string> FPstrings;
    std::vector<double> FPvalues;
    std::int32_t FPptr = 0;
    std::int32_t FNbPosStrg = 0;
    TXJCustomExtractor* FExtractor;
    std::int32_t FNbValues = 0;
    std::int32_t FPptrFinSec = 0;
    std::int32_t FReportNo = 0;
    bool FIsDoe21 = false;
    plat::TStringList slReport;
    std::vector<std::int32_t> PosStrg;
    std::vector<std::vector<std::array<double, 13>>> Values;
    plat::TStringList slNames;
};

// The result extractor of a building: its listing index and the readers of its reports.
class TXJCustomExtractor : public TXJObject {
public:
    explicit TXJCustomExtractor(TXJCustomBuilding* cBuilding);
    // Declared out of line; destroying the extractor also destroys the listing index held in
    // FSimReport.
    ~TXJCustomExtractor() override;

    std::int32_t ErrCode() const { return FErrCode; }
    void SetErrCode(std::int32_t v) { FErrCode = v; }
    bool Defined() const { return FDefined; }
    const std::string& SimFile() const { return FSimFile; }
    void SetSimFile(const std::string& v) { FSimFile = v; }
    std::int32_t Mode() const { return Fmode; }
    void SetMode(std::int32_t v) { Fmode = v; }
    // Dereferences FSimReport without a check, so the index must have been set before this is
    // called.
    TXJCustomSimulationReport& SimReport() const { return *FSimReport; }
    TXJCustomBuilding* Building() const { return FBuilding; }

    TXJCalculationType TypeOfCalc() const;
    bool RunOK() const;
    virtual std::string ErrMsg() const;
    void Execute() override;
    virtual void FreeReports();

protected:
    std::int32_t FErrCode = 0;
    bool FDefined = false;
    std::string FSimFile;
    std::int32_t Fmode = 0;
    // Sole owner of the listing index; handed out by reference only, through SimReport.
    std::unique_ptr<TXJCustomSimulationReport> FSimReport;
    // Not owned; the building outlives its extractor.
    TXJCustomBuilding* FBuilding;
};

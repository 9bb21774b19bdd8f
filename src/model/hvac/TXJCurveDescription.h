#pragma once
// A performance curve of the engine libraries: read from the DOE-2 CURVE-FIT form or the EnergyPlus object
// form, written in the DOE-2.2 CURVE-FIT form, and laid out on an evaluation grid.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

// One evaluation axis of a curve.
struct rCurveAxis {
    double Lowest = 0.0;
    double Highest = 0.0;
    double Step = 0.0;
    std::int32_t NbPoints = 0;
};

class TXJCurveDescription : public TXJObject {
public:
    // The limit value that stands for no limit.
    static constexpr double NoLimit = 999999999.0;
    static constexpr int MaxCoefs = 6;

    explicit TXJCurveDescription(TXJCalculationType cTypeOfCalc = ctUndefined);
    ~TXJCurveDescription() override;

    void Clear();
    // The lines of one curve in the form of TypeOfCalc: the CURVE-FIT form for either DOE-2 engine, the
    // EnergyPlus object for EnergyPlus; nothing without an engine.
    void Load(const plat::TStringList& Lines);
    // The template library's section of that curve under the engine's prefix; a missing one leaves the curve
    // cleared.
    void Load(const std::string& cName);
    // The text in the form of TypeOfCalc, or of cTypeOfCalc: only DOE-2.2 has a writer, the others are empty.
    std::string Save() const;
    std::string Save(TXJCalculationType cTypeOfCalc) const;

    // Number of points of axis idx (0 x, 1 y), at least 2, and its step from that number.
    void SetNbPoints(int idx, int Value);
    // The evaluation grid: the data points' values, or each axis cut in steps.
    void Execute() override;

    TXJCalculationType TypeOfCalc() const { return FTypeOfCalc; }
    void SetTypeOfCalc(TXJCalculationType v) { FTypeOfCalc = v; }
    TXJCurveFitType TypeOf() const { return FtypeOf; }
    void SetTypeOf(TXJCurveFitType v) { FtypeOf = v; }
    const std::string& Title() const { return Ftitle; }
    void SetTitle(const std::string& v) { Ftitle = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    plat::TDateTime ModifDate() const { return FModifDate; }
    void SetModifDate(plat::TDateTime v) { FModifDate = v; }
    double OutputMin() const { return FOutputMin; }
    void SetOutputMin(double v) { FOutputMin = v; }
    double OutputMax() const { return FOutputMax; }
    void SetOutputMax(double v) { FOutputMax = v; }
    // A type of two independent variables.
    bool IsBI() const;
    int NbData() const { return FNbData; }
    int NbData2() const { return FNbData2; }
    bool HaveData() const { return FNbData > 0; }
    // The non-empty lines read, trimmed.
    const plat::TStringList& Lines() const { return *FList; }

    std::array<double, MaxCoefs> Coef{};
    // The data points, FNbData2 values each (independent 1, independent 2, dependent); one row of zeros
    // without data.
    std::vector<std::vector<double>> Data;
    std::array<rCurveAxis, 2> Vg{};
    std::vector<double> Xg;
    std::vector<double> Yg;

    // Adds data points (growing NbData); the values beyond NbData2 are dropped, the missing ones are 0.
    void AddDataPoint(const std::vector<double>& Values);

private:
    void ReadCurveFit(const plat::TStringList& Lines);
    void ReadEplusCurve(const plat::TStringList& Lines);
    std::string WriteCurveFit() const;
    void SetNbData(int Value);

    TXJCurveFitType FtypeOf = cftUndefined;
    std::string Ftitle;
    plat::TDateTime FModifDate = 0;
    std::string FName;
    std::unique_ptr<plat::TStringList> FList;
    int FNbData = 0;
    int FNbData2 = 3;
    double FOutputMax = NoLimit;
    double FOutputMin = NoLimit;
    TXJCalculationType FTypeOfCalc = ctUndefined;
};

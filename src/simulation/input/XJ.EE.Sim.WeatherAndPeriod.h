#pragma once
// What a run on a custom weather needs: the billing periods of the four energies (the engine turns them into
// its run period), the engine's weather file taken from the project's weather archive, and the archive's
// design days. Problems become numbered errors of the building being filled; nothing here raises.
#include <functional>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.Interfaces.h"

class TXJProject;

// One energy's billing periods, in whatever order its holder keeps them.
class IXJBillingHistory {
public:
    virtual ~IXJBillingHistory() = default;
    virtual int Count() = 0;
    virtual double FirstDate(int Index) = 0;
    virtual double LastDate(int Index) = 0;
    virtual void SortByFirstDate() = 0;
    // Sorted, a period begins on Start's day, a later one ends on End's day, and each one between begins the
    // day after the one before ends.
    virtual bool IsPeriodContiguous(double Start, double End) = 0;
};

// The billing histories of electricity, natural gas, propane and fuel oil.
class IXJBillingSource {
public:
    virtual ~IXJBillingSource() = default;
    // None reads as an empty history.
    virtual IXJBillingHistory* History(TXJEnergyType Energy) = 0;
};

// The document's "Project" / "DOV" / "BillingHistory", looked up without creating anything; without it every
// history is empty.
std::unique_ptr<IXJBillingSource> DocumentBillingSource(IXMLVocationContainer& Root);

struct TXJWeatherPreparation {
    IXJBillingSource* Billing = nullptr;   // none: every history is empty
    TXJCalculationType Engine = ctUndefined;
    // The TORVA member falls back where the others get errors, and shows no period notice.
    bool Torva = false;
    // The open project file: a relative weather-archive path is taken from its folder; empty when unsaved.
    std::string ProjectFileName;
    // "La période de simulation a été ramenée du %s au %s".
    std::function<void(const std::string&)> Notice;
};

// The billing dates of Project, its engine calculation's custom weather file and the custom design days, from
// the document's "DOV" section; errors 100097, 100100, 100020 and 100101 go to the current building.
void PrepareWeatherAndPeriod(const TXJWeatherPreparation& How, TXJProject& Project, IXMLVocationContainer& Root);

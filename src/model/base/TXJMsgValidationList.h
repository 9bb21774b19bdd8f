#pragma once
// The warning and error lists of a simulated building. A finding is a numeric code with values of the form
// name, "=" and a value; its text comes from the project's building-error event, so the code that finds a
// problem never words it. Findings are collected, never raised. Some codes also record why the building's
// results cannot generate measures.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"

class TXJvarList;
class TXJMsgValidationList;

using TXJIncorrectSimReasons = plat::TSet<TXJIncorrectSimReason>;

// The project's OnBuildingError: Sender is the list that adds the finding; StrMessage, empty on entry, is
// the text to store.
using TXJBuildingErrorEvent =
    std::function<void(TXJMsgValidationList* Sender, int ErrNo, const std::vector<std::string>& ValChamp,
                       const std::string& IDerr, std::string& StrMessage)>;

// What a list asks of the building that owns it (the simulated building implements it).
class IXJValidationBuilding {
public:
    virtual ~IXJValidationBuilding() = default;
    virtual TXJBuildingType GetValidationTypeOf() const = 0;
    // The paired building of the same rule; none until the rule pairs them.
    virtual const IXJValidationBuilding* GetValidationOtherBuilding() const = 0;
    // Whether the building's plant holds a boiler or a chiller, or the building an HVAC system, with that
    // XML identifier.
    virtual bool HasBoilerXMLID(const std::string& XMLID) const = 0;
    virtual bool HasChillerXMLID(const std::string& XMLID) const = 0;
    virtual bool HasHvacSystemXMLID(const std::string& XMLID) const = 0;
    // The project's OnBuildingError; null when the building has no project or the project no handler.
    virtual const TXJBuildingErrorEvent* GetBuildingErrorHandler() const = 0;
};

// Each entry is a message text; its object slot holds the message code.
class TXJMsgValidationList : public plat::TStringList {
public:
    // cBuilding: the owning building (not owned; may be absent).
    TXJMsgValidationList(IXJValidationBuilding* cBuilding, TMsgValidationListType cTypeOf);

    virtual std::string ClassName() const;

    // Removes every entry and forgets the reasons. It hides the string list's Clear, which is not virtual:
    // clear the lists through this class so the reasons go with the entries.
    void Clear();
    // Adds one finding: the reasons of the code, then the text the project's handler gives (empty without).
    void AddError(int ErrNo, const std::vector<std::string>& Values, const std::string& IDerr);
    // Adds a finding the model words itself: a fault of the installation's libraries, which no text about the
    // user's data describes. The reasons of the code are recorded; the project's handler is not asked.
    void AddMessage(int ErrNo, const std::string& Text, const std::string& IDerr);

    int Codes(int Index) const;
    TXJIncorrectSimReasons SimReasons() const { return FSimReasons; }
    bool CanGenerateMeasures() const { return FSimReasons.Empty(); }
    bool Submit() const { return FSimReasons.Empty(); }
    TMsgValidationListType TypeOf() const { return FTypeOf; }
    IXJValidationBuilding* Building() const { return FBuilding; }

    // One line per entry, keyed "war[i]" (by kind), line-feed pairs written as ". "; one level closed.
    void Vlist(TXJvarList& sl) const;

private:
    void AddReasons(int ErrNo, const std::string& IDerr);

    TMsgValidationListType FTypeOf;
    IXJValidationBuilding* FBuilding;
    TXJIncorrectSimReasons FSimReasons;
};

class TXJWarningList : public TXJMsgValidationList {
public:
    explicit TXJWarningList(IXJValidationBuilding* cBuilding) : TXJMsgValidationList(cBuilding, mvltWarning) {}
};

class TXJErrorList : public TXJMsgValidationList {
public:
    explicit TXJErrorList(IXJValidationBuilding* cBuilding) : TXJMsgValidationList(cBuilding, mvltError) {}
};

/*
 * Collects a building's findings as text entries that carry their numeric code in the object slot,
 * and derives from the codes the reasons that block measure generation. AddError and AddMessage
 * both record reasons first. AddError then asks the owning building's project handler for the
 * text, while AddMessage stores the text it is given. Clear empties entries and reasons together,
 * and Vlist writes the entries under a key prefix chosen by the list's kind.
 */
#include "TXJMsgValidationList.h"

#include <cstdint>

#include "Plat.Text.h"
#include "TXJvarList.h"
#include "XJ.basics.h"

TXJMsgValidationList::TXJMsgValidationList(IXJValidationBuilding* cBuilding, TMsgValidationListType cTypeOf)
    : FTypeOf(cTypeOf), FBuilding(cBuilding)
{
    Clear();
}

std::string TXJMsgValidationList::ClassName() const { return XJClassNameOf(typeid(*this)); }

void TXJMsgValidationList::Clear()
{
    plat::TStringList::Clear();
    FSimReasons.Clear();
}

int TXJMsgValidationList::Codes(int Index) const
{
    // The code was stored as a pointer-sized integer and is read back the same way, so any int
    // code returns unchanged.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Objects(Index)));
}

void TXJMsgValidationList::AddReasons(int ErrNo, const std::string& IDerr)
{
    // Every code below 200000 marks a simulation error and nothing else; for example, 150 adds
    // only isrSimError.
    if (ErrNo < 200000) {
        FSimReasons.Include(isrSimError);
        return;
    }
    // An unused plant item or system counts against the proposed building only when the other building
    // does not hold it either; on the reference building it always counts.
    auto unusedItem = [&](TXJIncorrectSimReason reason, bool (IXJValidationBuilding::*has)(const std::string&) const) {
        // Without an owning building, an unused-item code adds no reason. A proposed building with
        // no paired building adds none either.
        if (!FBuilding) return;
        if (FBuilding->GetValidationTypeOf() == buReference) {
            FSimReasons.Include(reason);
            return;
        }
        const IXJValidationBuilding* other = FBuilding->GetValidationOtherBuilding();
        if (other && !(other->*has)(IDerr)) FSimReasons.Include(reason);
    };
    // Codes from 200000 upward that are not listed here add no reason.
    switch (ErrNo) {
    case 200000: unusedItem(isrUnusedBoiler, &IXJValidationBuilding::HasBoilerXMLID); break;
    case 200001: unusedItem(isrUnusedChiller, &IXJValidationBuilding::HasChillerXMLID); break;
    case 200002: FSimReasons.Include(isrUnusedRoof); break;
    case 200003: FSimReasons.Include(isrUnusedExtWall); break;
    case 200006: unusedItem(isrUnusedHVAC, &IXJValidationBuilding::HasHvacSystemXMLID); break;
    case 200007:
    case 200010:
    case 200013:
    case 200017: FSimReasons.Include(isrUnusedHVACRegulation); break;
    default: break;
    }
}

void TXJMsgValidationList::AddError(int ErrNo, const std::vector<std::string>& Values, const std::string& IDerr)
{
    AddReasons(ErrNo, IDerr);
    std::string message;
    const TXJBuildingErrorEvent* handler = FBuilding ? FBuilding->GetBuildingErrorHandler() : nullptr;
    // The handler fills message. With no building, no handler or an empty function, the entry's
    // text stays empty but the code is still stored.
    if (handler && *handler) (*handler)(this, ErrNo, Values, IDerr, message);
    AddObject(message, reinterpret_cast<void*>(static_cast<std::intptr_t>(ErrNo)));
}

void TXJMsgValidationList::AddMessage(int ErrNo, const std::string& Text, const std::string& IDerr)
{
    AddReasons(ErrNo, IDerr);
    AddObject(Text, reinterpret_cast<void*>(static_cast<std::intptr_t>(ErrNo)));
}

void TXJMsgValidationList::Vlist(TXJvarList& sl) const
{
    sl.AddNode(ClassName(), Count());
    const std::string prefix(MsgValidationListCodes[FTypeOf]);
    // Each entry is written under the kind's prefix and its index; for example, "a\n\nb" is
    // written as "a. b".
    for (int i = 0; i < Count(); ++i) sl.addFmt(prefix, "[]", i, plat::StringReplace(Get(i), "\n\n", ". "));
    sl.DecLevel(1);
}

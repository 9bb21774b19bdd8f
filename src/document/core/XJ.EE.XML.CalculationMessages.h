#pragma once
// Calculation messages: problems that the simulation model reports for its buildings, filed as warnings of
// the right building variant of the open project, tagged with the simulated building and the engine, without
// duplicates; and the count of the messages that stop a run.
//
// The warning lists belong to the programme and records family of the document; what these routines need of
// them is the interface IXJCalculationWarnings, which that family provides through SetCalculationWarningsAccess.
#include <functional>
#include <memory>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

// The warning list ("Warnings", items "Warning") of one building variant, as the calculations use it.
class IXJCalculationWarnings {
public:
    virtual ~IXJCalculationWarnings() = default;
    // Warnings of that message type that are not hidden.
    virtual int CountVisible(int MessageType) = 0;
    virtual bool Exists(int ID, const std::string& Message, int SimCalcType, int SimBuilding, int MessageType) = 0;
    virtual void Add(int ID, const std::string& Message, bool Hide, int SimCalcType, int SimBuilding, int MessageType,
                     const std::string& Solution) = 0;
    virtual void Clear() = 0;
};
using IXJCalculationWarningsPtr = std::shared_ptr<IXJCalculationWarnings>;

// The warning list of a building variant, or none when the variant has none.
using TXJCalculationWarningsAccess = std::function<IXJCalculationWarningsPtr(const IXMLVocationPtr& Vocation)>;
// Installed by the records family at start-up (an empty function detaches). Without it the variant's
// "Warnings" element is asked whether it implements the interface itself.
void SetCalculationWarningsAccess(TXJCalculationWarningsAccess Access);
// The variant's warning list; eKALException when the variant has none the calculations can use.
IXJCalculationWarningsPtr CalculationWarnings(const IXMLVocationPtr& Vocation);

// Simulated-building code of a building number of the model (1..8); plat::Exception "Building Inconnu"
// outside the numbers the model gives.
int SimBuildingOfBuildingNumber(int BuildingNumber);

// Visible warnings of message type 2 in the reference and the proposed variants of the open project.
int CountCalculationMessages();
// Files a message of the building BuildingNumber under the open project's right variant (see the source).
void AddCalculationMessage(int BuildingNumber, int MessageID, bool Hide, const std::string& Solution,
                           const std::string& Message, int MessageType);

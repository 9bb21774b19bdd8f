/*
 * Files the simulation model's messages in the warning list of the open project's reference or
 * proposed variant. The variant is chosen by building number and project kind, and each message is
 * tagged with a simulated-building code and an engine code. A message already present with the
 * same ID, text, codes and type is not filed again. Lists are reached through an installed access
 * function, or else through the variant's own "Warnings" element.
 */
#include "XJ.EE.XML.CalculationMessages.h"

#include "IXJProjectContainer.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "TXJKALApplication.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Records.h"

namespace {

// A function-local static, so the access is built on first use and outlives every call made at
// start-up.
TXJCalculationWarningsAccess& Access()
{
    static TXJCalculationWarningsAccess access;
    return access;
}

// Index 0 is the reference variant and 1 the proposed; a missing project or variant raises
// eKALException.
IXMLVocationPtr OpenVocation(int Index)
{
    IXJProjectContainer* project = KALApplication().Project();
    if (!project || !project->XMLRoot()) throw eKALException("Aucun projet ouvert pour les messages de calcul.");
    IXMLVocationPtr v = project->XMLRoot()->Get_VocationItem()->Get_Item(Index);
    if (!v)
        throw eKALException("Le projet n'a pas de bâtiment " + std::string(Index == 0 ? "de référence" : "proposé") +
                            ".");
    return v;
}

// Codes the engine 1 to 3; any other current calculation raises plat::Exception.
int SimCalcTypeOfCurrentCalculation()
{
    switch (KALApplication().CurrentCalculation()) {
    case ctDOE2: return 1;
    case ctDOE22: return 2;
    case ctEPlus: return 3;
    default: throw plat::Exception("simCalctype Inconnu");
    }
}

}   // namespace

void SetCalculationWarningsAccess(TXJCalculationWarningsAccess Value) { Access() = std::move(Value); }

IXJCalculationWarningsPtr CalculationWarnings(const IXMLVocationPtr& Vocation)
{
    IXJCalculationWarningsPtr w;
    // An installed access takes precedence even when it returns nothing; a null vocation without
    // one also ends in the exception below.
    if (Access())
        w = Access()(Vocation);
    else if (Vocation)
        w = std::dynamic_pointer_cast<IXJCalculationWarnings>(Vocation->Get_Warnings());
    if (!w) throw eKALException("La liste des avertissements du bâtiment n'est pas disponible.");
    return w;
}

int SimBuildingOfBuildingNumber(int n)
{
    // Pairs share a code, so 4 and 5 give 3. 10 to 13 all give 1, while 14 to 17 swap within pairs
    // (14 gives 6, 15 gives 5). 8, 9 and 18 up raise.
    switch (n) {
    case 0:
    case 1: return 1;
    case 2:
    case 3: return 2;
    case 4:
    case 5: return 3;
    case 6:
    case 7: return 4;
    case 10:
    case 11:
    case 12:
    case 13: return 1;
    case 14: return 6;
    case 15: return 5;
    case 16: return 8;
    case 17: return 7;
    default: throw plat::Exception("Building Inconnu");
    }
}

int CountCalculationMessages()
{
    return CalculationWarnings(OpenVocation(0))->CountVisible(2) +
        CalculationWarnings(OpenVocation(1))->CountVisible(2);
}

void AddCalculationMessage(int BuildingNumber, int MessageID, bool Hide, const std::string& Solution,
                           const std::string& Message, int MessageType)
{
    const bool nc = KALApplication().ProjectKind() == pkNewConstruction;
    // The fourth building of a new construction has no variant of its own.
    if (nc && BuildingNumber == 4) return;
    // Example: building 1 is not a reference number, so it goes to the proposed variant (1)
    // normally, but in a new construction it goes to the reference (0).
    const bool referenceNumber =
        BuildingNumber == 0 || BuildingNumber == 2 || BuildingNumber == 4 || BuildingNumber == 10;
    const bool toReference = nc ? !referenceNumber : referenceNumber;
    const int simBuilding = SimBuildingOfBuildingNumber(BuildingNumber);
    const int simCalcType = SimCalcTypeOfCurrentCalculation();
    bool hide = false;
    // Building 13 is hidden unless the ID is 100060 or at least 300000; in a new construction,
    // buildings 0, 2 and 10 are hidden too.
    if (Hide || (BuildingNumber == 13 && MessageID != 100060 && MessageID < 300000))
        hide = true;
    else if (nc)
        hide = BuildingNumber == 0 || BuildingNumber == 2 || BuildingNumber == 10;
    IXJCalculationWarningsPtr list = CalculationWarnings(OpenVocation(toReference ? 0 : 1));
    // Hide and Solution are not part of the duplicate check, so a repeat keeps the first filing's
    // values.
    if (!list->Exists(MessageID, Message, simCalcType, simBuilding, MessageType))
        list->Add(MessageID, Message, hide, simCalcType, simBuilding, MessageType, Solution);
    // Written even when the message was a duplicate and was not filed.
    plat::DebugOutput(Message);
}

#pragma once
// Repairs of one value cell of the family's project document against its bounds or its choice list, run by
// the repair passes after a document was opened or brought up to date. Each writes through the cell's
// ordinary setters (so typed cells update their dependants) and answers a repair status.
#include <functional>
#include <string>

class IXMLElementCoquille;
class TXJItemList;

// Repair status.
inline constexpr int rsKept = 0;   // kept, or normalised without a change of value
inline constexpr int rsRaisedToMin = 2;   // lay below the minimum
inline constexpr int rsLoweredToMax = 3;   // lay above the maximum
inline constexpr int rsResetToDefault = 4;   // not an item of its choice list

// The flag bit that a stored choice ID may carry above the item ID.
inline constexpr int ChoiceIdFlagBit = 0x400000;

// Where the choice lists are found by name (the project-services object's list look-up, which tells the user
// about an unknown name itself). Empty: the lists of the project services (XJ.EE.XML.RootServices.h).
using TXJItemListLookup = std::function<TXJItemList*(const std::string& ListName)>;
void SetRepairListLookup(TXJItemListLookup Lookup);

// The number clamped to [Min, Max] (Max wins when Min > Max). RecordDefault first records the current number
// (Default when empty) as the cell's default, unmarked, when the cell carries none.
int RepairNumberCell(IXMLElementCoquille& Cell, bool RecordDefault, double Default, double Min, double Max);
int RepairPEBCNumberCell(IXMLElementCoquille& Cell, double Default, double Min, double Max);
// The number as a date, clamped; the text becomes the stored date as "yyyy.mm.dd".
int RepairDateCell(IXMLElementCoquille& Cell, double Default, double Min, double Max);
// The "Value" text as an integer, clamped; a stale "ValueDouble" is emptied first.
int RepairIntegerCell(IXMLElementCoquille& Cell, int Default, int Min, int Max);
// "1" or "0" as the text; "ValueDouble" emptied. Always rsKept.
int RepairBooleanCell(IXMLElementCoquille& Cell, bool Default);
// An empty text receives Default. Always rsKept.
int RepairStringCell(IXMLElementCoquille& Cell, const std::string& Default);
// The stored ID (flag bit cleared) made an item of the list: an unknown ID becomes the list's default
// (rsResetToDefault), a replaced item its replacement; the text becomes the item's French description.
// -1 is kept untouched when AllowNone. A list that does not exist raises "Liste <name> non existante".
int RepairChoiceCell(IXMLElementCoquille& Cell, const std::string& ListName, bool AllowNone);
// The same with the caller's default ID, no special case for -1, and a message for each replaced item.
int RepairChoiceCellWithMessage(IXMLElementCoquille& Cell, const std::string& ListName, int DefaultID,
                                const std::string& ItemCaption);

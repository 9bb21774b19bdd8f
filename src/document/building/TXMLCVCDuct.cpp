/*
 * Keeps the four supply-air temperature cells of a central duct within bounds and resets them to
 * defaults, picking one of two default sets by whether the element's own tag names the first duct.
 * Repair and ApplyDefaultTemperatures read the same table, so a default changed there changes
 * both.
 */
#include "TXMLCVCDuct.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Vocation.Repair.h"

namespace {

// Defaults of the first and the second duct, and the bounds, in the order high intake, low intake, high
// exterior, low exterior.
struct TDuctCell {
    // First and Second are the defaults chosen by IsFirstDuct; Min and Max bound the cell for
    // either duct, e.g. the second duct's low exterior temperature defaults to 32 within 20 to
    // 120.
    double First, Second, Min, Max;
};
constexpr TDuctCell HighIntake{65, 110, 0, 120};
constexpr TDuctCell LowIntake{55, 70, 0, 120};
constexpr TDuctCell HighExterior{65, 70, 20, 120};
constexpr TDuctCell LowExterior{55, 32, 20, 120};

// Only A to Z are folded to lower case; any other byte must match exactly, and differing lengths
// fail at once.
bool SameAsciiTextNoCase(const std::string& A, const char* B)
{
    const std::string b(B);
    if (A.size() != b.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(A[i]) != lower(b[i])) return false;
    }
    return true;
}

}   // namespace

void TXMLCVCDuct::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CVC_DUCT_TAGS(XJ_TAG_REG) }

bool TXMLCVCDuct::IsFirstDuct() const { return SameAsciiTextNoCase(LocalName(), "CVCCentralDuct1"); }

void TXMLCVCDuct::Repair()
{
    const bool first = IsFirstDuct();
    auto repair = [first](IXMLElementCoquille& cell, const TDuctCell& d) {
        RepairNumberCell(cell, true, first ? d.First : d.Second, d.Min, d.Max);
    };
    repair(*Get_HighIntakeTemperature(), HighIntake);
    repair(*Get_LowIntakeTemperature(), LowIntake);
    repair(*Get_HighExteriorTemperature(), HighExterior);
    repair(*Get_LowExteriorTemperature(), LowExterior);
}

void TXMLCVCDuct::ApplyDefaultTemperatures()
{
    const bool first = IsFirstDuct();
    const IXMLElementCoquillePtr cells[] = {Get_HighIntakeTemperature(), Get_LowIntakeTemperature(),
                                            Get_HighExteriorTemperature(), Get_LowExteriorTemperature()};
    const TDuctCell* values[] = {&HighIntake, &LowIntake, &HighExterior, &LowExterior};
    // The cell array and the table array line up by index, so reordering one without the other
    // writes defaults into the wrong cells.
    for (int i = 0; i < 4; ++i) cells[i]->Set_ValueDouble(first ? values[i]->First : values[i]->Second);
    for (const auto& cell : cells) cell->Set_PropChanged(false);
}

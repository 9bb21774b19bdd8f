/*
 * Binds an engine input block file to its calculation, and later to a building. The three virtual
 * hooks here only invoke XJ_ABSTRACT, so the engine expand files created through the factories
 * must supply real versions.
 */
#include "TXJInputExpandFile.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJInputExpandFile

TXJInputExpandFile::TXJInputExpandFile(TXJCustomCalculation* cCalculation) : FCalculation(cCalculation) {}

// The strings go to the TXJCustomExpandFile base; FBuilding stays null until SetBuilding is
// called.
TXJInputExpandFile::TXJInputExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings)
    : TXJCustomExpandFile(cStrings), FCalculation(cCalculation)
{}

void TXJInputExpandFile::AddStringsPP(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJInputExpandFile, AddStringsPP);
}

bool TXJInputExpandFile::GetSection(const std::string& /*SectionName*/, bool /*NoTitle*/)
{
    XJ_ABSTRACT(TXJInputExpandFile, GetSection);
}

void TXJInputExpandFile::AddStringsPP(const std::string& /*SectionName*/, bool /*Trimm*/)
{
    XJ_ABSTRACT(TXJInputExpandFile, AddStringsPP);
}

#pragma once
// Names of the energies and end uses shared by the results of every engine: the DOE-2 report names the
// readers look up, the French and English captions the results, billing dates and dumps print, and the end
// uses a building reports one by one.
#include <array>
#include <utility>

#include "XJ.EE.Sim.Types.h"

extern const TXJEnumTextTable<TXJEnergyType> DOE2EnergyNames;
extern const TXJEnumBilingualTable<TXJEnergyType> EnergyCaptions;
extern const TXJEnumTextTable<TXJUsageID> DOE2EndUseNames;
extern const TXJEnumBilingualTable<TXJUsageID> EndUseCaptions;
extern const TXJEnumBilingualTable<TXJUsageID> EndUseShortCaptions;
extern const TXJEnumBilingualTable<TXJElectricalOrFuel> ElectricalOrFuelCaptions;
extern const TXJEnumBilingualTable<TXJElectricalOrFuel> ElectricalOrFuelLetters;
extern const TXJEnumTextTable<TXJElectricalOrFuel> ElectricalOrFuelSuffixes;
extern const TXJTextTable<26> DOE2ReportCodes;   // one per extractor error bit

inline constexpr std::array<TXJUsageID, 11> ReportedEndUses{ueAreaLights,    ueExtLights,   ueMiscEquipmt, ueHeatReject,
                                                            ueVentFans,      ueSpaceHeat,   ueSpaceCool,   uePumpsMisc,
                                                            ueRefrigeration, ueDomHotWater, ueOther};

inline constexpr std::array<std::pair<TXJUsageID, TXJElectricalOrFuel>, 8> SummaryEndUses{{{ueSpaceHeat, uElectrical},
                                                                                           {ueSpaceHeat, uFuel},
                                                                                           {ueSpaceCool, uBoth},
                                                                                           {ueVentFans, uBoth},
                                                                                           {ueAreaLights, uBoth},
                                                                                           {ueOther, uElectrical},
                                                                                           {ueOther, uFuel},
                                                                                           {ueTotal, uBoth}}};

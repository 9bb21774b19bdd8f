#pragma once
// Shared by the readers' tests that run a whole DOE-2 extraction over a listing written in the test.
#include <gtest/gtest.h>

#include <string>

#include "Plat.StringList.h"
#include "TXJCustomReport.h"
#include "XJ.EE.Sim.DOE2.Basics.h"

// The extractor's readers of the mode over the listing's text.
inline void ExtractText(TXJDoe2Extractor& Ex, const std::string& Text, int Mode)
{
    plat::TStringList lines;
    lines.SetText(Text);
    Ex.Extract(lines, Mode, "", true);
}

// A reader of a listing cut inside its report is not defined, its bit is in the extractor's error code and the
// extraction names it as cut; a whole report is none of these.
inline void ExpectCut(const TXJDoe2Extractor& Ex, const TXJCustomReport* Reader, int Bit, const std::string& Key,
                      bool Cut)
{
    ASSERT_NE(Reader, nullptr);
    EXPECT_EQ(Reader->Defined(), !Cut);
    EXPECT_EQ((Ex.ErrCode() & (1u << Bit)) != 0, Cut);
    EXPECT_EQ(Ex.MissingReports().find("rapport " + Key + " interrompu") != std::string::npos, Cut)
        << Ex.MissingReports();
}

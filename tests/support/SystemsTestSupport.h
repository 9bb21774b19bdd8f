#pragma once
// The building fixture of TBuildingServicesTest with the captions of the zone and HVAC-system dialogs, as the
// program's start-up registers them, and the new-system dialog's unit started and stopped around each test.
#include "BuildingServicesTestSupport.h"
#include "TFrm_NewHVACDlg.h"
#include "XJ.EE.XML.Vocation.Consts.h"

class TSystemsTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        InitializeXMLVocationConsts();
        InitializeNewHVACDlg();
    }
    void TearDown() override
    {
        FinalizeNewHVACDlg();
        FinalizeXMLVocationConsts();
        TBuildingServicesTest::TearDown();
    }
};

#pragma once
// Test data and services for the measures: the catalogue fixture (tests/fixtures/document/catalogue.xml)
// bound as the template root that the root services hand out, and project documents built in the test
// with the measure tree under their first building variant.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FrameTestInstall.h"
#include "Plat.FormatSettings.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXMLMesuresContainer.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.typesunit.h"

class TMeasuresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        RegisterBuildingDocumentClasses();
        templateDoc.LoadFromBytes(ReadFixture("catalogue.xml"));
        host.Template = GetVocationRoot(templateDoc, plat::XmlClass<TXMLVocationContainer>());
        catalogue = host.Template->Get_Mesures();
        SetRootContainerHost(&host);
    }
    void TearDown() override { SetRootContainerHost(nullptr); }

    static std::string ReadFixture(const std::string& Name)
    {
        return plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/document/" + Name);
    }

    // A project document of that version whose reference building holds the model category and one
    // category of catalogue measure 111 with the given measures ("DataItem" elements, the model first), then
    // the other categories given.
    IXMLVocationPtr LoadProject(const std::string& Version, const std::string& Measures,
                                const std::string& MoreCategories = std::string())
    {
        projectDoc.LoadFromBytes("<Root><Version>" + Version +
                                 "</Version><VocationItem><Index>888</Index><Mesures><MesureCategoryData>"
                                 "<MesureCategoryDataItem><ID><Value>0</Value></ID><Data><DataItem/></Data>"
                                 "</MesureCategoryDataItem>"
                                 "<MesureCategoryDataItem><ID><Value>111</Value></ID><Data>" +
                                 Measures + "</Data></MesureCategoryDataItem>" + MoreCategories +
                                 "</MesureCategoryData></Mesures>"
                                 "</VocationItem></Root>");
        projectRoot = GetVocationRoot(projectDoc, plat::XmlClass<TXMLVocationContainer>());
        return projectRoot->Get_VocationItem()->Get_Item(0);
    }
    // The measures of the second category of the project loaded last.
    IXMLMesureDataContainerPtr Measures()
    {
        return projectRoot->Get_VocationItem()
            ->Get_Item(0)
            ->Get_Mesures()
            ->Get_MesureCategoryData()
            ->Get_Item(1)
            ->Get_Data();
    }

    TFrameTestInstall inst;
    TTemplateRootHost host;   // the catalogue as its template, no lists
    plat::XmlDocument templateDoc;
    plat::XmlDocument projectDoc;
    IXMLMesuresContainerPtr catalogue;
    IXMLVocationContainerPtr projectRoot;
};

#pragma once
// The building fixture with a catalogue of the test's own as the template: the measures a test adds there
// have their conditions evaluated on the fixture's zones, systems and chillers.
#include <memory>
#include <string>

#include "BuildingServicesTestSupport.h"
#include "TXMLMesuresContainer.h"
#include "XJ.EE.XML.Conditions.h"

inline const char* const EmptyConditionsCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Test data: an empty catalogue; each test adds its measures. -->
<Root><Version>3.0</Version><Mesures/></Root>)";

class TConditionsTestBase : public TBuildingServicesTest {
protected:
    // The measures the tests add are numbered from FirstId up, clear of the catalogue's own.
    explicit TConditionsTestBase(int FirstId, const char* CatalogueXml = EmptyConditionsCatalogue)
        : nextId(FirstId), catalogueXml(CatalogueXml)
    {}
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        catalogueDoc.LoadFromBytes(catalogueXml);
        host.Template = GetVocationRoot(catalogueDoc, plat::XmlClass<TXMLVocationContainer>());
        catalogue = host.Template->Get_Mesures();
    }
    // A new measure of one condition of that kind, evaluated on the pair.
    bool Eval(const std::string& Compare, const std::shared_ptr<plat::TXMLNode>& Ref,
              const std::shared_ptr<plat::TXMLNode>& Prop, const std::string& TextParam = std::string())
    {
        auto item = catalogue->Get_Mesure()->Add();
        item->Set_ID(++nextId);
        auto condition = item->Get_Condition()->Add();
        condition->Set_Compare(Compare);
        condition->Set_TextParam(TextParam);
        return catalogue->EvaluateConditions(Ref, Prop, item);
    }
    static IXMLZonePtr Zone(const IXMLVocationPtr& V, const std::string& Id)
    {
        return V->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    }
    static IXMLCVCPtr System(const IXMLVocationPtr& V, const std::string& Id)
    {
        return V->Get_CVC()->Get_Data()->FindSystemById(Id);
    }
    static IXMLRefroidisseurPtr Chiller(const IXMLVocationPtr& V, int Index)
    {
        return V->Get_Refroidisseur()->Get_Data()->Get_Item(Index);
    }
    static void Set(const std::shared_ptr<plat::TXMLNode>& X, const std::string& Tag, double Value)
    {
        X->ChildAs<IXMLElementCoquille>(Tag)->Set_ValueDouble(Value);
    }
    static void SetBool(const std::shared_ptr<plat::TXMLNode>& X, const std::string& Tag, bool Value)
    {
        X->ChildAs<IXMLElementCoquille>(Tag)->Set_ValueBoolean(Value);
    }

    plat::XmlDocument catalogueDoc;
    IXMLMesuresContainerPtr catalogue;
    int nextId;

private:
    const char* catalogueXml;
};

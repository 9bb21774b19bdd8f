/*
 * Declares the catalogue container, its entry list and entries, a field sheet base that the Spec
 * and Econo sheets both reuse, the field list and fields, and the additional-information container
 * and items. The container owns the entry list through FMesure and keeps one progression callback.
 * Each entry owns its condition list, the vocation indices parsed from its vocations text, and an
 * active count. Spec and Econo add nothing to TXMLFieldSheet, so both carry the same subject,
 * message and field list. Every class takes its interface as a virtual base.
 */
#pragma once
// The template's measure catalogue "Mesures" and its entries ("Mesure"): texts, the field sheets, the
// conditions, the additional information, visibility by project kind and engine, the vocations an entry
// is valid for, and the look-ups over the entries. Nothing here is written to the document beyond what
// the setters write: the parsed vocations, the active count and the progression event live on the objects.
#include <vector>

#include "XJ.EE.XML.Interfaces.h"

class TXMLConditionList;

class TXMLMesuresContainer : public virtual IXMLMesuresContainer {
public:
    ~TXMLMesuresContainer() override;
    IXMLMesureListPtr Get_Mesure() override;
    // Returns a reference to the stored callback, so it stays valid only while the container
    // lives, and the next Set_OnProgressionEvent replaces what it refers to.
    const TProgressionEvent& Get_OnProgressionEvent() override { return FOnProgressionEvent; }
    // Taken by value and moved in, so a temporary callback is not copied twice.
    void Set_OnProgressionEvent(TProgressionEvent Value) override { FOnProgressionEvent = std::move(Value); }
    IXMLMesureItemPtr FindMesureItem(int ID) override;
    IXMLMesureItemPtr FindItemByIDAndField(int ID, const std::string& FieldName) override;
    int FindItemsByConditionValue(const std::string& FieldName, std::uint32_t Value, TMesureItemList* List) override;
    int FindItemsByConditionField(const std::string& FieldName, TMesureItemList* List) override;
    bool EvaluateConditions(const std::shared_ptr<plat::TXMLNode>& Reference,
                            const std::shared_ptr<plat::TXMLNode>& Proposed, const IXMLMesureItemPtr& Item) override;
    int GenerateMeasures(const IXMLVocationPtr& Reference, const IXMLVocationPtr& Proposed, bool Hide) override;
    int GenerateHiddenMeasures() override;
    bool IsAutomaticMeasure(int ID) override;
    // The names of the entry's ancestors, the farthest first, joined by "-"; a chain that comes back to an
    // entry already met stops there.
    std::string GetCategoryPath(int ID) override;
    void UpdateActiveCounts(const IXMLVocationPtr& Vocation) override;

protected:
    void AfterConstruction() override;
    void Detached() override;

private:
    std::shared_ptr<IXMLMesureList> FMesure;
    // Default-constructed until Set_OnProgressionEvent stores a callback.
    TProgressionEvent FOnProgressionEvent;
    // The generated entries (ID 0 or above, type 0) with at least one condition, each with its first one.
    template <class F>
    void ForEachFirstCondition(F&& Visit);
};

class TXMLMesureList : public virtual IXMLMesureList {
public:
    IXMLMesureItemPtr Get_Item(int Index) override;
    IXMLMesureItemPtr Add() override;
    IXMLMesureItemPtr Insert(int Index) override;
};

class TXMLMesureItem : public virtual IXMLMesureItem {
public:
    int Get_ID() override;
    std::string Get_DisplayName() override;
    std::string Get_CategoryName() override;
    std::string Get_FieldLocation() override;
    IXMLSpecPtr Get_Spec() override;
    IXMLEconoPtr Get_Econo() override;
    double Get_Effect() override;
    IXMLConditionListPtr Get_Condition() override;
    int Get_MesureType() override;
    bool Get_AddCategoryName() override;
    int Get_Ancestor() override;
    bool IsShownIn(std::uint8_t ProjectKind, std::uint8_t Engine) override;
    int Get_ShowInFlags() override;
    IXMLAdditionalInformationContainerPtr Get_AdditionalInformations() override;
    std::string Get_Vocations() override;
    bool Get_CustomMeasure() override;
    bool Get_ShowInEE4() override;
    std::string Get_SavingsCaption() override;
    IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() override;
    std::string Get_Nature() override;
    void Set_ID(int Value) override;
    void Set_DisplayName(const std::string& Value) override;
    void Set_CategoryName(const std::string& Value) override;
    void Set_FieldLocation(const std::string& Value) override;
    void Set_Effect(double Value) override;
    void Set_MesureType(int Value) override;
    void Set_Ancestor(int Value) override;
    void SetShownIn(std::uint8_t ProjectKind, std::uint8_t Engine, bool Value) override;
    void Set_ShowInFlags(int Value) override;
    // Also parses the vocations again.
    void Set_Vocations(const std::string& Value) override;
    void Set_CustomMeasure(bool Value) override;
    void Set_ShowInEE4(bool Value) override;
    void Set_SavingsCaption(const std::string& Value) override;
    void Set_Nature(const std::string& Value) override;
    int Get_ActiveCount() override { return FActiveCount; }
    bool IsGroup() override;
    bool IsAvailable() override;
    void Set_ActiveCount(int Value) override { FActiveCount = Value; }
    IXMLMesureItemPtr GetAncestorItem() override;
    int UpdateActiveCount(const IXMLVocationPtr& Vocation) override;
    bool IsForVocation(int Index) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;
    void Detached() override;

private:
    // Held as the concrete list type, which is only forward-declared here, so code that calls its
    // members must include its full declaration.
    std::shared_ptr<TXMLConditionList> FCondition;
    // The indices parsed from the vocations text by ParseVocations; Set_Vocations refreshes them,
    // so they stay in step with the text only when that setter is used.
    std::vector<int> FVocations;
    // Starts at 0; Set_ActiveCount overwrites it with any value, unchecked.
    int FActiveCount = 0;
    void ParseVocations();
};

class TXMLFieldSheet : public virtual IXMLFieldSheet {
public:
    std::string Get_Subject() override;
    std::string Get_Message() override;
    IXMLFieldListPtr Get_Field() override;
    void Set_Subject(const std::string& Value) override;
    void Set_Message(const std::string& Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;
    void Detached() override;

private:
    // The sheet's field list, held through its interface and shared by both Spec and Econo sheets.
    std::shared_ptr<IXMLFieldList> FField;
};
// Adds no members: a Spec sheet and an Econo sheet behave alike and differ only in the interface
// each also implements.
class TXMLSpec : public TXMLFieldSheet, public virtual IXMLSpec {};
class TXMLEcono : public TXMLFieldSheet, public virtual IXMLEcono {};

class TXMLFieldList : public virtual IXMLFieldList {
public:
    IXMLFieldPtr FindField(int Index) override;
    IXMLFieldPtr Add() override;
    IXMLFieldPtr Insert(int Index) override;
};

class TXMLField : public virtual IXMLField {
public:
    bool Get_ReadOnly() override;
    bool Get_LabelOnly() override;
    int Get_Index() override;
    std::string Get_Caption() override;
    std::string Get_Unit() override;
    std::string Get_Value() override;
    std::string Get_Default() override;
    std::string Get_Type() override;
    int Get_ContentType() override;
    void Set_ReadOnly(bool Value) override;
    void Set_LabelOnly(bool Value) override;
    void Set_Index(int Value) override;
    void Set_Caption(const std::string& Value) override;
    void Set_Unit(const std::string& Value) override;
    void Set_Value(const std::string& Value) override;
    void Set_Default(const std::string& Value) override;
    void Set_Type(const std::string& Value) override;
    void Set_ContentType(int Value) override;
};

class TXMLAdditionalInformationContainer : public virtual IXMLAdditionalInformationContainer {
public:
    IXMLAdditionalInformationPtr Get_Item(int Index) override;
    IXMLAdditionalInformationPtr FindAdditionalInformation(const std::string& ID) override;
    IXMLAdditionalInformationPtr Add() override;
    IXMLAdditionalInformationPtr Insert(int Index) override;

protected:
    void AfterConstruction() override;
};

class TXMLAdditionalInformation : public virtual IXMLAdditionalInformation {
public:
    std::string Get_ID() override;
    std::string Get_Caption() override;
    int Get_Input() override;
    std::string Get_ListName() override;
    bool Get_ShowDescription() override;
    bool Get_ShowEqCosts() override;
    bool Get_ShowInsCosts() override;
    bool Get_Mandatory() override;
    int Get_MandatoryGroup() override;
    void Set_ID(const std::string& Value) override;
    void Set_Caption(const std::string& Value) override;
    void Set_Input(std::uint8_t Value) override;
    void Set_ListName(const std::string& Value) override;
    void Set_ShowDescription(bool Value) override;
    void Set_ShowEqCosts(bool Value) override;
    void Set_ShowInsCosts(bool Value) override;
    void Set_Mandatory(bool Value) override;
    void Set_MandatoryGroup(int Value) override;
};

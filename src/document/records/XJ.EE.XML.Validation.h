#pragma once
// The validation record shared by the derogations, the utility section, the measures and the validations:
// "Title", "Territory", "Name", "Date", "Comment", all value cells. The root's "Validations" hold records of
// it with an identifier, who created them and when, three validation flags, four free fields and the
// identifiers of attached files.
#include "XJ.EE.XML.Interfaces.h"

class TXMLValidationInformation : public virtual IXMLValidationInformation {
public:
    IXMLElementCoquillePtr Get_Title() override;
    IXMLElementCoquillePtr Get_Territory() override;
    IXMLElementCoquillePtr Get_Name() override;
    IXMLElementCoquillePtr Get_Date() override;
    IXMLElementCoquillePtr Get_Comment() override;
    // "Date" strictly after 1 January 1900 (the date number 2).
    bool IsValidated() override;
    // The date in the French (Canada) short pattern, whatever the user's locale.
    std::string GetValidationText() override;
    void SetUnValidated() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class IXMLValidation : public virtual IXMLValidationInformation {
public:
    virtual std::string Get_ID() = 0;
    virtual IXMLElementCoquillePtr Get_LogonName() = 0;
    virtual IXMLElementCoquillePtr Get_TimeStamp() = 0;
    virtual IXMLElementCoquillePtr Get_ValidatedByStudy() = 0;
    virtual IXMLElementCoquillePtr Get_ValidatedByPlan() = 0;
    virtual IXMLElementCoquillePtr Get_ValidatedByPartner() = 0;
    virtual std::shared_ptr<IXMLFileIDList> Get_FileID() = 0;
    virtual IXMLElementCoquillePtr Get_Field1Value() = 0;
    virtual IXMLElementCoquillePtr Get_Field2Value() = 0;
    virtual IXMLElementCoquillePtr Get_Field3Value() = 0;
    virtual IXMLElementCoquillePtr Get_Field4Value() = 0;
    virtual IXMLElementCoquillePtr Get_Field1Caption() = 0;
    virtual IXMLElementCoquillePtr Get_Field2Caption() = 0;
    virtual IXMLElementCoquillePtr Get_Field3Caption() = 0;
    virtual IXMLElementCoquillePtr Get_Field4Caption() = 0;
    virtual IXMLElementCoquillePtr Get_Field1ReadOnly() = 0;
    virtual IXMLElementCoquillePtr Get_Field2ReadOnly() = 0;
    virtual IXMLElementCoquillePtr Get_Field3ReadOnly() = 0;
    virtual IXMLElementCoquillePtr Get_Field4ReadOnly() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
};

class IXMLValidationList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLValidation> Get_Item(int Index) = 0;   // EListError out of range
    // The first record of that ID (exact), else a new one from AddValidation; none for "".
    virtual std::shared_ptr<IXMLValidation> GetValidationByID(const std::string& ID) = 0;
    virtual std::shared_ptr<IXMLValidation> Add() = 0;
    virtual std::shared_ptr<IXMLValidation> Insert(int Index) = 0;
    // A new record, not verified, stamped with the clock's time and the signed-in user.
    virtual std::shared_ptr<IXMLValidation> AddValidation() = 0;
};

class IXMLValidationContainer : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLValidationList> Get_ValidationList() = 0;
};

// The "FileID" children of a validation record.
class TXMLFileIDList : public virtual IXMLFileIDList {
public:
    std::string Get_Item(int Index) override;
    std::shared_ptr<plat::TXMLNode> Add(const std::string& Text) override;
    std::shared_ptr<plat::TXMLNode> Insert(int Index, const std::string& Text) override;
};

class TXMLValidation : public TXMLValidationInformation, public virtual IXMLValidation {
public:
    std::string Get_ID() override;
    IXMLElementCoquillePtr Get_LogonName() override;
    IXMLElementCoquillePtr Get_TimeStamp() override;
    IXMLElementCoquillePtr Get_ValidatedByStudy() override;
    IXMLElementCoquillePtr Get_ValidatedByPlan() override;
    IXMLElementCoquillePtr Get_ValidatedByPartner() override;
    std::shared_ptr<IXMLFileIDList> Get_FileID() override { return FFileList; }
    IXMLElementCoquillePtr Get_Field1Value() override;
    IXMLElementCoquillePtr Get_Field2Value() override;
    IXMLElementCoquillePtr Get_Field3Value() override;
    IXMLElementCoquillePtr Get_Field4Value() override;
    IXMLElementCoquillePtr Get_Field1Caption() override;
    IXMLElementCoquillePtr Get_Field2Caption() override;
    IXMLElementCoquillePtr Get_Field3Caption() override;
    IXMLElementCoquillePtr Get_Field4Caption() override;
    IXMLElementCoquillePtr Get_Field1ReadOnly() override;
    IXMLElementCoquillePtr Get_Field2ReadOnly() override;
    IXMLElementCoquillePtr Get_Field3ReadOnly() override;
    IXMLElementCoquillePtr Get_Field4ReadOnly() override;
    void Set_ID(const std::string& Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    std::shared_ptr<IXMLFileIDList> FFileList;   // the view over the "FileID" children
};

class TXMLValidationList : public virtual IXMLValidationList {
public:
    std::shared_ptr<IXMLValidation> Get_Item(int Index) override;
    std::shared_ptr<IXMLValidation> GetValidationByID(const std::string& ID) override;
    std::shared_ptr<IXMLValidation> Add() override;
    std::shared_ptr<IXMLValidation> Insert(int Index) override;
    std::shared_ptr<IXMLValidation> AddValidation() override;

protected:
    void AfterConstruction() override;
};

class TXMLValidationContainer : public virtual IXMLValidationContainer {
public:
    std::shared_ptr<IXMLValidationList> Get_ValidationList() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

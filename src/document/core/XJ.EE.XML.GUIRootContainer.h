#pragma once
// The family's project container: one project document (its "Root" bound as TXMLVocationContainer, the first
// "VocationItem" the reference building, the second the proposed building), made from the template for a
// vocation number and a project kind, or read from a family project file or stream with its key, and saved
// back; with the queries and flags the rest of the family asks of a project.
//
// A file is locked first, then read once through the lock; an open that fails leaves nothing locked. Saving
// goes through a temporary file renamed over the target, the name staying locked throughout; a failed save
// leaves the file on disk and the lock as they were. A document older than the template is upgraded, once the
// user agreed, before it becomes the container's: a failed upgrade leaves the previous document, the lock and
// the file on disk as they were. A validated older file is never changed: its upgraded copy goes under
// another name.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "IXJProjectContainer.h"
#include "XJ.EE.kallib.DocumentFile.h"

class TUpdateInfo {
public:
    bool RemovedValidated() const { return FRemovedValidated; }

private:
    bool FRemovedValidated = true;
};

class TGUIRootContainer : public IXJProjectContainer {
public:
    // New from the template of the project services for that vocation number and kind; Ex_VocationNotFound
    // ("Numéro de vocation invalide!") when the template has none.
    TGUIRootContainer(int VocationID, TXJProjectKind KindOfProject);
    // Opened from a file or a stream; XMLDoc() is none when the open failed.
    TGUIRootContainer(const std::string& FileName, bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    TGUIRootContainer(std::string_view Stream, bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    ~TGUIRootContainer() override;   // unlocks the file when named
    TGUIRootContainer(const TGUIRootContainer&) = delete;
    TGUIRootContainer& operator=(const TGUIRootContainer&) = delete;

    // IXJProjectContainer
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return FXMLDoc; }
    bool Active() const override { return FXMLDoc && FXMLRoot; }
    IXMLVocationContainerPtr XMLRoot() const override { return FXMLRoot; }
    std::string FileName() const override { return FFile.FileName(); }
    std::string TempFileName() const override { return FFile.TempFileName(); }
    TXJSimEngine SimEngine() const override;
    bool MesuresGenerated() const override;
    void SetMesuresGenerated(bool Value) override;
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override;
    bool IsNew() override;
    bool IsProjectValidated() override;
    // EFCreateError, holding the save's error (see LastSaveError), when the write failed.
    void SaveVocationtoFile(const std::string& FileName) override;

    void SetFileName(const std::string& Value) { FFile.SetFileName(Value); }   // the lock does not follow
    const TUpdateInfo& UpdateInfo() const { return *FUpdateInfo; }

    // Life cycle. A refused open returns False and leaves the container's document as it was. A file that the
    // key does not read raises the reader's EXmlError ("Le format de ce fichier est inconnu !" for one whose
    // first bytes start no document, not read further); one that cannot be locked or read, or that runs the
    // memory out, is refused with a French message that gives the cause.
    bool OpenVocationFromFile(const std::string& afilename, bool Update, const std::string& EncrypKey,
                              bool ConfirmUpdate);
    bool OpenVocationFromStream(std::string_view Stream, bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    bool QuickLoadFromStream(std::string_view Stream, const std::string& EncrypKey);
    // bCleanXML has no effect. False (after a French message that gives the cause) when the write failed.
    bool SaveVocationtoFile(const std::string& afilename, bool bReopen, bool IsExport, bool bCleanXML,
                            const std::string& EncrypKey);
    // Why the last save to a file failed: an EXJSaveError holding its cause; none when it did not fail.
    const std::exception_ptr& LastSaveError() const { return FLastSaveError; }
    bool SaveVocationtoSteam(std::string& Stream, const std::string& EncrypKey);

    IXMLVocationPtr GetVocation(int Index);
    void CreateProposedBuildingXML();
    void CopyDataToProposedBuilding();
    // None when the reference building already has a category of that "Index".
    IXMLZoneContainerPtr ImportZoneCategory(const IXMLZoneContainerPtr& xZoneCat);

    // Queries and flags.
    TXJProjectKind ProjectKind();
    bool IsCustomVocation();
    void SetProjectValidated();
    void SetProjectUnValidated();
    void SetVersionInXML();
    bool IsProjectAccepted();
    bool CanGenerateMeasures();
    void UnSetCanGenerateMeasures();
    bool IsSimOK();
    bool SetNOTSimOK();
    bool CanSimPEBC();
    void GetNoSimFlag();
    bool CanSim() const { return SimEngine() == seKAL; }
    bool CrossEffects() const { return SimEngine() == seManual || SimEngine() == seWizard; }
    TXJBuildingForm BuildingForm();
    std::string GetProjectTitle();
    double GetProjectRun();
    int GetDirectParentMesure(int aMesureID);
    bool ExistsBEMBoiler(const IXMLVocationPtr& Vocation);
    bool IsHistoryEmpty();
    int GetMesureCount();
    bool AreAllMesuresAccepted();
    bool WaterHeatingZones(const IXMLVocationPtr& xVoc);
    bool WaterHeatingCVC(const IXMLVocationPtr& xVoc);
    // The reference vocation when Vocation is none.
    int GetAutoMesureCount(const IXMLVocationPtr& Vocation);
    bool HadOneHeatPumpWaterCircuit(const IXMLVocationPtr& Vocation);
    // Pushes the envelope options of the study of BuildingKind into every zone of that building; for the
    // reference building, also into the proposed building's zones the user has not changed there.
    void UpdateBuildingOptions(TXJBuildingKind BuildingKind);
    // The cell's companion in the other building variant gets the cell's whole value set, unless the user
    // changed it ("PropChanged").
    static void CopyCellToCompanion(const IXMLElementCoquillePtr& Cell);
    void UpdateMesureImages(void* /*Control*/) {}

private:
    std::unique_ptr<TUpdateInfo> FUpdateInfo;
    std::shared_ptr<plat::XmlDocument> FXMLDoc;
    IXMLVocationContainerPtr FXMLRoot;
    TXJDocumentFile FFile;
    std::exception_ptr FLastSaveError;

    // The reference vocation; EInvalidOperation when there is no document (an open that failed).
    IXMLVocationPtr Reference();
    IXMLEtudeContainerPtr ReferenceStudy();
    void TakeOver(std::shared_ptr<plat::XmlDocument> Doc, IXMLVocationContainerPtr Root);
};

// The process-wide no-simulation flag that GetNoSimFlag sets.
bool NoSimulationFlag();

// The factory the project services use; InstallGUIRootContainerFactory installs it (start-up).
class TGUIRootContainerFactory : public IXJProjectContainerFactory {
public:
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int VocationNumber, TXJProjectKind Kind) override;
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string& FileName, bool ConfirmUpdate,
                                                        const std::string& Key, bool Update) override;
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view Bytes, bool ConfirmUpdate,
                                                          const std::string& Key, bool Update) override;
};
void InstallGUIRootContainerFactory();

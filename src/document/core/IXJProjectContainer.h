#pragma once
// The family's project container as the project services hold it: one open project document made from the
// template or read from a file, with its temporary file and state. The document core's container implements
// it and installs a factory at start-up; without one, creating or opening a project is refused with a
// message (nothing pretends to open).
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Interfaces.h"

namespace plat {
class XmlDocument;
}   // namespace plat

class IXJProjectContainer {
public:
    virtual ~IXJProjectContainer() = default;

    // The document; none when opening failed.
    virtual std::shared_ptr<plat::XmlDocument> XMLDoc() const = 0;
    // The document is loaded and bound.
    virtual bool Active() const = 0;
    // "Root" bound as the template's root class; none without a document.
    virtual IXMLVocationContainerPtr XMLRoot() const = 0;
    // Empty for a project never saved.
    virtual std::string FileName() const = 0;
    // The project file with ".~WQA", or "Nouveaux.~WQA" in the program's folder when unnamed.
    virtual std::string TempFileName() const = 0;
    // The engine of the first variant.
    virtual TXJSimEngine SimEngine() const = 0;
    virtual bool MesuresGenerated() const = 0;
    virtual void SetMesuresGenerated(bool Value) = 0;

    // The first variant for bkReference, the second for bkProposed.
    virtual IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) = 0;
    // The reference study's "New" cell.
    virtual bool IsNew() = 0;
    // The reference study's project phase is validated (1 to 3).
    virtual bool IsProjectValidated() = 0;
    // Writes the document to FileName, enciphered with the application's key (replaced whole; a failed
    // save leaves the previous file intact).
    virtual void SaveVocationtoFile(const std::string& FileName) = 0;
};

class IXJProjectContainerFactory {
public:
    virtual ~IXJProjectContainerFactory() = default;
    // A new project from the template for that vocation number and kind; an unknown vocation raises
    // Ex_VocationNotFound ("Numéro de vocation invalide!").
    virtual std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int VocationNumber, TXJProjectKind Kind) = 0;
    // A project read from a file or from bytes with Key (UseApplicationKey: the application's own), upgraded
    // when Update asks (with confirmation when ConfirmUpdate asks). On failure the container has no document.
    virtual std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string& FileName, bool ConfirmUpdate,
                                                                const std::string& Key, bool Update) = 0;
    virtual std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view Bytes, bool ConfirmUpdate,
                                                                  const std::string& Key, bool Update) = 0;
};

// The installed factory (non-owning; nullptr detaches), or none.
void SetProjectContainerFactory(IXJProjectContainerFactory* Value);
IXJProjectContainerFactory* GetProjectContainerFactory();

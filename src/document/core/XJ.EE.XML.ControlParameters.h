#pragma once
// What the document core tells the bound controls of the open project: its root, the project kind, the
// building being edited and whether data is being displayed. The project-services object and the project
// container write here; the submission tool's control-parameters hub implements it and installs itself.
// Without an installed hub the accessor answers a null object: reads give no project, a new construction,
// the reference building and no display phase, and writes are ignored, so the core works headless.
#include <memory>

#include "XJ.EE.StaticDeclaration.h"

class IXMLVocationContainer;
using IXMLVocationContainerPtr = std::shared_ptr<IXMLVocationContainer>;

class IXJControlParameters {
public:
    virtual ~IXJControlParameters() = default;

    // Root of the open family project document; none while no project is open.
    virtual IXMLVocationContainerPtr Get_XMLProjet() const = 0;
    virtual void Set_XMLProjet(IXMLVocationContainerPtr Value) = 0;
    virtual TXJProjectKind Get_ProjectKind() const = 0;
    virtual void Set_ProjectKind(TXJProjectKind Value) = 0;
    virtual TXJBuildingKind Get_BuildingKind() const = 0;
    virtual void Set_BuildingKind(TXJBuildingKind Value) = 0;
    // A nesting counter: True begins a display phase, False ends one (ending none raises).
    virtual bool Get_DisplayingData() const = 0;
    virtual void Set_DisplayingData(bool Value) = 0;
};

namespace xj_control_parameters_detail {

class TNullControlParameters final : public IXJControlParameters {
public:
    IXMLVocationContainerPtr Get_XMLProjet() const override { return nullptr; }
    void Set_XMLProjet(IXMLVocationContainerPtr) override {}
    TXJProjectKind Get_ProjectKind() const override { return pkNewConstruction; }
    void Set_ProjectKind(TXJProjectKind) override {}
    TXJBuildingKind Get_BuildingKind() const override { return bkReference; }
    void Set_BuildingKind(TXJBuildingKind) override {}
    bool Get_DisplayingData() const override { return false; }
    void Set_DisplayingData(bool) override {}
};

inline TNullControlParameters NullControlParameters;
inline IXJControlParameters* InstalledControlParameters = nullptr;

}   // namespace xj_control_parameters_detail

// The installed hub, or the null object.
inline IXJControlParameters& ControlParameters()
{
    using namespace xj_control_parameters_detail;
    return InstalledControlParameters ? *InstalledControlParameters : NullControlParameters;
}

// Installs the hub (not owned; it must uninstall itself, with nullptr, before it goes).
inline void SetControlParameters(IXJControlParameters* Value)
{
    xj_control_parameters_detail::InstalledControlParameters = Value;
}

inline bool HasControlParameters() { return xj_control_parameters_detail::InstalledControlParameters != nullptr; }

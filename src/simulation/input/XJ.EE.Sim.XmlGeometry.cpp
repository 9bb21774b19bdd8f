/*
 * Turns the project's drawn geometry text into a geometry on the building. The text is taken from
 * the project section and parsed as its own XML document. When its root is a non-empty "Root", a
 * geometry of the stored shape is created. Its zoning, dimensions and window ratios come from
 * "Info", and its content from "IDF". The engine input file is kept only when it is a plain name
 * of a regular file in the project folder. Execute runs last. A parse failure raises an XML error,
 * while an empty text or root leaves the building's geometry untouched.
 */
#include "XJ.EE.Sim.XmlGeometry.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJKALApplication.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Project.h"

namespace {

using NodePtr = std::shared_ptr<plat::TXMLNode>;

// The tags of the drawn geometry's own document (a text of the project document, parsed here).
namespace drawn {
constexpr TXmlTag Root{"Root"};
constexpr TXmlTag Info{"Info"};
constexpr TXmlTag Forme{"Forme"};
constexpr TXmlTag ImportMateriaux{"ImportMateriaux"};
constexpr TXmlTag TypeZonage{"TypeZonage"};
constexpr TXmlTag NbEtage{"NbEtage"};
constexpr TXmlTag HauteurMurs{"HauteurMurs"};
constexpr TXmlTag HauteurPlenum{"HauteurPlenum"};
constexpr TXmlTag HauteurSousSol{"HauteurSousSol"};
constexpr TXmlTag Longueur1{"Longueur1"};
constexpr TXmlTag Longueur2{"Longueur2"};
constexpr TXmlTag Largeur1{"Largeur1"};
constexpr TXmlTag Largeur2{"Largeur2"};
constexpr TXmlTag Bout1{"Bout1"};
constexpr TXmlTag Bout2{"Bout2"};
constexpr TXmlTag Ecart1{"Ecart1"};
constexpr TXmlTag Ecart2{"Ecart2"};
constexpr TXmlTag Ecart3{"Ecart3"};
constexpr TXmlTag W2WRatioNorth{"W2WRatioNorth"};
constexpr TXmlTag W2WRatioSouth{"W2WRatioSouth"};
constexpr TXmlTag W2WRatioWest{"W2WRatioWest"};
constexpr TXmlTag W2WRatioEast{"W2WRatioEast"};
constexpr TXmlTag IDF{"IDF"};
constexpr TXmlTag NomFichier{"NomFichier"};
constexpr TXmlTag Contenu{"Contenu"};
}   // namespace drawn

// Reads never add to either document: a missing element reads as the default.
int IntOf(const NodePtr& Parent, TXmlTag Name) { return Parent ? VarToIntegerDef(Parent->FindChildValue(Name), 0) : 0; }

// A null parent or a missing value reads as 0 through the converter's default.
double NumberOf(const NodePtr& Parent, TXmlTag Name)
{
    return Parent ? VarToDoubleDef(Parent->FindChildValue(Name), 0) : 0;
}

std::string TextOf(const NodePtr& Parent, TXmlTag Name)
{
    return Parent ? VarToStringDef(Parent->FindChildValue(Name), std::string()) : std::string();
}

NodePtr Child(const NodePtr& Parent, TXmlTag Name) { return FindChildAs<plat::TXMLNode>(Parent, Name); }

// The geometry text of the variant's project ("Project" / "DOV" / "EPlusGeoInfo"); "" when there is none.
std::string GeometryText(IXMLVocation& Vocation)
{
    // The vocation's parent is taken as the document root. A null root, or any missing level, ends
    // in an empty text because Child and TextOf pass nulls through.
    const NodePtr root = Vocation.ParentNode();
    return TextOf(Child(Child(root, tags::root::Project), tags::project::DOV), tags::dovProject::EPlusGeoInfo);
}

// The engine input named in the document, as a path in the project's folder: only a plain name of a regular
// file lying there (not a link), so the document never leads a read elsewhere. "" otherwise.
std::string InputFileInFolder(const std::string& Name, const std::string& Folder)
{
    // Turns down an empty folder, which is the case for an unsaved project. It also turns down
    // empty names and the "." and ".." entries.
    if (Folder.empty() || Name.empty() || Name == "." || Name == "..") return std::string();
    // The name must equal its own file-name part and hold no backslash. That turns down any name
    // with a directory, such as "sub/x.idf".
    if (plat::ExtractFileName(Name) != Name || Name.find('\\') != std::string::npos) return std::string();
    const std::string path = plat::IncludeTrailingPathDelimiter(Folder) + Name;
    std::error_code ec;
    // symlink_status does not follow links, so a link is never seen as a regular file. Any status
    // error also yields "".
    const auto status = std::filesystem::symlink_status(path, ec);
    return !ec && std::filesystem::is_regular_file(status) ? path : std::string();
}

}   // namespace

std::string OpenProjectFolder()
{
    // No application, no project or an unsaved file gives an empty folder. InputFileInFolder then
    // drops every input name.
    if (!KALApplicationExists()) return std::string();
    const IXJProjectContainer* project = KALApplication().Project();
    if (!project) return std::string();
    const std::string file = project->FileName();
    return file.empty() ? std::string() : plat::ExtractFilePath(file);
}

// The single-argument form takes the folder of the project open in the application.
void LoadGeometryFromXML(TXJXmlBuildingContext& Ctx) { LoadGeometryFromXML(Ctx, OpenProjectFolder()); }

void LoadGeometryFromXML(TXJXmlBuildingContext& Ctx, const std::string& ProjectFolder)
{
    TXJCustomBuilding& building = *Ctx.Building;
    const std::string text = GeometryText(*Ctx.Vocation);
    // No drawing yet: the building keeps its geometry, as with an empty "Root".
    if (plat::Trim(text).empty()) return;

    plat::XmlDocument doc;
    try {
        // The parser's exception is caught and rethrown with the current exception kept as its
        // cause.
        doc.LoadFromBytes(text);
    } catch (const plat::EXmlError&) {
        // The parser's message (with the position) stays as the cause.
        throw plat::EXmlError("La géométrie dessinée du projet (EPlusGeoInfo) n'est pas un document XML valide.",
                              std::current_exception());
    }
    const NodePtr root = plat::DocumentElement(doc);
    // Any other root name, or a root with no children, returns before a geometry is created.
    if (!root || root->NodeName() != drawn::Root.Name() || !root->HasChildNodes()) return;

    const NodePtr info = Child(root, drawn::Info);
    int shape = IntOf(info, drawn::Forme);
    // A shape outside the enum's range, such as 99, falls back to bgtUndefined. The zoning type
    // below is checked the same way.
    if (shape < bgtUndefined || shape > bgtDoe22) shape = bgtUndefined;
    TXJCustomBuildingGeometry* geometry = building.NewGeometry(static_cast<TXJBuildingGeometryType>(shape));
    // When NewGeometry yields none, nothing more is read.
    if (!geometry) return;

    geometry->SetImportMaterials(IntOf(info, drawn::ImportMateriaux) == 1);
    int layout = IntOf(info, drawn::TypeZonage);
    if (layout < bzlUndefined || layout > bzlSingle) layout = bzlUndefined;
    geometry->SetZoneLayout(static_cast<TXJBuildingZoneLayoutType>(layout));
    // The bounds the geometry's own variable list keeps.
    geometry->SetNbOfFloors(std::clamp(IntOf(info, drawn::NbEtage), 1, 200));
    geometry->SetWallsHeight(NumberOf(info, drawn::HauteurMurs));
    // DOE-2.1E has no plenum in a drawn geometry.
    geometry->SetPlenumHeight(Ctx.Engine == ctDOE2 ? 0.0 : NumberOf(info, drawn::HauteurPlenum));
    geometry->SetUnderGroundHeight(NumberOf(info, drawn::HauteurSousSol));
    geometry->SetLength1(NumberOf(info, drawn::Longueur1));
    geometry->SetLength2(NumberOf(info, drawn::Longueur2));
    geometry->SetWidth1(NumberOf(info, drawn::Largeur1));
    geometry->SetWidth2(NumberOf(info, drawn::Largeur2));
    geometry->SetEnd1(NumberOf(info, drawn::Bout1));
    geometry->SetEnd2(NumberOf(info, drawn::Bout2));
    geometry->SetOffSet1(NumberOf(info, drawn::Ecart1));
    geometry->SetOffSet2(NumberOf(info, drawn::Ecart2));
    geometry->SetOffSet3(NumberOf(info, drawn::Ecart3));
    geometry->SetWindowToWallRatio(oNorth, NumberOf(info, drawn::W2WRatioNorth));
    geometry->SetWindowToWallRatio(oSouth, NumberOf(info, drawn::W2WRatioSouth));
    geometry->SetWindowToWallRatio(oWest, NumberOf(info, drawn::W2WRatioWest));
    geometry->SetWindowToWallRatio(oEast, NumberOf(info, drawn::W2WRatioEast));

    const NodePtr idf = Child(root, drawn::IDF);
    // The name is trimmed before the check. A rejected name stores "", so no file is bound.
    geometry->SetFileName(InputFileInFolder(plat::Trim(TextOf(idf, drawn::NomFichier)), ProjectFolder));
    // Cleared first so an earlier content does not remain when the document's "Contenu" is empty.
    geometry->slOutIdf.Clear();
    const std::string content = TextOf(idf, drawn::Contenu);
    if (!content.empty()) geometry->slOutIdf.SetText(content);

    // Runs only after every value and the content are set, since Execute works on them.
    geometry->Execute();
}

// The geometry step: the drawn footprint of the project's "EPlusGeoInfo" into the building's geometry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "TXJCustomBuildingGeometry.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.XmlGeometry.h"
#include "XmlStepsTestSupport.h"

namespace {

using namespace xmlsteps;

// A geometry that records what it held when it was asked to build itself.
class TRecordingGeometry : public TXJCustomBuildingGeometry {
public:
    // Executed counts the builds. FileAtExecute records FileName at build time, which shows that
    // the name was set before Execute ran.
    int Executed = 0;
    std::string FileAtExecute;
    void Execute() override
    {
        ++Executed;
        FileAtExecute = FileName();
    }
};

std::string Info(const std::string& Inner) { return El("Info", Inner); }

// Every field of the table, with values that tell them apart.
std::string FullInfo(const std::string& Forme = El("Forme", "4"))
{
    // Ecart3 uses a comma as its decimal separator.
    return Info(Forme + El("ImportMateriaux", "1") + El("TypeZonage", "2") + El("NbEtage", "3") +
                El("HauteurMurs", "3.5") + El("HauteurPlenum", "0.6") + El("HauteurSousSol", "2.4") +
                El("Longueur1", "40") + El("Longueur2", "12") + El("Largeur1", "20") + El("Largeur2", "8") +
                El("Bout1", "6") + El("Bout2", "7") + El("Ecart1", "1.5") + El("Ecart2", "2.5") + El("Ecart3", "3,5") +
                El("W2WRatioNorth", "0.1") + El("W2WRatioSouth", "0.3") + El("W2WRatioWest", "0.4") +
                El("W2WRatioEast", "0.2"));
}

std::string Geo(const std::string& Inner) { return "<?xml version=\"1.0\"?><Root>" + Inner + "</Root>"; }

class XmlGeometryTest : public TXmlStepsTest {
protected:
    void SetUp() override
    {
        TXmlStepsTest::SetUp();
        // Every geometry type from bgtUndefined to bgtDoe22 is made as a TRecordingGeometry, so
        // G() works whatever shape the step picks.
        for (int t = bgtUndefined; t <= bgtDoe22; ++t)
            ModelFactories().SetGeometry(static_cast<TXJBuildingGeometryType>(t), [] {
                return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TRecordingGeometry>());
            });
    }
    // Loads the document holding the geometry text and runs the step with the project's folder.
    void Run(const std::string& GeoInfo, const std::string& Folder = std::string())
    {
        Load(Document(std::string(), GeoInfo));
        // The building's first geometry, marked: a new one would not carry the mark.
        B->Geometry()->SetWallsHeight(-7);
        LoadGeometryFromXML(Ctx, Folder);
    }
    // A dynamic_cast to a reference throws std::bad_cast if the geometry is not a
    // TRecordingGeometry.
    TRecordingGeometry& G() { return dynamic_cast<TRecordingGeometry&>(*B->Geometry()); }
    // True only when the marked geometry is still in place and was never built.
    bool Kept() { return G().WallsHeight() == -7 && G().Executed == 0; }
};

TEST_F(XmlGeometryTest, EveryFieldOfTheTableIsSetThenTheGeometryBuilds)
{
    Engine = ctEPlus;
    Run(Geo(FullInfo()));
    TRecordingGeometry& g = G();
    // Forme 4 reads as bgtLshape and TypeZonage 2 as bzlMinimum.
    EXPECT_EQ(g.TypeOf(), bgtLshape);
    EXPECT_TRUE(g.PeekImportMaterials());
    EXPECT_EQ(g.ZoneLayout(), bzlMinimum);
    EXPECT_EQ(g.NbOfFloors(), 3);
    EXPECT_DOUBLE_EQ(g.WallsHeight(), 3.5);
    EXPECT_DOUBLE_EQ(g.PlenumHeight(), 0.6);
    EXPECT_DOUBLE_EQ(g.UnderGroundHeight(), 2.4);
    EXPECT_DOUBLE_EQ(g.PeekLength1(), 40);
    EXPECT_DOUBLE_EQ(g.PeekLength2(), 12);
    EXPECT_DOUBLE_EQ(g.PeekWidth1(), 20);
    EXPECT_DOUBLE_EQ(g.PeekWidth2(), 8);
    EXPECT_DOUBLE_EQ(g.PeekEnd1(), 6);
    EXPECT_DOUBLE_EQ(g.PeekEnd2(), 7);
    EXPECT_DOUBLE_EQ(g.PeekOffSet1(), 1.5);
    EXPECT_DOUBLE_EQ(g.PeekOffSet2(), 2.5);
    EXPECT_DOUBLE_EQ(g.PeekOffSet3(), 3.5);   // either decimal separator
    EXPECT_DOUBLE_EQ(g.GetWindowToWallRatio(oNorth), 0.1);
    EXPECT_DOUBLE_EQ(g.GetWindowToWallRatio(oEast), 0.2);
    EXPECT_DOUBLE_EQ(g.GetWindowToWallRatio(oSouth), 0.3);
    EXPECT_DOUBLE_EQ(g.GetWindowToWallRatio(oWest), 0.4);
    // Without an IDF element there is no file name and no imported line.
    EXPECT_EQ(g.FileName(), "");
    EXPECT_EQ(g.slOutIdf.Count(), 0);
    EXPECT_EQ(g.Executed, 1);
    EXPECT_EQ(g.Building(), B.get());
}

TEST_F(XmlGeometryTest, PlenumHeightByEngine)
{
    // DOE-2.1E sets the plenum height to 0 despite the 0.6 given; the other engines keep 0.6.
    const std::pair<TXJCalculationType, double> cases[] = {{ctDOE2, 0}, {ctEPlus, 0.6}, {ctDOE22, 0.6}};
    for (const auto& [engine, height] : cases) {
        Engine = engine;
        Run(Geo(FullInfo()));
        EXPECT_DOUBLE_EQ(G().PlenumHeight(), height) << engine;
    }
}

TEST_F(XmlGeometryTest, EnumerationsAndBoundsOfTheIntegers)
{
    struct Case {
        std::string Info;
        TXJBuildingGeometryType Shape;
        TXJBuildingZoneLayoutType Layout;
        int Floors;
        bool Import;
    };
    // Forme 14 (bgtDoe22) is accepted, while 15 and negative values read as undefined. NbEtage is
    // capped at 200, and zero, negative or non-numeric values read 1. Only ImportMateriaux 1 reads
    // true. TypeZonage 3 is single; 4 and -2 are undefined.
    const Case cases[] = {
        {El("Longueur1", "30"), bgtUndefined, bzlUndefined, 1, false},   // "Forme" absent: undefined, still read
        {El("Forme", "14") + El("TypeZonage", "3") + El("NbEtage", "200"), bgtDoe22, bzlSingle, 200, false},
        {El("Forme", "15") + El("TypeZonage", "4") + El("NbEtage", "250"), bgtUndefined, bzlUndefined, 200, false},
        {El("Forme", "-1") + El("TypeZonage", "-2") + El("NbEtage", "0"), bgtUndefined, bzlUndefined, 1, false},
        {El("Forme", "13") + El("ImportMateriaux", "2") + El("NbEtage", "-4"), bgtEplus, bzlUndefined, 1, false},
        {El("Forme", "1") + El("ImportMateriaux", "1") + El("NbEtage", "x"), bgtRectangle, bzlUndefined, 1, true},
    };
    for (const Case& c : cases) {
        Run(Geo(Info(c.Info)));
        EXPECT_EQ(G().TypeOf(), c.Shape) << c.Info;
        EXPECT_EQ(G().ZoneLayout(), c.Layout) << c.Info;
        EXPECT_EQ(G().NbOfFloors(), c.Floors) << c.Info;
        EXPECT_EQ(G().PeekImportMaterials(), c.Import) << c.Info;
    }
    Run(Geo(Info(El("Longueur1", "30"))));
    EXPECT_DOUBLE_EQ(G().PeekLength1(), 30);
}

TEST_F(XmlGeometryTest, NoDrawingLeavesTheGeometry)
{
    // Empty text, blanks, a Root without Info and another root element all leave the marked
    // geometry unbuilt.
    for (const std::string& text : {std::string(), std::string("  "), Geo(""), std::string("<Autre><Info/></Autre>")}) {
        Run(text);
        EXPECT_TRUE(Kept()) << text;
    }
}

TEST_F(XmlGeometryTest, AMalformedTextRaisesAndLeavesTheGeometry)
{
    // A well-formed drawing replaces or builds the geometry, so Kept() is false.
    Run(Geo(El("Info", El("Forme", "1"))));
    EXPECT_FALSE(Kept());
    // The Forme element is never closed.
    Load(Document(std::string(), "<Root><Info><Forme>1</Info>"));
    // Marked again, since the previous Run replaced or built the geometry.
    B->Geometry()->SetWallsHeight(-7);
    try {
        LoadGeometryFromXML(Ctx, std::string());
        FAIL() << "no exception";
    } catch (const plat::EXmlError& e) {
        EXPECT_EQ(e.Message(), "La géométrie dessinée du projet (EPlusGeoInfo) n'est pas un document XML valide.");
        EXPECT_TRUE(e.Cause());   // the parser's own message, with the position
    }
    EXPECT_TRUE(Kept());
}

TEST_F(XmlGeometryTest, TheImportedInputIsTheEmbeddedContent)
{
    // The embedded Contenu is split into its three lines.
    Run(Geo(Info(El("Forme", "13")) + El("IDF", Text("Contenu", "Zone,\n  Bureau;\nFin;"))));
    EXPECT_EQ(G().slOutIdf.Count(), 3);
    EXPECT_EQ(G().slOutIdf.Get(1), "  Bureau;");
    // A NomFichier alone, with no folder, fills no line.
    Run(Geo(Info(El("Forme", "13")) + El("IDF", Text("NomFichier", "x.idf"))));
    EXPECT_EQ(G().slOutIdf.Count(), 0);
}

TEST_F(XmlGeometryTest, OnlyAPlainNameOfARegularFileInTheProjectFolderIsTaken)
{
    TempDir dir("geometrie");
    std::ofstream(dir / "geo.idf") << "Zone, Bureau;\n";
    std::filesystem::create_directory(dir / "dossier");
    // A link in the folder that points to a file outside it.
    std::filesystem::create_symlink("/etc/hostname", dir / "lien.idf");
    // Only a plain name of a regular file in the folder is taken, with blanks trimmed. Upward
    // paths, absolute paths, a name with a folder part (even one that leads back inside), the
    // backslash form, a folder, a link and a missing file all give an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {"geo.idf", dir / "geo.idf"},
        {" geo.idf ", dir / "geo.idf"},
        {"../geo.idf", ""},
        {"/etc/hostname", ""},
        {"dossier/../geo.idf", ""},
        {"..\\geo.idf", ""},
        {"..", ""},
        {"dossier", ""},
        {"lien.idf", ""},
        {"absent.idf", ""},
    };
    for (const auto& [name, file] : cases) {
        Run(Geo(Info(El("Forme", "13")) + El("IDF", Text("NomFichier", name))), dir.Path());
        EXPECT_EQ(G().FileName(), file) << name;
        // FileAtExecute equal to FileName shows that the name is set before the build.
        EXPECT_EQ(G().FileAtExecute, file) << name;
    }
    // Without an open project no file is taken.
    Run(Geo(Info(El("Forme", "13")) + El("IDF", Text("NomFichier", "geo.idf"))), std::string());
    EXPECT_EQ(G().FileName(), "");
    Load(Document(std::string(), Geo(Info(El("Forme", "13")) + El("IDF", Text("NomFichier", "geo.idf")))));
    // Called without a folder argument, the step behaves as with an empty folder.
    LoadGeometryFromXML(Ctx);
    EXPECT_EQ(B->Geometry()->FileName(), "");
}

TEST_F(XmlGeometryTest, ARealFootprintIsBuilt)
{
    InitFootprintTables();
    // The real factories replace the recording ones, so B->Geometry() is no longer cast with G().
    RegisterModelFactories();   // the model's own footprint classes
    RegisterEngineFactories();   // the building's first geometry, the box, is the engines'
    ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
    Engine = ctEPlus;
    Run(Geo(Info(El("Forme", "1") + El("TypeZonage", "3") + El("NbEtage", "2") + El("HauteurMurs", "3") +
                 El("Longueur1", "20") + El("Largeur1", "10"))));
    TXJCustomBuildingGeometry& g = *B->Geometry();
    EXPECT_EQ(g.TypeOf(), bgtRectangle);
    // 20 × 10 gives the area of 200.
    EXPECT_DOUBLE_EQ(g.GetArea(), 200);
    EXPECT_GT(g.GeometricSpaces().Count(), 0);
}

}   // namespace

#pragma once
// The drawn geometry of a building variant into the model building (geometry mode only).
#include <string>

struct TXJXmlBuildingContext;

// The geometry document is the text "EPlusGeoInfo" of the project's "DOV" section. A text that does not parse
// raises plat::EXmlError (the parser's message as its cause); an empty text or an empty "Root" leaves the
// building's geometry as it was. An engine input named by "IDF" / "NomFichier" is taken only as a plain name
// of a regular file in the open project's folder.
void LoadGeometryFromXML(TXJXmlBuildingContext& Ctx);
// The same with the folder the named engine input may come from given by the caller ("" admits no file).
void LoadGeometryFromXML(TXJXmlBuildingContext& Ctx, const std::string& ProjectFolder);

// The folder of the project file open in the project services; "" when none is open.
std::string OpenProjectFolder();

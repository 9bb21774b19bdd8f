#pragma once
// Brings the value cells of a user's element (a study, a zone) into line with the same element of the
// template: every cell's default, its value where the user may not keep his own, and its bounds.
namespace plat {
class TXMLNode;
}   // namespace plat

// The template is only read (look-ups that add nothing); the user's element gains the cells it lacks. Values
// are written into "Value" and "ValueDouble" directly: no change event fires. With Keep, the user's own
// value of a protected cell stays (a number other than -1111111, a non-empty text): "ExitLightType" in the
// first vocation of an existing building; there and in every other case "ZonesWallIsolation",
// "ZonesLightingDensity" and "ZonesRoofIsolation" too, matched by exact name. Missing elements raise
// "Autoupdate - UpdateSection - Template or User = nil"; a user element in no vocation raises before any change.
void UpdateSection(const plat::TXMLNode* Template, plat::TXMLNode* User, bool NewConstruction, bool Keep);

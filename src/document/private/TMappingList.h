#pragma once
// The fixed table that moved older documents into the reference vocations of version 2.8, and the routines
// that apply it: the building's own parts go into a fresh copy of the new vocation from the template, and
// its zones category by category into the new categories.
#include <string>
#include <vector>

#include "XJ.EE.XML.Interfaces.h"

// A category of the old vocation ("Index" vocation x 1000 + k) and the category of the new one that
// receives its zones; ResetReadOnly: the zones received lose their read-only flag.
struct TZonePair {
    int FromZone = 0;
    int ToZone = 0;
    bool ResetReadOnly = false;
};
using TZoneMergeMapping = std::vector<TZonePair>;

struct TVocMapping {
    int FromVoc = 0;
    int ToVoc = 0;
    TZoneMergeMapping ZoneMapping;
};

class TMappingList {
public:
    // Empty unless CompareDocumentVersion (Version, "2.8", true) is 0; otherwise the row of From, when the table
    // has one. Building the row shows its notice (and asks the choice of the rows with two candidates).
    TMappingList(const std::string& Version, int From);

    const std::vector<TVocMapping>& List() const { return FList; }
    int Count() const { return static_cast<int>(FList.size()); }

private:
    std::vector<TVocMapping> FList;
};

// The upgrade's step for documents older than 2.8 (against the given template's version): every vocation of
// the user's document takes the place of a fresh copy of the new vocation, with the same zone pairs. The row
// is checked first: a new vocation or a receiving category the template lacks raises plat::EInvalidOperation
// before anything moves; a category the user's vocation lacks is skipped.
void RemapVocations(IXMLVocationContainer& UserRoot, IXMLVocationContainer& TemplateRoot);

// In every vocation, every zone category from the second keeps only its model zone.
void StripTemplateZones(IXMLVocationContainer& Root);
// NewVocation (a copy, outside the tree or elsewhere) takes OldVocation's study, systems, plant, measures,
// warnings, monthly usage and project title, and the zones of the paired categories; it then replaces
// OldVocation in its parent. The old study's "Vocation" cell takes the new vocation's name.
void ReplaceVocation(const IXMLVocationPtr& OldVocation, const IXMLVocationPtr& NewVocation,
                     const TZoneMergeMapping& Pairs);
// The zones of OldCategory from the second are added to NewCategory as copies served by no system; with
// ResetReadOnly every zone of NewCategory from the second loses its read-only flag.
void CopyZonesToCategory(const IXMLZoneContainerPtr& OldCategory, const IXMLZoneContainerPtr& NewCategory,
                         const TZonePair& Pair);

/*
 * Builds and holds the validation tree of a project. BuildValidationTree clears the tree and adds
 * group and control nodes through TChecks; each node gets an object whose SetStateLevel picks the
 * node's image. It then folds every leaf's level up into its ancestors, counts errors and
 * warnings, prunes every node still showing vimOk and records the counts in the project. The tree
 * owns its nodes through an invisible root, and each node owns its object. FlatNodes gives the
 * depth-first order that both passes walk backwards.
 */
#include "XJ.EE.TIV.MOR.Validation.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Regex.h"
#include "Plat.Text.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.Savings.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.TIV.MOR.h"
#include "XJ.EE.kallib.h"

// ---------------------------------------------------------------------------------------------------------
// Objects and nodes

void TXJValidationObjectPointer::SetStateLevel(TXJValidationStateLevel Value)
{
    // The image is chosen from the pair (node type, level); groups that hold required documents
    // use their own two images.
    int image = vimOk;
    switch (TypeOf) {
    case voptControl: image = Value == vslOk ? vimOk : Value == vslMessage ? vimMessage : vimError; break;
    case voptGroup:
        if (FGroupType == vgRequiredDoc) {
            // Compared by the order of the level values: vslWarning and everything above it shows
            // the missing-document image.
            image = Value >= vslWarning ? vimRequiredDoc : vimRequiredDocOk;
        } else {
            switch (Value) {
            case vslOk: image = vimOk; break;
            case vslMessage:
            case vslWarningOverride:
            case vslErrorOverride: image = vimMessage; break;
            case vslWarning: image = vimWarning; break;
            case vslError: image = vimError; break;
            }
        }
        break;
    case voptPreValidation:
        // Only a prevalidation node captioned "Mesures" is imaged like a measure; any other keeps
        // the image its creator stored in PrevalItemImage, whatever the level.
        if (!FTreeNode || FTreeNode->Caption() != "Mesures") {
            image = PrevalItemImage;
            break;
        }
        [[fallthrough]];
    case voptMesure:
        switch (Value) {
        case vslOk: image = vimOk; break;
        case vslMessage:
        case vslWarningOverride: image = vimMessage; break;
        case vslWarning: image = vimWarning; break;
        case vslErrorOverride:
        case vslError: image = vimError; break;
        }
        break;
    case voptDocumentRequis: image = Value == vslWarningOverride ? vimRequiredDocOk : vimRequiredDoc; break;
    // Throws before the level is stored, so an undefined object keeps its previous level and
    // image.
    case voptUndefined: throw plat::Exception("Type inconnu !");
    }
    // The level is stored even when no tree node is attached yet; the image is then lost, which is
    // why TChecks attaches the node before setting the level.
    FStateLevel = Value;
    if (FTreeNode) {
        FTreeNode->ImageIndex = image;
        FTreeNode->SelectedIndex = image;
    }
}

TXJValidationNode::TXJValidationNode(std::string Caption, TXJValidationNode* Parent)
    : FCaption(std::move(Caption)), FParent(Parent)
{}

TXJValidationNode::~TXJValidationNode() = default;

TXJValidationNode* TXJValidationNode::Item(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw plat::EListError(plat::Format("Index de liste hors limites (%d)", {Index}));
    return FChildren[std::size_t(Index)].get();
}

int TXJValidationNode::Level() const
{
    int level = 0;
    // Counts ancestors except the invisible root: a top node's parent is the root, whose own
    // parent is null, so the loop stops at once and gives 0; a child of a top node gives 1.
    for (auto* p = FParent; p && p->FParent; p = p->FParent) ++level;
    return level;
}

TXJValidationTree::TXJValidationTree() : FRoot(std::string(), nullptr) {}
TXJValidationTree::~TXJValidationTree() = default;

TXJValidationNode* TXJValidationTree::Add(TXJValidationNode* Parent, const std::string& Caption,
                                          std::unique_ptr<TXJValidationObjectPointer> Data)
{
    TXJValidationNode* owner = Parent ? Parent : &FRoot;
    auto node = std::make_unique<TXJValidationNode>(Caption, owner);
    if (Data) {
        // The object learns its node before ownership moves, so that a later SetStateLevel can
        // write the node's images.
        Data->SetTreeNode(node.get());
        node->FData = std::move(Data);
    }
    owner->FChildren.push_back(std::move(node));
    // The returned pointer stays valid until the node, an ancestor, or the whole tree is deleted
    // or cleared.
    return owner->FChildren.back().get();
}

namespace {
void CollectFlat(const TXJValidationNode& node, std::vector<TXJValidationNode*>& out)
{
    // Pre-order: each node comes before its children, so a reverse walk visits every descendant
    // before its ancestor.
    for (int i = 0; i < node.Count(); ++i) {
        out.push_back(node.Item(i));
        CollectFlat(*node.Item(i), out);
    }
}
}   // namespace

// Rebuilt on every call, so AbsoluteCount and AbsoluteItem each cost a full walk of the tree.
std::vector<TXJValidationNode*> TXJValidationTree::FlatNodes() const
{
    std::vector<TXJValidationNode*> out;
    CollectFlat(FRoot, out);
    return out;
}

int TXJValidationTree::AbsoluteCount() const { return int(FlatNodes().size()); }

TXJValidationNode* TXJValidationTree::AbsoluteItem(int Index) const
{
    auto nodes = FlatNodes();
    if (Index < 0 || Index >= int(nodes.size()))
        throw plat::EListError(plat::Format("Index de liste hors limites (%d)", {Index}));
    return nodes[std::size_t(Index)];
}

void TXJValidationTree::Delete(TXJValidationNode* Node)
{
    // Top nodes have the root as their parent and can be deleted; only the root, whose parent is
    // null, cannot.
    if (!Node || !Node->FParent) return;   // the invisible root stays
    auto& siblings = Node->FParent->FChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [Node](const auto& p) { return p.get() == Node; });
    // Erasing the owning pointer destroys the node, its whole subtree and their objects; any raw
    // pointer to them dangles afterwards.
    if (it != siblings.end()) siblings.erase(it);
}

void TXJValidationTree::Clear() { FRoot.FChildren.clear(); }

TXJValidationNode* TXJValidationTree::FindPath(const std::vector<std::string>& Captions) const
{
    const TXJValidationNode* node = &FRoot;
    for (const auto& caption : Captions) {
        const TXJValidationNode* next = nullptr;
        // With duplicate captions among siblings, the first one in order is taken.
        for (int i = 0; i < node->Count() && !next; ++i)
            if (node->Item(i)->Caption() == caption) next = node->Item(i);
        if (!next) return nullptr;
        node = next;
    }
    // An empty caption list would stop at the root, which is never returned.
    return node == &FRoot ? nullptr : const_cast<TXJValidationNode*>(node);
}

// ---------------------------------------------------------------------------------------------------------
// Field checks

bool FieldMatchesPattern(const std::string& Text, int FieldType)
{
    // Not anchored on purpose: the entry masks already give the text its shape.
    static const plat::TRegex PostalCode("[A-Z][0-9][A-Z]\\s[0-9][A-Z][0-9]");
    static const plat::TRegex FileNumber("[A-Z][A-Z][A-Z][0-9,A-Z]-[0-9][0-9][0-9][0-9][0-9]");

    // Trimmed first, so "  A1B 2C3 " matches type 1; an unanchored pattern also accepts extra text
    // around the match.
    const std::string s = plat::Trim(Text);
    switch (FieldType) {
    case 0: return true;
    case 1: return PostalCode.IsMatch(s);
    case 2: return plat::CharLength(s) == 13;
    case 3: return plat::CharLength(s) == 10;
    case 5: return plat::CharLength(s) == 7;
    case 6: return plat::CharLength(s) == 8;
    case 8: return IsValidEmail(s);
    case 9: return FileNumber.IsMatch(s);
    // Types 4, 7 and anything above 9 reach this throw.
    default: throw plat::Exception("Type de validation champ spéciaux invalide.");
    }
}

TXJValidationStatus ValidationStatusFor(bool SubmissionFileOpen, int Errors, int Warnings)
{
    auto plural = [](int n) { return n > 1 ? std::string("s") : std::string(); };
    TXJValidationStatus st;
    // The branches are tried in order: an open submission file wins over any counts.
    if (SubmissionFileOpen) {
        st.Text = "Fichier soumission.";
        st.ImageIndex = vimOk;
    } else if (Errors < 0 && Warnings < 0) {
        st.Text = "Validation requise.";
        st.ImageIndex = vimWarning;
    } else if (Errors == 0 && Warnings == 0) {
        st.Text = "Projet valide. ";
        st.ImageIndex = vimOk;
        // Only this branch enables the action; with warnings only, the text still says "Projet
        // valide." but preparation stays off.
        st.CanPrepareSubmission = true;
    } else if (Errors == 0 && Warnings > 0) {
        st.Text = "Projet valide. " + plat::IntToStr(Warnings) + " avertissement" + plural(Warnings);
        st.ImageIndex = vimOk;
    } else {
        // For example, 2 errors and 1 warning give "Projet non valide. 2 erreurs et 1
        // avertissement".
        st.Text = "Projet non valide. " + plat::IntToStr(Errors) + " erreur" + plural(Errors);
        if (Warnings > 0) st.Text += " et " + plat::IntToStr(Warnings) + " avertissement" + plural(Warnings);
        st.ImageIndex = vimError;
    }
    return st;
}

// ---------------------------------------------------------------------------------------------------------
// The validation run

namespace {

std::unique_ptr<TXJValidationObjectPointer> NewObject(TXJValidationObjectPointerType type, TXJValidationGroup group,
                                                      const std::string& ctrl, int itemIdx = -1)
{
    auto obj = std::make_unique<TXJValidationObjectPointer>();
    obj->TypeOf = type;
    obj->SetGroupType(group);
    obj->Ctrl = ctrl;
    obj->ItemIdx = itemIdx;
    return obj;
}

// Adds one check result per call; every check either passes with vslOk or fails with vslError, so
// a run of these checks yields no warnings.
class TChecks {
public:
    explicit TChecks(TXJValidationTree& tree) : FTree(tree) {}

    TXJValidationNode* Group(const std::string& caption, TXJValidationGroup group)
    {
        return Node(nullptr, caption, NewObject(voptGroup, group, std::string()), vslOk);
    }
    TXJValidationNode* Control(TXJValidationNode* parent, const std::string& caption, const std::string& ctrl,
                               bool passed, int itemIdx = -1)
    {
        return Node(parent, caption, NewObject(voptControl, vgUndefined, ctrl, itemIdx), passed ? vslOk : vslError);
    }
    void Pattern(TXJValidationNode* parent, const std::string& caption, IXMLElementCoquille& cell, int type,
                 const std::string& ctrl, int itemIdx = -1)
    {
        Control(parent, caption, ctrl, FieldMatchesPattern(cell.Get_Value(), type), itemIdx);
    }
    void Text(TXJValidationNode* parent, const std::string& caption, IXMLElementCoquille& cell, std::size_t minLength,
              const std::string& ctrl, int itemIdx = -1)
    {
        Control(parent, caption, ctrl, plat::CharLength(plat::Trim(cell.Get_Value())) >= minLength, itemIdx);
    }
    void NonZero(TXJValidationNode* parent, const std::string& caption, IXMLElementCoquille& cell,
                 const std::string& ctrl, int itemIdx = -1)
    {
        // An empty or unreadable value counts as 0 and fails.
        Control(parent, caption, ctrl, cell.ValueAsDouble(0) != 0, itemIdx);
    }

private:
    TXJValidationTree& FTree;

    TXJValidationNode* Node(TXJValidationNode* parent, const std::string& caption,
                            std::unique_ptr<TXJValidationObjectPointer> obj, TXJValidationStateLevel level)
    {
        // The raw pointer is taken before the move empties obj; the level is set after Add so the
        // object already has its node and the image lands on it.
        auto* raw = obj.get();
        auto* node = FTree.Add(parent, caption, std::move(obj));
        raw->SetStateLevel(level);
        return node;
    }
};

}   // namespace

TXJValidationStatus ValidationStatusOf(TXJMORProject& Project)
{
    const bool submission = Project.Root()->Get_FileInfo()->Get_Valide();
    auto st = ValidationStatusFor(submission, Project.ValidationErrors(), Project.ValidationWarnings());
    // Overrides the flag from the counts: the project itself decides whether its last clean run
    // still holds.
    st.CanPrepareSubmission = !submission && Project.IsValidatedForSubmission();
    return st;
}

void BuildValidationTree(TXJMORProject& Project, TXJValidationTree& Tree)
{
    Tree.Clear();
    TChecks checks(Tree);
    IXMLMORProjet& projet = *Project.Projet();

    auto* conditions = checks.Group("Conditions obligatoires", vgRequiredConditions);
    // The failing control is added only when the threshold is missed; otherwise the group stays
    // childless, reaches the count loop as a leaf with vslOk, and is pruned.
    if (projet.Get_EconomiesAdmissibleTotal()->ValueAsDouble(0) < double(MinimumAdmissibleSavings))
        checks.Control(conditions, "Le projet n'atteint pas le seuil minimum d'économie d'énergie.", "lcIncentive",
                       false);

    auto* required = checks.Group("Données obligatoires", vgRequiredField);
    auto siteMain = projet.Get_SiteMain();
    checks.Pattern(required, "Numéro de dossier", *siteMain->Get_NoDossier(), 9, "edMultiSiteNumeroDossier");
    // A passing parent that only collects the sites; it stays in the tree only if some site below
    // it fails.
    auto* sitesNode = checks.Control(required, "Sites", std::string(), true);
    auto sites = siteMain->Get_Site();
    for (int i = 0; i < sites->Count(); ++i) {
        auto site = sites->Get_Item(i);
        auto lieu = site->Get_Lieu();
        // Every finding of a site carries its index, so that the window can bring that site forward.
        auto* siteNode = checks.Control(sitesNode, site->Get_Nom()->Get_Value(), std::string(), true, i);
        checks.Text(siteNode, "Titre du projet", *site->Get_Nom(), 1, "edMultiSiteTitle", i);
        checks.Text(siteNode, "Adresse", *lieu->Get_Adresse1(), 1, "edMultiSiteLieuxAdresse1", i);
        checks.Text(siteNode, "Ville", *lieu->Get_Ville(), 1, "edMultiSiteLieuxVille", i);
        checks.Pattern(siteNode, "Code postal", *lieu->Get_CodePostal(), 1, "meMultiSiteLieuxCodePostal", i);
        checks.NonZero(siteNode, "Superficie totale", *site->Get_Superficie(), "edMultiSiteTotalArea", i);
    }

    // Leaves count; every ancestor takes the most severe level found under it.
    int errors = 0;
    int warnings = 0;
    auto nodes = Tree.FlatNodes();
    // The reverse pre-order walk handles leaves only. Parent() is null above a top node, so each
    // leaf raises every ancestor up to its top group. No ancestor is ever lowered.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TXJValidationNode* node = *it;
        if (node->HasChildren()) continue;
        const auto level = node->Data()->StateLevel();
        if (level == vslWarning) ++warnings;
        if (level == vslError) ++errors;
        for (auto* p = node->Parent(); p; p = p->Parent())
            if (p->Data() && p->Data()->StateLevel() < level) p->Data()->SetStateLevel(level);
    }
    // Keep the findings only, with the groups and sites that hold them.
    nodes = Tree.FlatNodes();
    // Reverse order deletes descendants before their ancestor. A node still showing vimOk has only
    // vimOk nodes below it, and those were already visited and freed. So no pointer left in nodes
    // refers to freed memory when it is reached.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->ImageIndex == vimOk) Tree.Delete(*it);

    // Recorded after pruning; the counts include findings that pruning kept.
    Project.SetValidationResult(errors, warnings);
}

std::string ValidationNodeActivated(TXJValidationNode* Node, TXJMORProject& Project)
{
    if (!Node || !Node->Data()) return std::string();
    // Group and site-list nodes carry no field, and only control nodes return a field name.
    std::string ctrl = Node->Data()->TypeOf == voptControl ? Node->Data()->Ctrl : std::string();
    // Opening a finding's field sends the project back to "Validation requise.", so the user must
    // validate again before preparing.
    if (!Node->HasChildren()) Project.ResetValidation();
    return ctrl;
}

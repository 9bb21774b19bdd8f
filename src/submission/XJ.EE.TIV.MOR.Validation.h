#pragma once
// The checks a project must pass before a submission file can be prepared: the findings as a tree of plain
// objects (the window shows it in its tree list), the counts of errors and warnings and the status line.
#include <memory>
#include <string>
#include <vector>

#include "XJ.EE.StaticDeclaration.h"

namespace plat {
class TXMLNode;
}   // namespace plat
class TXJMORProject;
class TXJValidationNode;

// The object attached to each node of the validation tree.
class TXJValidationObjectPointer {
public:
    TXJValidationObjectPointer() = default;   // vslOk, vgUndefined, voptUndefined, no field, bkReference
    virtual ~TXJValidationObjectPointer() = default;

    TXJValidationNode* TreeNode() const { return FTreeNode; }
    void SetTreeNode(TXJValidationNode* Value) { FTreeNode = Value; }
    TXJValidationStateLevel StateLevel() const { return FStateLevel; }
    // Stores the level and gives the node the image of that level for the node's type; "Type inconnu !"
    // for voptUndefined.
    void SetStateLevel(TXJValidationStateLevel Value);
    TXJValidationGroup GroupType() const { return FGroupType; }
    void SetGroupType(TXJValidationGroup Value) { FGroupType = Value; }
    TXJValidationDocType DocumentType() const { return FDocumentType; }
    void SetDocumentType(TXJValidationDocType Value) { FDocumentType = Value; }
    TXJValidationObjectPointerType Display() const { return TypeOf; }

    TXJValidationObjectPointerType TypeOf = voptUndefined;
    // Name of the field a double-click leads to ("edMultiSiteTitle", the page "lcIncentive"); "" for none.
    std::string Ctrl;
    // Prevalidation and required-document nodes (the family tool's tree; this application makes none).
    std::shared_ptr<plat::TXMLNode> xPrevalItem;
    int PrevalItemImage = 0;   // image 0..3 its creator read from the prevalidation item's own status
    TXJBuildingKind Building = bkReference;
    std::shared_ptr<plat::TXMLNode> xDocRequis;
    int IdxDocRequis = -1;
    int ItemIdx = -1;   // site index, -1 when none

private:
    TXJValidationStateLevel FStateLevel = vslOk;
    TXJValidationNode* FTreeNode = nullptr;
    TXJValidationGroup FGroupType = vgUndefined;
    TXJValidationDocType FDocumentType = vdtStandard;
};

// Images of the validation image list (also the status picture's).
enum TXJValidationImage : int {
    vimOk = 0,
    vimMessage = 1,
    vimWarning = 2,
    vimError = 3,
    vimRequiredDoc = 4,
    vimRequiredDocOk = 5
};

// One node of the tree: caption, images, children, and the object it owns.
class TXJValidationNode {
public:
    TXJValidationNode(std::string Caption, TXJValidationNode* Parent);
    ~TXJValidationNode();
    TXJValidationNode(const TXJValidationNode&) = delete;
    TXJValidationNode& operator=(const TXJValidationNode&) = delete;

    const std::string& Caption() const { return FCaption; }
    TXJValidationNode* Parent() const
    {
        return FParent && FParent->FParent ? FParent : nullptr;
    }   // none for a top node
    int Count() const { return int(FChildren.size()); }
    TXJValidationNode* Item(int Index) const;   // EListError out of range
    bool HasChildren() const { return !FChildren.empty(); }
    int Level() const;   // 0 for a top node
    TXJValidationObjectPointer* Data() const { return FData.get(); }

    int ImageIndex = -1;
    int SelectedIndex = -1;

private:
    friend class TXJValidationTree;
    std::string FCaption;
    TXJValidationNode* FParent;
    std::vector<std::unique_ptr<TXJValidationNode>> FChildren;
    std::unique_ptr<TXJValidationObjectPointer> FData;
};

// The tree: its top nodes and the flat order (each node followed by its children, depth first).
class TXJValidationTree {
public:
    TXJValidationTree();
    ~TXJValidationTree();
    TXJValidationTree(const TXJValidationTree&) = delete;
    TXJValidationTree& operator=(const TXJValidationTree&) = delete;

    // A new node as the last child of Parent (a top node when Parent is none), owning Data.
    TXJValidationNode* Add(TXJValidationNode* Parent, const std::string& Caption,
                           std::unique_ptr<TXJValidationObjectPointer> Data);
    int Count() const { return FRoot.Count(); }
    TXJValidationNode* Item(int Index) const { return FRoot.Item(Index); }
    int AbsoluteCount() const;
    TXJValidationNode* AbsoluteItem(int Index) const;   // EListError out of range
    std::vector<TXJValidationNode*> FlatNodes() const;
    // Removes the node with its children and their objects.
    void Delete(TXJValidationNode* Node);
    void Clear();
    // A node by its captions from the top ("Données obligatoires", "Sites", "Site 1"); none when missing.
    TXJValidationNode* FindPath(const std::vector<std::string>& Captions) const;

private:
    TXJValidationNode FRoot;   // invisible; its children are the top nodes
};

// The pattern checks of the special fields (the text is trimmed first): 0 always true, 1 postal code,
// 2/3/5/6 exact lengths 13/10/7/8, 8 e-mail, 9 file number; any other type raises
// "Type de validation champ spéciaux invalide.".
bool FieldMatchesPattern(const std::string& Text, int FieldType);

// The status line of the preparation page.
struct TXJValidationStatus {
    std::string Text;
    int ImageIndex = vimWarning;
    bool CanPrepareSubmission = false;   // the state of "Préparer le fichier soumission"
};
// The status for the counts of a run; errors and warnings both below 0 mean "not validated".
TXJValidationStatus ValidationStatusFor(bool SubmissionFileOpen, int Errors, int Warnings);
// The status of the open project: "Fichier soumission." while its header says "Valide", else the counts it
// recorded; the submission action only after a run without findings and no change of the data since.
TXJValidationStatus ValidationStatusOf(TXJMORProject& Project);

// Empties the tree, runs every check on the project, keeps only the findings with the groups and sites that
// hold them, and records the counts of errors and warnings in the project. Every check runs on every run:
// no key held during the run skips any.
void BuildValidationTree(TXJMORProject& Project, TXJValidationTree& Tree);

// A double-click on a node: the name of the field to bring forward ("" when none); for a leaf the project
// goes back to "Validation requise.".
std::string ValidationNodeActivated(TXJValidationNode* Node, TXJMORProject& Project);

#pragma once
// The submission file (".xjvcc"): the open document written as a copy with the header's "Valide" set and
// "AppVersionValidee" stamped, while the project file and the document in memory keep "Valide" 0.
#include <string>

class TXMLFileWrapper;
class TXJMORProject;
class TXJValidationTree;

// The name the save dialog proposes: the open document's file name without folder and extension; "" for a
// document never saved.
std::string SubmissionFileProposedName(const TXMLFileWrapper& FXMLFile);

// Writes the submission file FileName from the open document (Project is the wrapper's document). The checks
// are run again first, into Tree: a project with any finding is refused with a message and nothing is
// written. The document keeps its file name, lock and content; its header reads "Valide" 0 again
// afterwards, also when the write failed (the wrapper then showed its message). False when nothing was
// written.
bool SaveSubmissionFile(TXMLFileWrapper& FXMLFile, TXJMORProject& Project, TXJValidationTree& Tree,
                        const std::string& FileName);

// The project file: saved under NewFileName ("Enregistrer sous...": the header's "Valide" is cleared, so a
// submission file saved under a project name becomes a project file) or, when NewFileName is empty, under
// the document's own name; the header's current version is stamped either way. False when not written.
bool WriteProjectFile(TXMLFileWrapper& FXMLFile, const std::string& NewFileName);

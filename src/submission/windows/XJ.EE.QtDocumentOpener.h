#pragma once
// The desktop's opener of the help: a page of the installation's help folder or a web address goes to the
// desktop's own handler of its kind (its browser), through Qt, never through a shell.
#include <string>

#include "XJ.EE.HelpLinks.h"

class TQtDocumentOpener final : public IXJDocumentOpener {
public:
    bool OpenLocalFile(const std::string& FileName) override;
    bool OpenURL(const std::string& URL) override;
};

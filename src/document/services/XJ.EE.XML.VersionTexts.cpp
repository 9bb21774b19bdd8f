/*
 * Splits dotted version texts at "." and compares them part by part, major first. The
 * document-upgrade check can be capped by the template's version. GetFileVersionString answers
 * only for the running executable.
 */
#include "XJ.EE.XML.VersionTexts.h"

#include <vector>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.utils.h"

namespace {

int Sign(int A, int B) { return A < B ? -1 : (A > B ? 1 : 0); }

std::vector<std::string> Split(const std::string& Text)
{
    // Starts with one empty part, so a text without "." yields one part and ".5" yields an empty
    // major part.
    std::vector<std::string> parts(1);
    for (char c : Text) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

int Major(const std::string& Text)
{
    // Only a text without "." falls back to 0: "abc" gives 0, but "abc.1" raises.
    if (Text.find('.') == std::string::npos) return plat::StrToIntDef(Text, 0);
    return plat::StrToInt(Split(Text)[0]);
}
int Minor(const std::string& Text)
{
    const auto parts = Split(Text);
    return parts.size() < 2 ? 0 : plat::StrToInt(parts[1]);
}
int Release(const std::string& Text)
{
    const auto parts = Split(Text);
    return parts.size() < 3 ? 0 : plat::StrToInt(parts[2]);
}

}   // namespace

int CountChar(const std::string& Text, char C)
{
    int n = 0;
    for (char c : Text)
        if (c == C) ++n;
    return n;
}

int PosOfNthChar(char C, const std::string& Text, int N)
{
    int seen = 0;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] == C && ++seen == N) return int(i) + 1;
    return -1;
}

int CompareMajorVersion(const std::string& A, const std::string& B) { return Sign(Major(A), Major(B)); }

int CompareVersionStrings(const std::string& A, const std::string& B)
{
    const int r = CompareMajorVersion(A, B);
    return r != 0 ? r : Sign(Minor(A), Minor(B));
}

int CompareReleaseVersion(const std::string& A, const std::string& B)
{
    const int r = CompareVersionStrings(A, B);
    return r != 0 ? r : Sign(Release(A), Release(B));
}

int CompareDocumentVersionWith(const std::string& DocumentVersion, const std::string& StepVersion,
                               const std::string& TemplateVersion)
{
    // With StepVersion "5.0" and a template at "4.9" the result is 0, so the step is skipped
    // whatever the document's version.
    if (CompareVersionStrings(StepVersion, TemplateVersion) > 0) return 0;
    return CompareVersionStrings(DocumentVersion, StepVersion);
}

int CompareDocumentVersion(const std::string& DocumentVersion, const std::string& StepVersion, bool AgainstTemplate)
{
    if (!AgainstTemplate) return CompareVersionStrings(DocumentVersion, StepVersion);
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr root = host ? host->TemplateRoot() : nullptr;
    // Without a host or a template root the template version is empty, which reads as 0.0, so any
    // step above 0.0 yields 0.
    return CompareDocumentVersionWith(DocumentVersion, StepVersion, root ? root->Get_Version() : std::string());
}

std::string GetFileVersionString(const std::string& FileName)
{
    if (!plat::FileExists(FileName)) return std::string();
    if (FileName == GetExeFileName()) return ProgramVersionText();
    return std::string();
}

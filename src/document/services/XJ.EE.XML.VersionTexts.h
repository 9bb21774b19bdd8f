#pragma once
// Dotted version texts ("2.8", "4.1.0.12") and their comparisons: -1 when the first is lower, 0 when equal,
// 1 when higher. Only the first three parts ever count. A part that does not read as an integer raises
// plat::EConvertError ("''%s'' is not a valid integer value"); only a text without any "." reads leniently
// (an empty text or a word counts as 0).
#include <string>

int CountChar(const std::string& Text, char C);
// The 1-based position of the N-th C; -1 when there are fewer.
int PosOfNthChar(char C, const std::string& Text, int N);

int CompareMajorVersion(const std::string& A, const std::string& B);
int CompareVersionStrings(const std::string& A, const std::string& B);   // major, then minor
int CompareReleaseVersion(const std::string& A, const std::string& B);   // and then release
// The upgrade's test: a step runs when the result is below 0. With AgainstTemplate, a step newer than the
// template's "Version" (of the project services' template) never runs (0).
int CompareDocumentVersion(const std::string& DocumentVersion, const std::string& StepVersion, bool AgainstTemplate);
// Same, against a given template version (the project services' template is not needed).
int CompareDocumentVersionWith(const std::string& DocumentVersion, const std::string& StepVersion,
                               const std::string& TemplateVersion);

// The fixed file version of a file's version resource, "a.b.c.d"; "" when the file does not exist or has
// none. Executables here carry no version resource: the running program answers its own version.
std::string GetFileVersionString(const std::string& FileName);

#pragma once
// The base of the simulation project: project type, folders of the program, the data and the libraries,
// the program's version and the language of the model's texts. Validity and the reading of the project's
// variables belong to the derived project.
#include <cstdint>
#include <string>

#include "XJ.basics.h"
#include "XJ.typesunit.h"

class TXJCustomProject : public TXJObject {
public:
    // Sets the model's current project type at once; the folders are set by AfterConstruction through the
    // (overridable) path setters.
    explicit TXJCustomProject(TXJProjectType TypeOfProject = ptUndefined);

    // PathEXE, PathDATA and PathLIB: the running program's folder.
    void AfterConstruction() override;

    const std::string& PathLIB() const { return FpathLIB; }
    void SetPathLIB(const std::string& v) { FpathLIB = v; }
    const std::string& PathEXE() const { return FpathEXE; }
    const std::string& PathDATA() const { return FpathDATA; }
    TXJProjectType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJProjectType v) { FTypeOf = v; }
    std::string VersionString() { return GetVersionString(); }
    void SetVersionString(const std::string& v) { FVersionString = v; }
    TXJLanguage Language() const { return Flanguage; }
    // Also the language of every bilingual text of the model (CurrentLanguage).
    void SetLanguage(TXJLanguage Value);
    bool SamePath() const { return FSamePath; }

    double VersionNumber() { return GetVersionNumber(); }
    std::int32_t VersionIndex() { return GetVersionIndex(); }
    bool IsValid() { return GetIsValid(); }

    // The program's file version when none was set ("?" when the program has none).
    std::string GetVersionString();
    double GetVersionNumber();
    // "major.minor" of a version text as a number; 1 when there is no second part or it is not a number.
    static double ConvertVersionString(const std::string& Version);

    virtual std::int32_t GetVersionIndex();
    // Every project class supplies these three; the base raises the abstract-call error.
    virtual bool GetIsValid();
    // The folder is stored with a trailing delimiter; SamePath compares the two stored texts exactly.
    virtual void SetPathDATA(const std::string& Value);
    virtual void SetPathEXE(const std::string& Value);
    virtual void InitVar();
    virtual void LoadVar();

    using TXJObject::Vlist;
    // The level stays open for the derived class.
    void Vlist(TXJvarList& sl) override;

private:
    std::string FpathLIB;
    std::string FpathEXE;
    std::string FpathDATA;
    TXJProjectType FTypeOf = ptUndefined;
    std::string FVersionString;
    TXJLanguage Flanguage = lgFrench;
    bool FSamePath = true;
};

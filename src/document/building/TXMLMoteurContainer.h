#pragma once
// "Moteur" of the template document: the engine library texts, each stored whole as the text (or CDATA) of
// its element, so the model can start when a library file is missing. Project files do not carry it.
#include "XJ.EE.XML.Interfaces.h"

class TXMLMoteurContainer : public virtual IXMLMoteurContainer {
public:
    // The element's text; empty when the element is missing or empty. Reading adds nothing. An element
    // holding anything else than one text or CDATA node raises the document layer's error.
    std::string Get_DOELIB() override { return Text("DOELIB"); }
    std::string Get_DOE22LIB() override { return Text("DOE22LIB"); }
    std::string Get_EPLUSLIB() override { return Text("EPLUSLIB"); }
    std::string Get_VARLIB() override { return Text("VARLIB"); }
    std::string Get_REFGLIB() override { return Text("REFGLIB"); }
    std::string Get_RATELIB() override { return Text("RATELIB"); }
    std::string Get_SCHEDULES() override { return Text("SCHEDULES"); }
    void Set_DOELIB(const std::string& Value) override { SetText("DOELIB", Value); }
    void Set_DOE22LIB(const std::string& Value) override { SetText("DOE22LIB", Value); }
    void Set_EPLUSLIB(const std::string& Value) override { SetText("EPLUSLIB", Value); }
    void Set_REFGLIB(const std::string& Value) override { SetText("REFGLIB", Value); }
    void Set_VARLIB(const std::string& Value) override { SetText("VARLIB", Value); }
    void Set_RATELIB(const std::string& Value) override { SetText("RATELIB", Value); }
    void Set_SCHEDULES(const std::string& Value) override { SetText("SCHEDULES", Value); }

private:
    std::string Text(const char* Tag) const;
    void SetText(const char* Tag, const std::string& Value);
};

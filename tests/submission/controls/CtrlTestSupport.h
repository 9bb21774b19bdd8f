#pragma once
// Shared ground of the bound-control tests: a fresh control-parameters hub per test, an open family project
// when a test needs one, a fake option-aware control and a fake edit view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.Ctrl.EditCore.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.typesunit.h"

// The hub is rebuilt for each test; the format records are English (Canada) unless a test says otherwise.
class CtrlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("en_CA"));
        static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
        (void)captions;
        InitializeCtrlBase();
    }
    void TearDown() override
    {
        FinalizeCtrlBase();
        InitTypesUnit(plat::TFormatSettings::ForLocale("en_CA"));
    }

    TXJKALControlParameters& CP() { return KALControlParameters(); }

    // A family project with two building variants, handed to the hub as the open project.
    IXMLVocationContainerPtr OpenProject()
    {
        FProjectDoc = std::make_unique<plat::XmlDocument>();
        auto root = GetVocationRoot(*FProjectDoc, plat::XmlClass<TXMLVocationContainer>());
        root->Get_VocationItem()->Add();
        root->Get_VocationItem()->Add();
        CP().Set_XMLProjet(root);
        return root;
    }

private:
    std::unique_ptr<plat::XmlDocument> FProjectDoc;
};

// An option-aware control that records each refresh and the option it resolved.
class FakeControl : public TXJOptionControl {
public:
    explicit FakeControl(std::string AName = "Fake") { Name = std::move(AName); }
    void UpdateVisual() override
    {
        ++Refreshes;
        Shown = EffectiveOption();
    }
    int Refreshes = 0;
    TXJControlOption Shown = coUndefined;
};

// The view of an edit: holds the text and, as the widget does, hands every text change to the core.
class FakeEditView : public IXJEditView {
public:
    TXJEditCore* Core = nullptr;
    std::string Text;
    bool ReadOnly = false;
    bool Modified = false;
    int Beeps = 0;
    TXJControlLook LastLook;

    std::string ViewText() const override { return Text; }
    void SetViewText(const std::string& T) override
    {
        Text = T;
        Modified = false;
        if (Core) Core->DoChange();
    }
    void ApplyEditLook(const TXJControlLook& Look, TFontStyles) override
    {
        LastLook = Look;
        if (Look.Visible) ReadOnly = Look.ReadOnly;
    }
    bool ViewReadOnly() const override { return ReadOnly; }
    bool ViewModified() const override { return Modified; }
    void SetViewModified(bool Value) override { Modified = Value; }
    void SelectAll() override { SelStart = 0, SelLength = static_cast<int>(Text.size()); }
    void Beep() override { ++Beeps; }

    int Caret = 0;
    int SelStart = 0;
    int SelLength = 0;
};

// Types characters at the end of the text as a user would: each key through the number field's filter,
// then inserted (replacing a selection) and announced.
inline std::string TypeKeys(TXJEditNumberCore& Core, FakeEditView& View, const std::string& Keys)
{
    std::string refused;
    for (char c : Keys) {
        std::string key(1, c);
        const int caret = View.SelLength > 0 ? View.SelStart : static_cast<int>(View.Text.size());
        if (!Core.KeyPress(key, caret, View.SelLength)) {
            refused += c;
            continue;
        }
        if (View.SelLength > 0)
            View.Text.erase(static_cast<std::size_t>(View.SelStart), static_cast<std::size_t>(View.SelLength));
        View.SelLength = 0;
        View.Text += key;
        View.Modified = true;
        Core.DoChange();
    }
    return refused;
}

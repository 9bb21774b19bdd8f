#pragma once
// Shared pieces of the model-base tests: a recording tree view and a fixture that puts the model state and
// the format settings in a known state (French Canada as the user's locale), whatever the machine runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.FormatSettings.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.typesunit.h"

class TRecordingTreeView : public IXJvarTreeView {
public:
    struct TNode {
        Node Parent;
        std::string Text;
        int Data;
    };
    std::vector<TNode> Nodes;
    int Clears = 0;

    void ClearNodes() override
    {
        Nodes.clear();
        ++Clears;
    }
    Node AddChildNode(Node parent, const std::string& text, int data) override
    {
        Nodes.push_back({parent, text, data});
        return static_cast<Node>(Nodes.size() - 1);
    }
    // Path of a node from its top-level ancestor, texts joined by "/".
    std::string Path(Node n) const
    {
        std::string p;
        for (; n != NoNode; n = Nodes[static_cast<std::size_t>(n)].Parent)
            p = Nodes[static_cast<std::size_t>(n)].Text + (p.empty() ? "" : "/" + p);
        return p;
    }
};

class TModelBaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
    }
    void TearDown() override
    {
        InitSimulationGlobals();
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    }
};

inline std::vector<std::string> Lines(const plat::TStringList& sl) { return sl.ToVector(); }

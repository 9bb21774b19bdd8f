#pragma once
// The application object as the encrypted files see it, with the test key table (test data).
#include <string>

#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.KeyTable.h"

class TestKeySource : public IXJEncryptionKeySource {
public:
    TestKeySource()
    {
        table.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini");
        SetEncryptionKeySource(this);
    }
    ~TestKeySource() override { SetEncryptionKeySource(nullptr); }
    std::string EncryptionKey() const override { return table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2); }
    TVeltaApplicationClient Client() const override { return vakPLIM_TIV; }
    bool IsClientSupported(TVeltaApplicationClient c) const override { return c == vakPLIM_TIV; }
    std::string GetEncryptionKey(TVeltaApplicationClient) const override { return EncryptionKey(); }
    TXJKeyTable table;
};

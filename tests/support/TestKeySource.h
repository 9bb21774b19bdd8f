#pragma once
// The application object as the encrypted files see it, with the test key table (test data). Its client is
// vakPLIM_TIV unless a test makes it vakNUV, a member that serves vakPLIM_TIV too.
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
    std::string EncryptionKey() const override { return GetEncryptionKey(client); }
    TVeltaApplicationClient Client() const override { return client; }
    bool IsClientSupported(TVeltaApplicationClient c) const override { return c == client || c == vakPLIM_TIV; }
    std::string GetEncryptionKey(TVeltaApplicationClient c) const override
    {
        return c == vakNUV ? table.GetEncryptionKey(vakNUV, vaaNUV_TORVA, 0)
                           : table.GetEncryptionKey(vakPLIM_TIV, vaaTIV_Evoluation_MOR, 2);
    }
    TXJKeyTable table;
    TVeltaApplicationClient client = vakPLIM_TIV;
};

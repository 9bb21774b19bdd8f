#pragma once
// This application's object as the document wrapper sees it (client, application, version 2, the test key
// table), and the program version it writes into the file header.
#include <string>

#include "XJ.Application.h"

class TTestApp : public TVeltaApplication {
public:
    void Create() override
    {
        TVeltaApplication::Create();
        SetClient(vakPLIM_TIV);
        SetApp(vaaTIV_Evoluation_MOR);
        SetAppVersion(2);
    }
};

#define MOR_TEST_STR2(x) #x
#define MOR_TEST_STR(x) MOR_TEST_STR2(x)
inline const std::string ProgramVersion = MOR_TEST_STR(MOR_VERSION_MAJOR) "." MOR_TEST_STR(
    MOR_VERSION_MINOR) "." MOR_TEST_STR(MOR_VERSION_PATCH) "." MOR_TEST_STR(MOR_VERSION_TWEAK);
#undef MOR_TEST_STR
#undef MOR_TEST_STR2

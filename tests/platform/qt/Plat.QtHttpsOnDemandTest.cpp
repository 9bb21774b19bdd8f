#include "Plat.QtHttpsOnDemand.h"

#include <gtest/gtest.h>

#include "QtTestApp.h"

namespace {

TEST(QtHttpsOnDemand, LoadsTheModuleOnTheFirstDownloadAndSaysWhyWhenItCannot)
{
    App();
    // The module answers as the transport does: an address that is not https is refused before any network.
    TQtHttpsOnDemand https(MOR_HTTPS_MODULE);
    std::string bytes = "ancien", error;
    EXPECT_FALSE(https.Get("http://exemple.invalid/x", bytes, error));
    EXPECT_EQ(error, "Adresse refusée : « http://exemple.invalid/x » n'est pas une adresse https.");
    EXPECT_EQ(bytes, "");

    for (const char* module : {"/nulle/part/mor-https.so", "mor-https.so"}) {
        TQtHttpsOnDemand missing(module);
        EXPECT_FALSE(missing.Get("https://exemple.invalid/x", bytes, error));
        EXPECT_NE(error.find(std::string("Le module de téléchargement « ") + module + " » n'a pas pu être chargé"),
                  std::string::npos)
            << error;
    }
}

}   // namespace

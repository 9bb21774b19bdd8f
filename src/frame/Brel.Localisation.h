#pragma once
// The interface languages of the frame, and the default language of the user's locale.
#include <cstdint>
#include <string>

#include "Plat.Set.h"

enum TBrelLangue : std::uint8_t { blFR, blEN };
PLAT_ENUM_HIGH(TBrelLangue, blEN)

// blEN when the primary language of the user's locale is English, else blFR. The locale is the one given
// to SetUserLocaleName (start-up reads it from the environment with LoadUserLocaleFromEnvironment); none
// given answers blFR.
TBrelLangue GetDefaultLanguage();

// The language of a POSIX locale name ("en_CA.UTF-8", "fr_CA", "C" ...) and of a Windows locale number
// (its low 10 bits, the primary language, 9 for English).
TBrelLangue LanguageOfLocaleName(const std::string& LocaleName);
TBrelLangue LanguageOfLocaleId(unsigned LocaleId);

void SetUserLocaleName(const std::string& LocaleName);   // "" forgets it
const std::string& UserLocaleName();
// Start-up only: the user's language locale from LC_ALL, else LC_MESSAGES, else LANG.
void LoadUserLocaleFromEnvironment();

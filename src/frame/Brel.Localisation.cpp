/*
 * Holds the user's locale name in one process-wide string and derives the frame's language from
 * it. English is chosen only when the primary language is "en"; every other name, including "" and
 * "C", gives French.
 */
#include "Brel.Localisation.h"

#include <cstdlib>

#include "Plat.Text.h"

namespace {

// Empty until SetUserLocaleName or LoadUserLocaleFromEnvironment sets it.
std::string gUserLocaleName;

const char* NonEmptyEnv(const char* name)
{
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so the lookup falls through to the next
    // one.
    return (v && *v) ? v : nullptr;
}

}   // namespace

TBrelLangue LanguageOfLocaleName(const std::string& LocaleName)
{
    // The primary language is what stands before "_", "-", "." or "@": "en_CA.UTF-8" gives "en".
    const std::size_t end = LocaleName.find_first_of("_-.@");
    // With no separator, find_first_of returns npos and the whole name is kept: "C" stays "C" and
    // gives blFR.
    const std::string primary = LocaleName.substr(0, end);
    return plat::SameText(primary, "en") ? blEN : blFR;
}

TBrelLangue LanguageOfLocaleId(unsigned LocaleId) { return (LocaleId & 0x3FFu) == 9u ? blEN : blFR; }

void SetUserLocaleName(const std::string& LocaleName) { gUserLocaleName = LocaleName; }

const std::string& UserLocaleName() { return gUserLocaleName; }

void LoadUserLocaleFromEnvironment()
{
    const char* v = NonEmptyEnv("LC_ALL");
    if (!v) v = NonEmptyEnv("LC_MESSAGES");
    if (!v) v = NonEmptyEnv("LANG");
    // When none of the three variables is set, the name becomes "", which answers blFR.
    gUserLocaleName = v ? v : "";
}

TBrelLangue GetDefaultLanguage() { return LanguageOfLocaleName(gUserLocaleName); }

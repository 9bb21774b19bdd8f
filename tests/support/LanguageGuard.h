#pragma once
// Sets the model's language for the life of the object, then puts back the old one whatever the test does.
#include "XJ.typesunit.h"

class LanguageGuard {
public:
    explicit LanguageGuard(TXJLanguage language) : FSaved(CurrentLanguage) { CurrentLanguage = language; }
    ~LanguageGuard() { CurrentLanguage = FSaved; }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

private:
    TXJLanguage FSaved;
};

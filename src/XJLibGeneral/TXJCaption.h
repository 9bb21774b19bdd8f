#pragma once
// The caption record, apart from the localizer so that caption tables need nothing else.

// One built-in caption. Its address is the caption's identity (its handle); the name only serves
// registration, the caption file, the use counter and the debugging display.
struct TXJCaption {
    const char* Text;   // the built-in French text
};
using PXJCaption = const TXJCaption*;

#pragma once
// Edit masks as the forms declare them ("mask;save literals;blank"): ">L0L 0L0;1;_" is a postal code, letter,
// digit, letter, blank, digit, letter, digit, upper-cased, literals kept, "_" for an empty position. This unit
// reads such a mask, translates it to a Qt input mask, and tells whether a text held by the field fits it.
#include <string>
#include <vector>

struct TXJEditMask {
    enum TKind : unsigned char { mkLiteral, mkLetter, mkAlphaNum, mkAny, mkDigit, mkDigitOrSign };
    struct TPos {
        TKind Kind = mkLiteral;
        bool Required = false;
        std::string Literal;   // for mkLiteral: the character (UTF-8)
        char Case = 0;   // '>' upper, '<' lower, 0 as typed
    };
    std::vector<TPos> Positions;
    bool SaveLiterals = true;
    char Blank = '_';

    static TXJEditMask Parse(const std::string& Mask);
    // The same mask for Qt (">A9A 9A9;_" for the postal code); "" for an empty mask.
    std::string ToQtInputMask() const;
    // A text as the field holds it (literals in place, Blank for an empty position): each required position
    // filled with a character of its class, literals in place. An entirely blank text fits when nothing is
    // required.
    bool Accepts(const std::string& Text) const;
    // Whether a typed character may go at Position (0-based), literal positions being passed over as the
    // field does; False past the end of the mask.
    bool KeyFitsAt(int Position, const std::string& Key) const;
    // True when every position that is not a literal is blank (or the text is empty).
    bool IsBlank(const std::string& Text) const;
};

// The postal code and the file number of the request.
inline constexpr const char* PostalCodeEditMask = ">L0L 0L0;1;_";
inline constexpr const char* FileNumberEditMask = ">LLLA-00009;1;_";

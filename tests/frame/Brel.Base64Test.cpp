/*
 * Tests the Base64 codec both as a round trip and as a strict parser. Each vector must encode to
 * exactly its text and decode back to its bytes, and long input must encode as one unbroken line.
 * On decoding, CR and LF are skipped wherever they fall. Any other foreign character, misplaced or
 * excess padding, or a length that is not whole raises plat::EConvertError, whose French message
 * gives a position.
 */
#include <gtest/gtest.h>

#include <string>

#include "Brel.Base64.h"
#include "Plat.Exceptions.h"
#include "TestSupport.h"

namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

// The vectors of the standard, plus bytes that use "+" and "/" and every byte value.
TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    const Base64Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\xBF", 3), "+/+/"},
        {std::string("\0\0", 2), "AAA="},
    };
    // Each pair is checked in both directions, so a case passes only if encoding and decoding
    // agree with each other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes);
    }
}

TEST(Base64, WritesOneLineWhateverTheLength)
{
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<char>(i % 256));
    const std::string text = Base64Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // 3000 bytes make 1000 groups of three, each written as four characters, so the text is 4000
    // characters long with no padding.
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(Base64Decode(text), bytes);
}

TEST(Base64, AcceptsLineBreaksAnywhere)
{
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\r\n"), "foobar");
    EXPECT_EQ(Base64Decode("Zm\n9vYg\r=="), "foob");
    // Text made only of line breaks decodes to no bytes.
    EXPECT_EQ(Base64Decode("\r\n"), "");
}

TEST(Base64, RefusesWhatNoEncoderWrites)
{
    const std::string refused[] = {
        "Zm9v YmFy",   // a blank
        "Zm9v\tYmFy",   // a tab
        "Zm9v-mFy",   // the URL alphabet
        "Zm9v*mFy",
        "Zm=vYmFy",   // padding inside
        "Zm9vY===",   // too much padding
        "Zm9vYmF",   // truncated
        "Z",          "Zm9v\xC3\xA9",
    };
    for (const auto& t : refused) {
        SCOPED_TRACE(t);
        EXPECT_THROW(Base64Decode(t), plat::EConvertError);
    }
    // The blank is the fifth character of "Zm9v YmFy", so the reported position counts from 1.
    EXPECT_EQ(ErrorOf([] { Base64Decode("Zm9v YmFy"); }), "Caractère invalide dans un texte Base64 (position 5).");
}

}   // namespace

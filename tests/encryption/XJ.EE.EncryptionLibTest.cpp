#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "XJ.EE.EncryptionLib.h"

namespace {

std::string FromHex(const std::string& hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const std::string& bytes)
{
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

// Test key; the ciphers use its first 16 (Blowfish) or 4 (CAST-128) characters.
const std::string kKey = "0123456789ABCDEF0123456789ABCDEF";

// Both stored forms with a key whose characters lie outside ASCII ("été!", Windows-1252 bytes E9 74 E9 21),
// against answers computed from the forms' definition with another implementation of the two ciphers
// (OpenSSL's): Blowfish ECB shows two equal blocks as two equal ciphertext blocks before the padding block;
// CAST-128 chains the whole blocks from the encipherment of zero and combines the tail with the last block's.
TEST(EncryptionLib, FormsMatchAnswersOfAnotherImplementation)
{
    struct Case {
        std::string key;
        std::string plain;
        const char* blowfish;
        const char* cast;
    };
    const std::string blowfishKey = "\xC3\xA9t\xC3\xA9!0123456789AB";   // "été!0123456789AB"
    const std::string castKey = "\xC3\xA9t\xC3\xA9!tail";   // only "été!" counts
    const std::vector<Case> cases = {
        {castKey, "<?xml version", "", "01EBDC23A648F4780E2381C837"},
        {castKey, "ABCDEFGHABCDEFGH", "", "15794BD7D304B896A25485D48FBAC6EE"},
        {blowfishKey, "<?xml version", "CCFC0A0965612663F9CDF6FD0AF4CF3D", ""},
        {blowfishKey, "ABCDEFGHABCDEFGH", "7F86F0EE18A4B0047F86F0EE18A4B004E46F546F14FD65A6", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        std::string enc, dec;
        if (*c.blowfish) {
            EncryptStreamBlowfish(c.plain, enc, c.key);
            EXPECT_EQ(ToHex(enc), c.blowfish);
            EXPECT_TRUE(DecryptStreamBlowfish(FromHex(c.blowfish), dec, c.key));
        } else {
            EncryptStreamCast128(c.plain, enc, c.key);
            EXPECT_EQ(ToHex(enc), c.cast);
            EXPECT_TRUE(DecryptStreamCast128(FromHex(c.cast), dec, c.key));
        }
        EXPECT_EQ(dec, c.plain);
    }
}

// The published variable-key vector (Schneier's set, 128-bit key) through the stored form: the key text's
// characters are Windows-1252 bytes (here F0 E1 D2 ... 0F, given in UTF-8), only the first 16 count, and a
// padding block of 8 follows; deciphering gives the published plaintext back.
TEST(EncryptionLib, BlowfishFormUsesFirstSixteenKeyCharactersAsBytes)
{
    const std::string key16 = "\xC3\xB0\xC3\xA1\xC3\x92\xC3\x83\xC2\xB4\xC2\xA5\xE2\x80\x93\xE2\x80\xA1xiZK<-\x1E\x0F";
    const std::string key24 = key16 + std::string("\0\x11\"3DUfw", 8);
    for (const std::string& key : {key16, key24}) {
        std::string out;
        EncryptStreamBlowfish(FromHex("FEDCBA9876543210"), out, key);
        EXPECT_EQ(ToHex(out), "93142887EE3BE15C1CBCC9B59822BFC3");
        std::string back;
        EXPECT_TRUE(DecryptStreamBlowfish(out, back, key));
        EXPECT_EQ(ToHex(back), "FEDCBA9876543210");
    }
}

// Expected bytes computed from the format's definition with an independent implementation of both ciphers
// (OpenSSL's).
TEST(EncryptionLib, StoredFormsMatchKnownAnswers)
{
    struct Case {
        std::string plain;
        const char* blowfish;
        const char* cast;
    };
    const std::vector<Case> cases = {
        {"", "E8FD94DD6DD68F05", ""},
        {"<?xml", "F7F3579911BE3C7D", "3824E780C6"},   // 5 bytes: xor with E(E(0)) under the key
        {"ABCDEFGH", "41162096D2176CA6E8FD94DD6DD68F05", "9DEC201EBCAAFA95"},
        {"Hello, world!", "6333D9C764438687A643D0AB4E6D1F31", "CA136A47963385F31E0A2F30DA"},   // 13 bytes
        {"0123456789abcdef", "E0776AC98A3A8199540E52D5652586E7E8FD94DD6DD68F05", "BEF0B8F9FD0E8383699030F62FE7B2C8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        std::string out = "old";
        EncryptStreamBlowfish(c.plain, out, kKey);
        EXPECT_EQ(ToHex(out), c.blowfish);
        EncryptStreamCast128(c.plain, out, kKey);
        EXPECT_EQ(ToHex(out), c.cast);
    }
    // Past one chunk of 8,192 bytes, with a partial block at the end: the chaining runs on.
    std::string big(8192 + 13, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = char((i * 7 + 3) % 256);
    std::string out;
    EncryptStreamCast128(big, out, kKey);
    ASSERT_EQ(out.size(), big.size());
    EXPECT_EQ(ToHex(out.substr(0, 8)), "CFDF1A1587C8E4AD");
    EXPECT_EQ(ToHex(out.substr(out.size() - 16)), "F95AC948D959B348A161E35A56CBF736");
    EncryptStreamBlowfish(big, out, kKey);
    ASSERT_EQ(out.size(), 8208u);
    EXPECT_EQ(ToHex(out.substr(out.size() - 16)), "5C7CD78EF64C1FE16E1F6E5EF1C697B6");
}

TEST(EncryptionLib, RoundTripsEveryLength)
{
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 40; ++n) lengths.push_back(n);
    lengths.insert(lengths.end(), {8191, 8192, 8193, 100003});
    for (std::size_t n : lengths) {
        SCOPED_TRACE(n);
        std::string plain(n, '\0');
        for (std::size_t i = 0; i < n; ++i) plain[i] = char(i * 31 + n);
        std::string enc, dec;
        EncryptStreamBlowfish(plain, enc, kKey);
        EXPECT_EQ(enc.size(), n + 8 - n % 8);
        EXPECT_TRUE(DecryptStreamBlowfish(enc, dec, kKey));
        EXPECT_EQ(dec, plain);
        EncryptStreamCast128(plain, enc, kKey);
        EXPECT_EQ(enc.size(), n);
        if (n > 0) {
            EXPECT_NE(enc, plain);
        }
        EXPECT_TRUE(DecryptStreamCast128(enc, dec, kKey));
        EXPECT_EQ(dec, plain);
    }
}

// The end of a CAST-128 form deciphered alone is the end of its whole decipherment: at least the bytes asked
// for, from a block's start, about the block boundaries (no whole block, a partial tail, whole blocks only),
// past one chunk of 8,192 bytes, and read backwards from a part that ends at a block's end.
TEST(EncryptionLib, CastTailIsTheEndOfTheWholeDecipherment)
{
    struct Case {
        std::size_t length, count, tail;
    };
    const std::vector<Case> cases = {
        {0, 8, 0},   {5, 1, 5},    {5, 0, 5},     {8, 0, 0},          {8, 1, 8},    {8, 8, 8},    {8, 9, 8},
        {13, 0, 5},  {13, 1, 5},   {13, 5, 5},    {13, 6, 13},        {16, 8, 8},   {16, 9, 16},  {21, 5, 5},
        {21, 6, 13}, {21, 13, 13}, {21, 14, 21},  {24, 1, 8},         {24, 16, 16}, {24, 17, 24}, {24, 100, 24},
        {31, 7, 7},  {31, 8, 15},  {31, 100, 31}, {8205, 8192, 8197},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " / " + std::to_string(c.count));
        std::string plain(c.length, '\0');
        for (std::size_t i = 0; i < c.length; ++i) plain[i] = char(i * 29 + 5);
        std::string form, whole, tail = "old";
        EncryptStreamCast128(plain, form, kKey);
        ASSERT_TRUE(DecryptStreamCast128(form, whole, kKey));
        ASSERT_TRUE(TailCast128(form, kKey, c.count, tail));
        EXPECT_EQ(tail.size(), c.tail);
        EXPECT_EQ(ToHex(tail), ToHex(whole.substr(c.length - c.tail)));
        // The block before the tail, from the part of the form that ends there.
        const std::size_t start = c.length - c.tail;
        if (start >= 8) {
            ASSERT_TRUE(TailCast128(std::string_view(form).substr(0, start), kKey, 8, tail));
            EXPECT_EQ(ToHex(tail), ToHex(whole.substr(start - 8, 8)));
        }
    }
    std::string tail = "old";
    EXPECT_FALSE(TailCast128(std::string(16, 'x'), "012", 8, tail));
    EXPECT_EQ(tail, "");
}

TEST(EncryptionLib, BlowfishDecipheringRefusesBadLengthOrPadding)
{
    std::string good;
    EncryptStreamBlowfish("Hello, world!", good, kKey);   // 3 bytes of value 3 inside
    // Ciphertexts whose deciphered last block ends with the given padding, built by enciphering raw blocks.
    auto withTail = [](const std::string& lastBlock) {
        std::string enc;
        EncryptStreamBlowfish(lastBlock, enc, kKey);   // lastBlock + one block of 8s
        return enc.substr(0, 8);   // keep only the block itself
    };
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"empty", ""},
        {"not a multiple of 8", good.substr(0, 15)},
        {"last byte 0", withTail(std::string("ABCDEFG\0", 8))},
        {"last byte 9", withTail("ABCDEFG\x09")},
        {"padding bytes differ", withTail("ABCDE\x02\x03\x03")},
    };
    for (const auto& [name, enc] : bad) {
        SCOPED_TRACE(name);
        std::string dec = "old";
        EXPECT_FALSE(DecryptStreamBlowfish(enc, dec, kKey));
        EXPECT_EQ(dec, "");
    }
    std::string dec;
    EXPECT_TRUE(DecryptStreamBlowfish(withTail("ABCDEFG\x01"), dec, kKey));
    EXPECT_EQ(dec, "ABCDEFG");
}

TEST(EncryptionLib, ShortKeysAreRefusedForEncipheringAndGiveNothingWhenDeciphering)
{
    std::string out = "old";
    EXPECT_THROW(EncryptStreamBlowfish("abc", out, "0123456789ABCDE"), plat::EArgumentError);
    EXPECT_THROW(EncryptStreamCast128("abc", out, "012"), plat::EArgumentError);
    EXPECT_THROW(EncryptStreamBlowfish("abc", out, ""), plat::EArgumentError);
    EXPECT_NO_THROW(EncryptStreamCast128("abc", out, "0123"));

    std::string enc;
    EncryptStreamBlowfish("abc", enc, kKey);
    EXPECT_FALSE(DecryptStreamBlowfish(enc, out, "0123456789ABCDE"));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(DecryptStreamCast128(enc, out, ""));
    EXPECT_EQ(out, "");
    out = "old";
    EXPECT_FALSE(BlocksBlowfish(enc, "0123456789ABCDE", out));
    EXPECT_EQ(out, "");
}

TEST(EncryptionLib, CopyPlainStreamCopiesEveryByte)
{
    const std::string src("a\0b\xFF", 4);
    std::string dest = "previous content";
    CopyPlainStream(src, dest);
    EXPECT_EQ(dest, src);
}

// The forms in the text's own memory give the same bytes as the stream forms; a text whose length or padding
// does not check is left as it was, and only its first blocks are read by the head probe.
TEST(EncryptionLib, BlowfishInPlaceMatchesTheStreamForm)
{
    for (const std::string& plain :
         {std::string(), std::string("<?xml"), std::string("0123456789abcdef"), std::string(8192 + 13, 'x')}) {
        SCOPED_TRACE(plain.size());
        std::string stream, text = plain;
        EncryptStreamBlowfish(plain, stream, kKey);
        EncryptBlowfishInPlace(text, kKey);
        EXPECT_EQ(text, stream);
        std::string head;
        ASSERT_TRUE(HeadBlowfish(stream, kKey, 11, head));
        EXPECT_EQ(head.size(), std::min<std::size_t>(16, stream.size()));
        EXPECT_EQ(head.substr(0, std::min(plain.size(), head.size())), plain.substr(0, head.size()));
        // The first whole blocks alone, padding and all.
        const std::size_t pad = stream.size() - plain.size();
        std::string blocks;
        ASSERT_TRUE(BlocksBlowfish(std::string_view(stream).substr(0, 20), kKey, blocks));
        EXPECT_EQ(blocks, (plain + std::string(pad, char(pad))).substr(0, std::min<std::size_t>(16, stream.size())));
        EXPECT_TRUE(DecryptBlowfishInPlace(text, kKey));
        EXPECT_EQ(text, plain);
    }
    std::string tooShort = "1234567", notWhole = std::string(12, 'a');
    EXPECT_THROW(EncryptBlowfishInPlace(tooShort, "short key"), plat::EArgumentError);
    EXPECT_EQ(tooShort, "1234567");   // a refused key changes nothing
    for (std::string bytes : {std::string(), notWhole, FromHex("41162096D2176CA641162096D2176CA6")}) {
        const std::string before = bytes;   // the last: a data block where the padding block should be
        std::string head = "old";
        EXPECT_FALSE(HeadBlowfish(bytes, kKey, 11, head));
        EXPECT_TRUE(head.empty());
        EXPECT_FALSE(DecryptBlowfishInPlace(bytes, kKey));
        EXPECT_EQ(bytes, before);
    }
}

// The form made in parts is the form of the whole text, however the text is cut: across the writer's buffer
// (256 KB), at block boundaries or not, and for an empty text (the padding block alone).
TEST(EncryptionLib, BlowfishWriterGivesTheFormOfTheWholeText)
{
    std::string text(600 * 1024 + 13, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = char((i * 31 + 7) % 251);
    struct Case {
        std::size_t length, cut;
    };
    for (const Case c : {Case{0, 1}, Case{5, 1}, Case{16, 8}, Case{text.size(), 7}, Case{text.size(), 4096},
                         Case{text.size(), 256 * 1024}, Case{text.size(), text.size()}}) {
        SCOPED_TRACE(std::to_string(c.length) + " / " + std::to_string(c.cut));
        const std::string_view whole = std::string_view(text).substr(0, c.length);
        std::string expected, got;
        EncryptStreamBlowfish(whole, expected, kKey);
        std::size_t parts = 0;
        TBlowfishWriter w(kKey, [&](std::string_view part) {
            EXPECT_EQ(part.size() % 8, 0u);
            got.append(part);
            ++parts;
        });
        for (std::size_t at = 0; at < whole.size(); at += c.cut) w.Add(whole.substr(at, c.cut));
        w.Finish();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(parts, whole.size() / (256 * 1024) + 1);   // a buffer's worth at a time
    }
    EXPECT_THROW(TBlowfishWriter("short key", [](std::string_view) {}), plat::EArgumentError);
}

}   // namespace

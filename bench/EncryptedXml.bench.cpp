// Enciphered XML documents: loading and saving 1 MB and 10 MB, each beside the raw floor of the same bytes
// measured in the same run (Blowfish over the bytes with the cipher library, plus parsing or serialising with
// the XML library; for files, plus reading, or writing and flushing, the same bytes). The counter "ratio" is
// the routine's time over the floor's. Then locking and unlocking 1,000 files.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <fcntl.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "BenchFloors.h"
#include "BenchSupport.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.EncryptionLib.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

// The same key goes to the library routines and to the floors, so both sides encipher and decipher
// the same text with it.
const std::string kKey = "0123456789ABCDEF0123456789ABCDEF";   // bench key, not an installation key

std::string MakeDocument(std::size_t bytes)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vocation Version=\"2\">\n";
    // The size is checked before each zone is added, so the text reaches at least the asked size
    // and overshoots by under one zone plus the closing tag; for 1 << 20, the loop stops at the
    // first zone that brings it to 1,048,576 bytes or more.
    for (int i = 0; s.size() < bytes; ++i) {
        s += "\t<Zone Id=\"" + std::to_string(i) + "\" Nom=\"Zone n\xC2\xB0" + std::to_string(i) +
            "\" Superficie=\"123.45\">\n\t\t<Mur Orientation=\"Sud\" Isolation=\"R-20\">"
            "B\xC3\xA9ton coul\xC3\xA9</Mur>\n\t</Zone>\n";
    }
    return s + "</Vocation>\n";
}

struct Fixture {
    std::string folder;
    std::string plain;   // serialised document
    std::string cipher;   // its Blowfish form
    std::string file;
    explicit Fixture(std::size_t bytes)
    {
        folder = plat::CreateUniqueTempFolder("bench-xml");
        // The generated text is parsed and saved again by the document class, so the plain bytes
        // have the form that class writes, and their size differs a little from the asked one.
        plain = plat::XmlDocument::FromBytes(MakeDocument(bytes)).SaveToBytes();
        // The cipher comes from the library's own routine, so the loads read exactly what the
        // application would have enciphered.
        EncryptStreamBlowfish(plain, cipher, kKey);
        file = folder + "projet.xjicc";
        plat::AtomicWriteFile(file, cipher);
    }
    ~Fixture() { plat::DeleteTree(folder); }
};

Fixture& FixtureOf(std::size_t bytes)
{
    // Built on the first call for either size and kept until the program ends, when their
    // destructors delete the folders; any size other than 1 << 20 gets the 10 MB fixture.
    static Fixture oneMb(1 << 20), tenMb(10 << 20);
    return bytes == (1u << 20) ? oneMb : tenMb;
}

// The floors, straight on the libraries.
void FloorDecipherAndParse(const std::string& cipher)
{
    // Decipher takes its own copy of the cipher, so the fixture's bytes stay enciphered for the
    // next turn.
    std::string plain = bench::Decipher(cipher, kKey);
    pugi::xml_document doc;   // parsed in place: no copy of the text
    doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_full, pugi::encoding_utf8);
    // Keeps the parse from being dropped as unused.
    benchmark::DoNotOptimize(doc.first_child());
}

std::string FloorSerialiseAndEncipher(const pugi::xml_document& doc) { return bench::SerialiseAndEncipher(doc, kKey); }

void FloorWrite(const std::string& name, const std::string& bytes)
{
    // The file is truncated, written and synced on each call, so each floor turn pays for a full
    // write and flush.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

void BM_LoadEncryptedStream(benchmark::State& state)
{
    const Fixture& f = FixtureOf(std::size_t(state.range(0)));
    bench::WithFloor(
        state,
        [&] {
            std::shared_ptr<plat::XmlDocument> doc;
            LoadEncryptedXMLStream(f.cipher, kKey, doc);
            benchmark::DoNotOptimize(doc.get());
        },
        [&] { FloorDecipherAndParse(f.cipher); });
    // The iteration count is that of the warm-up loop, so the rate shows the routine's throughput
    // over the cipher's size.
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.cipher.size()));
}

void BM_LoadEncryptedFile(benchmark::State& state)
{
    const Fixture& f = FixtureOf(std::size_t(state.range(0)));
    bench::WithFloor(
        state,
        [&] {
            std::shared_ptr<plat::XmlDocument> doc;
            LoadEncryptedXMLFile(f.file, kKey, doc);
            benchmark::DoNotOptimize(doc.get());
        },
        [&] { FloorDecipherAndParse(plat::ReadFileBytes(f.file)); });
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.cipher.size()));
}

void BM_SaveEncryptedStream(benchmark::State& state)
{
    const Fixture& f = FixtureOf(std::size_t(state.range(0)));
    // Both trees are built once, before timing, from the same plain bytes, so each turn times only
    // serialising and enciphering.
    const plat::XmlDocument doc = plat::XmlDocument::FromBytes(f.plain);
    pugi::xml_document raw;
    raw.load_buffer(f.plain.data(), f.plain.size(), pugi::parse_full, pugi::encoding_utf8);
    bench::WithFloor(
        state,
        [&] {
            std::string out;
            SaveXMLStreamAs(out, doc, etKAL4, kKey);
            benchmark::DoNotOptimize(out.data());
        },
        [&] { benchmark::DoNotOptimize(FloorSerialiseAndEncipher(raw).data()); });
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.plain.size()));
}

void BM_SaveEncryptedFile(benchmark::State& state)
{
    const Fixture& f = FixtureOf(std::size_t(state.range(0)));
    const plat::XmlDocument doc = plat::XmlDocument::FromBytes(f.plain);
    pugi::xml_document raw;
    raw.load_buffer(f.plain.data(), f.plain.size(), pugi::parse_full, pugi::encoding_utf8);
    // Each side writes its own file, so neither turn overwrites the other's output.
    const std::string target = f.folder + "copie.xjicc", floorTarget = f.folder + "plancher.xjicc";
    bench::WithFloor(
        state, [&] { SaveXMLFileAs(target, doc, etKAL4, kKey); },
        [&] { FloorWrite(floorTarget, FloorSerialiseAndEncipher(raw)); });
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.plain.size()));
}

void BM_LockUnlock1000Files(benchmark::State& state)
{
    const std::string folder = plat::CreateUniqueTempFolder("bench-locks");
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        names.push_back(folder + "projet" + std::to_string(i) + ".xjicc");
        plat::AtomicWriteFile(names.back(), "<Vocation/>");
    }
    // One list serves every iteration; all 1,000 files are unlocked before the next iteration
    // locks them again.
    TXJLockedFiles list;
    for (auto _ : state) {
        for (const auto& n : names)
            if (!list.LockFile(n)) state.SkipWithError("lock refused");
        for (const auto& n : names) list.UnlockFile(n);
    }
    // Each iteration counts 1,000 items, one per file locked and unlocked.
    state.SetItemsProcessed(state.iterations() * 1000);
    plat::DeleteTree(folder);
}

}   // namespace

// The arguments match the two sizes FixtureOf builds.
BENCHMARK(BM_LoadEncryptedStream)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEncryptedFile)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEncryptedStream)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEncryptedFile)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockUnlock1000Files)->Unit(benchmark::kMillisecond);

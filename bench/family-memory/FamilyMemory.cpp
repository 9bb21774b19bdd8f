// The family benchmark's memory probe, started by the benchmark in a process of its own so that its peak
// resident size is that of one open document and nothing else:
//   bench_family_memory document FILE   opens the enciphered FILE as the program does (with the update and
//                                       the root repair) and holds it
//   bench_family_memory pugixml FILE    reads the plain text FILE and holds it parsed by pugixml alone
// Prints the number of elements it holds (so that the parent can see both held the same document), then its
// peak resident size in KiB as the kernel keeps it for this program's memory ("VmHWM" of /proc/self/status;
// the peak wait4 reports also counts the parent's memory the child started from).
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <string>

#include "FamilyBenchSupport.h"
#include "Plat.Memory.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.Native.h"
#include "XJ.EE.XML.GUIRootContainer.h"

namespace {

long PeakKiB()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(f);
    return kib;
}

std::size_t CountElements(pugi::xml_node n)
{
    std::size_t count = 1;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) count += CountElements(c);
    return count;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_family_memory document|pugixml FILE\n");
        return 2;
    }
    plat::KeepHeapForDocuments();   // as the program starts
    const std::string file = argv[2];
    if (std::strcmp(argv[1], "pugixml") == 0) {
        std::string plain = plat::ReadFileBytes(file);
        pugi::xml_document doc;
        if (!doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_full, pugi::encoding_utf8)) return 1;
        std::printf("%zu\n%ld\n", CountElements(doc.document_element()), PeakKiB());
        return 0;
    }
    bench::TEnvironment& env = bench::Environment();
    (void)env;
    TGUIRootContainer c(file, true, UseApplicationKey, false);
    if (!c.Active()) return 1;
    std::printf("%zu\n%ld\n", CountElements(plat::XmlNative(c.XMLRoot()->OwnerDocument()).document_element()),
                PeakKiB());
    return 0;
}

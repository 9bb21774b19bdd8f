#pragma once
// New identifiers for a document's items that never equal one the document already holds: every "Id" text
// and "UniqueID" attribute is collected once, from the top of the document holding the node given.
#include <set>
#include <string>

namespace plat {
class TXMLNode;
}   // namespace plat

class TXJIdSource {
public:
    explicit TXJIdSource(const plat::TXMLNode& AnyNode);
    std::string Next();

private:
    void Collect(const plat::TXMLNode& Node);
    std::set<std::string> FUsed;
};

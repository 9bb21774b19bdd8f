#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "Plat.Exceptions.h"

namespace {

// The exception a handler catches, as the code that catches it holds it.
template <class F>
std::exception_ptr Caught(F Raise)
{
    try {
        Raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}   // namespace

// A failure keeps the chain of its causes, whether held by plat::Exception or nested by the standard library;
// the full text lists them from the outermost, the root is the first one raised.
TEST(PlatExceptions, CausesAreKeptAndListedFromTheOutermost)
{
    const std::exception_ptr disk = Caught([] { throw plat::EFCreateError("disque plein"); });
    const std::exception_ptr save = Caught([&] { throw plat::EFileError("enregistrement", disk); });
    const std::exception_ptr nested = Caught([&] {
        try {
            std::rethrow_exception(save);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("projet"));
        }
    });
    const std::exception_ptr outer = Caught([&] { throw plat::EInvalidOperation("fermeture", nested); });
    const std::exception_ptr number = Caught([] { throw 42; });
    const std::exception_ptr foreign = Caught([&] { throw plat::Exception("étrange", number); });

    struct Case {
        const char* what;
        std::exception_ptr e;
        std::string text;
        std::exception_ptr root;
    };
    const Case cases[] = {
        {"none", nullptr, "", nullptr},
        {"no cause", disk, "disque plein", disk},
        {"held cause", save, "enregistrement\ndisque plein", disk},
        {"nested and held", outer, "fermeture\nprojet\nenregistrement\ndisque plein", disk},
        {"cause outside std::exception", foreign, "étrange\nErreur inconnue.", number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::ExceptionText(c.e), c.text);
        EXPECT_EQ(plat::RootCause(c.e), c.root);
    }
    try {
        std::rethrow_exception(save);
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "enregistrement");
        EXPECT_STREQ(e.what(), "enregistrement");
        EXPECT_EQ(e.FullMessage(), "enregistrement\ndisque plein");
        EXPECT_EQ(e.Cause(), disk);
    }
}

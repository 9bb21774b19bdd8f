/*
 * Walks exception chains, finding each link through plat::Exception's held cause or through
 * std::nested_exception. Each link is reached by rethrowing its exception_ptr. ExceptionText joins
 * the messages one per line, and RootCause keeps the last link. Both stop after MaxCauses links.
 */
#include "Plat.Exceptions.h"

namespace plat {

namespace {

// The next link of the chain: the held cause, else the nested exception; none at the end.
std::exception_ptr NextCause(const std::exception& E)
{
    // A held cause wins: an exception that also derives from std::nested_exception is followed
    // only through Cause().
    if (const auto* own = dynamic_cast<const Exception*>(&E); own && own->Cause()) return own->Cause();
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&E)) return nested->nested_ptr();
    return nullptr;
}

// A chain is short; the bound only guards against a cause that holds itself.
constexpr int MaxCauses = 64;

}   // namespace

std::string Exception::FullMessage() const { return ExceptionText(*this); }

std::string ExceptionText(const std::exception& E)
{
    std::string text = E.what();
    std::exception_ptr next = NextCause(E);
    for (int depth = 0; next && depth < MaxCauses; ++depth) {
        try {
            // Rethrowing is the only way to look inside an exception_ptr. A link that is not a
            // std::exception ends the text with a fixed message.
            std::rethrow_exception(next);
        } catch (const std::exception& cause) {
            text += '\n';
            text += cause.what();
            next = NextCause(cause);
        } catch (...) {
            text += "\nErreur inconnue.";
            next = nullptr;
        }
    }
    return text;
}

std::string ExceptionText(const std::exception_ptr& E)
{
    if (!E) return std::string();
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& e) {
        return ExceptionText(e);
    } catch (...) {
        return "Erreur inconnue.";
    }
}

std::exception_ptr RootCause(const std::exception_ptr& E)
{
    std::exception_ptr root = E;
    // A link that is not a std::exception cannot be looked into, so next stays empty and that link
    // is returned as the root. Past MaxCauses, the link reached so far is returned.
    for (int depth = 0; root && depth < MaxCauses; ++depth) {
        std::exception_ptr next;
        try {
            std::rethrow_exception(root);
        } catch (const std::exception& e) {
            next = NextCause(e);
        } catch (...) {
        }
        if (!next) break;
        root = next;
    }
    return root;
}

void RaiseAbstractError(const char* className, const char* method)
{
    // The message reads "Erreur abstraite : " followed by className, a dot and method.
    throw EAbstractError(std::string("Erreur abstraite : ") + className + "." + method);
}

}   // namespace plat

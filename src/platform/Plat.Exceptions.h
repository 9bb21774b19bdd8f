#pragma once
// The exception hierarchy of the whole system: messages are French, in UTF-8.
//
// An exception may hold the one that caused it (Cause), so a caller high up still learns what failed below:
// ExceptionText gives the whole chain, the causes of std::throw_with_nested included.
#include <exception>
#include <stdexcept>
#include <string>

namespace plat {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    // Cause: the exception that led to this one (often std::current_exception() in a handler); may be none.
    Exception(std::string message, std::exception_ptr cause) : FMessage(std::move(message)), FCause(std::move(cause)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string m) { FMessage = std::move(m); }
    const std::exception_ptr& Cause() const noexcept { return FCause; }
    // The message followed by the text of every cause, one a line.
    std::string FullMessage() const;

private:
    std::string FMessage;
    std::exception_ptr FCause;
};

// The message of E and of each of its causes, one a line (Exception::Cause or std::nested_exception).
std::string ExceptionText(const std::exception& E);
// The same for a held exception: "" for none, a fixed text for one that is not a std::exception.
std::string ExceptionText(const std::exception_ptr& E);
// The last exception of the chain that starts at E (E itself when it has no cause); none for none.
std::exception_ptr RootCause(const std::exception_ptr& E);

#define PLAT_DECLARE_EXCEPTION(Name, Base) \
    class Name : public Base { \
    public: \
        using Base::Base; \
    };

PLAT_DECLARE_EXCEPTION(EConvertError, Exception)   // a text that does not read as the asked type
PLAT_DECLARE_EXCEPTION(ERangeError, Exception)   // a value outside its range
PLAT_DECLARE_EXCEPTION(EIntOverflow, Exception)   // an integer sum or product outside its type
PLAT_DECLARE_EXCEPTION(EListError, Exception)   // a list index out of bounds, duplicates refused
PLAT_DECLARE_EXCEPTION(EIntfCastError, Exception)   // an object that does not offer the asked interface
PLAT_DECLARE_EXCEPTION(EAbstractError, Exception)   // an abstract method called on a base class
PLAT_DECLARE_EXCEPTION(EArgumentError, Exception)   // a plainly invalid argument
PLAT_DECLARE_EXCEPTION(EInvalidOperation, Exception)   // an operation not allowed in the current state
PLAT_DECLARE_EXCEPTION(EOSError, Exception)   // a failure of the operating system
PLAT_DECLARE_EXCEPTION(EFileError, Exception)   // file input and output
PLAT_DECLARE_EXCEPTION(EFOpenError, EFileError)   // a file that cannot be opened
PLAT_DECLARE_EXCEPTION(EFCreateError, EFileError)   // a file that cannot be created or written

// A read that the system refused once the file was open (a failing disk, a share gone): Error() is its errno.
class EFReadError : public EFOpenError {
public:
    EFReadError(std::string message, int error) : EFOpenError(std::move(message)), FError(error) {}
    int Error() const noexcept { return FError; }

private:
    int FError;
};
PLAT_DECLARE_EXCEPTION(EXmlError, Exception)   // a malformed XML document or a detached node
PLAT_DECLARE_EXCEPTION(ERegexError, Exception)   // a regular expression that does not compile

// Raised by virtuals that a subclass must override.
[[noreturn]] void RaiseAbstractError(const char* className, const char* method);

}   // namespace plat

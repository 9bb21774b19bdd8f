#pragma once
// The exception hierarchy of the whole system: messages are French, in UTF-8.
#include <stdexcept>
#include <string>

namespace plat {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string m) { FMessage = std::move(m); }

private:
    std::string FMessage;
};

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
PLAT_DECLARE_EXCEPTION(EXmlError, Exception)   // a malformed XML document or a detached node
PLAT_DECLARE_EXCEPTION(ERegexError, Exception)   // a regular expression that does not compile

// Raised by virtuals that a subclass must override.
[[noreturn]] void RaiseAbstractError(const char* className, const char* method);

}   // namespace plat

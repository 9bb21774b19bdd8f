#pragma once
// Disks that fail once a held file is read whole, for the locked-files service's reader: the first bytes, which
// tell the file's format, come as usual.
#include <exception>
#include <new>
#include <string>

#include "Plat.Files.h"
#include "XJ.EE.kallib.XmlFiles.h"

// The read of the first bytes, else Failure raised.
inline std::string FirstBytesOr(int Fd, const std::string& Name, std::size_t Max, const std::exception_ptr& Failure)
{
    if (Max <= DocumentStartBytes) return plat::ReadAllFrom(Fd, Name, Max);
    std::rethrow_exception(Failure);
}

// The whole file runs the memory out.
inline std::string MemoryRunsOut(int Fd, const std::string& Name, std::size_t Max)
{
    if (Max <= DocumentStartBytes) return plat::ReadAllFrom(Fd, Name, Max);
    throw std::bad_alloc();
}

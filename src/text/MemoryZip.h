#pragma once
// A ZIP archive read by minizip from bytes in memory instead of from a file.

#include <unzip.h>

#include <cstddef>

// The bytes an archive is read from and where reading stands; it must outlive the handle.
struct MemoryZipSource {
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

// Opens the archive held in `source` under `name` (for minizip's messages); null when the
// bytes are no readable ZIP archive. Close it with unzClose.
unzFile OpenMemoryZip(MemoryZipSource& source, const char* name);

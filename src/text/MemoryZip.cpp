/*
 * Gives minizip read, seek and tell callbacks over a MemoryZipSource, so an archive in memory
 * opens like a file; writes always report zero bytes, and close and error always report success.
 */
#include "text/MemoryZip.h"

#include <algorithm>
#include <cstring>

namespace {
// The opaque pointer, the MemoryZipSource, becomes the stream that every later callback receives.
voidpf memoryOpen(voidpf opaque, const char*, int) {
    return opaque;
}

uLong memoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* memory = static_cast<MemoryZipSource*>(stream);
    // Clamps the position to the size first, so a position at or past the end gives zero bytes
    // available instead of a wrapped count.
    const std::size_t available = memory->size - std::min(memory->position, memory->size);
    const std::size_t count = std::min<std::size_t>(size, available);
    std::memcpy(buffer, memory->data + memory->position, count);
    memory->position += count;
    return static_cast<uLong>(count);
}

uLong memoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

long memoryTell(voidpf, voidpf stream) {
    return static_cast<long>(static_cast<MemoryZipSource*>(stream)->position);
}

long memorySeek(voidpf, voidpf stream, uLong offset, int origin) {
    auto* memory = static_cast<MemoryZipSource*>(stream);
    // Origins other than CUR and END count from 0. For example, with a 100-byte source at position
    // 40, a SEEK_CUR of 70 would reach 110; it returns -1 and leaves the position unchanged.
    const std::size_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? memory->position
                             : origin == ZLIB_FILEFUNC_SEEK_END ? memory->size
                                                                : 0;
    // The first test keeps base + offset from wrapping around.
    if (offset > memory->size || base + offset > memory->size) return -1;
    memory->position = base + offset;
    return 0;
}

int memoryClose(voidpf, voidpf) {
    return 0;
}

int memoryError(voidpf, voidpf) {
    return 0;
}
}  // namespace

unzFile OpenMemoryZip(MemoryZipSource& source, const char* name) {
    zlib_filefunc_def functions{};
    functions.zopen_file = memoryOpen;
    functions.zread_file = memoryRead;
    functions.zwrite_file = memoryWrite;
    functions.ztell_file = memoryTell;
    functions.zseek_file = memorySeek;
    functions.zclose_file = memoryClose;
    functions.zerror_file = memoryError;
    functions.opaque = &source;
    return unzOpen2(name, &functions);
}

/*
 * Unpacks the score from a compressed MusicXML archive held in memory. unpackMxl opens the bytes
 * through the in-memory zip source and sums every member's declared unpacked size, refusing the
 * archive above kMaxScoreBytes. It then reads META-INF/container.xml, takes the path of the first
 * rootfile whose media type is MusicXML's or missing, checks that the archive holds it, and reads
 * it. Each failing step leaves one token-wrapped sentence in `error` and returns false, and the
 * Zip handle closes the archive on every path.
 */
#include "musicxml/MxlContainer.h"

#include <unzip.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <memory>

#include "text/MemoryZip.h"

namespace musicxml {
namespace {
// The deleter lets a unique_ptr close the archive on every return, so unpackMxl needs no close
// call of its own.
struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

// The unpacked size of every member together, as the archive's directory declares it;
// none when the directory cannot be read.
bool declaredSize(unzFile zip, unsigned long long& total) {
    total = 0;
    int status = unzGoToFirstFile(zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        total += info.uncompressed_size;
        // Returning true with a total above the limit lets the caller refuse without walking the
        // rest of the directory.
        if (total > kMaxScoreBytes) return true;  // enough to refuse
    }
    // A loop that ended on any other status means the directory broke off midway.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

// The member's bytes, at most its declared size (checked against kMaxScoreBytes before).
bool readMember(unzFile zip, const std::string& name, std::string& bytes) {
    unz_file_info64 info;
    // The member's own declared size is checked here too, so no buffer above kMaxScoreBytes is
    // allocated; the 1 asks for a case-sensitive name match.
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK ||
        unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxScoreBytes || unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    bytes.assign(info.uncompressed_size, '\0');
    const int count =
        bytes.empty() ? 0
                      : unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing checks the CRC of what was read.
    const bool closed = unzCloseCurrentFile(zip) == UNZ_OK;
    // A short read fails, e.g. a member that declares 1000 bytes but yields 800; so does a failed
    // CRC check at closing.
    return closed && count == static_cast<int>(bytes.size());
}

bool holds(unzFile zip, const std::string& name) {
    return unzLocateFile(zip, name.c_str(), 1) == UNZ_OK;
}

// The score's path as the container names it: the first rootfile of MusicXML's media type
// (or of none).
std::string rootfilePath(const std::string& container) {
    pugi::xml_document document;
    // Container XML that does not parse gives an empty path, which unpackMxl reports as naming no
    // score.
    if (!document.load_buffer(container.data(), container.size())) return "";
    for (pugi::xml_node rootfile :
         document.child("container").child("rootfiles").children("rootfile")) {
        const std::string type = rootfile.attribute("media-type").value();
        // A rootfile with no media type counts as MusicXML, so an untyped first entry wins over a
        // later typed one.
        if (type.empty() || type == "application/vnd.recordare.musicxml+xml")
            return rootfile.attribute("full-path").value();
    }
    return "";
}
}  // namespace

bool unpackMxl(const std::string& bytes, std::string& score, std::string& error) {
    MemoryZipSource memory{bytes.data(), bytes.size(), 0};
    Zip zip(OpenMemoryZip(memory, "score.mxl"));
    unsigned long long total = 0;
    if (!zip || !declaredSize(zip.get(), total)) {
        error = "{{The compressed file is no readable ZIP archive.}}";
        return false;
    }
    if (total > kMaxScoreBytes) {
        error = "{{The compressed file would unpack to more than 20 MB, more than a score needs.}}";
        return false;
    }
    std::string container;
    if (!readMember(zip.get(), "META-INF/container.xml", container)) {
        error = "{{The compressed file holds no readable META-INF/container.xml.}}";
        return false;
    }
    const std::string path = rootfilePath(container);
    if (path.empty()) {
        error = "{{The compressed file's container.xml names no score.}}";
        return false;
    }
    // Looking the member up before reading it keeps a missing score apart from a damaged one in
    // the message.
    if (!holds(zip.get(), path)) {
        error =
            "{{The compressed file's container.xml names a score the file does not hold:}} " + path;
        return false;
    }
    if (!readMember(zip.get(), path, score)) {
        error = "{{The score inside the compressed file is damaged.}}";
        return false;
    }
    return true;
}

}  // namespace musicxml

/*
 * Opens a ZIP archive held in memory through minizip. One walk over the members at opening builds
 * a map from each lower-case name to the stored name and its directory position. read jumps
 * straight to a recorded position, opens that member and reads it whole into a string; this moves
 * the current member of the single minizip handle. A function-local list owns the registered
 * archives. Registering replaces an archive of the same name in any letter case, and registered
 * hands out plain pointers into that list.
 */
#include "data/ZipArchive.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>

#include "platform/Diagnostics.h"
#include "text/MemoryZip.h"
#include "text/Text.h"

namespace {
std::vector<std::unique_ptr<ZipArchive>>& archives() {
    static std::vector<std::unique_ptr<ZipArchive>> list;
    return list;
}
}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(const void* data, size_t size, std::string name) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    archive->name_ = std::move(name);
    // The archive owns the source so that it lives exactly as long as zip_, which is opened over
    // it.
    archive->memory_ = std::make_unique<MemoryZipSource>();
    archive->memory_->data = static_cast<const char*>(data);
    archive->memory_->size = size;
    archive->zip_ = OpenMemoryZip(*archive->memory_, archive->name_.c_str());
    if (!archive->zip_) {
        diagnostic() << "archive: '" << archive->name_ << "' is not a ZIP archive";
        return nullptr;
    }
    for (int status = unzGoToFirstFile(archive->zip_); status == UNZ_OK;
         status = unzGoToNextFile(archive->zip_)) {
        char member[1024];
        unz_file_info info;  // minizip writes it whether asked or not
        if (unzGetCurrentFileInfo(archive->zip_, &info, member, sizeof member, nullptr, 0, nullptr,
                                  0) != UNZ_OK)
            continue;
        unz_file_pos position;
        unzGetFilePos(archive->zip_, &position);
        // Members whose names differ only in case share one key, and emplace keeps the first one
        // found.
        archive->index_.emplace(text::asciiLower(member),
                                Entry{member, position.pos_in_zip_directory, position.num_of_file});
    }
    return archive;
}

ZipArchive::~ZipArchive() {
    if (zip_) unzClose(zip_);
}

bool ZipArchive::contains(const std::string& member) const {
    return index_.count(text::asciiLower(member)) > 0;
}

std::optional<std::string> ZipArchive::read(const std::string& member) const {
    auto found = index_.find(text::asciiLower(member));
    // Folder entries, stored with a trailing "/", have no bytes to read.
    if (found == index_.end() || found->second.storedName.ends_with("/")) return std::nullopt;
    unz_file_pos position{found->second.posInDirectory, found->second.numFile};
    unz_file_info info;
    if (unzGoToFilePos(zip_, &position) != UNZ_OK ||
        unzGetCurrentFileInfo(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip_) != UNZ_OK) {
        diagnostic() << "archive: cannot open member '" << member << "'";
        return std::nullopt;
    }
    std::string bytes(info.uncompressed_size, '\0');
    // An empty member is not read; the count of 0 then equals the size, and an empty string is
    // returned.
    int count = bytes.empty()
                    ? 0
                    : unzReadCurrentFile(zip_, bytes.data(), static_cast<unsigned>(bytes.size()));
    unzCloseCurrentFile(zip_);
    if (count != static_cast<int>(bytes.size())) {
        diagnostic() << "archive: member '" << member << "' is damaged";
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> ZipArchive::members() const {
    std::vector<std::string> names;
    for (const auto& [lower, entry] : index_) names.push_back(entry.storedName);
    return names;
}

void ZipArchive::registerArchive(std::unique_ptr<ZipArchive> archive) {
    if (!archive) return;
    // The replaced archive is destroyed here, which closes its handle, so a pointer that
    // registered returned for it must not be used afterwards.
    std::erase_if(archives(), [&](const auto& known) {
        return text::asciiLower(known->name()) == text::asciiLower(archive->name());
    });
    archives().push_back(std::move(archive));
}

const ZipArchive* ZipArchive::registered(const std::string& name) {
    for (const auto& archive : archives())
        if (text::asciiLower(archive->name()) == text::asciiLower(name)) return archive.get();
    return nullptr;
}

void ZipArchive::unregisterAll() {
    archives().clear();
}

/*
 * Newest takes the count highest ids, newest first, and the outer query turns them back to
 * ascending id, so the lines come oldest first.
 */
#include "server/ResultStore.h"

std::optional<std::vector<std::string>> ResultStore::Newest(int64_t count) const {
    std::vector<std::string> lines;
    bool fine = Read(
        "SELECT line FROM (SELECT id, line FROM lines ORDER BY id DESC LIMIT ?) AS newest "
        "ORDER BY id",
        {count}, [&](const StoreRow& row) { lines.push_back(row.Text(0)); });
    if (!fine) return std::nullopt;
    return lines;
}

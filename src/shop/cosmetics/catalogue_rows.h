#pragma once

#include <algorithm>
#include <vector>

/// The queries that the catalogues of tables, stickers and borders share. Their rows have an `id` and a `type`.
namespace CatalogueRows {

template <class Row, class Predicate>
std::vector<const Row*> Where(const std::vector<Row>& rows, Predicate wanted) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (wanted(row)) found.push_back(&row);
    }
    return found;
}

template <class Row, class Type>
std::vector<const Row*> OfType(const std::vector<Row>& rows, Type type) {
    return Where(rows, [type](const Row& row) { return row.type == type; });
}

template <class Row, class Type>
const Row* WithTypeAndId(const std::vector<Row>& rows, Type type, int id) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.type == type && row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

/// Appends the rows of `ids`, in that order. An id that the catalogue lacks is skipped.
template <class Row>
void AppendByIds(std::vector<const Row*>& list, const std::vector<Row>& rows, const std::vector<int>& ids) {
    for (const int id : ids) {
        if (const auto found = std::ranges::find(rows, id, &Row::id); found != rows.end()) list.push_back(&*found);
    }
}

}  // namespace CatalogueRows

#pragma once

#include "platform/cloud/model/DocumentSnapshot.h"

namespace tessivar {

// A choice of documents from one collection, in the order of their names unless another is asked for.
// A document that lacks a field that is filtered or ordered by is left out.
struct Query {
    enum class Comparison : std::uint8_t { Equal, Greater, Less };

    struct Filter {
        std::string field;
        Comparison comparison = Comparison::Equal;
        Value operand;
    };

    CollectionPath collection;
    std::vector<Filter> filters;
    std::string orderField;
    bool descending = false;
    std::uint32_t limit = 0; // 0 for no limit.

    Query() = default;
    explicit Query(CollectionPath collection) : collection(std::move(collection)) {}

    Query& WhereEqual(std::string field, Value operand);
    Query& WhereGreater(std::string field, Value operand);
    Query& WhereLess(std::string field, Value operand);
    Query& OrderBy(std::string field);
    Query& OrderByDescending(std::string field);
    Query& Limit(std::uint32_t count);

    // Integers and doubles compare as numbers; values of otherwise different types never match.
    bool Matches(const ValueMap& fields) const;

    // Orders and limits matching documents, which are given in the order of their names.
    void Arrange(std::vector<DocumentSnapshot>& matches) const;
};

} // namespace tessivar

/*
 * Decides which documents a query selects and in what order. The builder methods fill in the query
 * and return it for chaining; `Matches` then tests one document's fields, and `Arrange` sorts and
 * cuts the collected matches. Both use `Compare`, which ranks by kind before content.
 */
#include "platform/cloud/model/Query.h"

#include <algorithm>
#include <compare>

namespace tessivar {
namespace {

// Values compare by content only within one kind; all numbers are of one kind.
std::size_t KindOf(const Value& value) {
    // A double takes the index of the integer type, so 2 and 2.5 share a kind.
    return value.AsNumber() ? Value(0).Data().index() : value.Data().index();
}

// A total order: by kind, then by content. Arrays and maps tie with their like.
std::weak_ordering Compare(const Value& left, const Value& right) {
    if (KindOf(left) != KindOf(right)) return KindOf(left) <=> KindOf(right);
    // Unlike `<`, `std::weak_order` also ranks NaN, which the sort needs for a consistent order.
    if (left.AsNumber()) return std::weak_order(*left.AsNumber(), *right.AsNumber());
    if (const auto* flag = left.As<bool>()) return *flag <=> *right.As<bool>();
    if (const auto* text = left.As<std::string>()) return *text <=> *right.As<std::string>();
    if (const auto* time = left.As<Timestamp>()) return *time <=> *right.As<Timestamp>();
    return std::weak_ordering::equivalent;
}

bool Passes(const Query::Filter& filter, const ValueMap& fields) {
    const auto found = fields.find(filter.field);
    // `Compare` would rank different kinds, so without this check a text could pass as greater
    // than a number.
    if (found == fields.end() || KindOf(found->second) != KindOf(filter.operand)) return false;
    const Value& value = found->second;
    if (filter.comparison == Query::Comparison::Greater) return std::is_gt(Compare(value, filter.operand));
    if (filter.comparison == Query::Comparison::Less) return std::is_lt(Compare(value, filter.operand));
    // Two integers are compared exactly: as doubles, 9007199254740993 and 9007199254740992 would
    // be equal. Integer 3 and double 3.0 differ in type and meet as numbers.
    const bool sameType = value.Data().index() == filter.operand.Data().index();
    return sameType ? value == filter.operand : value.AsNumber() == filter.operand.AsNumber();
}

} // namespace

Query& Query::WhereEqual(std::string field, Value operand) {
    filters.push_back({std::move(field), Comparison::Equal, std::move(operand)});
    return *this;
}

Query& Query::WhereGreater(std::string field, Value operand) {
    filters.push_back({std::move(field), Comparison::Greater, std::move(operand)});
    return *this;
}

Query& Query::WhereLess(std::string field, Value operand) {
    filters.push_back({std::move(field), Comparison::Less, std::move(operand)});
    return *this;
}

Query& Query::OrderBy(std::string field) {
    orderField = std::move(field);
    descending = false;
    return *this;
}

Query& Query::OrderByDescending(std::string field) {
    orderField = std::move(field);
    descending = true;
    return *this;
}

Query& Query::Limit(std::uint32_t count) {
    limit = count;
    return *this;
}

bool Query::Matches(const ValueMap& fields) const {
    return (orderField.empty() || fields.contains(orderField)) &&
           std::ranges::all_of(filters, [&](const Filter& filter) { return Passes(filter, fields); });
}

void Query::Arrange(std::vector<DocumentSnapshot>& matches) const {
    if (!orderField.empty()) {
        // Stability keeps ties in name order, also when descending: scores a 5, b 9, c 5 give b,
        // a, c, and a limit of 2 keeps b, a.
        std::ranges::stable_sort(matches, [this](const DocumentSnapshot& a, const DocumentSnapshot& b) {
            const auto order = Compare(a[orderField], b[orderField]);
            return descending ? std::is_gt(order) : std::is_lt(order);
        });
    }
    if (limit != 0 && matches.size() > limit) matches.resize(limit);
}

} // namespace tessivar

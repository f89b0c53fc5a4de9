#include "platform/cloud/protocol/Codec.h"

#include <bit>
#include <tuple>
#include <utility>

// Integers are base-128, low digits first, signed ones with the sign in the lowest bit. Texts, lists and
// maps begin with their length, a variant with the index of its alternative. A record is its members.

namespace tessivar {
namespace {

template <class T, class... Records>
concept Is = (std::same_as<std::remove_const_t<T>, Records> || ...);

// clang-format off
auto Members(Is<std::monostate, ServerTimestamp, reply::Done, request::SignInAnonymously,
                request::GetAccount, request::DeleteAccount, request::SignOut> auto&) { return std::tie(); }
auto Members(Is<request::SignInWithEmail, request::CreateAccount, request::LinkEmail> auto& r) {
    return std::tie(r.email, r.password);
}
auto Members(Is<request::ResetPassword> auto& r)   { return std::tie(r.email); }
auto Members(Is<request::SetDisplayName> auto& r)  { return std::tie(r.displayName); }
auto Members(Is<request::GetDocument, request::Listen> auto& r) { return std::tie(r.path); }
auto Members(Is<request::StopListening> auto& r)   { return std::tie(r.listenId); }
auto Members(Is<request::CallFunction> auto& r)    { return std::tie(r.name, r.arguments); }
auto Members(Is<reply::Failure> auto& r)           { return std::tie(r.code, r.message); }
auto Members(Is<reply::Session> auto& r)           { return std::tie(r.user, r.token); }
auto Members(Is<reply::DocumentChanged> auto& r)   { return std::tie(r.document); }
auto Members(Is<CloudUser> auto& r)                { return std::tie(r.id, r.email, r.displayName); }
auto Members(Is<CollectionPath> auto& r)           { return std::tie(r.segments); }
auto Members(Is<DocumentPath> auto& r)             { return std::tie(r.parent, r.id); }
auto Members(Is<DocumentSnapshot> auto& r)         { return std::tie(r.path, r.fields, r.revision); }
auto Members(Is<DocumentWrite> auto& r)            { return std::tie(r.kind, r.path, r.fields); }
auto Members(Is<WriteBatch::Precondition> auto& r) { return std::tie(r.path, r.revision); }
auto Members(Is<WriteBatch> auto& r)               { return std::tie(r.writes, r.preconditions); }
auto Members(Is<Query::Filter> auto& r)            { return std::tie(r.field, r.comparison, r.operand); }
auto Members(Is<Query> auto& r) { return std::tie(r.collection, r.filters, r.orderField, r.descending, r.limit); }
auto Members(Is<Request> auto& r)                  { return std::tie(r.id, r.token, r.body); }
auto Members(Is<Reply> auto& r)                    { return std::tie(r.id, r.body); }

constexpr auto Highest(bool)              { return 1u; }
constexpr auto Highest(std::uint32_t)     { return UINT32_MAX; }
constexpr auto Highest(CloudErrorCode)    { return 255u; }
constexpr auto Highest(WriteKind)         { return static_cast<unsigned>(WriteKind::Delete); }
constexpr auto Highest(Query::Comparison) { return static_cast<unsigned>(Query::Comparison::Less); }
// clang-format on

template <class T>
concept Record = requires(T& record) {
    Members(record);
};

template <class T>
concept SmallNumber = Is<T, bool, std::uint32_t> || std::is_enum_v<T>;

class Encoder {
public:
    std::string bytes;

    void Put(SmallNumber auto number) { PutUnsigned(static_cast<std::uint64_t>(number)); }
    void Put(std::int64_t number) {
        PutUnsigned(static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63));
    }
    void Put(double number) { PutUnsigned(std::bit_cast<std::uint64_t>(number)); }
    void Put(Timestamp time) { Put(std::int64_t{std::chrono::nanoseconds(time.time_since_epoch()).count()}); }

    void Put(const std::string& text) {
        PutUnsigned(text.size());
        bytes += text;
    }

    void Put(const Value& value) {
        if (++depth > MaxValueDepth)
            throw CloudError(CloudErrorCode::InvalidArgument, "The value is nested too deeply");
        Put(value.Data());
        --depth;
    }

    void Put(const ValueMap& fields) {
        PutUnsigned(fields.size());
        for (const auto& [key, field] : fields) {
            Put(key);
            Put(field);
        }
    }

    template <class T>
    void Put(const std::vector<T>& items) {
        PutUnsigned(items.size());
        for (const auto& item : items)
            Put(item);
    }

    template <class T>
    void Put(const std::optional<T>& item) {
        Put(item.has_value());
        if (item) Put(*item);
    }

    template <class... Ts>
    void Put(const std::variant<Ts...>& choice) {
        PutUnsigned(choice.index());
        std::visit([this](const auto& chosen) { this->Put(chosen); }, choice);
    }

    void Put(const Record auto& record) {
        std::apply([&](const auto&... members) { (this->Put(members), ...); }, Members(record));
    }

private:
    void PutUnsigned(std::uint64_t number) {
        for (; number >= 0x80; number >>= 7)
            bytes += static_cast<char>(number | 0x80);
        bytes += static_cast<char>(number);
    }

    int depth = 0;
};

// After the first fault it has no bytes left, so whatever is still being read comes out empty.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest(bytes) {}

    bool Succeeded() const { return !failed && rest.empty(); }

    template <SmallNumber T>
    void Take(T& number) {
        number = static_cast<T>(TakeUnsigned(Highest(T{})));
    }

    void Take(std::int64_t& number) {
        const auto bits = TakeUnsigned(UINT64_MAX);
        number = static_cast<std::int64_t>(bits >> 1 ^ (0 - (bits & 1)));
    }

    void Take(double& number) { number = std::bit_cast<double>(TakeUnsigned(UINT64_MAX)); }

    void Take(Timestamp& time) {
        std::int64_t count = 0;
        Take(count);
        time = Timestamp(std::chrono::duration_cast<Timestamp::duration>(std::chrono::nanoseconds(count)));
    }

    void Take(std::string& text) {
        const auto length = TakeLength();
        text = rest.substr(0, length);
        rest.remove_prefix(length);
    }

    void Take(Value& value) {
        if (++depth > MaxValueDepth) Fail();
        Take(value.Data());
        --depth;
    }

    void Take(ValueMap& fields) {
        for (auto count = TakeLength(); count > 0 && !failed; --count) {
            std::string key;
            Take(key);
            Take(fields.try_emplace(fields.end(), std::move(key))->second);
        }
    }

    template <class T>
    void Take(std::vector<T>& items) {
        for (auto count = TakeLength(); count > 0 && !failed; --count)
            Take(items.emplace_back());
    }

    template <class T>
    void Take(std::optional<T>& item) {
        if (TakeUnsigned(1) == 1) Take(item.emplace());
    }

    template <class... Ts>
    void Take(std::variant<Ts...>& choice) {
        const auto chosen = TakeUnsigned(sizeof...(Ts) - 1);
        std::uint64_t index = 0;
        ((index++ == chosen ? Take(choice.template emplace<Ts>()) : void()), ...);
    }

    void Take(Record auto& record) {
        std::apply([&](auto&... members) { (this->Take(members), ...); }, Members(record));
    }

    // Reads past a `T` as strictly as `Take` reads one, without building it.
    template <class T>
    void Skip() {
        if constexpr (std::is_same_v<T, std::string>) {
            rest.remove_prefix(TakeLength());
        } else if constexpr (std::is_same_v<T, Value>) {
            if (++depth > MaxValueDepth) Fail();
            Skip<Value::Variant>();
            --depth;
        } else if constexpr (std::is_same_v<T, ValueMap>) {
            for (auto count = TakeLength(); count > 0 && !failed; --count) {
                Skip<std::string>();
                Skip<Value>();
            }
        } else if constexpr (requires { typename T::value_type; }) {
            for (auto count = TakeLength(); count > 0 && !failed; --count)
                Skip<typename T::value_type>();
        } else if constexpr (requires { std::variant_size<T>::value; }) {
            SkipAlternative<T>(std::make_index_sequence<std::variant_size_v<T>>());
        } else {
            T scalar{};
            Take(scalar);
        }
    }

private:
    template <class Variant, std::size_t... Index>
    void SkipAlternative(std::index_sequence<Index...>) {
        const auto chosen = TakeUnsigned(sizeof...(Index) - 1);
        ((Index == chosen ? Skip<std::variant_alternative_t<Index, Variant>>() : void()), ...);
    }

    std::uint64_t Fail() {
        failed = true;
        rest = {};
        return 0;
    }

    // The tenth digit holds only the 64th bit.
    std::uint64_t TakeUnsigned(std::uint64_t highest) {
        constexpr int LastShift = 63;
        std::uint64_t number = 0;
        for (int shift = 0; shift <= LastShift && !rest.empty(); shift += 7) {
            const auto digit = static_cast<std::uint8_t>(rest.front());
            rest.remove_prefix(1);
            if (shift == LastShift && digit > 1) return Fail();
            number |= std::uint64_t{digit & 0x7Fu} << shift;
            if (digit < 0x80) return number <= highest ? number : Fail();
        }
        return Fail();
    }

    // Every element takes at least a byte, so a length cannot exceed what is left.
    std::size_t TakeLength() {
        const auto length = TakeUnsigned(UINT32_MAX);
        return length <= rest.size() ? length : Fail();
    }

    std::string_view rest;
    bool failed = false;
    int depth = 0;
};

template <class T>
std::string Encode(const T& message) {
    Encoder encoder;
    encoder.Put(message);
    return std::move(encoder.bytes);
}

template <class T>
std::optional<T> Decode(std::string_view bytes) {
    Decoder decoder(bytes);
    std::optional<T> message(std::in_place);
    decoder.Take(*message);
    if (!decoder.Succeeded()) message.reset();
    return message;
}

template <class Choice, class T, std::size_t Index = 0>
constexpr std::size_t IndexOf() {
    if constexpr (std::is_same_v<std::variant_alternative_t<Index, Choice>, T>)
        return Index;
    else
        return IndexOf<Choice, T, Index + 1>();
}

} // namespace

std::string EncodeRequest(const Request& request) {
    return Encode(request);
}

std::string EncodeReply(const Reply& reply) {
    return Encode(reply);
}

EncodedReply EncodedReply::Of(const Reply& reply) {
    return {reply.id, reply.IsAnswer(), EncodeReply(reply)};
}

std::string EncodeFields(const ValueMap& fields) {
    return Encode(fields);
}

std::string EncodeDocumentReply(std::uint32_t id, const DocumentPath& path, std::string_view fields,
                                std::int64_t revision) {
    Encoder encoder;
    encoder.bytes.reserve(fields.size() + 128);
    encoder.Put(id);
    encoder.Put(std::uint32_t{IndexOf<ReplyBody, DocumentSnapshot>()});
    encoder.Put(path);
    encoder.bytes += fields;
    encoder.Put(revision);
    return std::move(encoder.bytes);
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
    return Decode<Request>(bytes);
}

std::optional<Reply> DecodeReply(std::string_view bytes) {
    return Decode<Reply>(bytes);
}

std::optional<ValueMap> DecodeFields(std::string_view bytes) {
    return Decode<ValueMap>(bytes);
}

bool AreEncodedFields(std::string_view bytes) {
    Decoder decoder(bytes);
    decoder.Skip<ValueMap>();
    return decoder.Succeeded();
}

} // namespace tessivar

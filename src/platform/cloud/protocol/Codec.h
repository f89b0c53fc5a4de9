#pragma once

#include "platform/cloud/protocol/Messages.h"

// The binary form of messages and of stored documents. Encoding throws `CloudError` for a value nested
// beyond `MaxValueDepth`. Decoding trusts nothing, and gives nothing unless all the bytes make one message.

namespace tessivar {

inline constexpr std::size_t MaxDocumentBytes = std::size_t{128} * 1024;
inline constexpr std::size_t MaxRequestBytes = std::size_t{256} * 1024;
inline constexpr std::size_t MaxReplyBytes = std::size_t{4} * 1024 * 1024;

// A reply in its binary form, with what its sender needs to know of it.
struct EncodedReply {
    std::uint32_t id = 0;
    bool isAnswer = true;
    std::string bytes;

    static EncodedReply Of(const Reply& reply);
};

std::string EncodeRequest(const Request& request);
std::string EncodeReply(const Reply& reply);
std::string EncodeFields(const ValueMap& fields);
// The same bytes as `EncodeReply` of the document's snapshot, from its fields as `EncodeFields` wrote them,
// so that a stored document goes out without being decoded and encoded again.
std::string EncodeDocumentReply(std::uint32_t id, const DocumentPath& path, std::string_view fields,
                                std::int64_t revision);

std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Reply> DecodeReply(std::string_view bytes);
std::optional<ValueMap> DecodeFields(std::string_view bytes);
// Whether `DecodeFields` would read the bytes, found without building what they hold.
bool AreEncodedFields(std::string_view bytes);

} // namespace tessivar

#pragma once

#include "platform/cloud/protocol/Messages.h"

// The binary form of messages and of stored documents. Encoding throws `CloudError` for a value nested
// beyond `MaxValueDepth`. Decoding trusts nothing, and gives nothing unless all the bytes make one message.

namespace tessivar {

inline constexpr std::size_t MaxDocumentBytes = 128 * 1024;
inline constexpr std::size_t MaxRequestBytes = 256 * 1024;
inline constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;

std::string EncodeRequest(const Request& request);
std::string EncodeReply(const Reply& reply);
std::string EncodeFields(const ValueMap& fields);

std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Reply> DecodeReply(std::string_view bytes);
std::optional<ValueMap> DecodeFields(std::string_view bytes);

} // namespace tessivar

/*
 * Builds one caller for the three clients, which hold references to it; declared first, it is
 * destroyed after them.
 */
#include "platform/cloud/client/CloudClient.h"

#include "platform/cloud/client/Caller.h"

namespace tessivar {

CloudClient::CloudClient(std::unique_ptr<Channel> channel, std::string sessionFile)
    : caller(std::make_unique<Caller>(std::move(channel), std::move(sessionFile))), auth(*caller),
      documents(*caller), functions(*caller) {}

CloudClient::~CloudClient() = default;

} // namespace tessivar

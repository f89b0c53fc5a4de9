#pragma once

#include "platform/cloud/client/AuthClient.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/cloud/client/FunctionsClient.h"
#include "platform/runtime/Singleton.h"

#include <memory>

namespace tessivar {

class Channel;

// The game's way to its backend, the same whether the service runs in this process or on a server.
// No call blocks. Calls reach the service in the order they were made, their tasks complete on the main
// thread in a later frame, and awaiting one that failed throws `CloudError`.
// A runtime has one when it is given a backend (`InstallCloud`); without one, `Find()` answers null.
class CloudClient : public Singleton<CloudClient> {
public:
    // `sessionFile` keeps the signed-in user between runs.
    CloudClient(std::unique_ptr<Channel> channel, std::string sessionFile);
    ~CloudClient();

    AuthClient& Auth() { return auth; }
    DocumentClient& Documents() { return documents; }
    FunctionsClient& Functions() { return functions; }

private:
    std::unique_ptr<Caller> caller;
    AuthClient auth;
    DocumentClient documents;
    FunctionsClient functions;
};

} // namespace tessivar

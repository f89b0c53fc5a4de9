#pragma once

#include "platform/cloud/client/CloudClient.h"
#include "platform/runtime/Task.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {

// A runtime on the true calendar, with the backend installed as the game installs it.
class TestDevice : public TestRuntime {
public:
    TestDevice(const std::string& dataDir, const std::string& serverUrl);

    AuthClient& Auth() { return services.Find<CloudClient>()->Auth(); }
    DocumentClient& Documents() { return services.Find<CloudClient>()->Documents(); }
    FunctionsClient& Functions() { return services.Find<CloudClient>()->Functions(); }

    const std::string& Id() { return Auth().CurrentUser()->id; }
    DocumentPath Profile() { return Collection("users").Document(Id()); }

    // Waits for the task, and gives its error if it failed.
    template <class T>
    std::optional<CloudErrorCode> ErrorOf(const Task<T>& task) {
        try {
            Await(task);
            return std::nullopt;
        } catch (const CloudError& error) {
            return error.Code();
        }
    }

    // Steps until the condition holds, for what other processes send in their own time; false after 30 s.
    bool Eventually(const std::function<bool()>& condition);
    // The same, for a wait that the rest of the test needs: after 30 s it throws, naming what it waited for.
    void WaitFor(const std::function<bool()>& condition, std::string_view what);
};

} // namespace tessivar

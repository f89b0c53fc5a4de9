#include "lobby/onboarding/Nickname.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "platform/cloud/client/CloudClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

std::string RandomWordOf(std::string_view listKey) {
    const auto list = Loc::Get(listKey);
    const auto words = Split(list, ',');
    return std::string(Random::Shared().Pick(words));
}

Task<std::optional<NicknameVerdict>> AskAsync(const Owner&, const char* function, ValueMap arguments,
                                              const char* verdictKey) {
    auto* cloud = CloudClient::Instance();
    if (!cloud) throw std::runtime_error("There is no backend.");
    const Value result = co_await cloud->Functions().Call(function, std::move(arguments));
    if (!result.As<ValueMap>()) {
        Log::Warning("[Nickname] Unexpected result of {0}", function);
        co_return std::nullopt;
    }
    const auto reason = result["error"].Or<std::string>("");
    co_return NicknameVerdict{result[verdictKey].Or(false), Loc::GetOr(reason, reason)};
}

} // namespace

int NicknameLength(std::string_view name) {
    return static_cast<int>(ToQt(name).size());
}

bool HasOnlyNicknameCharacters(std::string_view name) {
    return std::ranges::all_of(DecodeUtf8(name), [](char32_t c) {
        return (c >= U'가' && c <= U'힣') || (c < 0x80 && std::isalnum(static_cast<int>(c)));
    });
}

std::string RandomNickname(int maxLength) {
    auto words = RandomWordOf("nick.adjectives");
    words += RandomWordOf("nick.nouns");
    const auto numbered = words + std::to_string(Random::Shared().Range(0, 100));
    return NicknameLength(numbered) <= maxLength ? numbered : FromQt(ToQt(words).left(maxLength));
}

Task<std::optional<NicknameVerdict>> CheckNicknameAsync(const Owner& owner, std::string name) {
    return AskAsync(owner, "checkNickname", {{"nickname", std::move(name)}}, "available");
}

Task<std::optional<NicknameVerdict>> RegisterNicknameAsync(UserDataManager& player, std::string name,
                                                           bool isChange) {
    const auto handle = player.ProfileHandle();
    const ValueMap arguments{{"nickname", name}, {"isChange", isChange}};
    const auto verdict = co_await AskAsync(player, "registerNickname", arguments, "success");
    if (const auto profile = handle.lock(); profile && verdict && verdict->accepted) {
        profile->displayName = name;
        if (isChange) profile->nicknameChangedAt = Time::UtcNow();
        player.OnProfileUpdated(*profile);
    }
    co_return verdict;
}

} // namespace tessivar

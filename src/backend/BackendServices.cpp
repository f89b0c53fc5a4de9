/*
 * Adds the account, configuration, matchmaking, mail and progress services to a scene in one
 * batch, either under a given parent or directly in the scene.
 */
#include "backend/BackendServices.h"

#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/account/MainThreadDispatcher.h"
#include "backend/config/GameConfigManager.h"
#include "backend/config/VersionChecker.h"
#include "backend/mail/MailManager.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "backend/progress/CampaignManager.h"
#include "platform/runtime/Scene.h"

namespace tessivar {
namespace {

template <class... Service>
void AddAll(Scene& scene, Component* parent) {
    // The comma fold runs from left to right, so the services are added in the order of the
    // template arguments: the dispatcher first, then BackendManager, and AuthManager after it.
    scene.Together([&] { ((parent ? scene.AddUnder<Service>(*parent) : scene.Add<Service>()), ...); });
}

} // namespace

void AddBackendServices(Scene& scene, Component* parent) {
    AddAll<MainThreadDispatcher::DispatcherBehaviour, BackendManager, AuthManager, UserDataManager,
           VersionChecker, GameConfigManager, MatchmakingManager, MailManager, CampaignManager,
           AchievementManager>(scene, parent);
}

} // namespace tessivar

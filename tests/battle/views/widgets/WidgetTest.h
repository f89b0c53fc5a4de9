#pragma once

#include <gmock/gmock.h>

#include "net/BattleComponents.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Scene.h"
#include "support/ui/TestScreen.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

// A screen with a few of the battle's widgets on it. A warning or an error that the test leaves fails it.
struct WidgetTest : testing::Test, TestScreen {
    void TearDown() override {
        EXPECT_THAT(runtime.warnings, testing::IsEmpty());
        EXPECT_THAT(runtime.errors, testing::IsEmpty());
        runtime.scenes.Active().Clear();
    }

    // Loads the items, and gives the first `T` among them.
    template <class T>
    T& Place(const std::string& items) {
        LoadQml("import Tessivar.BattleViews; Item { " + items + " }");
        return First<T>();
    }
    template <class T>
    T& First() {
        return *runtime.scenes.Active().FindAll<T>().at(0);
    }

    // Adds a battle against the computer to the scene, and runs it to the mulligan.
    BattleNetGameManager& StartBattle() {
        MatchContext::IsSinglePlayer() = true;
        session.StartSinglePlayer();
        auto& manager = AddBattleComponents(runtime.scenes.Active()).manager;
        pilot.WaitUntil(
            [&] { return manager.IsNetSpawned() && manager.CurrentPhase() == GamePhase::Mulligan; });
        runtime.warnings.clear(); // the battle warns that there is no player, and takes a starter deck
        return manager;
    }

    std::string TextOf(std::string_view name) { return Label(&pilot.Expect(name)).Text(); }

    SessionRunner session;
    Owner listener;
};

} // namespace tessivar

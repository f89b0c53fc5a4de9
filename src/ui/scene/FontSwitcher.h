#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"

class QQuickItem;

namespace tessivar {

// Puts the language's font on every text of the loaded scenes: when it starts, at each change of language,
// and a frame after each scene load, once the new scene's items exist. Sizes stay as they are.
class FontSwitcher : public Component {
public:
    // Also the texts of hidden items.
    bool includeInactive = true;
    // Leaves the texts that carry a `LocalizedFont` to it.
    bool skipLocalizedFont = true;

    // The number of texts that took the font: 0 when the configuration or its font is missing.
    int SwitchAllFonts() const;

private:
    void OnEnable() override;
    void Start() override { SwitchAllFonts(); }
    Routine SwitchAfterLoad();
};

} // namespace tessivar

#pragma once

#include "ui/scene/TextCompanion.h"

namespace tessivar {

// How one text departs from the language's font: a family of its own for a language, or the language's
// size factor. It applies when it is enabled and at each change of language while it is; the font
// switcher leaves its item alone.
class LocalizedFont : public tessivar::TextCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString koreanFontOverride MEMBER koreanFontOverride)
    Q_PROPERTY(QString englishFontOverride MEMBER englishFontOverride)
    Q_PROPERTY(bool adjustSize MEMBER adjustSize)

public:
    using TextCompanion::TextCompanion;

    void Apply() const;
    // The size the item had as this woke; 0 without an item. Every size is worked out from it, so that
    // changes of language never compound.
    float OriginalSize() const { return originalSize; }

    QString koreanFontOverride;
    QString englishFontOverride;
    bool adjustSize = false;

private:
    void OnWake() override;
    void OnEnable() override;

    float originalSize = 0;
};

} // namespace tessivar

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// Lists the shipped cards and sprites for the gallery, and switches its language.
class GalleryCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // A {cardId, unitType} pair for every card, and then for every token.
    Q_INVOKABLE QVariantList cards() const;
    // The manifests' sprites, but for the figures that the cards show.
    Q_INVOKABLE QStringList sprites() const;
    Q_INVOKABLE void switchLanguage() const;
};

} // namespace tessivar

#pragma once

#include "platform/runtime/Owner.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// Rules as rich text that Qt breaks only between words: never inside "+1/+1", "[Same row]" or a Korean word.
QString KeepWordsWhole(QString rules);

// Hands CardFace.qml the summary of a card or, while `cardId` is 0, of a unit type, and follows the language.
class CardFaceData : public QObject, private Owner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cardId MEMBER cardId NOTIFY subjectChanged)
    Q_PROPERTY(int unitType MEMBER unitType NOTIFY subjectChanged)
    // The fields of CardSummary. Enumerations are their names; an absent rarity is "" and an absent cost -1.
    Q_PROPERTY(QVariantMap summary MEMBER summary NOTIFY summaryChanged)

public:
    explicit CardFaceData(QObject* parent = nullptr);

    // Reads the content again, which a balance patch may have changed.
    Q_INVOKABLE void refresh();

    Q_SIGNAL void subjectChanged();
    Q_SIGNAL void summaryChanged();

private:
    int cardId = 0;
    int unitType = 0;
    QVariantMap summary;
};

} // namespace tessivar

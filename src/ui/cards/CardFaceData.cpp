/*
 * Flattens a CardSummary into a map that QML can read, and rebuilds it when the subject or the
 * language changes. Rules text is prepared for line breaking on the way.
 */
#include "ui/cards/CardFaceData.h"

#include "content/text/LocaleManager.h"
#include "platform/runtime/Enum.h"
#include "ui/cards/CardSummary.h"
#include "ui/widgets/Convert.h"

#include <QRegularExpression>

#include <utility>

namespace tessivar {

// Qt would break a line inside "+1/+1", inside "[Same row]" and between any two Korean syllables.
QString KeepWordsWhole(QString rules) {
    // Matches places, not characters, so the replacement only inserts: a joiner goes after the
    // slash of "+1/+1", and before a Hangul syllable that follows another or a digit.
    static const QRegularExpression breakPoint(R"((?<=\d/)|(?<=[\p{Hangul}\d])(?=\p{Hangul}))");
    // Matches a space whose next bracket is a closing one, like that in "[Same row]"; spaces
    // outside brackets stay breakable.
    static const QRegularExpression spaceInBrackets(R"( (?=[^\[]*\]))");
    constexpr QChar WordJoiner(0x2060);
    return rules.replace(breakPoint, WordJoiner).replace(spaceInBrackets, "&nbsp;");
}

namespace {

QVariantMap ToVariant(const CardSummary& card) {
    QStringList icons;
    for (const auto& icon : card.effectIcons)
        icons.append(ToQt(icon));
    return {{"name", ToQt(card.name)},
            {"artwork", ToQt(card.artwork)},
            {"typeName", ToQt(card.typeName)},
            {"rules", KeepWordsWhole(ToQt(card.rules))},
            {"effectIcons", icons},
            {"element", ToQt(EnumName(card.element))},
            {"tribe", ToQt(EnumName(card.tribe))},
            {"rarity", ToQt(card.rarity ? EnumName(*card.rarity) : "")},
            {"cost", card.cost.value_or(-1)},
            {"isUnit", card.isUnit},
            {"attack", card.attack},
            {"hitPoints", card.hitPoints}};
}

} // namespace

// An empty summary gives QML every key from the start, before a subject is set.
CardFaceData::CardFaceData(QObject* parent) : QObject(parent), summary(ToVariant({})) {
    connect(this, &CardFaceData::subjectChanged, this, &CardFaceData::refresh);
    LocaleManager::OnLocaleChanged().Subscribe(*this, [this] { refresh(); });
}

void CardFaceData::refresh() {
    auto fresh = ToVariant(cardId != 0 ? CardSummary::OfCard(cardId) : CardSummary::OfUnit(unitType));
    // Setting an equal subject or refreshing unchanged content emits nothing, so bindings are not
    // evaluated again for it.
    if (fresh == summary) return;
    summary = std::move(fresh);
    Q_EMIT summaryChanged();
}

} // namespace tessivar

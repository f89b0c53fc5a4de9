#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/runtime/Owner.h"

namespace tessivar {

// The game's texts for QML. Write `Tr.texts.get(key)`: a binding that goes through `texts` runs again
// when the language changes.
class Tr : public QObject, private Owner {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tessivar::Tr* texts READ Texts NOTIFY languageChanged)
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    Tr();

    Q_INVOKABLE QString get(const QString& key) const;
    Q_INVOKABLE QString format(const QString& key, const QVariantList& args) const;

    // The family that a text starts with: the language's, as it is now. Texts that already exist take
    // another language's from the `FontSwitcher`, not from a binding.
    Q_INVOKABLE QString startFamily() const;
    // `wanted` (an outline, a raised or a sunken edge) when the text may be drawn with it in the family,
    // else the plain style: see `CanStyle`.
    Q_INVOKABLE int style(const QString& text, int wanted, const QString& family) const;

    Tr* Texts() { return this; }
    QString Language() const;

    Q_SIGNAL void languageChanged();
};

} // namespace tessivar

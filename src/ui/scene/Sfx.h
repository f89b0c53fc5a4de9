#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// The sound that the kit's controls make.
class Sfx : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void click() const;
};

} // namespace tessivar

/*
 * Builds the default data folder's path from Qt's standard locations, without creating it.
 */
#include "app/LaunchOptions.h"

#include <QStandardPaths>

namespace tessivar {

std::string LaunchOptions::DefaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/tessivar";
}

} // namespace tessivar

#include "battle/tutorial/overlay/TutorialPage.h"

#include <QFile>

#include "platform/runtime/Log.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// The compositions are files of this QML module, so "Tutorial/<name>" is also their place in the resources.
std::string FindPicture(const std::string& name) {
    auto path = "Tutorial/" + name;
    if (QFile::exists(ToQt(":/qml/Tessivar/" + path + ".qml"))) return path;
    Log::Warning("[Tutorial] Image not found: {0}", path);
    return {};
}

} // namespace

TutorialPage TutorialPage::Create(std::string body, std::string imageName, std::string title) {
    TutorialPage page;
    page.title = std::move(title);
    page.body = std::move(body);
    page.imageName = std::move(imageName);
    return page;
}

const std::string& TutorialPage::GetImage() {
    if (!image.empty() || imageName.empty()) return image;
    if (!cached) cached = FindPicture(imageName);
    return *cached;
}

} // namespace tessivar

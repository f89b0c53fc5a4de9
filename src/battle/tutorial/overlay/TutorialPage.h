#pragma once

#include <optional>
#include <string>

namespace tessivar {

// One page of a tutorial.
class TutorialPage {
public:
    static TutorialPage Create(std::string body, std::string imageName, std::string title);

    // The picture's path, or nothing. A name without a picture is a warning, once.
    const std::string& GetImage();

    std::string title;
    // May hold markup.
    std::string body;
    // Any sprite. It wins over `imageName`.
    std::string image;
    // One of the compositions in tutorial/pictures/.
    std::string imageName;

private:
    std::optional<std::string> cached;
};

} // namespace tessivar

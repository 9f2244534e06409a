#include "choosers/ChooserSupport.h"

#include "platform/FileSystem.h"

std::string CardsetsParent(const std::string& cardsetsDir) {
    // Cut before the last separator: "/games/Cardsets" gives "/games", and
    // "/games/Cardsets/" gives "/games/Cardsets" (one separator less).
    const auto at = cardsetsDir.rfind(Platform::PathDelim);
    if (at == std::string::npos)
        return {};
    if (at == 0)
        return std::string(1, Platform::PathDelim);
    return cardsetsDir.substr(0, at);
}

TParentDirSwitch::TParentDirSwitch(const std::string& cardsetsDir)
    : previous_(Platform::GetCurrentDir()) {
    // Paths are compared exactly: two folders whose names differ only in case
    // are two folders here.
    const std::string parent = CardsetsParent(cardsetsDir);
    if (!parent.empty() && parent != previous_)
        switched_ = Platform::SetCurrentDir(parent);
}

TParentDirSwitch::~TParentDirSwitch() {
    if (switched_)
        Platform::SetCurrentDir(previous_);
}

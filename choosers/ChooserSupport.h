#pragma once
// What the two chooser windows share: the switch to the card-set directory's
// parent around the creation of their tables.

#include <string>

// The card-set directory's parent: the path cut before its last separator, so a
// path ending with a separator gives itself without it ("/" for a folder in the
// root). Empty for a name without any separator, which lies in the working
// directory already.
std::string CardsetsParent(const std::string& cardsetsDir);

// Makes the parent of the card-set directory the working directory for its
// lifetime (unless it already is) and switches back afterwards, so that a table
// created meanwhile finds the same "Cardsets" again.
class TParentDirSwitch {
public:
    explicit TParentDirSwitch(const std::string& cardsetsDir);
    ~TParentDirSwitch();
    TParentDirSwitch(const TParentDirSwitch&) = delete;
    TParentDirSwitch& operator=(const TParentDirSwitch&) = delete;

private:
    std::string previous_;
    bool switched_ = false;
};

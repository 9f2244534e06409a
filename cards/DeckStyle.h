#pragma once
// How one deck looks: its size, colours, letters and which of the painters'
// variants it uses.

#include <QColor>
#include <QString>

#include <array>

// How the jack, queen and king are drawn.
enum class CourtLook {
    Figure,   // a framed, double-ended crowned figure
    Monogram, // a framed crown over a big letter, double-ended
    Flat,     // a flat coloured panel with the letter and the suit
};

// How the backs are drawn.
enum class BackLook {
    Classic, // fine patterns inside a white margin
    Flat,    // bold flat colour with one simple motif, no margin
};

struct DeckStyle {
    QString name;
    int width = 71;
    int height = 96;
    double cornerRadius = 5;
    CourtLook court = CourtLook::Figure;
    BackLook backs = BackLook::Classic;
    QColor paper = QColor(255, 255, 255);
    QColor border = QColor(120, 120, 120);
    std::array<QColor, 4> suitColors; // club, diamond, heart, spade
    QString indexFamily = "DejaVu Sans Condensed";
    bool indexBold = true;
    double indexHeight = 9; // cap height of the corner rank, pixels
    double indexPip = 7;    // size of the corner suit mark
    double indexMargin = 3; // from the card's edge to the index
    double pipSize = 12;    // pips of the number cards
    double acePip = 30;     // the centre pip of an ace
    double pipLeft = 0.3;   // x of the left pip column, fraction of the width
    double pipTop = 0.2;    // y of the top pip row, fraction of the height
    QString courtFamily = "DejaVu Serif";
    int backCount = 9;
    int shadowOffset = 4;
};

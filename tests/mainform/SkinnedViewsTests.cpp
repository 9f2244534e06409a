// The advice panel, the statistics window and its cash chart drawn in every
// shipped skin (and in the toolkit's plain look): each text fits its place and
// stands out from what lies behind it.

#include "game/AccuracyChart.h"
#include "game/AdvicePanel.h"
#include "game/CashChart.h"
#include "game/DecisionLog.h"
#include "game/GameStatistics.h"
#include "game/StatisticsForm.h"
#include "game/advice/Advice.h"
#include "platform/SkinData.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Gives the relative luminance of a colour, from 0 for black to 1 for white. Each channel is first
// turned from its stored sRGB value into linear light; only then may the three be weighted and
// added, with weights that sum to 1.
double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Dark values lie on the straight part of the sRGB curve: 10 / 255 = 0.0392 is still
        // divided by 12.92, while 11 / 255 = 0.0431 takes the power branch.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// The contrast of a label's text against its background, as drawn inside
// the picture of its window: the commonest colour of its box is the
// background, the pixel farthest from it in brightness the text.
double TextContrast(const QImage& window, const QRect& box) {
    // Exact colours are counted, so each blended shade at a letter's edge is an entry of its own
    // and the plain background keeps the highest count. The box is read as pixel coordinates and
    // must lie inside the picture.
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[window.pixel(x, y)];
    QRgb background = 0;
    // Starting at -1 lets the first colour win whatever its count. An empty box leaves the map
    // empty, and the result is then 1, which fails the callers' check.
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const double back = Luminance(background);
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double text = Luminance(it.key());
        // The brighter of the two goes on top, so light text on dark is measured like dark on
        // light. The 0.05 keeps black from dividing by zero and limits the ratio to 1.05 / 0.05 =
        // 21.
        const double ratio = (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
        best = std::max(best, ratio);
    }
    return best;
}

// The skins the program ships, and none for the plain look.
QStringList Skins() {
    QStringList skins{""};
    const QString dir = QString::fromStdString(TestSupport::ProgramDir()) + "/Skins";
    // A missing folder gives an empty list rather than an error, so the tests would quietly run on
    // fewer looks; the count asserted in the advice panel test catches that.
    for (const QString& file : QDir(dir).entryList({"*.skn"}, QDir::Files, QDir::Name))
        skins << dir + "/" + file;
    return skins;
}

// The WCAG minimum for text of normal size. Grey 119 on white has luminance 0.184 and gives 1.05 /
// 0.234 = 4.48, just too little.
constexpr double ReadableContrast = 4.5;

TEST(SkinnedViewsTest, AdvicePanelTextIsReadableInEverySkin) {
    ASSERT_GE(Skins().size(), 5) << "the four shipped skins and the plain look";
    Advice::TPosition position;
    position.Unseen = Advice::FullDeck(52);
    position.PlayerTotal = 16;
    position.DealerUpPoints = 10;
    position.CanDoubleDown = true;
    const auto advice = Advice::Evaluate(position);
    ASSERT_TRUE(advice);

    for (const QString& skin : Skins()) {
        // Declared before the panel, so it is destroyed after it, and loaded before the panel is
        // built. Each pass starts with fresh skin data.
        TspSkinData skinData;
        if (!skin.isEmpty())
            skinData.LoadFromCompressedFile(skin.toStdString());
        TAdvicePanel panel;
        panel.ShowAdvice(advice);
        // Style and font must be settled before the text widths are measured below.
        panel.ensurePolished();
        const QImage picture = panel.grab().toImage();
        for (QLabel* label : panel.findChildren<QLabel*>()) {
            // The panel itself is never shown, so isVisible() would be false for its labels and
            // the loop would check nothing; isVisibleTo() asks whether a label would show along
            // with the panel.
            if (!label->isVisibleTo(&panel))
                continue;
            EXPECT_FALSE(label->text().isEmpty());
            // The text must fit its box.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << skin.toStdString() << " " << label->objectName().toStdString();
            EXPECT_GE(TextContrast(picture, label->geometry()), ReadableContrast)
                << skin.toStdString() << " " << label->objectName().toStdString();
        }
    }
}

// Every visible label of a window: it fits its box and stands out.
void ExpectReadableLabels(QWidget& window, const QString& skin) {
    const QImage picture = window.grab().toImage();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // An empty label has only background, a contrast of 1, so it is passed over here instead
        // of failing.
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        // A label's own position is relative to its parent; mapTo() gives the place in the
        // window's picture even for labels nested in other widgets.
        const QRect box(label->mapTo(&window, QPoint(0, 0)), label->size());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << skin.toStdString() << " " << label->text().toStdString();
        EXPECT_GE(TextContrast(picture, box), ReadableContrast)
            << skin.toStdString() << " " << label->text().toStdString();
    }
}

TEST(SkinnedViewsTest, StatisticsWindowAndCashChartAreReadableInEverySkin) {
    TGameStatistics statistics;
    int cash = 100;
    // Three rounds bring -20 + 15 + 15 = +10, so the 69 rounds before the first loss raise 100 to
    // 330. Round 69 then takes all 330, and rounds 139 and 209 do the same with what is there:
    // three bankruptcies in 260 rounds.
    for (int round = 0; round < 260; ++round) {
        // Ups and downs, and every 70th round all is lost.
        const int change = round % 70 == 69 ? -cash : round % 3 == 0 ? -20 : 15;
        cash += change;
        // Recorded before the cash is refilled, so that the history receives the 0; the new 100
        // appears only through the next round's result.
        statistics.RecordRound({change > 0 ? TRoundRecord::rrWon : TRoundRecord::rrLost, change,
                                cash, false, false, round % 5 == 0});
        if (cash <= 0)
            cash = 100;
    }
    statistics.RecordPlay(true);
    // Without a bankruptcy in the history, the checks for its name and marks below would have
    // nothing to find.
    ASSERT_GT(std::count_if(statistics.History().begin(), statistics.History().end(),
                            [](const TCashPoint& p) { return p.Bankrupt; }),
              0)
        << "the chart has bankruptcies to mark";

    for (const QString& skin : Skins()) {
        TspSkinData skinData;
        if (!skin.isEmpty())
            skinData.LoadFromCompressedFile(skin.toStdString());
        TStatisticsForm window(statistics, {});
        window.resize(window.sizeHint());
        window.ensurePolished();
        // Lays the children out at once; the window is never shown, and the labels' positions are
        // read straight afterwards.
        window.layout()->activate();
        ExpectReadableLabels(window, skin);

        TCashChart& chart = *window.CashChart1;
        const QImage picture = chart.grab().toImage();
        ASSERT_FALSE(chart.DrawnTexts().empty());
        bool bankruptcyNamed = false, axisLabelled = false;
        for (const TCashChart::TDrawnText& text : chart.DrawnTexts()) {
            EXPECT_TRUE(chart.rect().contains(text.Box))
                << skin.toStdString() << " " << text.Text.toStdString();
            // A failed EXPECT does not stop the test, so a box reaching beyond the chart is
            // clipped here to keep the pixel reads inside the picture.
            EXPECT_GE(TextContrast(picture, text.Box & chart.rect()), ReadableContrast)
                << skin.toStdString() << " " << text.Text.toStdString();
            bankruptcyNamed |= text.Text.contains("bankrupt");
            axisLabelled |= text.Text == "$0";
        }
        EXPECT_TRUE(bankruptcyNamed);
        EXPECT_TRUE(axisLabelled);
        // The bankruptcy marks and the line are drawn in their colours.
        int marks = 0, line = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Only exact matches count, blended edge pixels do not, so the limits below are
                // modest lower bounds.
                marks += picture.pixel(x, y) == TCashChart::Bankruptcy;
                line += picture.pixel(x, y) == TCashChart::Line;
            }
        EXPECT_GT(marks, 20) << skin.toStdString();
        EXPECT_GT(line, 200) << skin.toStdString();
    }
}

TEST(SkinnedViewsTest, AccuracyChartAndMissedPositionsAreReadableInEverySkin) {
    TGameStatistics statistics;
    TDecisionLog decisions;
    // Accuracy that grows over five blocks and a part block, missing mostly 16 against 10.
    for (int i = 0; i < 5 * TDecisionLog::BlockSize + 20; ++i) {
        // The divisor grows by one with each block: every 2nd decision is missed in the first,
        // every 6th in the fifth and every 7th in the part block.
        const bool missed = i % (2 + i / TDecisionLog::BlockSize) == 0;
        // Every third decision is a pkHard 16, the others are pairs: i = 12 gives 16 against 3, i
        // = 13 gives 4 against 4.
        const Trainer::TPositionKey key{i % 3 == 0 ? Trainer::TPositionKey::pkHard
                                                   : Trainer::TPositionKey::pkPair,
                                        i % 3 == 0 ? 16 : 1 + i % 10, 1 + i % 10};
        // Hold is the right play throughout, and a miss is a hit instead. Misses cost from 400 to
        // 400 + 37 * 8 = 696, other decisions nothing.
        decisions.Record({key, Trainer::TPlayKind::pkHold,
                          missed ? Trainer::TPlayKind::pkHit : Trainer::TPlayKind::pkHold,
                          missed ? 400 + 37 * (i % 9) : 0});
    }
    ASSERT_EQ(decisions.Accuracy().size(), 6u);
    // Enough different positions to fill every row of the table, which also makes front() below
    // valid.
    ASSERT_GE(decisions.MostMissed(TStatisticsForm::MissedRows).size(),
              std::size_t(TStatisticsForm::MissedRows));

    for (const QString& skin : Skins()) {
        TspSkinData skinData;
        if (!skin.isEmpty())
            skinData.LoadFromCompressedFile(skin.toStdString());
        TStatisticsForm window(statistics, {}, nullptr, &decisions);
        window.resize(window.sizeHint());
        window.ensurePolished();
        window.layout()->activate();
        ExpectReadableLabels(window, skin);
        // The table shows the most missed first, with its count and cost.
        const TMissedPosition first = decisions.MostMissed(1).front();
        // Row 1 holds the first position. The expected texts come from the log itself, so they
        // follow the data made above.
        EXPECT_EQ(window.MissedCell(1, 0)->text().toStdString(), Trainer::KeyText(first.Key));
        EXPECT_EQ(window.MissedCell(1, 1)->text(), QString::number(first.Times));
        EXPECT_EQ(window.MissedCell(1, 2)->text(), QString::number(first.Cost, 'f', 2));

        TAccuracyChart& chart = *window.AccuracyChart1;
        const QImage picture = chart.grab().toImage();
        ASSERT_FALSE(chart.DrawnTexts().empty());
        bool legend = false, percent = false;
        for (const TAccuracyChart::TDrawnText& text : chart.DrawnTexts()) {
            EXPECT_TRUE(chart.rect().contains(text.Box))
                << skin.toStdString() << " " << text.Text.toStdString();
            EXPECT_GE(TextContrast(picture, text.Box & chart.rect()), ReadableContrast)
                << skin.toStdString() << " " << text.Text.toStdString();
            legend |= text.Text == "EV lost per decision";
            percent |= text.Text == "100%";
        }
        EXPECT_TRUE(legend);
        EXPECT_TRUE(percent);
        // Both lines are drawn in their colours.
        int share = 0, cost = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Each line is counted by itself, so one that is missing or hidden by the other
                // fails its own limit.
                share += picture.pixel(x, y) == TAccuracyChart::ShareLine;
                cost += picture.pixel(x, y) == TAccuracyChart::CostLine;
            }
        EXPECT_GT(share, 100) << skin.toStdString();
        EXPECT_GT(cost, 100) << skin.toStdString();
    }
}

} // namespace

// A dialog whose widgets are built on its first showing: every way of showing
// it builds them, once; hiding builds nothing.

#include "platform/DeferredDialog.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts its buildings and makes one child, as the game's windows do.
class CountingDialog : public TDeferredDialog {
public:
    int builds = 0;

protected:
    void BuildWidgets() override {
        ++builds;
        new QWidget(this);
    }
};

TEST(DeferredDialogTest, EveryWayOfShowingBuildsOnceAndHidingBuildsNothing) {
    const std::pair<const char*, std::function<void(CountingDialog&)>> ways[] = {
        {"show", [](CountingDialog& d) { d.show(); }},
        {"setVisible", [](CountingDialog& d) { d.setVisible(true); }},
        {"open", [](CountingDialog& d) { d.open(); }},
        {"EnsureWidgets", [](CountingDialog& d) { d.EnsureWidgets(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        CountingDialog dialog;
        dialog.hide();
        dialog.setVisible(false);
        EXPECT_EQ(dialog.builds, 0);
        EXPECT_FALSE(dialog.WidgetsBuilt());
        way.second(dialog);
        EXPECT_EQ(dialog.builds, 1);
        EXPECT_TRUE(dialog.WidgetsBuilt());
        for (int again = 0; again < 2; ++again) {
            dialog.hide();
            dialog.show();
            dialog.EnsureWidgets();
        }
        dialog.hide();
        EXPECT_EQ(dialog.builds, 1);
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 1);
    }
}

} // namespace

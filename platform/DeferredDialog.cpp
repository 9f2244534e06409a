#include "platform/DeferredDialog.h"

void TDeferredDialog::EnsureWidgets() {
    if (built_)
        return;
    // Marked first: whatever the building does, it runs only once.
    built_ = true;
    BuildWidgets();
}

void TDeferredDialog::setVisible(bool visible) {
    if (visible)
        EnsureWidgets();
    QDialog::setVisible(visible);
}

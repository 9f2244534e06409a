/*
 * Blocks until the player closes the box; the text is read as local 8-bit.
 */
#include "platform/ErrorMessage.h"

#include <QMessageBox>

namespace Platform {

void ShowErrorMessage(QWidget* parent, const std::string& message) {
    QMessageBox::critical(parent, ApplicationTitle, QString::fromLocal8Bit(message));
}

} // namespace Platform

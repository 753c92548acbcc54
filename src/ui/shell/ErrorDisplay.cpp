#include "ui/shell/ErrorDisplay.h"

#include "core/util/AppError.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/PlainMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace
{

// The display on screen, if any: a further error while it waits for the user replaces its text
// instead of stacking a new one on top (a retry that fails again would otherwise add one each time).
QPointer<QMessageBox> current;

// What waits for the display to close, each with the object whose lifetime it follows.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;

// Runs what waited, after the display's own event loop has ended.
void runWaiting()
{
    for (auto &[context, next] : std::exchange(waiting, {}))
        if (context)
            QTimer::singleShot(0, context.data(), std::move(next));
}

} // namespace

void ErrorDisplay::show(const QString &message)
{
    if (DialogSeam::answerMessage(QStringLiteral("ErrorDisplay"), message))
        return;
    if (current) {
        current->setText(message);
        return;
    }
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(PlainMessageBox::Caption), message,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.setTextFormat(Qt::PlainText);
    current = &box;
    box.exec();
    runWaiting();
}

bool ErrorDisplay::showing()
{
    return !current.isNull();
}

void ErrorDisplay::afterClosed(QObject *context, std::function<void()> next)
{
    if (!showing()) {
        next();
        return;
    }
    waiting.emplace_back(context, std::move(next));
}

QString ErrorDisplay::messageOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const AppError *>(&error))
        return own->message();
    // The workbook engine's and the standard library's errors carry their message as UTF-8.
    return QString::fromUtf8(error.what());
}

void ErrorDisplay::show(const std::exception &error)
{
    show(messageOf(error));
}

void ErrorDisplay::showUnknown()
{
    show(QStringLiteral("Erro inesperado..."));
}

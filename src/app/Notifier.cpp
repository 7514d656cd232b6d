#include "app/Notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace zorvex {

QWidget* MessageBoxNotifier::parent() const
{
    return parent_ ? parent_ : QApplication::activeWindow();
}

void MessageBoxNotifier::message(const QString& text)
{
    QMessageBox::information(parent(), QApplication::applicationName(), text);
}

void MessageBoxNotifier::error(const QString& text)
{
    QMessageBox::critical(parent(), QApplication::applicationName(), text);
}

bool MessageBoxNotifier::question(const QString& caption, const QString& text)
{
    return QMessageBox::question(parent(), caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool RecordingNotifier::question(const QString& caption, const QString& text)
{
    lines_ << QStringLiteral("QUESTION: ") + caption + QStringLiteral(": ") + text;
    return answers_.isEmpty() ? true : answers_.takeFirst();
}

QStringList RecordingNotifier::takeLines()
{
    QStringList out;
    out.swap(lines_);
    return out;
}

} // namespace zorvex

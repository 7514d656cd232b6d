/*
 * Implements the two notifiers. MessageBoxNotifier shows modal Qt dialogs titled with the
 * application name. RecordingNotifier appends a prefixed line for each call and answers from
 * queues filled beforehand, oldest first.
 */
#include "app/Notifier.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zorvex {

QWidget* MessageBoxNotifier::parent() const
{
    // With no parent given, the boxes attach to whichever window is active at the time of the
    // call, which may be none.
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

std::optional<QString> MessageBoxNotifier::askText(const QString& caption, const QString& text, int maxLength)
{
    QInputDialog dialog(parent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A name longer than the store takes is cut, as the recorder cuts it.
    return dialog.textValue().left(maxLength);
}

std::optional<QString> RecordingNotifier::askText(const QString& caption, const QString& text, int maxLength)
{
    lines_ << QStringLiteral("ASK: ") + caption + QStringLiteral(": ") + text;
    // An empty queue and a queued nullopt both act as a cancel; a queued text is cut to maxLength
    // as the real dialog's answer is.
    const std::optional<QString> answer = texts_.isEmpty() ? std::nullopt : texts_.takeFirst();
    return answer ? std::optional<QString>(answer->left(maxLength)) : std::nullopt;
}

bool RecordingNotifier::question(const QString& caption, const QString& text)
{
    lines_ << QStringLiteral("QUESTION: ") + caption + QStringLiteral(": ") + text;
    return answers_.isEmpty() ? true : answers_.takeFirst();
}

QStringList RecordingNotifier::takeLines()
{
    QStringList out;
    // Swapping hands the lines over and leaves the recorder empty for the next run.
    out.swap(lines_);
    return out;
}

} // namespace zorvex

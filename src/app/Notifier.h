#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zorvex {

// Message boxes and Yes/No questions of the program, so tests and scripted runs never block.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void message(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual bool question(const QString& caption, const QString& text) = 0;
    // Asks for a line of text (at most maxLength characters); nullopt when the user cancels.
    virtual std::optional<QString> askText(const QString& caption, const QString& text, int maxLength) = 0;
};

// Real modal boxes over a window.
class MessageBoxNotifier : public Notifier {
public:
    explicit MessageBoxNotifier(QWidget* parent) : parent_(parent) {}
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& text, int maxLength) override;

private:
    QWidget* parent() const;
    QWidget* parent_;
};

// Keeps what would have been shown; questions get the answers queued (default yes), requests
// for a text the texts queued (default: cancelled).
class RecordingNotifier : public Notifier {
public:
    void message(const QString& text) override { lines_ << QStringLiteral("MESSAGE: ") + text; }
    void error(const QString& text) override { lines_ << QStringLiteral("MESSAGE: ") + text; }
    bool question(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& text, int maxLength) override;
    void queueAnswer(bool yes) { answers_ << yes; }
    void queueText(const std::optional<QString>& text) { texts_ << text; }
    const QStringList& lines() const { return lines_; }
    QStringList takeLines();

private:
    QStringList lines_;
    QList<bool> answers_;
    QList<std::optional<QString>> texts_;
};

} // namespace zorvex

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zorvex {

// Message boxes and Yes/No questions of the program, so tests and scripted runs never block.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void message(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual bool question(const QString& caption, const QString& text) = 0;
};

// Real modal boxes over a window.
class MessageBoxNotifier : public Notifier {
public:
    explicit MessageBoxNotifier(QWidget* parent) : parent_(parent) {}
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& caption, const QString& text) override;

private:
    QWidget* parent() const;
    QWidget* parent_;
};

// Keeps what would have been shown; questions get the answers queued (default yes).
class RecordingNotifier : public Notifier {
public:
    void message(const QString& text) override { lines_ << QStringLiteral("MESSAGE: ") + text; }
    void error(const QString& text) override { lines_ << QStringLiteral("MESSAGE: ") + text; }
    bool question(const QString& caption, const QString& text) override;
    void queueAnswer(bool yes) { answers_ << yes; }
    const QStringList& lines() const { return lines_; }
    QStringList takeLines();

private:
    QStringList lines_;
    QList<bool> answers_;
};

} // namespace zorvex

#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

namespace zorvex {

class LeagueSession;

// At start, brings in the leagues whose "Data [X]" folder holds dBase tables but no league
// file yet, with the busy indicator showing how far it got. The dBase files stay as they are.
class StartupImport {
    Q_DECLARE_TR_FUNCTIONS(StartupImport)
public:
    // Imports what waits under the data root; does nothing when no league waits.
    static StartupImport run(const QString& dataRoot);

    // True when some folder of dBase tables was found (imported or not).
    bool attempted() const { return !leagues_.isEmpty(); }
    bool failed() const { return !failures_.isEmpty(); }
    // For the status bar: what was imported, or which file stopped it.
    const QString& note() const { return note_; }
    // Per league whose import failed, why, as the box says it: the file (and record) at fault
    // and the reason.
    const QMap<QString, QString>& failures() const { return failures_; }
    // Tells the session why those leagues have no league file, so that opening one of them
    // says so instead of only that its file is not there.
    void explainMissingLeagues(LeagueSession& session) const;

private:
    QStringList leagues_;
    QString note_;
    QMap<QString, QString> failures_;
};

} // namespace zorvex

#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// At start, brings in the leagues whose "Data [X]" folder holds dBase tables but no league
// file yet, with the busy indicator showing how far it got. The dBase files stay as they are.
class StartupImport {
public:
    // Imports what waits under the data root; does nothing when no league waits.
    static StartupImport run(const QString& dataRoot);

    // True when some folder of dBase tables was found (imported or not).
    bool attempted() const { return !leagues_.isEmpty(); }
    bool failed() const { return failed_; }
    // For the status bar: what was imported, or which file stopped it.
    const QString& note() const { return note_; }

private:
    QStringList leagues_;
    QString note_;
    bool failed_ = false;
};

} // namespace zorvex

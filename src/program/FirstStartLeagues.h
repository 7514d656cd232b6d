#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QString>

class QTextStream;

namespace zorvex {

class Notifier;

// The first start of a data root without leagues: asks whether to load the real NBA and WNBA
// seasons from the leagues' public game feeds or to build the demo leagues, and does it, with
// the busy indicator showing how far it got. Without the network (a feed that cannot be
// reached) the demo leagues are built instead, and the note says why.
class FirstStartLeagues {
    Q_DECLARE_TR_FUNCTIONS(FirstStartLeagues)
public:
    enum class Built { None, Demo, Real };
    struct Result {
        Built built = Built::None;
        QString note;  // for the status bar
    };

    // Does nothing when the data root holds a league. `ask` false builds the demo at once (runs
    // without a person: scripted, offscreen). `feeds` gives a league's feed address (default:
    // the league's public feed).
    static Result run(const QString& dataRoot, const QDate& today, Notifier& notifier, bool ask, QTextStream& err,
                      const QMap<QString, QString>& feeds = {});
};

} // namespace zorvex

/*
 * Runs one query text against a league. A text that selects prints its rows as tab-separated lines
 * under a header of field names. Any other statement runs in its own transaction on the write
 * connection and prints the count of changed rows. Bad arguments give status 2, and a database
 * error gives 1 with its message and statement text.
 */
#include "cli/Commands.h"
#include "cli/QueryTextArguments.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"

#include <cmath>

namespace zorvex {

namespace {

QString plainText(const Value& v)
{
    if (v.isNull()) return {};
    // A real gets six decimals, then trailing zeros and a bare point are dropped: 2.500000 becomes
    // 2.5 and 3.000000 becomes 3, while -0.0000001 gives -0.000000, then -0, which is shown as 0.
    if (v.isReal()) {
        QString s = QString::number(v.toDouble(), 'f', 6);
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    QString s = v.toString();
    // Tabs and newlines inside a value become spaces, so each row stays one line with exactly one
    // tab between cells.
    s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

int runQueryCommand(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    QueryTextArguments arguments;
    if (!arguments.read(QStringLiteral("query"), args, in, err)) return 2;
    const QString& text = arguments.text;
    try {
        LeagueDatabase database(arguments.dataRoot, arguments.league);
        if (database.read().kindOf(text) == JetTranslation::Kind::Select) {
            const ResultSet rows = database.read().query(text);
            out << rows.fieldNames().join(QLatin1Char('\t')) << '\n';
            for (int r = 0; r < rows.rowCount(); ++r) {
                QStringList cells;
                for (int f = 0; f < rows.fieldCount(); ++f) cells << plainText(rows.value(r, f));
                out << cells.join(QLatin1Char('\t')) << '\n';
            }
        } else {
            Connection& write = database.write();
            write.beginTransaction();
            try {
                const int changed = write.execute(text);
                write.commit();
                out << changed << '\n';
            } catch (...) {
                write.rollback();
                throw;
            }
        }
    } catch (const DatabaseError& e) {
        err << "query: " << e.databaseMessage() << '\n' << e.statementText() << '\n';
        return 1;
    }
    return 0;
}

} // namespace zorvex

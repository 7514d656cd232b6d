#include "cli/Commands.h"
#include "cli/QueryTextArguments.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"

namespace zorvex {

int runTranslateCommand(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    QueryTextArguments arguments;
    if (!arguments.read(QStringLiteral("translate"), args, in, err)) return 2;
    try {
        // The league's own tables decide the text: the fields' types, the keys its indexes hold.
        LeagueDatabase database(arguments.dataRoot, arguments.league);
        out << QString::fromStdString(database.read().translation(arguments.text).sql) << '\n';
    } catch (const DatabaseError& e) {
        err << "translate: " << e.databaseMessage() << '\n' << e.statementText() << '\n';
        return 1;
    }
    return 0;
}

} // namespace zorvex

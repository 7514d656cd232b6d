#include "data/JetTranslator.h"

#include "data/DatabaseError.h"
#include "data/JetEmitter.h"
#include "data/JetError.h"
#include "data/JetFunctions.h"
#include "data/JetParser.h"
#include "data/JetPasses.h"

namespace zorvex {

// Turns one Jet statement into SQLite text: parses it, runs the chosen rewrite passes when any are
// set, then emits it with the chosen INSERT value mode.
JetTranslation JetTranslator::translate(const QString& jetText, Values values) const
{
    const std::string text = jetText.toStdString();
    try {
        const SchemaCatalog::Snapshot snapshot(catalog_);
        JetParser parser(text);
        JetStatement statement = parser.parseStatement();
        if (!passes_.empty()) statement = JetPasses(catalog_, text).run(std::move(statement), passes_);
        JetEmitter emitter(catalog_, text);
        emitter.setValuesBound(values == Values::Bound);
        return emitter.translate(statement);
    } catch (const JetError& error) {
        throw DatabaseError(jetText, QString::fromStdString(error.what()));
    }
}

void JetTranslator::registerFunctions(sqlite3* db) { JetFunctions::registerAll(db); }

} // namespace zorvex

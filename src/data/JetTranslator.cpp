#include "data/JetTranslator.h"

#include "data/DatabaseError.h"
#include "data/JetEmitter.h"
#include "data/JetError.h"
#include "data/JetFunctions.h"
#include "data/JetParser.h"

namespace zorvex {

JetTranslation JetTranslator::translate(const QString& jetText, Values values) const
{
    const std::string text = jetText.toStdString();
    try {
        JetParser parser(text);
        const JetStatement statement = parser.parseStatement();
        JetEmitter emitter(catalog_, text, rewrites_);
        emitter.setValuesBound(values == Values::Bound);
        return emitter.translate(statement);
    } catch (const JetError& error) {
        throw DatabaseError(jetText, QString::fromStdString(error.what()));
    }
}

void JetTranslator::registerFunctions(sqlite3* db) { JetFunctions::registerAll(db); }

} // namespace zorvex

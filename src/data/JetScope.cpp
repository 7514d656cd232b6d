/*
 * Resolves field names against the sources a FROM list makes visible, searching outward through
 * enclosing scopes for correlated sub-selects, and quotes names and texts for the SQLite output.
 * Every name comparison, of qualifiers, fields and result columns, ignores letter case.
 */
#include "data/JetScope.h"

#include "data/JetError.h"

#include <strings.h>

namespace zorvex {

// strcasecmp compares byte by byte ignoring letter case, so "TNAME" and "tname" are the same name.
bool jetSameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string jetQuoteName(const std::string& name)
{
    // An embedded double quote is doubled: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string jetQuoteText(const std::string& text)
{
    // An embedded apostrophe is doubled: O'Brien becomes 'O''Brien'.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

namespace {

const JetColumnInfo* findColumn(const JetScopeSource& source, const std::string& name)
{
    for (const JetColumnInfo& c : source.columns)
        if (jetSameName(c.name, name)) return &c;
    return nullptr;
}

JetScope::Resolved resolved(const JetScopeSource& source, const JetColumnInfo& column)
{
    JetScope::Resolved r;
    // An unnamed sub-select has no qualifier to write, so its fields are written bare.
    r.sql = source.name.empty() ? jetQuoteName(column.name) : jetQuoteName(source.name) + "." + jetQuoteName(column.name);
    r.type = column.type;
    r.source = source.name;
    r.column = column.name;
    return r;
}

} // namespace

std::optional<JetScope::Resolved> JetScope::resolve(const std::string& qualifier, const std::string& name) const
{
    // Each level is searched completely before the outer one, so a name found nearer hides the
    // same name further out.
    for (const JetScope* scope = this; scope; scope = scope->outer) {
        if (!qualifier.empty()) {
            for (const JetScopeSource& source : scope->sources) {
                // The first source whose name matches wins; if it lacks the field, this throws
                // rather than looking in outer levels.
                if (source.name.empty() || !jetSameName(source.name, qualifier)) continue;
                const JetColumnInfo* column = findColumn(source, name);
                if (!column) throw JetError("unknown field " + qualifier + "." + name);
                return resolved(source, *column);
            }
            continue;
        }
        const JetScopeSource* found = nullptr;
        const JetColumnInfo* foundColumn = nullptr;
        for (const JetScopeSource& source : scope->sources) {
            const JetColumnInfo* column = findColumn(source, name);
            if (!column) continue;
            // Two sources on the same level holding the name make it ambiguous, even when one is a
            // sub-select without a name.
            if (found) throw JetError("ambiguous field " + name + ": it is in " + found->name + " and in " + source.name);
            found = &source;
            foundColumn = column;
        }
        if (found) return resolved(*found, *foundColumn);
    }
    // Reached only when no level had a source of that name.
    if (!qualifier.empty()) throw JetError("unknown table or alias " + qualifier + " (in " + qualifier + "." + name + ")");
    return std::nullopt;
}

int JetScope::resultIndex(const std::string& name) const
{
    if (!results) return -1;
    for (size_t i = 0; i < results->size(); ++i)
        if (jetSameName((*results)[i].name, name)) return int(i);
    return -1;
}

} // namespace zorvex

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace zorvex {

// The markup of the demo's web pages: small, self-contained documents that are also
// well-formed XML (every element closed, attributes quoted), so tests can read them strictly.
class DemoHtml {
public:
    // Text made safe for element content and attribute values.
    static QString escape(const QString& text);
    // A whole document: the title, a heading bar naming the site and the body given (markup).
    static QString page(const QString& title, const QString& body);
    // A table of the headers and rows given; cells are markup (escape texts first).
    static QString table(const QStringList& headers, const QVector<QStringList>& rows, const QString& cssClass = {});
    static QString link(const QString& address, const QString& text);
    // Writes the document as UTF-8 to <folder>/<name>; throws std::runtime_error when it cannot.
    static QString save(const QString& folder, const QString& name, const QString& html);
};

} // namespace zorvex

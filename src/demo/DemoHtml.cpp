/*
 * Assembles the demo's HTML pages from strings. escape guards text; link and table produce
 * fragments; page wraps a body with a fixed head, style sheet, site header and footer note; save
 * writes the result to disk as UTF-8. Callers build bodies from the fragment helpers and hand them
 * to page before save, and nothing here keeps state between calls.
 */
#include "demo/DemoHtml.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace zorvex {

namespace {

// One style sheet is inlined into every page, so each saved file displays without needing any
// other file.
const char* const kStyle =
    "body{font-family:'DejaVu Sans',Arial,sans-serif;font-size:14px;margin:0;background:#f4f6f9;color:#1c2330}"
    "header{background:#1d3557;color:#fff;padding:10px 16px}header a{color:#fff}"
    "header .site{font-weight:bold;font-size:18px;margin-right:18px}"
    "main{padding:12px 16px}h1{font-size:22px;margin:4px 0 12px}h2{font-size:17px;margin:18px 0 6px}"
    "table{border-collapse:collapse;background:#fff;margin-bottom:8px}"
    "th,td{border:1px solid #d5dae2;padding:3px 8px;text-align:left}th{background:#e8ecf2}"
    ".won{font-weight:bold}img.photo{width:60px;height:66px;display:block}"
    "ul.teams{columns:3;padding-left:18px}.note{color:#5a6475;font-size:12px}";

} // namespace

// toHtmlEscaped replaces &, <, > and the double quote, which covers element text and the
// double-quoted attributes used here.
QString DemoHtml::escape(const QString& text) { return text.toHtmlEscaped(); }

QString DemoHtml::page(const QString& title, const QString& body)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>");
    html += escape(title) + QStringLiteral("</title>\n<style>") + QLatin1String(kStyle) + QStringLiteral("</style>\n</head>\n<body>\n");
    // The header links are the same on every page, whatever league the page belongs to.
    html += QStringLiteral("<header><span class=\"site\">Zorvex Demo Sports</span>") + link(QStringLiteral("/portal/nba/"), QStringLiteral("NBA")) +
            QStringLiteral(" | ") + link(QStringLiteral("/portal/wnba/"), QStringLiteral("WNBA")) + QStringLiteral("</header>\n");
    html += QStringLiteral("<main>\n<h1>") + escape(title) + QStringLiteral("</h1>\n") + body;
    html += QStringLiteral("<p class=\"note\">Made up by the Zorvex demo: every name and number here is invented.</p>\n");
    html += QStringLiteral("</main>\n</body>\n</html>\n");
    return html;
}

// Header texts and the class name are escaped here, but body cells are inserted as given. Callers
// must therefore escape plain text themselves, which lets cells carry links or spans.
QString DemoHtml::table(const QStringList& headers, const QVector<QStringList>& rows, const QString& cssClass)
{
    QString html = cssClass.isEmpty() ? QStringLiteral("<table>\n")
                                      : QStringLiteral("<table class=\"%1\">\n").arg(escape(cssClass));
    html += QStringLiteral("<tr>");
    for (const QString& h : headers) html += QStringLiteral("<th>") + escape(h) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        // Nothing checks that a row has as many cells as there are headers.
        for (const QString& cell : row) html += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString DemoHtml::link(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"") + escape(address) + QStringLiteral("\">") + escape(text) + QStringLiteral("</a>");
}

QString DemoHtml::save(const QString& folder, const QString& name, const QString& html)
{
    if (!QDir().mkpath(folder)) throw std::runtime_error(QStringLiteral("Cannot create %1").arg(folder).toStdString());
    QFile file(QDir(folder).filePath(name));
    const QByteArray bytes = html.toUtf8();
    // A short write or a failed flush also counts as failure, so a full disk reports an error
    // instead of leaving a cut-off page. Truncate replaces any earlier file of that name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
    // Returns the full path written, which callers collect as their list of files.
    return file.fileName();
}

} // namespace zorvex

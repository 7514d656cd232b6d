#pragma once

#include "update/RefreshRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace zorvex {

// Reads a refresh page the way a browser would show it to a script: the document title and
// the records carried anywhere in the markup.
class RefreshPageParser {
public:
    static constexpr int kMostRecords = 1000;

    // The bytes of a page as text: a byte-order mark first, then the charset of the
    // Content-Type header, then a <meta> charset near the top; UTF-8 when none is known.
    static QString decode(const QByteArray& body, const QByteArray& contentType = QByteArray());

    // The text of the first <title> element with its character references decoded and its
    // white space stripped and collapsed, as document.title gives it; empty when there is none.
    static QString title(const QString& html);

    // Up to `limit` records in text order. A record is the character before ":###(" and the
    // text from there to the first ")###" after it; text between records is ignored, and a
    // marker without its end closes the scan.
    static QVector<RefreshRecord> records(const QString& markup, int limit = kMostRecords);

    // Character references (&amp; &#39; &#x41; and the common named ones) replaced by their
    // characters; unknown names stay as written.
    static QString decodeEntities(const QString& text);
};

} // namespace zorvex

#pragma once

#include "refresh/RefreshRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace zorvex {

// Reads a refresh page the way a browser would show it to a script: the document title and
// the records carried anywhere in the markup.
class RefreshPageParser {
public:
    static constexpr int kMostRecords = 1000;

    struct DecodedText {
        QString text;
        QString charset;              // the encoding the bytes were read in
        qsizetype firstInvalid = -1;  // index in text of the first bytes not valid in it; -1 when none
    };

    // The bytes of a page as text: a byte-order mark first, then the charset of the
    // Content-Type header, then a <meta> charset near the top; UTF-8 when none is known.
    // Bytes that are not valid in that encoding become replacement characters, and the
    // first of them is pointed out.
    static DecodedText decodeChecked(const QByteArray& body, const QByteArray& contentType = QByteArray());
    static QString decode(const QByteArray& body, const QByteArray& contentType = QByteArray())
    {
        return decodeChecked(body, contentType).text;
    }

    // True when the markup holds its closing </html> tag: without a declared length, that is
    // how a page shows that it arrived whole.
    static bool isClosed(const QString& markup);

    // The text of the first <title> element with its character references decoded and its
    // white space stripped and collapsed, as document.title gives it; empty when there is none.
    static QString title(const QString& html);

    // Up to `limit` records in text order. A record is the character before ":###(" and the
    // text from there to the first ")###" after it; text between records is ignored, and a
    // marker without its end closes the scan. Each record knows where it lies in the markup.
    static QVector<RefreshRecord> records(const QString& markup, int limit = kMostRecords);

    // Character references (&amp; &#39; &#x41; and the common named ones) replaced by their
    // characters; unknown names stay as written.
    static QString decodeEntities(const QString& text);
};

} // namespace zorvex

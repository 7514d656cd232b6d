/*
 * Turns the bytes of a refresh page into text and reads two things out of that text: the first
 * title, the way a browser would show it, and the marked records. The encoding comes from a
 * byte-order mark, then the Content-Type charset, then a <meta> charset, and otherwise UTF-8. When
 * decoding fails, a second decoding pass finds where the first replacement character lies. title()
 * walks the markup one tag at a time, and both title() and records() work on text that has already
 * been decoded.
 */
#include "refresh/RefreshPageParser.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace zorvex {

namespace {

// Both markers are matched case-sensitively. records() skips kRecordStart.size() characters (five)
// to reach the payload and kRecordEnd.size() to step past a record.
const QString kRecordStart = QStringLiteral(":###(");
const QString kRecordEnd = QStringLiteral(")###");

// Only these five characters count as blanks here; a vertical tab or a non-breaking space does
// not.
bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// ASCII only, so an accented letter ends a tag name or a reference name.
bool isAsciiAlpha(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiAlnum(QChar c) { return isAsciiAlpha(c) || (c >= u'0' && c <= u'9'); }

// One entry of the named reference table: the character a name stands for, and whether the name is
// also read without its semicolon.
struct NamedReference {
    char32_t code;
    bool legacy;  // also read without its semicolon, as browsers do for the old Latin-1 names
};

// The table is built once, on first use. Keys are case-sensitive, so "amp" and "AMP" are known but
// "Amp" is not.
const QHash<QString, NamedReference>& namedReferences()
{
    static const QHash<QString, NamedReference> table = {
        {"amp", {U'&', true}},      {"AMP", {U'&', true}},      {"lt", {U'<', true}},
        {"LT", {U'<', true}},       {"gt", {U'>', true}},       {"GT", {U'>', true}},
        {"quot", {U'"', true}},     {"QUOT", {U'"', true}},     {"nbsp", {0xA0, true}},
        {"copy", {0xA9, true}},     {"COPY", {0xA9, true}},     {"reg", {0xAE, true}},
        {"REG", {0xAE, true}},      {"laquo", {0xAB, true}},    {"raquo", {0xBB, true}},
        {"deg", {0xB0, true}},      {"plusmn", {0xB1, true}},   {"times", {0xD7, true}},
        {"divide", {0xF7, true}},   {"sect", {0xA7, true}},     {"para", {0xB6, true}},
        {"middot", {0xB7, true}},   {"cent", {0xA2, true}},     {"pound", {0xA3, true}},
        {"yen", {0xA5, true}},      {"iexcl", {0xA1, true}},    {"iquest", {0xBF, true}},
        {"shy", {0xAD, true}},      {"apos", {U'\'', false}},   {"hellip", {0x2026, false}},
        {"mdash", {0x2014, false}}, {"ndash", {0x2013, false}}, {"lsquo", {0x2018, false}},
        {"rsquo", {0x2019, false}}, {"ldquo", {0x201C, false}}, {"rdquo", {0x201D, false}},
        {"bull", {0x2022, false}},  {"euro", {0x20AC, false}},  {"trade", {0x2122, false}},
        {"numero", {0x2116, false}},
    };
    return table;
}

// What a numeric reference stands for: the C1 range is read as windows-1252, and values that
// are no character become the replacement character.
char32_t numericCharacter(char32_t value)
{
    // Indexed by value - 0x80, so the table covers exactly the 32 values 0x80..0x9F.
    static const char16_t windows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Zero, values past the Unicode range and surrogate halves are all checked before the C1
    // table, and each gives U+FFFD.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F) return windows1252[value - 0x80];
    return value;
}

// A code above U+FFFF is written as a surrogate pair; for example, 0x1F600 becomes two QChars.
void appendCharacter(QString& out, char32_t code)
{
    if (QChar::requiresSurrogates(code)) {
        out += QChar(QChar::highSurrogate(code));
        out += QChar(QChar::lowSurrogate(code));
    } else {
        out += QChar(char16_t(code));
    }
}

// Case-insensitive. An `at` at or past the end gives an empty view, so the result is false.
bool startsWithAt(const QString& text, qsizetype at, QLatin1StringView what)
{
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

// Index of "</name" followed by a blank, "/" or ">" at or after `from`; the text size when none.
qsizetype closingTag(const QString& html, qsizetype from, QLatin1StringView name)
{
    // Each hit must be followed by a blank, "/", ">" or the end of the text. So "</titles" is
    // passed over, while a "</title" at the very end counts.
    const QString needle = QStringLiteral("</") + name;
    for (qsizetype at = html.indexOf(needle, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + needle.size();
        if (after >= html.size()) return at;
        const QChar c = html.at(after);
        if (isAsciiSpace(c) || c == u'/' || c == u'>') return at;
    }
    return html.size();
}

// Index just after the ">" that closes the tag begun before `from`. A quoted attribute value
// may hold ">"; a quote elsewhere is part of a name.
qsizetype tagEnd(const QString& html, qsizetype from)
{
    // A quote opens only right after "=", with blanks ignored. In a="x>y" the inner ">" is
    // skipped. An unclosed quote runs to the end, so the text size is returned.
    QChar quote;
    QChar previous;
    for (qsizetype i = from; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if ((c == u'"' || c == u'\'') && previous == u'=') quote = c;
        else if (c == u'>') return i + 1;
        // Blanks are not recorded, so "a = 'x'" still opens a quoted value.
        if (!isAsciiSpace(c)) previous = c;
    }
    return html.size();
}

// Index just after a comment that starts at `at` ("<!--").
qsizetype commentEnd(const QString& html, qsizetype at)
{
    // "<!-->" and "<!--->" count as whole comments. Otherwise the comment runs to the next "-->",
    // or to the end of the text when there is none.
    const qsizetype body = at + 4;
    if (startsWithAt(html, body, QLatin1StringView(">"))) return body + 1;
    if (startsWithAt(html, body, QLatin1StringView("->"))) return body + 2;
    const qsizetype end = html.indexOf(QLatin1StringView("-->"), body);
    return end < 0 ? html.size() : end + 3;
}

// Drops leading and trailing blanks and turns each inner run into one space: "  a \n b  " gives "a
// b". A pending space is written only before a later character.
QString stripAndCollapse(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isAsciiSpace(c)) {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace) out += u' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

// Two aliases are renamed before the first try. Names the decoder refuses fall back to Latin-1 for
// the four listed labels and to UTF-8 for anything else.
QStringDecoder decoderFor(QByteArray label, QStringConverter::Flags flags = QStringConverter::Flag::Default)
{
    label = label.trimmed().toLower();
    if (label == "utf8" || label == "unicode-1-1-utf-8") label = "utf-8";
    QStringDecoder decoder(label.constData(), flags);
    if (decoder.isValid()) return decoder;
    if (label == "latin1" || label == "us-ascii" || label == "ascii" || label == "windows-1252")
        return QStringDecoder(QStringConverter::Latin1, flags);
    return QStringDecoder(QStringConverter::Utf8, flags);
}

// Index in the decoded text of the first character that stands for bytes the decoder could
// not read, for a body whose whole decoding had an error.
qsizetype firstInvalidCharacter(const QByteArray& body, const QByteArray& label, qsizetype textSize)
{
    // A stateful decoder carries sequences split across blocks, so the output matches one pass.
    // The loop stops at the first block that sets the error, leaving `before` at that block's
    // first byte.
    constexpr qsizetype kBlock = 4096;
    QStringDecoder blocks = decoderFor(label);
    qsizetype before = 0;  // bytes fed before the block where the error shows
    for (; before < body.size(); before += kBlock) {
        const QString decoded = blocks.decode(QByteArrayView(body).sliced(before, std::min(kBlock, body.size() - before)));
        if (blocks.hasError()) break;
    }
    // No block showed an error, so the fault is a sequence cut off at the end of the body, and its
    // replacement is the last character of the text.
    if (before >= body.size()) return textSize - 1;  // an unfinished sequence at the very end
    // The same decoding again up to that block, then byte by byte.
    QStringDecoder bytes = decoderFor(label);
    // The number of characters decoded from the bytes before the bad block is the index of the
    // next character produced.
    qsizetype produced = QString(bytes.decode(QByteArrayView(body).first(before))).size();
    for (qsizetype at = before; at < body.size(); ++at) {
        const QString out = bytes.decode(QByteArrayView(body).sliced(at, 1));
        // The byte that raises the error is the one whose output holds the first replacement, and
        // `produced` is that replacement's index.
        if (bytes.hasError()) return produced;
        produced += out.size();
    }
    return textSize - 1;
}

QByteArray charsetOf(const QByteArray& contentType)
{
    // Takes the first charset= anywhere in the header, with or without a quote. The header bytes
    // are read as Latin-1.
    static const QRegularExpression parameter(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = parameter.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QByteArray metaCharsetOf(const QByteArray& body)
{
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched. Latin-1 maps every byte to a character, and [^>]*
    // keeps the match inside one tag.
    const QRegularExpressionMatch match = meta.match(QString::fromLatin1(body.left(1024)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

} // namespace

// Picks a label, decodes the whole body once, and only on error runs the slower search for the
// first bad character.
RefreshPageParser::DecodedText RefreshPageParser::decodeChecked(const QByteArray& body, const QByteArray& contentType)
{
    DecodedText out;
    QByteArray label;
    // A byte-order mark wins over both the header and the page.
    if (const auto bom = QStringConverter::encodingForData(body)) {
        label = QStringConverter::nameForEncoding(*bom);
    } else {
        label = charsetOf(contentType);
        if (label.isEmpty()) label = metaCharsetOf(body);
        if (label.isEmpty()) label = "utf-8";
    }
    // Stateless decoding turns a sequence cut off at the end into an error and a replacement
    // character instead of holding it back.
    QStringDecoder decoder = decoderFor(label, QStringConverter::Flag::Stateless);
    out.text = decoder.decode(body);  // a decoder for a byte-order mark drops the mark itself
    // This is the decoder's own name, which can differ from the label, for example UTF-8 after an
    // unknown label falls back.
    out.charset = QString::fromLatin1(decoder.name());
    // Without an error, firstInvalid keeps its default of -1.
    if (decoder.hasError()) out.firstInvalid = firstInvalidCharacter(body, label, out.text.size());
    return out;
}

bool RefreshPageParser::isClosed(const QString& markup)
{
    // Matches "</html>" or "</html  >" in any case, anywhere in the text; "</html x>" does not
    // count.
    static const QRegularExpression closing(QStringLiteral("</html\\s*>"), QRegularExpression::CaseInsensitiveOption);
    return markup.contains(closing);
}

QString RefreshPageParser::title(const QString& html)
{
    // The content of these elements is skipped up to their closing tag, so a "<title>" inside a
    // script is not taken.
    static const QLatin1StringView rawTextElements[] = {
        QLatin1StringView("script"), QLatin1StringView("style"),    QLatin1StringView("xmp"),
        QLatin1StringView("iframe"), QLatin1StringView("noembed"),  QLatin1StringView("noframes"),
        QLatin1StringView("noscript"), QLatin1StringView("textarea"),
    };
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype open = html.indexOf(u'<', i);
        // A "<" that is the last character ends the scan.
        if (open < 0 || open + 1 >= n) break;
        const QChar next = html.at(open + 1);
        if (startsWithAt(html, open, QLatin1StringView("<!--"))) {
            i = commentEnd(html, open);
        } else if (next == u'!' || next == u'?' || next == u'/') {
            // Declarations, processing instructions and end tags are skipped to their ">" by
            // tagEnd, starting after the two opening characters.
            i = tagEnd(html, open + 2);
        } else if (isAsciiAlpha(next)) {
            // The tag name is ASCII letters and digits, so "<H1 x>" gives "h1".
            qsizetype nameEnd = open + 1;
            while (nameEnd < n && isAsciiAlnum(html.at(nameEnd))) ++nameEnd;
            const QString name = html.mid(open + 1, nameEnd - open - 1).toLower();
            const qsizetype contentStart = tagEnd(html, nameEnd);
            i = contentStart;
            // The first title wins. An unclosed title runs to the end of the text, because
            // closingTag then returns the text size.
            if (name == QLatin1String("title")) {
                const qsizetype close = closingTag(html, contentStart, QLatin1StringView("title"));
                return stripAndCollapse(decodeEntities(html.mid(contentStart, close - contentStart)));
            }
            // After <plaintext> the rest of the page is text, so no later title can count.
            if (name == QLatin1String("plaintext")) break;
            for (const QLatin1StringView raw : rawTextElements)
                if (name == raw) i = closingTag(html, contentStart, raw);
        } else {
            // A "<" followed by a digit, a blank or another character is plain text.
            i = open + 1;
        }
    }
    return {};
}

QVector<RefreshRecord> RefreshPageParser::records(const QString& markup, int limit)
{
    QVector<RefreshRecord> out;
    qsizetype rest = 0;  // the text before `rest` has been read
    // Each pass adds one record or stops, so `limit` caps the result; a limit of zero or less
    // gives no records.
    for (int scan = 0; scan < limit; ++scan) {
        const qsizetype start = markup.indexOf(kRecordStart, rest);
        if (start < 0) break;
        const qsizetype payload = start + kRecordStart.size();
        const qsizetype end = markup.indexOf(kRecordEnd, payload);
        if (end < 0) break;
        RefreshRecord record;
        // A NUL before the marker is no kind either (a kind nobody knows: the record is skipped).
        const bool kinded = start > rest && markup.at(start - 1) != QChar(u'\0');
        if (kinded) record.kind = markup.at(start - 1);
        record.payload = markup.mid(payload, end - payload);
        record.start = kinded ? start - 1 : start;
        record.end = end + kRecordEnd.size();
        // Scanning resumes after the end marker. A ":###(" inside a payload is therefore part of
        // that payload, because the end is searched for from the payload onward.
        rest = record.end;
        out.push_back(std::move(record));
    }
    return out;
}

QString RefreshPageParser::decodeEntities(const QString& text)
{
    // Text without "&" is returned unchanged.
    if (!text.contains(u'&')) return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && text.at(i + 1) == u'#') {
            qsizetype j = i + 2;
            const bool hex = j < n && (text.at(j) == u'x' || text.at(j) == u'X');
            if (hex) ++j;
            const qsizetype digits = j;
            char32_t value = 0;
            while (j < n) {
                const char16_t u = text.at(j).unicode();
                int d = -1;
                if (u >= u'0' && u <= u'9') d = u - u'0';
                else if (hex && u >= u'a' && u <= u'f') d = u - u'a' + 10;
                else if (hex && u >= u'A' && u <= u'F') d = u - u'A' + 10;
                if (d < 0) break;
                // Accumulation stops once the value passes 0x10FFFF, so the largest value kept is
                // 0x10FFFF*16+15. That fits in char32_t and still maps to U+FFFD.
                if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + char32_t(d);
                ++j;
            }
            // This also covers "&#x" without hex digits: the "&" is written, and the characters
            // after it are copied as plain text on later passes.
            if (j == digits) {  // "&#" without digits stays as written
                out += c;
                ++i;
                continue;
            }
            // The semicolon is optional, so "&#65x" gives "Ax".
            if (j < n && text.at(j) == u';') ++j;
            appendCharacter(out, numericCharacter(value));
            i = j;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isAsciiAlnum(text.at(j))) ++j;
        const QString name = text.mid(i + 1, j - i - 1);
        const auto& table = namedReferences();
        // An exact name with its semicolon is looked up first, and this is the only way names that
        // are not legacy are read.
        if (j < n && text.at(j) == u';') {
            const auto found = table.constFind(name);
            if (found != table.constEnd()) {
                appendCharacter(out, found->code);
                i = j + 1;
                continue;
            }
        }
        // The longest old name at the start, without its semicolon ("&copy2020", "&amp").
        qsizetype matched = 0;
        char32_t code = 0;
        for (qsizetype length = name.size(); length > 0 && matched == 0; --length) {
            const auto found = table.constFind(name.left(length));
            if (found != table.constEnd() && found->legacy) {
                matched = length;
                code = found->code;
            }
        }
        if (matched > 0) {
            appendCharacter(out, code);
            // Skips the "&" and the matched letters; anything left in the name is copied on later
            // passes.
            i += 1 + matched;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace zorvex

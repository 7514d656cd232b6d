#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorvex {

// The single-byte code page of a dBase table's texts, named by the language byte of its
// header. Windows-1251 is this program's own; Russian DOS (866) and Western Windows (1252)
// tables are read too. Bytes a code page leaves undefined map to the control characters of
// the same number, so that every byte reads back as it was written.
class DbfCodePage {
public:
    // The code page a header's language byte marks; nullopt for one this program does not know.
    // A header without a mark (0) was written in the Windows code page of a Russian system: 1251.
    static std::optional<DbfCodePage> fromMark(quint8 mark);
    static DbfCodePage windows1251();

    // The language byte written into headers of this code page.
    quint8 mark() const { return mark_; }
    QString name() const;

    QString decode(const char* bytes, qsizetype size) const;
    // Appends the encoded text to out; false when the text holds a character the code page
    // lacks (the first such character goes to *missing).
    bool encode(const QString& text, QByteArray& out, QChar* missing = nullptr) const;

private:
    DbfCodePage(const char16_t* upperHalf, quint8 mark) : upperHalf_(upperHalf), mark_(mark) {}

    const char16_t* upperHalf_; // characters of the bytes 0x80..0xFF
    quint8 mark_;
};

} // namespace zorvex

/*
 * Reads the text palette format line by line over a base palette, and loads it from a size-limited
 * regular file. parse() tracks the current section, applies only keys in [Palette], and stops at
 * the first bad line with a numbered message. read() opens the file through RegularFile, reads one
 * byte more than the limit to notice a file that grew, and puts the path before any message.
 */
#include "settings/PaletteFile.h"

#include "data/RegularFile.h"
#include "data/ShownValue.h"

#include <QFile>
#include <QMetaEnum>

namespace zorvex {

namespace {

// Names are looked up through Qt's meta-enum and are case-sensitive. A key valued at or past
// NColorRoles is refused.
bool roleOf(const QString& name, QPalette::ColorRole& role)
{
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    bool ok = false;
    const int value = roles.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok || value < 0 || value >= QPalette::NColorRoles) return false;
    role = QPalette::ColorRole(value);
    return true;
}

// Case-sensitive. "All" is not accepted here; a key with no group already means every group.
bool groupOf(const QString& name, QPalette::ColorGroup& group)
{
    if (name == QLatin1String("Active")) group = QPalette::Active;
    else if (name == QLatin1String("Inactive")) group = QPalette::Inactive;
    else if (name == QLatin1String("Disabled")) group = QPalette::Disabled;
    else return false;
    return true;
}

// Fills the message only when the caller asked for one.
std::optional<QPalette> fail(QString* error, const QString& why)
{
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<QPalette> PaletteFile::parse(const QString& text, const QPalette& base, QString* error)
{
    QPalette palette = base;
    QString section;
    int colours = 0;
    int number = 0;
    // Every line is counted, including skipped ones, so messages give the line number in the file.
    // trimmed() also drops a "\r" left by CRLF line ends.
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Keys before any section or in other sections are ignored. The section name matches in
        // any case.
        if (section.compare(QLatin1String("Palette"), Qt::CaseInsensitive) != 0) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) return fail(error, tr("line %1: no '=' in %2").arg(QString::number(number), ShownValue::quoted(line)));
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        const QStringList parts = key.split(QLatin1Char('.'));
        QPalette::ColorRole role;
        QPalette::ColorGroup group = QPalette::All;
        // One part means every group. Two parts need a known group and a known role, and three or
        // more parts are always unknown.
        const bool known = parts.size() == 1 ? roleOf(parts[0], role)
                                             : parts.size() == 2 && groupOf(parts[0], group) && roleOf(parts[1], role);
        if (!known) return fail(error, tr("line %1: unknown colour role %2").arg(QString::number(number), ShownValue::quoted(key)));
        // Accepts forms such as "#D6E2F0", and named colours.
        const QColor colour = QColor::fromString(value);
        if (!colour.isValid())
            return fail(error, tr("line %1: %2 is not a colour").arg(QString::number(number), ShownValue::quoted(value)));
        palette.setColor(group, role, colour);
        ++colours;
    }
    // A file with no [Palette] section, or with only comments in it, fails here.
    if (colours == 0) return fail(error, tr("no colour in the [Palette] section"));
    return palette;
}

std::optional<QPalette> PaletteFile::read(const QString& path, const QPalette& base, QString* error)
{
    QFile file;
    QString why;
    if (!RegularFile::open(file, path, kMaxBytes, &why)) return fail(error, tr("%1 %2").arg(path, why));
    // One byte past the limit is enough to tell a file that grew after the open check.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) return fail(error, tr("%1 cannot be read: %2").arg(path, file.errorString()));
    if (bytes.size() > kMaxBytes)
        return fail(error, tr("%1 is more than %2").arg(path, RegularFile::sizeText(kMaxBytes)));
    QString parseError;
    // The bytes are read as UTF-8.
    std::optional<QPalette> palette = parse(QString::fromUtf8(bytes), base, &parseError);
    if (!palette) return fail(error, tr("%1: %2").arg(path, parseError));
    return palette;
}

} // namespace zorvex

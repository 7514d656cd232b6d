// Theme palette files that are no regular files of a sane size, and values too long to quote:
// refused by name at once, quoted short, and a saved theme that cannot be used is said.
#include "data/ShownValue.h"
#include "settings/PaletteFile.h"
#include "settings/ThemeCatalog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvex;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT in a void helper returns from the helper alone, so a failed write is reported but
    // the calling test still goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the count written with the size catches a short write as well as an error.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void link(const QString& target, const QString& path)
{
    // symlink() returns 0 on success; encodeName gives the paths in the file system's encoding,
    // and the path is printed if it fails.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}

} // namespace

// 200 characters are quoted whole, 201 are cut to their first 200 plus "..." and the full length,
// and newline and tab turn into spaces.
TEST(ShownValueTest, LongValuesAreCutToTheirFirstCharactersAndTheirLength)
{
    const struct {
        QString value;
        QString quoted;
    } cases[] = {
        {"", "\"\""},
        {"#D6E2F0", "\"#D6E2F0\""},
        {QString(200, 'a'), "\"" + QString(200, 'a') + "\""},
        {QString(201, 'a'), "\"" + QString(200, 'a') + "...\" (201 characters)"},
        {QString(50 << 20, 'z'), "\"" + QString(200, 'z') + "...\" (52428800 characters)"},
        {"line\none\ttab", "\"line one tab\""},
        // A character outside the BMP is never cut in two.
        {QString(199, 'a') + QStringLiteral("\U0001F3C0") + "b", "\"" + QString(199, 'a') + "...\" (202 characters)"},
    };
    // The emoji case: it is a surrogate pair at UTF-16 positions 199 and 200, so a cut at 200
    // would split it; the cut stops at 199 and the length counts code units, 199 + 2 + 1 = 202.
    for (const auto& c : cases) {
        EXPECT_EQ(ShownValue::quoted(c.value), c.quoted);
        // Whatever the length, the unquoted form stays within 230 characters.
        EXPECT_LE(ShownValue::of(c.value).size(), 230);
    }
    EXPECT_EQ(ShownValue::of("plain"), "plain");
}

TEST(ThemeFileKinds, PaletteFilesThatAreNoSaneFilesAreRefusedByNameAtOnce)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    const QString good = dir.filePath("good.dat");
    write(good, "[Palette]\nWindow=#FFBF00\n");
    // Opening a named pipe for reading waits until a writer appears, so a reader that opened it
    // would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);

    struct Case {
        const char* theme;
        std::function<void(const QString& file)> make;
        const char* why; // nullptr: a theme
    };
    // Plain files and links to one are themes; a link to the pipe, to /dev/zero, to itself, or a
    // 50 MB file must each be refused with this exact reason.
    const Case cases[] = {
        {"Plain", [](const QString& f) { write(f, "[Palette]\nWindow=#FFBF00\n"); }, nullptr},
        {"Linked", [&](const QString& f) { link(good, f); }, nullptr},
        {"Fifo", [&](const QString& f) { link(dir.filePath("pipe"), f); }, "is a FIFO (named pipe), not a regular file"},
        {"Zero", [](const QString& f) { link("/dev/zero", f); }, "is a character device, not a regular file"},
        {"Loop", [](const QString& f) { link(f, f); }, "is a loop of symbolic links"},
        {"Huge",
         [](const QString& f) {
             write(f, "[Palette]\nWindow=");
             // truncate() extends the file to 50 << 20 = 52428800 bytes without writing them, so
             // only its size is too big.
             ASSERT_EQ(::truncate(QFile::encodeName(f).constData(), 50 << 20), 0);
         },
         "is 52428800 bytes, more than the 1 MB such a file may have"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dir.mkpath(c.theme));
        c.make(dir.filePath(QString(c.theme) + "/Options.dat"));
    }
    const ThemeCatalog catalog(root.path());
    const QStringList names = catalog.names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const QString file = dir.filePath(QString(c.theme) + "/Options.dat");
        // Only the accepted themes are listed; the name list is joined into the message on
        // failure.
        EXPECT_EQ(names.contains(c.theme), c.why == nullptr) << names.join(',').toStdString();
        QElapsedTimer clock;
        clock.start();
        QString error;
        const QPalette palette = catalog.palette(c.theme, &error);
        // Each lookup must end within two seconds, so a refused file must be judged without
        // blocking on the pipe or reading the endless device.
        EXPECT_LT(clock.elapsed(), 2000);
        if (!c.why) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(palette.color(QPalette::Window), QColor(0xFF, 0xBF, 0x00));
            continue;
        }
        // The error is the full path, one space, then the reason.
        EXPECT_EQ(error, file + " " + c.why);
        EXPECT_EQ(palette.color(QPalette::Window), catalog.palette(ThemeCatalog::kDefault).color(QPalette::Window));
        // Saved before the file went bad: the next start says so and which theme it shows.
        const QString note = catalog.fallbackNote(names, c.theme);
        // The note names the saved theme, its file and reason, and the first built-in theme that
        // is shown instead.
        EXPECT_EQ(note, QStringLiteral("The saved theme \"%1\" cannot be used: %2 %3. The theme \"BlueGauze (internal)\" is "
                                       "shown instead.")
                            .arg(c.theme, file, c.why));
    }
    // A saved name that was never a theme folder keeps the quiet fallback to the first theme.
    EXPECT_TRUE(catalog.fallbackNote(names, "Fusion").isEmpty());
    // ".." is no theme folder, and "Plain" is usable, so neither gets a note.
    EXPECT_TRUE(catalog.fallbackNote(names, "..").isEmpty());
    EXPECT_TRUE(catalog.fallbackNote(names, "Plain").isEmpty());
    ASSERT_TRUE(dir.mkpath("NoFile"));
    // The folder is made after the catalog was built, yet the note says its file does not exist,
    // so fallbackNote looks at the disk when called.
    EXPECT_TRUE(catalog.fallbackNote(names, "NoFile").contains("NoFile/Options.dat does not exist")) << catalog.fallbackNote(names, "NoFile").toStdString();
}

TEST(ThemeFileKinds, ALongLineIsQuotedShortAndQuickly)
{
    QTemporaryDir root;
    const QString file = QDir(root.path()).filePath("Options.dat");
    // Just under the bound: read, and its bad value quoted by its first characters.
    write(file, "[Palette]\nWindow=" + QByteArray(1000000, 'x') + "\n");
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(PaletteFile::read(file, QPalette(), &error).has_value());
    EXPECT_LT(clock.elapsed(), 2000);
    // The error gives the path, the line number, the value cut to its first 200 characters with
    // its length, and the reason.
    EXPECT_EQ(error, file + ": line 2: \"" + QString(200, 'x') + "...\" (1000000 characters) is not a colour");

    // A 300-character key is cut the same way, keeping the whole error within the path's length
    // plus 260.
    write(file, "[Palette]\n" + QByteArray(300, 'R') + "=#FFFFFF\n");
    EXPECT_FALSE(PaletteFile::read(file, QPalette(), &error).has_value());
    EXPECT_TRUE(error.endsWith("...\" (300 characters)")) << error.toStdString();
    EXPECT_LT(error.size(), file.size() + 260);
}

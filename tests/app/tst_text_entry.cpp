// Which focused widgets take typed text, so that a window-wide space shortcut leaves them the key.
#include "app/TextEntry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

using namespace zorvex;

class TextEntryTest : public QObject {
    Q_OBJECT

private slots:
    void whichWidgetsTakeTyping()
    {
        // Each case names a widget maker and whether that widget should count as taking typed
        // text.
        struct Case {
            const char* name;
            std::function<QWidget*()> make;
            bool takes;
        };
        // Read-only editors and a non-editable combo box sit beside their editable forms, so the
        // answer turns on editability, not only on the widget's class.
        const Case cases[] = {
            {"line edit", [] { return new QLineEdit; }, true},
            {"read-only line edit", [] { auto* e = new QLineEdit; e->setReadOnly(true); return e; }, false},
            {"text edit", [] { return new QTextEdit; }, true},
            {"read-only text edit", [] { auto* e = new QTextEdit; e->setReadOnly(true); return e; }, false},
            {"plain text edit", [] { return new QPlainTextEdit; }, true},
            {"spin box", [] { return new QSpinBox; }, true},
            {"editable combo box", [] { auto* c = new QComboBox; c->setEditable(true); return c; }, true},
            {"drop-down list", [] { return new QComboBox; }, false},
            {"grid", [] { return new QTableView; }, false},
            {"button", [] { return new QPushButton; }, false},
            {"label", [] { return new QLabel; }, false},
        };
        for (const Case& c : cases) {
            // The widgets have no parent; unique_ptr deletes each one after its check.
            std::unique_ptr<QWidget> widget(c.make());
            QVERIFY2(TextEntry::takesTyping(widget.get()) == c.takes, c.name);
        }
        // A null widget never takes typing.
        QVERIFY(!TextEntry::takesTyping(nullptr));
    }
};

QTEST_MAIN(TextEntryTest)
#include "tst_text_entry.moc"

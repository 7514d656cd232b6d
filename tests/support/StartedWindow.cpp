#include "support/StartedWindow.h"

#include "app/Shell.h"
#include "details/DetailWindows.h"

#include "data/Connection.h"

namespace zorvex::testviews {

StartedWindow::StartedWindow()
    : fixture_(std::make_unique<HandFixture>()),
      session_(std::make_unique<LeagueSession>(fixture_->root())),
      notifier_(std::make_unique<RecordingNotifier>()),
      window_(std::make_unique<MainWindow>(*session_, *notifier_))
{
}

StartedWindow::~StartedWindow()
{
    window_.reset();
    session_.reset();
    fixture_.reset();
}

void StartedWindow::execute(const QString& jetText)
{
    Connection write(fixture_->file(), Connection::Mode::ReadWrite);
    write.execute(jetText);
}

bool StartedWindow::start()
{
    const bool ok = window_->startUp(QString(), QDate(2008, 1, 9));
    // The tests reach into every tab: each is made now, after the start-up, as it would be
    // when the user first shows it.
    window_->buildAllPages();
    window_->show();
    return ok;
}

int StartedWindow::openDetailWindow(int kind, qint64 key)
{
    int slot = -1;
    if (!shell().runCommand([&] { slot = window_->details().pbsCreate(kind, key); })) return -1;
    return slot;
}

} // namespace zorvex::testviews

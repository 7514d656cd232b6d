/*
 * Builds the settings panel and keeps the window's look in step with it. The theme list, the two
 * sliders and the OK button all end in applyPalette(), which takes the chosen theme's palette from
 * catalog_, shifts it by saturation_ and hueOffset_ and sets it on the whole application, and then
 * in ButtonGridColorClick(), which repaints the grids named in kThemedGrids. The theme list stays
 * empty until sButton13Click() fills it from the league's saved theme row, so that call has to
 * follow construction. Only sBitBtn2Click() writes the theme, the sliders and the addresses back,
 * while the favourite team is written on every change.
 */
#include "settings/ToolsPanel.h"

#include "app/AppLook.h"
#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/PanelToggle.h"
#include "app/ViewHost.h"
#include "data/ShownValue.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "settings/ColourShift.h"
#include "league/SettingsQueries.h"
#include "models/LeagueSettingsModel.h"
#include "language/InterfaceLanguage.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace zorvex {

using Controls::label;

// Object names matched against each grid slot in ButtonGridColorClick(); "DBGridEh4" and
// "DBGridEh22" are the two conference tables of ConferenceStandings.
const QStringList ToolsPanel::kThemedGrids = {
    "DBGrid1",    "DBGridEh21", "DBGridEh20", "DBGridEh18", "DBGridEh19", "DBGridEh17", "DBGridEh1",
    "DBGridEh2",  "DBGridEh3",  "DBGridEh5",  "DBGridEh6",  "DBGridEh7",  "DBGridEh8",  "DBGridEh9",
    "DBGridEh10", "DBGridEh11", "DBGridEh12", "DBGridEh13", "DBGridEh14", "DBGridEh15", "DBGridEh16",
    "DBGT1",      "DBGridEh23", "DBGridEh4",  "DBGridEh22"};

namespace {

constexpr int kLeft = 20;
constexpr int kWide = 204;

// Every list of the panel shares the same left edge and width; lines is how many entries the open
// list shows before it scrolls.
QComboBox* list(QWidget* parent, const QString& name, int top, int lines)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(kLeft, top, kWide, 21);
    box->setMaxVisibleItems(lines);
    return box;
}

} // namespace

ToolsPanel::ToolsPanel(ViewHost& host, const QString& dataRoot, QWidget* parent)
    : QFrame(parent), host_(host), catalog_(QDir(dataRoot).filePath(QStringLiteral("Vthemes")))
{
    setObjectName(QStringLiteral("ToolsPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // The panel of the original is 245 x 318; the server addresses below it make it longer.
    setGeometry(PanelToggle::kHiddenLeft, 27, 245, 318 + 178);

    label(this, QStringLiteral("sLabel52"), tr("Настройки"), QRect(10, 6, 200, 16), true);

    label(this, QStringLiteral("sLabel54"), tr("Язык :"), QRect(kLeft, 30, 200, 16));
    language_ = list(this, QStringLiteral("sComboBox10"), 48, 10);
    language_->setEnabled(false);
    // The hidden, disabled list is still registered with the host's lists.
    host_.lists().addFixedList(language_);
    // The list of the original has no effect; the working chooser takes its place.
    language_->hide();
    addLanguageChooser();

    label(this, QStringLiteral("sLabel53"), tr("Визуальная тема :"), QRect(kLeft, 76, 200, 16));
    // Left empty here; sButton13Click() fills it.
    themes_ = list(this, QStringLiteral("ComboBox115"), 94, 30);
    connect(themes_, &QComboBox::currentIndexChanged, this, &ToolsPanel::ComboBox115Change);

    label(this, QStringLiteral("sLabel92"), tr("Яркость :"), QRect(kLeft, 122, 120, 16));
    brightness_ = slider(QStringLiteral("sScrollBar1"), 140);
    sliderValueLabel(brightness_, QStringLiteral("sLabel92Value"), 122);
    connect(brightness_, &QScrollBar::valueChanged, this, &ToolsPanel::sScrollBar1Change);
    auto* defaults = Controls::button(this, QStringLiteral("sButton21"), tr("default"),
                                      QRect(kLeft + kWide - 56, 120, 56, 18));
    connect(defaults, &QPushButton::clicked, this, &ToolsPanel::sButton21Click);

    label(this, QStringLiteral("sLabel93"), tr("Гамма :"), QRect(kLeft, 164, 120, 16));
    // The tiny grid-colour button lies hidden under the gamma slider.
    gridColorButton_ = Controls::button(this, QStringLiteral("ButtonGridColor"), QStringLiteral("ButtonGridColor"),
                                        QRect(kLeft + 4, 184, 10, 10));
    connect(gridColorButton_, &QPushButton::clicked, this, &ToolsPanel::ButtonGridColorClick);
    // Created after the grid-colour button, so as a later sibling the slider is stacked over it
    // and covers it.
    gamma_ = slider(QStringLiteral("sScrollBar2"), 182);
    sliderValueLabel(gamma_, QStringLiteral("sLabel93Value"), 164);
    connect(gamma_, &QScrollBar::valueChanged, this, &ToolsPanel::sScrollBar2Change);

    auto* ok = Controls::button(this, QStringLiteral("BitBtn687658"), tr("ОК"), QRect(kLeft, 214, 98, 25));
    connect(ok, &QPushButton::clicked, this, &ToolsPanel::BitBtn687658Click);
    auto* save = Controls::button(this, QStringLiteral("sBitBtn2"), tr("Save"),
                                  QRect(kLeft + kWide - 98, 214, 98, 25));
    save->setToolTip(tr("Saves the theme, both sliders and the server addresses"));
    connect(save, &QPushButton::clicked, this, &ToolsPanel::sBitBtn2Click);

    label(this, QStringLiteral("sLabel171"), tr("Любимая команда :"), QRect(kLeft, 250, 200, 16));
    favourite_ = list(this, QStringLiteral("sComboBox11"), 268, 32);
    host_.lists().addTeamList(favourite_, {}, true);
    connect(favourite_, &QComboBox::currentIndexChanged, this, &ToolsPanel::sComboBox11Change);

    label(this, QStringLiteral("SrvLabel"), tr("Адреса (Save) :"), QRect(10, 304, 200, 16), true);
    const QStringList captions = {tr("Сервер обновлений :"), tr("Фото игроков :"),
                                  tr("Fantasy-сайт :"), tr("Страницы команд :")};
    // Each address takes a caption and an edit, 17 + 21 pixels plus spacing, hence 42 per row: the
    // fourth starts at 324 + 126 = 450 and its edit ends at 488, inside the panel's 496.
    for (int i = 0; i < SettingsQueries::kAddressCount; ++i) addresses_ << addressEdit(i, captions[i], 324 + 42 * i);

    // The addresses belong to the league: read again whenever a league is connected.
    host_.onLeagueConnected(this, [this](const QString&) { loadAddresses(); });
}

void ToolsPanel::addLanguageChooser()
{
    chooser_ = list(this, QStringLiteral("LanguageCB"), 47, 2);
    chooser_->resize(kWide, 19);
    // Each language is named in its own language, whatever the window speaks.
    chooser_->addItem(QStringLiteral("Русский"), InterfaceLanguage::code(InterfaceLanguage::Language::Russian));
    chooser_->addItem(QStringLiteral("English"), InterfaceLanguage::code(InterfaceLanguage::Language::English));
    const auto saved = InterfaceLanguage::fromCode(InterfaceLanguage::saved());
    // With nothing saved, fromCode gives no value and the running language is preselected;
    // findData returns -1 for a code not in the list, which leaves no entry selected.
    chooser_->setCurrentIndex(chooser_->findData(InterfaceLanguage::code(saved.value_or(InterfaceLanguage::current()))));
    // activated fires only on a user's choice, so the preselection above saves nothing.
    connect(chooser_, &QComboBox::activated, this, &ToolsPanel::LanguageCBChange);
    QLabel* note = label(this, QStringLiteral("LanguageNote"), tr("Действует со следующего запуска"),
                         QRect(kLeft, 66, kWide, 11));
    QFont small = note->font();
    small.setPixelSize(10);
    note->setFont(small);
}

void ToolsPanel::LanguageCBChange()
{
    // A code that fromCode does not recognise saves nothing.
    if (const auto chosen = InterfaceLanguage::fromCode(chooser_->currentData().toString()))
        InterfaceLanguage::save(*chosen);
}

QScrollBar* ToolsPanel::slider(const QString& name, int top)
{
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    // An arrow or a key moves the offset by 10, a click beside the handle by 20.
    bar->setSingleStep(5);
    bar->setPageStep(10);
    bar->setValue(50);
    bar->setGeometry(kLeft, top, kWide, 16);
    return bar;
}

void ToolsPanel::sliderValueLabel(QScrollBar* bar, const QString& name, int top)
{
    // Placed on the caption's row; the text starts from the slider's current position and the
    // connection lives only as long as the label.
    QLabel* value = label(this, name, ColourShift::shownValue(bar->value()), QRect(kLeft + 64, top, 50, 16));
    connect(bar, &QScrollBar::valueChanged, value, [value](int position) { value->setText(ColourShift::shownValue(position)); });
}

QLineEdit* ToolsPanel::addressEdit(int index, const QString& caption, int top)
{
    label(this, QStringLiteral("SrvCaption%1").arg(index + 1), caption, QRect(kLeft, top, 200, 16));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("SrvA%1").arg(index + 1));
    edit->setGeometry(kLeft, top + 17, kWide, 21);
    return edit;
}

void ToolsPanel::sButton13Click()
{
    LeagueSettingsModel::Theme saved;
    // The theme keeps its default values when runOnLeague does not run the lambda, so saved.saved
    // stays false.
    host_.runOnLeague([&saved](LeagueSession& league) { saved = LeagueSettingsModel(league.database().read()).theme(); });
    const QString& skin = saved.skin;
    const QStringList names = catalog_.names();
    {
        // The blocker stops the clear and refill from calling ComboBox115Change() for every
        // intermediate index; the theme is applied once, explicitly, below.
        const QSignalBlocker blocker(themes_);
        themes_->clear();
        themes_->addItems(names);
        themes_->setCurrentIndex(ThemeCatalog::savedIndex(names, skin));
    }
    // A theme of the user's that can no longer be used is said, not silently replaced.
    if (const QString note = catalog_.fallbackNote(names, skin); !note.isEmpty()) host_.notifier().error(note);
    BitBtn687658Click();
    if (!saved.saved) return;
    // setValue emits valueChanged, and so runs sScrollBar1Change() and sScrollBar2Change(), only
    // when the value differs; a saved value equal to the current one leaves saturation_ and
    // hueOffset_ untouched.
    brightness_->setValue(saved.brightness);
    gamma_->setValue(saved.gamma);
}

void ToolsPanel::ComboBox115Change() { BitBtn687658Click(); }

void ToolsPanel::BitBtn687658Click()
{
    applyPalette();
    // Resets the grids' fixed colour to strip grey before the themed grids are repainted with it;
    // the slider handlers skip this step and repaint with whatever colour is current.
    host_.grids().setFixedColor(GridColors::kStripGrey);
    ButtonGridColorClick();
}

void ToolsPanel::sScrollBar1Change()
{
    // The offset is stored before applyPalette() reads it; the gamma handler does the same with
    // hueOffset_.
    saturation_ = ColourShift::sliderValue(brightness_->value());
    applyPalette();
    ButtonGridColorClick();
}

void ToolsPanel::sScrollBar2Change()
{
    hueOffset_ = ColourShift::sliderValue(gamma_->value());
    applyPalette();
    ButtonGridColorClick();
}

void ToolsPanel::sButton21Click()
{
    // Each call emits valueChanged only when the value was not already 50, and so triggers the
    // matching slider handler.
    brightness_->setValue(50);
    gamma_->setValue(50);
}

void ToolsPanel::ButtonGridColorClick()
{
    // Read once, so every themed grid gets the same colour, with black text and a white
    // background.
    const QColor fixed = host_.grids().fixedColor();
    GridPresenter& grids = host_.grids();
    for (int slot = 0; slot < GridPresenter::kSlotCount; ++slot) {
        QTableView* grid = grids.grid(slot);
        // Empty slots and grids outside kThemedGrids keep their own colours.
        if (!grid || !kThemedGrids.contains(grid->objectName())) continue;
        GridView::setFixedColor(grid, fixed, Qt::black);
        GridView::setBackground(grid, GridColors::kWhite);
    }
}

void ToolsPanel::sBitBtn2Click()
{
    const LeagueSettingsModel::Theme theme{
        .saved = true, .skin = themes_->currentText(), .brightness = brightness_->value(), .gamma = gamma_->value()};
    QStringList values;
    // The values follow the order of addresses_, which loadAddresses() uses to fill them again.
    for (const QLineEdit* edit : addresses_) values << edit->text().trimmed();
    host_.runOnLeague([&](LeagueSession& league) { LeagueSettingsModel::save(league.database().write(), theme, values); });
}

void ToolsPanel::sComboBox11Change()
{
    // A negative index (an empty or cleared list) stores nothing.
    if (favourite_->currentIndex() < 0) return;
    host_.runOnLeague([this](LeagueSession& league) { league.setFavouriteTeam(favourite_->currentText(), favourite_->currentIndex()); });
}

void ToolsPanel::applyPalette()
{
    QString error;
    const QPalette palette = catalog_.palette(themes_->currentText(), &error);
    // On an error the catalog has already handed back the default theme's palette, and that
    // palette is still shifted and applied below.
    if (!error.isEmpty())
        host_.notifier().error(tr("Theme %1: %2. The theme %3 is shown instead.")
                                    .arg(ShownValue::quoted(themes_->currentText()), error, ShownValue::quoted(ThemeCatalog::kDefault)));
    AppLook::setPalette(ColourShift::shift(palette, saturation_, hueOffset_));
}

void ToolsPanel::loadAddresses()
{
    QStringList values;
    host_.runOnLeague([&values](LeagueSession& league) { values = LeagueSettingsModel(league.database().read()).addresses(); });
    // values.value(i) gives an empty string past the end of the list, so an edit with no stored
    // address is cleared rather than left with the previous league's text.
    for (int i = 0; i < addresses_.size(); ++i) addresses_[i]->setText(values.value(i));
}

} // namespace zorvex

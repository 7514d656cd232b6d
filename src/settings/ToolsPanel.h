#pragma once

#include "settings/ThemeCatalog.h"

#include <QFrame>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zorvex {

class ViewHost;

// The settings panel that slides in at the right edge: language, theme with its two colour
// sliders, favourite team, and the addresses of the league's servers.
//
// A theme or a slider takes effect at once on the whole window and is stored only by "Save";
// the favourite team is stored as soon as it is chosen.
class ToolsPanel : public QFrame {
    Q_OBJECT
public:
    // The grids whose fixed colour follows the theme.
    static const QStringList kThemedGrids;

    // The themes are read from the folder Vthemes of the data root.
    ToolsPanel(ViewHost& host, const QString& dataRoot, QWidget* parent);

    QComboBox* favouriteTeam() const { return favourite_; }
    // The interface's language, kept in the user's settings for the next start.
    QComboBox* languageChooser() const { return chooser_; }
    QComboBox* themes() const { return themes_; }
    QScrollBar* brightness() const { return brightness_; }
    QScrollBar* gamma() const { return gamma_; }
    // The offsets now applied to the theme, -100..+100.
    int saturation() const { return saturation_; }
    int hueOffset() const { return hueOffset_; }
    const ThemeCatalog& catalog() const { return catalog_; }

    // Loads the themes and the saved theme row, applies them (the start-up runs it once).
    void sButton13Click();
    void ComboBox115Change();
    void sScrollBar1Change();
    void sScrollBar2Change();
    void sButton21Click();
    void ButtonGridColorClick();
    void BitBtn687658Click();
    void sBitBtn2Click();
    void sComboBox11Change();
    // Saves the chosen language as soon as it is chosen.
    void LanguageCBChange();

private:
    void addLanguageChooser();
    QScrollBar* slider(const QString& name, int top);
    // The offset a slider stands for, beside its caption, following the slider.
    void sliderValueLabel(QScrollBar* bar, const QString& name, int top);
    QLineEdit* addressEdit(int index, const QString& caption, int top);
    void applyPalette();
    void loadAddresses();

    ViewHost& host_;
    ThemeCatalog catalog_;
    QComboBox* language_;
    QComboBox* chooser_;
    QComboBox* themes_;
    QScrollBar* brightness_;
    QScrollBar* gamma_;
    QPushButton* gridColorButton_;
    QComboBox* favourite_;
    QList<QLineEdit*> addresses_;
    int saturation_ = 0;
    int hueOffset_ = 0;
};

} // namespace zorvex

#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class FlatButton;
class GradientPanel;
class TINIWindowsObject;

// What every dialog of the system shares: the remembered placement and the common look.
//
// Placement: created on the dialog's section at creation (position, and the size of a resizable
// dialog), status 1 while shown and 0 once closed, written back once when the dialog is destroyed.
// Look: a background gradient above a 60 pixel bottom panel that carries flat buttons.
class TDialogBase : public QDialog {
    Q_OBJECT
public:
    struct Placement {
        QString iniFileName; // a file of the company folder, e.g. "MELVORIS_EINSTELL.INI"
        QString section;     // e.g. "SettingsMandantEdit"
        bool keepsSize = false;
    };

    TDialogBase(QWidget *parent, const QString &caption, const QSize &clientSize, const Placement &placement);
    ~TDialogBase() override;

    // The placement record; null when its section could not be read.
    TINIWindowsObject *placement() const { return m_placement.get(); }

    void done(int result) override;

    // The program ends: the main window's shutdown has dealt with unsaved data while the queries were
    // open. From now on closing the dialog keeps its status, so that it opens again at the next start,
    // and runs no close step, which would repeat the shutdown's questions on closed queries.
    void ProgramEnds() { m_programEnds = true; }

    // Moves the dialog to the stored place and gives a resizable one the stored size, so that the
    // user can reach it (ScreenPlacement.h); a stored size of 0 or less means the designed one.
    void ApplyPlacement(const TINIWindowsObject &placement);

protected:
    // Called each time the dialog is shown, after the status has been set; for the dialog's filling.
    virtual void FormShow() {}
    // Called each time the dialog is closed, after the status has been cleared.
    virtual void FormClose() {}

    GradientPanel *backgroundPanel() const { return m_background; }
    GradientPanel *bottomPanel() const { return m_bottom; }
    // The edit area on the background panel, in the common edit colour.
    QWidget *addEditArea(const QRect &geometry);
    // A flat button on the bottom panel, named for tests and tools: white text on cornflower blue.
    FlatButton *addBottomButton(const QString &name, const QString &caption, const QRect &geometry);
    // The same, its click running the handler through the guard.
    FlatButton *addBottomButton(const QString &name, const QString &caption, const QRect &geometry,
                                const std::function<void()> &onClick);
    // The bottom panel's "Schliessen" button, which closes the dialog.
    FlatButton *addCloseButton(const QRect &geometry);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate(const Placement &placement);
    void FormDestroy();
    void layoutPanels();

    std::unique_ptr<TINIWindowsObject> m_placement;
    bool m_keepsSize = false;
    QSize m_designSize;
    bool m_programEnds = false;
    GradientPanel *m_background = nullptr;
    GradientPanel *m_bottom = nullptr;
};

/*
 * Base for the system's dialogs. The constructor sets the window flags, the font and the two
 * gradient panels, sizes the dialog, and then loads and applies its stored placement. Showing the
 * dialog sets status 1 and runs FormShow. Closing it sets status 0 and runs FormClose, reverting
 * to status 1 and staying open if that step fails. The destructor writes the placement back once.
 * The helper methods add the edit area and the bottom-panel buttons to the two panels.
 */
#include "DialogBase.h"

#include "app/ScreenPlacement.h"
#include "config/AppEnvironment.h"
#include "config/INIWindowsObject.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"

#include <QShowEvent>
#include <algorithm>

namespace {
// The bottom panel's fixed height; the background panel takes the rest. For example, a dialog 400
// high gets a 340 high background and a bottom panel starting at y 340.
constexpr int kBottomHeight = 60;
}

TDialogBase::TDialogBase(QWidget *parent, const QString &caption, const QSize &clientSize,
                         const Placement &placement)
    : QDialog(parent), m_keepsSize(placement.keepsSize), m_designSize(clientSize)
{
    setWindowTitle(caption);
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // Only resizable dialogs get minimize and maximize buttons.
    if (m_keepsSize)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    QFont designFont(QStringLiteral("Tahoma"));
    designFont.setPixelSize(13);
    setFont(designFont);

    m_background = new GradientPanel(Colors::cornflowerBlue(), Colors::buttonFace(), this);
    m_bottom = new GradientPanel(Colors::buttonFace(), Colors::gold(), this);
    m_background->setObjectName(QStringLiteral("PAN_Background"));
    m_bottom->setObjectName(QStringLiteral("PAN_Bottom"));
    // A resizable dialog starts at its designed size; any other dialog is fixed at that size,
    // which also sets its minimum.
    if (m_keepsSize)
        resize(clientSize);
    else
        setFixedSize(clientSize);
    layoutPanels();
    // Runs last, because ApplyPlacement raises stored sides to the minimum size set just above.
    FormCreate(placement);
}

TDialogBase::~TDialogBase()
{
    FormDestroy();
}

void TDialogBase::FormCreate(const Placement &placement)
{
    const TAppEnvironment &env = AppEnvironment();
    // The path is the application data folder, then the company's folder, then the INI file name.
    const QString file = env.AppDataPath() + env.Get_MandantDirname(Mandant().MandantData.MandantNummer) +
                         placement.iniFileName;
    // The dialog keeps its designed place when its section is malformed or its file cannot be read;
    // a file that several dialogs share is reported once.
    if (!RunGuardedOnce([&] { m_placement = std::make_unique<TINIWindowsObject>(file, placement.section); }))
        return;
    ApplyPlacement(*m_placement);
}

void TDialogBase::ApplyPlacement(const TINIWindowsObject &placement)
{
    // A fixed-size dialog passes an empty size, so only its position is taken from the file.
    QSize stored = m_keepsSize ? QSize(placement.Get_width(), placement.Get_height()) : QSize();
    // A stored side below the window's minimum is placed at the size the window will have.
    if (stored.width() > 0)
        stored.setWidth(std::max(stored.width(), minimumWidth()));
    if (stored.height() > 0)
        stored.setHeight(std::max(stored.height(), minimumHeight()));
    PlaceOnScreen(this, QPoint(placement.Get_xpos(), placement.Get_ypos()), stored, m_designSize);
}

void TDialogBase::FormDestroy()
{
    // Nothing is written when the placement could not be created.
    if (!m_placement)
        return;
    m_placement->Set_xpos(x());
    m_placement->Set_ypos(y());
    // Fixed-size dialogs store 0, which ApplyPlacement reads as the designed size.
    m_placement->Set_width(m_keepsSize ? width() : 0);
    m_placement->Set_height(m_keepsSize ? height() : 0);
    try {
        m_placement->Write_Settings();
    } catch (const std::exception &) {
        // A placement that cannot be written at the end is lost; nothing depends on it.
    }
}

void TDialogBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events sent by the window system are skipped, so the status and FormShow react only to
    // the program showing the dialog.
    if (event->spontaneous())
        return;
    if (m_placement)
        m_placement->Set_status(1);
    RunGuarded([this] { FormShow(); });
}

void TDialogBase::done(int result)
{
    // At program end, neither the status nor FormClose is touched.
    if (m_programEnds) {
        QDialog::done(result);
        return;
    }
    if (m_placement)
        m_placement->Set_status(0);
    // A close step that fails keeps the dialog open with its data.
    if (!RunGuarded([this] { FormClose(); })) {
        if (m_placement)
            m_placement->Set_status(1);
        return;
    }
    QDialog::done(result);
}

void TDialogBase::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutPanels();
}

void TDialogBase::layoutPanels()
{
    m_background->setGeometry(0, 0, width(), height() - kBottomHeight);
    m_bottom->setGeometry(0, height() - kBottomHeight, width(), kBottomHeight);
}

QWidget *TDialogBase::addEditArea(const QRect &geometry)
{
    // A child of the background panel, so its geometry is relative to that panel.
    auto *area = new QWidget(m_background);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Colors::editArea());
    area->setPalette(palette);
    area->setGeometry(geometry);
    return area;
}

FlatButton *TDialogBase::addBottomButton(const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new FlatButton(caption, Colors::cornflowerBlue(), m_bottom);
    button->setObjectName(name);
    QFont buttonFont(QStringLiteral("Tahoma"));
    buttonFont.setPixelSize(16);
    button->setFont(buttonFont);
    button->setGeometry(geometry);
    return button;
}

FlatButton *TDialogBase::addBottomButton(const QString &name, const QString &caption, const QRect &geometry,
                                         const std::function<void()> &onClick)
{
    FlatButton *button = addBottomButton(name, caption, geometry);
    // The handler runs through Guarded, which wraps it in the guard from Guard.h.
    connect(button, &FlatButton::clicked, this, Guarded(onClick));
    return button;
}

FlatButton *TDialogBase::addCloseButton(const QRect &geometry)
{
    FlatButton *button =
        addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"), geometry);
    // For a QDialog, close leads through reject to done, so the close step and status change run
    // as for any other close.
    connect(button, &FlatButton::clicked, this, &QDialog::close);
    return button;
}

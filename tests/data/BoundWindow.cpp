/*
 * Open seeds a database, connects the data module to it and builds a laid-out window holding the
 * focus-taking edit.
 */
#include "BoundWindow.h"

#include <QTest>
#include <QVBoxLayout>

void TBoundWindow::Open(const QStringList &seed)
{
    m_db = std::make_unique<TTestDatabase>();
    m_db->Seed(seed);
    m_daba = std::make_unique<TDaba>();
    m_daba->Connect(m_db->Path());
    m_window = std::make_unique<QWidget>();
    new QVBoxLayout(m_window.get());
    m_other = new QLineEdit(m_window.get());
    m_window->layout()->addWidget(m_other);
}

void TBoundWindow::Close()
{
    // Reverse of Open: the window with its bound controls goes while the data module still exists.
    m_window.reset();
    m_daba.reset();
    m_db.reset();
}

void TBoundWindow::Show()
{
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

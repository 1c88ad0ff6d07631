#pragma once

#include "TestDatabase.h"
#include "data/Daba.h"

#include <QLayout>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <memory>

// For tests of data-aware controls: a seeded shop database, the data module connected to it, and a
// window on the offscreen platform with a plain edit that can take the focus away.
class TBoundWindow {
protected:
    void Open(const QStringList &seed);
    void Close();

    // A control of type T in the window, bound to the field of the source.
    template <typename T> T *Add(TDataSource &source, const QString &field)
    {
        auto *control = new T(m_window.get());
        m_window->layout()->addWidget(control);
        control->SetDataSource(&source);
        control->SetDataField(field);
        return control;
    }

    // Shows the window and waits until it is active, as the focus tests need.
    void Show();

    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<TDaba> m_daba;
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_other = nullptr;
};

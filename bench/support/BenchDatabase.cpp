/*
 * Creates a new database file in the object's temporary folder, connects the data module to it,
 * and fills it with the requested numbers of synthetic customers and orders.
 */
#include "BenchDatabase.h"

#include "data/DabaInstaller.h"
#include "data/SyntheticData.h"

#include <QElapsedTimer>

TBenchDatabase::TBenchDatabase(int kunden, int auftraege, QTextStream &out)
{
    const QString path = m_folder.path() + QStringLiteral("/MELVORIS3.FDB");
    TDabaInstaller::CreateDatabase(path);
    m_daba.daba_connect.SetDatabaseName(path);
    m_daba.daba_connect.Connect();
    QElapsedTimer fill;
    fill.start();
    TSyntheticData::Fill(m_daba.daba_connect, kunden, auftraege);
    out << "Erzeugt: " << kunden << " Kunden, " << auftraege << " Auftraege in " << fill.elapsed() << " ms\n";
}
